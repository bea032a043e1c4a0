/*
 * Turns a --look value into a loaded table look. A bare name matching a folder under the committed
 * looks picks that folder; anything else is read as a path. The pointer is reset first, so on
 * empty input or failure it stays null.
 */
#include "harness/LookOption.h"

#include <cstdio>
#include <filesystem>
#include <vector>

bool LoadLookOption(const char* tool, const std::string& nameOrFolder, std::shared_ptr<const TableLook>& look) {
    look.reset();
    if (nameOrFolder.empty()) return true;
    const std::filesystem::path committed = std::filesystem::path(BV_LOOKS_DIR) / nameOrFolder;
    // A value containing a slash, backslash or dot is always taken as a path.
    const bool named = nameOrFolder.find_first_of("/\\.") == std::string::npos && std::filesystem::is_directory(committed);
    const std::string folder = named ? committed.string() : nameOrFolder;
    auto loaded = std::make_shared<TableLook>();
    std::vector<std::string> found;
    if (!ReadTableLook(folder, *loaded, found)) {
        for (const std::string& problem : found) std::fprintf(stderr, "%s: look %s: %s\n", tool, folder.c_str(), problem.c_str());
        return false;
    }
    look = std::move(loaded);
    return true;
}
