/*
 * Converts between Windows-1252 bytes and UTF-8 or UTF-16 text one character at a time, passing
 * through a Unicode code point. Only bytes 0x80 to 0x9F differ from their code point, so one
 * 32-entry table serves both directions: it is indexed by the byte one way and searched linearly
 * the other. Malformed UTF-8 and any character outside the code page become '?'.
 */
#include "config/CodePage.h"

#include <algorithm>
#include <iterator>

namespace {

// Characters 0x80 to 0x9F; the five Windows leaves undefined map to the C1
// controls of the same number, as its own conversion does.
constexpr char32_t kHighCharacters[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t ToUnicode(unsigned char c) { return c >= 0x80 && c < 0xA0 ? kHighCharacters[c - 0x80] : c; }

char FromUnicode(char32_t u) {
    // ASCII and 0xA0 to 0xFF are the same number in both, and anything else has to be one of the
    // 32 table entries, its index giving the offset from 0x80.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
    const auto at = std::find(std::begin(kHighCharacters), std::end(kHighCharacters), u);
    return at == std::end(kHighCharacters) ? '?' : static_cast<char>(0x80 + (at - std::begin(kHighCharacters)));
}

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// One character from `at`, moving past it; a broken sequence moves past
// its longest valid beginning (or one byte) and gives no character.
bool NextUtf8(std::string_view s, std::size_t& at, char32_t& u) {
    const auto lead = static_cast<unsigned char>(s[at++]);
    if (lead < 0x80) {
        u = lead;
        return true;
    }
    // Leads 0x80 to 0xC1 get 0: these are stray continuation bytes and the overlong two-byte leads
    // C0 and C1. The ternary gives 3 to 0xF5 to 0xFF, which the next line undoes.
    int length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (lead >= 0xF5) length = 0;
    u = length == 4 ? lead & 0x07 : length == 3 ? lead & 0x0F : lead & 0x1F;
    for (int i = 1; i < length; ++i) {
        // Bytes already taken stay consumed and the failing byte does not, so it starts the next
        // read; for example E2 82 at the end of the input yields one '?' for both bytes.
        if (at >= s.size()) return false;
        const auto c = static_cast<unsigned char>(s[at]);
        // The second byte's range rules out overlong forms, surrogates and values past U+10FFFF.
        const bool allowed = i > 1 || ((lead != 0xE0 || c >= 0xA0) && (lead != 0xED || c < 0xA0) &&
                                       (lead != 0xF0 || c >= 0x90) && (lead != 0xF4 || c < 0x90));
        if (!IsContinuation(c) || !allowed) return false;
        // For example C3 A9: 0xC3 & 0x1F = 0x03, then (0x03 << 6) | 0x29 = 0xE9, which FromUnicode
        // returns as byte 0xE9.
        u = (u << 6) | (c & 0x3F);
        ++at;
    }
    return length > 0;
}

void AppendUtf8(std::string& out, char32_t u) {
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        // Three bytes at most are enough, because every value ToUnicode returns is below 0x10000.
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
}

}  // namespace

std::string Utf8ToCodePage(std::string_view utf8) {
    std::string out;
    for (std::size_t at = 0; at < utf8.size();) {
        char32_t u = 0;
        // Each NextUtf8 call moves past at least one byte, so the loop ends.
        out += NextUtf8(utf8, at, u) ? FromUnicode(u) : '?';
    }
    return out;
}

std::string Utf16ToCodePage(std::u16string_view utf16) {
    std::string out;
    for (std::size_t at = 0; at < utf16.size(); ++at) {
        const char16_t unit = utf16[at];
        const bool pair = unit >= 0xD800 && unit < 0xDC00 && at + 1 < utf16.size() && utf16[at + 1] >= 0xDC00 &&
                          utf16[at + 1] < 0xE000;
        if (pair) ++at;
        // A lone surrogate is in no table entry, so it also becomes '?' through FromUnicode.
        out += pair ? '?' : FromUnicode(unit);
    }
    return out;
}

std::string CodePageToUtf8(std::string_view text) {
    std::string out;
    for (char c : text) AppendUtf8(out, ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::u16string CodePageToUtf16(std::string_view text) {
    std::u16string out;
    for (char c : text) out += static_cast<char16_t>(ToUnicode(static_cast<unsigned char>(c)));
    return out;
}
