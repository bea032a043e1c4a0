#pragma once

#include <cstddef>
#include <vector>

#include "pack/DealsSeen.h"

// A trick won by a card of another suit than the one led was won by a
// trump, the suit the deal's trump sign shows.

// Labels the suit drawings of cards that won a trick by ruffing; the drawings labelled.
std::vector<std::size_t> SettleTrumps(const ScreensSeen& screens, GlyphLabelling& labelling);
// Labels the trump sign drawings of deals with a trick won by ruffing; the drawings labelled.
std::vector<std::size_t> SettleTrumpSigns(const ScreensSeen& screens, GlyphLabelling& labelling);
