// A settings file as a user or an editor may leave it: any bytes, read for
// the program's keys and then written to.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "config/ProfileFile.h"

namespace {

const std::string& FilePath() {
    static const std::string path = "/tmp/settings-fuzz-" + std::to_string(getpid()) + ".ini";
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& path = FilePath();
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
    for (const char* section : {"SPEED", "speed", "", "S\xE9"}) {
        ProfileReadString(path, section, "PlaySpeed:", "6");
        ProfileReadInt(path, section, "PlaySpeed:", 6);
    }
    ProfileWriteString(path, "SPEED", "PlaySpeed:", "4");
    ProfileWriteString(path, "", "Loose:", "caf\xE9");
    if (ProfileReadInt(path, "SPEED", "PlaySpeed:", 0) != 4) __builtin_trap();
    return 0;
}
