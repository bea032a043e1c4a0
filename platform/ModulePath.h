#pragma once

#include <string>

// The path of `fileName` in the executable's folder: the module path cut
// after its last path separator. Windows paths use backslashes, ours on
// Linux slashes; either counts.
std::string FileBesideModule(const std::string& modulePath, const std::string& fileName);

// The start-up sound's full path: slashes turned, doubled separators
// collapsed, and a path without a drive taken from the executable's folder.
std::string ResolveSoundPath(const std::string& soundFile, const std::string& modulePath);
