/*
 * Gives the checksum of a dialog area recognised by its pixels. A value installed from a pack
 * takes precedence over the built-in constants.
 */
#include "res/DialogChecksums.h"

#include "state/ProcessState.h"

namespace {

std::map<int, std::uint32_t> g_packChecksums;
// The call's result is kept in a named constant so that the call runs during this file's static
// initialisation.
[[maybe_unused]] const bool kPackChecksumsReset = ResetsToDefault(g_packChecksums);

}  // namespace

void InstallPackChecksums(std::map<int, std::uint32_t> checksums) { g_packChecksums = std::move(checksums); }

std::uint32_t DialogChecksum(int position) {
    const auto packed = g_packChecksums.find(position);
    if (packed != g_packChecksums.end()) return packed->second;
    // With no pack entry, position 29 gets the plus checksum and every other position, not only
    // 23, gets the minus checksum.
    return position == kAdjustPlusPosition ? kAdjustPlusChecksum : kAdjustMinusChecksum;
}
