/*
 * Rebuilds the flat glyph table without one font's records of one character. Section headers and
 * end markers are kept. Values collect into a record until a negative value closes it. The record
 * is dropped only when the section id equals font and its label matches.
 */
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "recog/GlyphTable.h"

// The built-in glyph table without one font's records of one character.
inline std::vector<std::int32_t> GlyphTableWithout(int font, char label) {
    const std::span<const std::int32_t> table = GlyphTable();
    std::vector<std::int32_t> kept, record;
    int section = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (section == 0) {  // a section's id, lowest score and 0
            section = table[i];
            kept.insert(kept.end(), {table[i], table[i + 1], table[i + 2]});
            i += 2;
            continue;
        }
        if (table[i] == kSectionEnd) {
            kept.push_back(kSectionEnd);
            section = 0;
            continue;
        }
        record.push_back(table[i]);
        // Only a negative value ends a record, and that value also carries the record's label.
        if (table[i] >= 0) continue;
        if (section != font || LabelChar(table[i]) != label) kept.insert(kept.end(), record.begin(), record.end());
        record.clear();
    }
    return kept;
}
