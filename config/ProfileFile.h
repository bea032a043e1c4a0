#pragma once

#include <span>
#include <string>

// Reader and writer of the profile ("INI") format, giving the answers of the
// Windows profile functions also on files edited by hand: lines end at CR,
// LF or both; a line loses its blanks first, then a section name runs to its
// last ']' and a NUL byte ends a name or value; blanks include tabs,
// vertical tabs, form feeds, 0x1A and CR; keys before the first section
// belong to the section named ""; a line without '=' is a key without a
// value. A byte-order mark tells UTF-8 or UTF-16 text (Notepad's "UTF-8"
// and "Unicode"), which is handed out and compared in the program's code
// page, and lines written into such a file take its encoding. Names match
// without regard to case, the first match wins, and writing leaves every
// other line of the file as it was.

// GetPrivateProfileStringA: the key's value with blanks around it removed and
// one pair of enclosing quotes dropped, cut to `maxChars`; or the default.
std::string ProfileReadString(const std::string& path, const std::string& section,
                              const std::string& key, const std::string& defaultValue,
                              std::size_t maxChars = 32767);

// GetPrivateProfileIntA: the value's leading number (sign allowed; 0x, 0o
// and 0b prefixes give hexadecimal, octal and binary); 0 when the value does
// not start with one; the default when the key is missing or empty.
int ProfileReadInt(const std::string& path, const std::string& section, const std::string& key,
                   int defaultValue);

// WritePrivateProfileStringA: replaces the key's first line, or adds the key
// to the end of its section, or adds the section at the end of the file,
// creating the file when needed. The file is replaced whole only once the new
// text is written, so a failed write leaves it as it was. Names and values
// with line breaks would break the file and are refused.
bool ProfileWriteString(const std::string& path, const std::string& section, const std::string& key,
                        const std::string& value);

struct ProfileEntry {
    std::string section;
    std::string key;
    std::string value;
};

// Several writes as one: the file is replaced once with every entry set in
// order, or left as it was when any value has a line break or the new file
// cannot be written.
bool ProfileWriteStrings(const std::string& path, std::span<const ProfileEntry> entries);
