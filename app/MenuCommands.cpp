/*
 * Maps each Rooms menu command to a page on the configured host: single player has its own path,
 * the other rooms share the bridge page with a tab query, and any other command gives an empty
 * string.
 */
#include "app/MenuCommands.h"

#include "config/Links.h"

std::string RoomAddress(int command, const LinkValues& links) {
    // Shared by the six rooms that differ only in their tab.
    const auto bridgeTab = [&links](const char* tab) { return WebAddress(links.PogoHost, "/games/bridge", tab); };
    switch (command) {
        case command::kRoomSinglePlayer: return WebAddress(links.PogoHost, "/games/bridgearkadium");
        case command::kRoomSocial: return bridgeTab("tab=topics");
        case command::kRoomBeginner: return bridgeTab("tab=beginner");
        case command::kRoomIntermediate: return bridgeTab("tab=intermediate");
        case command::kRoomAdvanced: return bridgeTab("tab=advanced");
        case command::kRoomExpert: return bridgeTab("tab=expert");
        case command::kRoomMaster: return bridgeTab("tab=master");
        default: return "";
    }
}
