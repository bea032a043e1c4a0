#pragma once

#include <string>

#include "config/Links.h"
#include "res/ResourceIds.h"

// The commands of the menu bar and the tray menu.
namespace command {
constexpr int kProgramOptions = ID_PROGRAM_OPTIONS;
constexpr int kRequestAFeature = ID_REQUEST_A_FEATURE;
constexpr int kAbout = ID_ABOUT;
constexpr int kWebsite = ID_WEBSITE;
constexpr int kBugReport = ID_BUG_REPORT;
constexpr int kRoomSocial = ID_ROOM_SOCIAL;
constexpr int kRoomBeginner = ID_ROOM_BEGINNER;
constexpr int kInstructions = ID_INSTRUCTIONS;
constexpr int kRoomIntermediate = ID_ROOM_INTERMEDIATE;
constexpr int kRoomAdvanced = ID_ROOM_ADVANCED;
constexpr int kRoomExpert = ID_ROOM_EXPERT;
constexpr int kRoomMaster = ID_ROOM_MASTER;
constexpr int kTrayRestore = ID_TRAY_RESTORE;
constexpr int kTrayOptions = ID_TRAY_OPTIONS;
constexpr int kRoomSinglePlayer = ID_ROOM_SINGLE_PLAYER;
constexpr int kCapturePack = ID_CAPTURE_PACK;
constexpr int kExit = ID_EXIT;
}  // namespace command

// The Pogo page a Rooms command opens on the configured host; empty for
// any other command.
std::string RoomAddress(int command, const LinkValues& links);
