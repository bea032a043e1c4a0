#include "app/MenuCommands.h"

#include "config/Links.h"

std::string RoomAddress(int command) {
    const auto bridgeTab = [](const char* tab) { return WebAddress(g_links.PogoHost, "/games/bridge", tab); };
    switch (command) {
        case command::kRoomSinglePlayer: return WebAddress(g_links.PogoHost, "/games/bridgearkadium");
        case command::kRoomSocial: return bridgeTab("tab=topics");
        case command::kRoomBeginner: return bridgeTab("tab=beginner");
        case command::kRoomIntermediate: return bridgeTab("tab=intermediate");
        case command::kRoomAdvanced: return bridgeTab("tab=advanced");
        case command::kRoomExpert: return bridgeTab("tab=expert");
        case command::kRoomMaster: return bridgeTab("tab=master");
        default: return "";
    }
}
