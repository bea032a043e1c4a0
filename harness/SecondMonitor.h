#pragma once

#include <string>

#include "platform/virtual/VirtualDesktop.h"

// A second monitor beside the primary 1280 x 1024 one, of another size, for
// runs that put the practice table where the pointer needs negative or
// large coordinates: left of the primary (reaching above it too), right of
// it, or below it.
enum class SecondMonitor { None, Left, Right, Below };

// "left", "right", "below", or "" for none; false for any other name.
bool ParseSecondMonitor(const std::string& name, SecondMonitor& out);

// Adds the monitor to the desktop; the table's top-left corner on it, or
// the primary's usual place when there is none.
Point AddSecondMonitor(VirtualDesktop& desktop, SecondMonitor which, Point usual);
