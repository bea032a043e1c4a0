#pragma once

#include <windows.h>

// The About box (template 100), run modally over its owner.
void RunAboutDialog(HWND owner);
