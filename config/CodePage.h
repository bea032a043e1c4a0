#pragma once

#include <string>
#include <string_view>

// The program's code page, Windows-1252, and the Unicode files it reads:
// text the program is handed is in the code page, a character the code page
// lacks (or bytes that are no character) becoming '?'.

// UTF-8 as the code page; each broken sequence is one '?'.
std::string Utf8ToCodePage(std::string_view utf8);
// UTF-16 code units (in the machine's order) as the code page; a surrogate
// pair is one character.
std::string Utf16ToCodePage(std::u16string_view utf16);

std::string CodePageToUtf8(std::string_view text);
std::u16string CodePageToUtf16(std::string_view text);
