#pragma once

// Entries of the element rectangles beyond the state positions: search
// areas of positions whose element stands elsewhere on some screens.
enum ElementEntry : int {
    EntryMainButtonBlueCorner = 30,
    EntryMainButtonEdgesAndDiscs = 31,
    EntryMainButtonGoldEdge = 32,
    EntryPlayTypeWhiteCorner = 33,
    EntryPartnerTurnB = 34,
    EntryUserTurnB = 35,
    EntryTrumpClubsB = 36,
    EntryTrumpHeartsB = 37,
    EntryTrumpSpadesB = 38,
    EntryTrumpDiamondsB = 39,
    EntryNoTrumpB = 40,  // then clubs, diamonds, hearts and spades of layout B, 41..44
    EntryClubsB = 41,
    EntryDiamondsB = 42,
    EntryHeartsB = 43,
    EntrySpadesB = 44,
};
