#include "config/ProfileFile.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

// One line of the file with its own line ending, so untouched lines are
// written back byte for byte.
struct Line {
    std::string text;
    std::string ending;
};

// The file as lines; a UTF-8 byte-order mark before the first is kept apart.
struct Lines {
    std::string mark;
    std::vector<Line> lines;
};

// Blanks as the profile functions trim them.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1A' || c == '\r'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// A line is read as a C string: a NUL byte ends it.
std::string_view Content(const std::string& line) {
    return Trim(std::string_view(line).substr(0, line.find('\0')));
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A line ends at CR LF, at LF, or at a CR alone.
Lines SplitLines(const std::string& text) {
    Lines file;
    std::size_t start = 0;
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) {
        file.mark = text.substr(0, 3);
        start = 3;
    }
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            file.lines.push_back(Line{text.substr(start), ""});
            break;
        }
        const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        file.lines.push_back(Line{text.substr(start, end - start), crlf ? "\r\n" : std::string(1, text[end])});
        start = end + (crlf ? 2 : 1);
    }
    return file;
}

// The name of a "[section]" line, which runs to the line's last ']'; nothing
// for any other line (a '[' without ']' opens no section).
std::optional<std::string_view> SectionName(const std::string& line) {
    const std::string_view text = Content(line);
    if (text.empty() || text.front() != '[') return std::nullopt;
    const auto close = text.rfind(']');
    if (close == std::string_view::npos) return std::nullopt;
    return Trim(text.substr(1, close - 1));
}

struct KeyLine {
    std::string_view key;
    std::optional<std::string_view> value;
};

// "key = value"; a line without '=' is a key without a value (it reads as
// missing, and hides later lines of the same key), and a line starting with
// ';' is a key like any other.
std::optional<KeyLine> ParseKey(const std::string& line) {
    const std::string_view text = Content(line);
    if (text.empty()) return std::nullopt;
    const auto equals = text.find('=');
    if (equals == std::string_view::npos) return KeyLine{text, std::nullopt};
    return KeyLine{Trim(text.substr(0, equals)), Trim(text.substr(equals + 1))};
}

struct Found {
    std::optional<std::size_t> sectionLine;  // first section of that name
    std::optional<std::size_t> sectionEnd;   // last line belonging to it
    std::optional<std::size_t> keyLine;
};

// Keys before the first section belong to the section named by the empty
// string; a "[]" line opens another section, which that name never finds.
Found Locate(const std::vector<Line>& lines, std::string_view section, std::string_view key) {
    Found found;
    section = Trim(section);
    key = Trim(key);
    bool inSection = section.empty();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (const auto name = SectionName(lines[i].text)) {
            inSection = !section.empty() && SameName(*name, section) && !found.sectionLine;
            if (inSection) found.sectionLine = found.sectionEnd = i;
            continue;
        }
        if (!inSection) continue;
        if (!Content(lines[i].text).empty()) found.sectionEnd = i;
        const auto parsed = ParseKey(lines[i].text);
        if (parsed && SameName(parsed->key, key)) {
            found.keyLine = i;
            return found;
        }
    }
    return found;
}

std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

std::optional<std::string> LookUp(const std::string& path, const std::string& section,
                                  const std::string& key) {
    const auto text = ReadFile(path);
    if (!text) return std::nullopt;
    const std::vector<Line> lines = SplitLines(*text).lines;
    const Found found = Locate(lines, section, key);
    if (!found.keyLine) return std::nullopt;
    const auto value = ParseKey(lines[*found.keyLine].text)->value;
    if (!value) return std::nullopt;
    return std::string(Unquote(*value));
}

bool HasLineBreak(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; }

bool ReplaceFile(const std::string& path, const std::string& text) {
    const std::string temporary = path + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out) {
            std::remove(temporary.c_str());
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) std::remove(temporary.c_str());
    return !error;
}

void SetKey(std::vector<Line>& lines, const ProfileEntry& e) {
    const Found found = Locate(lines, e.section, e.key);
    if (found.keyLine) {
        // The file's own spelling of the name stays.
        lines[*found.keyLine].text = std::string(ParseKey(lines[*found.keyLine].text)->key) + "=" + e.value;
        return;
    }
    if (!lines.empty() && lines.back().ending.empty()) lines.back().ending = "\r\n";
    const Line keyLine{e.key + "=" + e.value, "\r\n"};
    if (found.sectionEnd) {
        lines.insert(lines.begin() + static_cast<long>(*found.sectionEnd) + 1, keyLine);
    } else {
        lines.push_back(Line{"[" + e.section + "]", "\r\n"});
        lines.push_back(keyLine);
    }
}

}  // namespace

std::string ProfileReadString(const std::string& path, const std::string& section,
                              const std::string& key, const std::string& defaultValue,
                              std::size_t maxChars) {
    const std::string value = LookUp(path, section, key).value_or(defaultValue);
    return value.substr(0, maxChars);
}

int ProfileReadInt(const std::string& path, const std::string& section, const std::string& key,
                   int defaultValue) {
    const auto value = LookUp(path, section, key);
    if (!value || value->empty()) return defaultValue;
    std::string_view digits = Trim(*value);
    bool negative = false;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    // Like the Windows parser: 0x, 0o and 0b prefixes choose the base, and
    // the value wraps in 32 bits.
    std::uint32_t base = 10;
    if (digits.size() >= 2 && digits[0] == '0') {
        const char prefix = digits[1];  // lower case only, as Windows reads it
        base = prefix == 'x' ? 16 : prefix == 'o' ? 8 : prefix == 'b' ? 2 : 10;
        if (base != 10) digits.remove_prefix(2);
    }
    std::uint32_t number = 0;
    for (char c : digits) {
        const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                          : std::isxdigit(static_cast<unsigned char>(c))
                              ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                              : 99;
        if (digit >= static_cast<int>(base)) break;
        number = number * base + static_cast<std::uint32_t>(digit);
    }
    return static_cast<int>(negative ? 0u - number : number);
}

bool ProfileWriteStrings(const std::string& path, std::span<const ProfileEntry> entries) {
    for (const ProfileEntry& e : entries) {
        if (HasLineBreak(e.section) || HasLineBreak(e.key) || HasLineBreak(e.value)) return false;
    }
    std::error_code error;
    const bool exists = std::filesystem::exists(path, error);
    const auto text = ReadFile(path);
    if (exists && !text) return false;
    Lines file = SplitLines(text.value_or(""));
    for (const ProfileEntry& e : entries) SetKey(file.lines, e);
    std::string out = file.mark;
    for (const Line& line : file.lines) out += line.text + line.ending;
    return ReplaceFile(path, out);
}

bool ProfileWriteString(const std::string& path, const std::string& section, const std::string& key,
                        const std::string& value) {
    const ProfileEntry entry{section, key, value};
    return ProfileWriteStrings(path, std::span(&entry, 1));
}
