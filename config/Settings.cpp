/*
 * Maps each settings key to a member of SettingsValues through one constant table, and walks that
 * table both ways. LoadSettings reads each key through CConfig, passing the member's default as
 * the fallback, then corrects the results. SaveSettings turns each member back into text and hands
 * every entry to a single WriteAll call. Both loops use kKeys, so its row order is the order of
 * the saved entries, and a new row is loaded and saved with no further code.
 */
#include "config/Settings.h"

#include <vector>

#include "config/Config.h"

namespace {

// Each helper sets exactly one member pointer and leaves the others null. The load and save loops
// choose the value kind by testing which pointer is set.
constexpr SettingKey Number(const char* section, const char* key, int SettingsValues::*value) {
    return SettingKey{section, key, value, nullptr, nullptr};
}
constexpr SettingKey Flag(const char* section, const char* key, bool SettingsValues::*value) {
    return SettingKey{section, key, nullptr, value, nullptr};
}
// A flag that a stray value must not turn on.
constexpr SettingKey StrictFlag(const char* section, const char* key, bool SettingsValues::*value) {
    // onlyOne is true here. A file value of 2 turns a Flag on (2 != 0) but leaves this one off (2
    // != 1).
    return SettingKey{section, key, nullptr, value, nullptr, true};
}
constexpr SettingKey Text(const char* section, const char* key, std::string SettingsValues::*value) {
    return SettingKey{section, key, nullptr, nullptr, value};
}

constexpr SettingKey kKeys[] = {
    Number("SPEED", "PlaySpeed:", &SettingsValues::PlaySpeed),
    Flag("GENERAL", "AlwaysHint:", &SettingsValues::AlwaysHint),
    Flag("GENERAL", "MinimizeToTray:", &SettingsValues::MinimizeToTray),
    Flag("GENERAL", "AlwaysOnTop:", &SettingsValues::AlwaysOnTop),
    Flag("DECK", "Collapse:", &SettingsValues::Collapse),
    Flag("DECK", "InPlace:", &SettingsValues::InPlace),
    Flag("DECK", "RemoveHand:", &SettingsValues::RemoveHand),
    Flag("AUTO-PLAY", "AlwaysPlayAgain:", &SettingsValues::AlwaysPlayAgain),
    Number("AUTO-PLAY", "PlayTime:", &SettingsValues::PlayTime),
    Flag("MULTIPLAYER", "Robot:", &SettingsValues::Robot),
    Flag("MULTIPLAYER", "Tram:", &SettingsValues::Tram),
    Flag("MULTIPLAYER", "Cancel:", &SettingsValues::Cancel),
    Flag("SOUND", "PlaySoundOnStart2:", &SettingsValues::PlaySoundOnStart2),
    Text("SOUND", "SoundFile:", &SettingsValues::SoundFile),
    StrictFlag("ENGINE", "ExpertPlay:", &SettingsValues::ExpertPlay),
};

// Replaces a loaded PlaySpeed outside 1..10. It equals the member initialiser of PlaySpeed.
constexpr int kDefaultPlaySpeed = 6;

}  // namespace

std::span<const SettingKey> SettingKeys() { return kKeys; }

SettingsValues LoadSettings(const std::string& modulePath) {
    const CConfig config(modulePath);
    const SettingsValues defaults;
    SettingsValues loaded;
    for (const SettingKey& k : kKeys) {
        if (k.number) loaded.*k.number = config.ReadInt(k.section, k.key, defaults.*k.number);
        if (k.flag) {
            // The bool default goes to ReadInt as 1 or 0, so a missing key keeps its default
            // either way.
            const int value = config.ReadInt(k.section, k.key, defaults.*k.flag);
            loaded.*k.flag = k.onlyOne ? value == 1 : value != 0;
        }
        if (k.text) loaded.*k.text = config.ReadText(k.section, k.key, defaults.*k.text);
    }
    // Only PlaySpeed gets a range check, so 0 or 11 from the file becomes 6. PlayTime needs none,
    // because HasTimeLimit treats any out-of-range value as no limit.
    if (loaded.PlaySpeed < 1 || loaded.PlaySpeed > 10) loaded.PlaySpeed = kDefaultPlaySpeed;
    // A time limit only ends AutoPlay at the end of a game if games go on;
    // without a limit the file's choice stands.
    if (HasTimeLimit(loaded.PlayTime) && !loaded.AlwaysPlayAgain) loaded.AlwaysPlayAgain = true;
    return loaded;
}

bool SaveSettings(const SettingsValues& values, const std::string& modulePath) {
    std::vector<ProfileEntry> entries;
    for (const SettingKey& k : kKeys) {
        // A key is written as text when neither its number nor its flag pointer is set. Flags go
        // out as "1" or "0", so a strict flag that is saved and reloaded keeps its state.
        const std::string value = k.number ? std::to_string(values.*k.number)
                                  : k.flag ? std::string(values.*k.flag ? "1" : "0")
                                           : values.*k.text;
        entries.push_back(ProfileEntry{k.section, k.key, value});
    }
    return CConfig(modulePath).WriteAll(entries);
}
