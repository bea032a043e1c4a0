#pragma once

#include <string>

// The commands of the menu bar and the tray menu.
namespace command {
constexpr int kProgramOptions = 32771;
constexpr int kRequestAFeature = 32772;
constexpr int kAbout = 32774;
constexpr int kWebsite = 32775;
constexpr int kBugReport = 32777;
constexpr int kRoomSocial = 32778;
constexpr int kRoomBeginner = 32779;
constexpr int kInstructions = 32781;
constexpr int kRoomIntermediate = 32782;
constexpr int kRoomAdvanced = 32783;
constexpr int kRoomExpert = 32784;
constexpr int kRoomMaster = 32785;
constexpr int kTrayRestore = 32789;
constexpr int kTrayOptions = 32791;
constexpr int kRoomSinglePlayer = 32792;
constexpr int kCapturePack = 32793;
constexpr int kExit = 57665;
}  // namespace command

// The Pogo page a Rooms command opens on the configured host; empty for
// any other command.
std::string RoomAddress(int command);
