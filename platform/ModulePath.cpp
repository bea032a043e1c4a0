#include "platform/ModulePath.h"

std::string FileBesideModule(const std::string& modulePath, const std::string& fileName) {
    const auto cut = modulePath.find_last_of("\\/");
    const std::string folder = cut == std::string::npos ? std::string() : modulePath.substr(0, cut + 1);
    return folder + fileName;
}
