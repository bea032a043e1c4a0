#pragma once

#include <memory>
#include <string>

#include "sim/TableLook.h"

// The look a tool's --look names: "1" or "2" for the committed looks, or
// any folder of the same form. Empty: look 1 (null). False when the look
// cannot be used, each problem printed to stderr after the tool's name.
bool LoadLookOption(const char* tool, const std::string& nameOrFolder, std::shared_ptr<const TableLook>& look);
