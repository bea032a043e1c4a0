#pragma once

#include <windows.h>

#include "config/Links.h"

// The About box (template 100), run modally over its owner, with the
// maker's links of the settings file.
void RunAboutDialog(HWND owner, const LinkValues& links);
