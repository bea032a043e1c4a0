/*
 * Accepts a code when it is a hand slot in 0..12 or one of the element positions listed in the
 * switch; refuses every other code, negatives included.
 */
#include "engine/ActionCodes.h"

bool IsEngineActionCode(int code) {
    if (code >= kFirstCardSlotCode && code <= kLastCardSlotCode) return true;
    switch (code) {
        case 13: case 14: case 18: case 19: case 20: case 21: case 22: case 23: case 24:
        case 26: case 27: case 28: case 29: case 45: case 46: case 47: case 48: case 49:
        case 50: case 52: case 53: case 54:
            return true;
        default:
            return false;
    }
}
