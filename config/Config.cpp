/*
 * Binds a settings file path, formed from the module path, to the profile read and write
 * functions, which are handed that path on each call.
 */
#include "config/Config.h"

#include "config/ProfileFile.h"
#include "platform/ModulePath.h"

CConfig::CConfig(const std::string& modulePath)
    : m_path(FileBesideModule(modulePath, "Tarnlo.ini")) {}

int CConfig::ReadInt(const char* section, const char* key, int defaultValue) const {
    return ProfileReadInt(m_path, section, key, defaultValue);
}

std::string CConfig::ReadText(const char* section, const char* key,
                              const std::string& defaultValue) const {
    return ProfileReadString(m_path, section, key, defaultValue);
}

bool CConfig::WriteInt(const char* section, const char* key, int value) {
    // The value is stored as decimal text, which ReadInt parses back.
    return ProfileWriteString(m_path, section, key, std::to_string(value));
}

bool CConfig::WriteText(const char* section, const char* key, const std::string& text) {
    return ProfileWriteString(m_path, section, key, text);
}

bool CConfig::WriteAll(std::span<const ProfileEntry> entries) { return ProfileWriteStrings(m_path, entries); }
