#pragma once

#include <windows.h>

#include <cstddef>
#include <string>

// How many leading characters of a text fit into a width with the DC's font.
inline std::size_t FittingCharacters(HDC dc, const std::string& text, int width) {
    INT fits = 0;
    SIZE extent;
    GetTextExtentExPointA(dc, text.c_str(), static_cast<int>(text.size()), width, &fits, nullptr, &extent);
    return static_cast<std::size_t>(fits);
}
