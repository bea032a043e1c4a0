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

#include "config/CodePage.h"

namespace {

// How the file holds its text: told by its byte-order mark.
enum class Encoding { kCodePage, kUtf8, kUtf16Le, kUtf16Be };

// One line of the file: its bytes and line ending as the file has them, so
// untouched lines are written back byte for byte, and its text in the
// program's code page, which lookups read.
struct Line {
    std::string raw;
    std::string ending;
    std::string text;
};

// The file as lines; the byte-order mark before the first is kept apart.
struct Lines {
    Encoding encoding = Encoding::kCodePage;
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

// The whole line without the blanks around it; a NUL byte inside stays
// until a name or value is taken from it.
std::string_view Content(const std::string& line) { return Trim(line); }

// A name or value as a C string: a NUL byte ends it.
std::string_view UpToNul(std::string_view s) { return s.substr(0, s.find('\0')); }

// Letters beyond ASCII keep their case, as the real functions compare them.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool IsUtf16(Encoding e) { return e == Encoding::kUtf16Le || e == Encoding::kUtf16Be; }

// A UTF-16 unit at byte `at` of the file.
char16_t UnitAt(const std::string& bytes, std::size_t at, Encoding e) {
    const auto first = static_cast<unsigned char>(bytes[at]), second = static_cast<unsigned char>(bytes[at + 1]);
    return static_cast<char16_t>(e == Encoding::kUtf16Le ? first | second << 8 : first << 8 | second);
}

std::string Utf16Bytes(std::u16string_view units, Encoding e) {
    std::string bytes;
    for (char16_t u : units) {
        const char low = static_cast<char>(u & 0xFF), high = static_cast<char>(u >> 8);
        bytes += e == Encoding::kUtf16Le ? std::string{low, high} : std::string{high, low};
    }
    return bytes;
}

// Code page text in the file's encoding, and back.
std::string Encode(std::string_view text, Encoding e) {
    if (e == Encoding::kUtf8) return CodePageToUtf8(text);
    if (IsUtf16(e)) return Utf16Bytes(CodePageToUtf16(text), e);
    return std::string(text);
}

std::string Decode(const std::string& raw, Encoding e) {
    if (e == Encoding::kUtf8) return Utf8ToCodePage(raw);
    if (!IsUtf16(e)) return raw;
    std::u16string units;
    for (std::size_t at = 0; at + 1 < raw.size(); at += 2) units += UnitAt(raw, at, e);
    return Utf16ToCodePage(units);
}

Lines WithMark(const std::string& bytes) {
    Lines file;
    const std::pair<const char*, Encoding> marks[] = {
        {"\xEF\xBB\xBF", Encoding::kUtf8}, {"\xFF\xFE", Encoding::kUtf16Le}, {"\xFE\xFF", Encoding::kUtf16Be}};
    for (const auto& [mark, encoding] : marks) {
        if (bytes.rfind(mark, 0) != 0) continue;
        file.mark = mark;
        file.encoding = encoding;
        break;
    }
    return file;
}

// A line ends at CR LF, at LF, or at a CR alone: bytes, or UTF-16 units.
Lines SplitLines(const std::string& bytes) {
    Lines file = WithMark(bytes);
    const std::size_t unit = IsUtf16(file.encoding) ? 2 : 1;
    const auto at = [&](std::size_t i) -> char16_t {
        return unit == 2 ? UnitAt(bytes, i, file.encoding) : static_cast<unsigned char>(bytes[i]);
    };
    const std::size_t size = bytes.size() - (bytes.size() - file.mark.size()) % unit;
    std::size_t start = file.mark.size();
    while (start < size) {
        std::size_t end = start;
        while (end < size && at(end) != u'\r' && at(end) != u'\n') end += unit;
        std::size_t next = end;
        if (end < size) next += unit * (at(end) == u'\r' && end + unit < size && at(end + unit) == u'\n' ? 2 : 1);
        const std::string raw = bytes.substr(start, end - start);
        file.lines.push_back(Line{raw, bytes.substr(end, next - end), Decode(raw, file.encoding)});
        start = next;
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
    return UpToNul(Trim(text.substr(1, close - 1)));
}

struct KeyLine {
    std::string_view key;
    std::optional<std::string_view> value;
};

// "key = value"; a line without '=' is a key without a value (it reads as
// missing, and hides later lines of the same key), and a line starting with
// ';' is a key like any other. The value runs from its first non-blank to
// the line's end or a NUL byte, whichever comes first, blanks before a NUL
// kept.
std::optional<KeyLine> ParseKey(const std::string& line) {
    const std::string_view text = Content(line);
    if (text.empty()) return std::nullopt;
    const auto equals = text.find('=');
    if (equals == std::string_view::npos) return KeyLine{UpToNul(text), std::nullopt};
    std::string_view value = text.substr(equals + 1);
    while (!value.empty() && IsBlank(value.front())) value.remove_prefix(1);
    return KeyLine{UpToNul(Trim(text.substr(0, equals))), UpToNul(value)};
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

Line NewLine(const std::string& text, Encoding e) { return Line{Encode(text, e), Encode("\r\n", e), text}; }

// Keys of the section named "" stand before the first section: a new one
// goes after them, or at the top. A line is added after the last only with
// a line end of its own given to that last line.
void SetKey(Lines& file, const ProfileEntry& e) {
    std::vector<Line>& lines = file.lines;
    const Found found = Locate(lines, e.section, e.key);
    if (found.keyLine) {
        // The file's own spelling of the name stays.
        Line& line = lines[*found.keyLine];
        line = Line{{}, line.ending, std::string(ParseKey(line.text)->key) + "=" + e.value};
        line.raw = Encode(line.text, file.encoding);
        return;
    }
    std::vector<Line> added{NewLine(e.key + "=" + e.value, file.encoding)};
    std::size_t at = lines.size();
    if (found.sectionEnd) {
        at = *found.sectionEnd + 1;
    } else if (Trim(e.section).empty()) {
        at = 0;
    } else {
        added.insert(added.begin(), NewLine("[" + e.section + "]", file.encoding));
    }
    if (at == lines.size() && !lines.empty() && lines.back().ending.empty()) {
        lines.back().ending = Encode("\r\n", file.encoding);
    }
    lines.insert(lines.begin() + static_cast<long>(at), added.begin(), added.end());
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
    for (const ProfileEntry& e : entries) SetKey(file, e);
    std::string out = file.mark;
    for (const Line& line : file.lines) out += line.raw + line.ending;
    return ReplaceFile(path, out);
}

bool ProfileWriteString(const std::string& path, const std::string& section, const std::string& key,
                        const std::string& value) {
    const ProfileEntry entry{section, key, value};
    return ProfileWriteStrings(path, std::span(&entry, 1));
}
