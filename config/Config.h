#pragma once

#include <span>
#include <string>

#include "config/ProfileFile.h"

// Access to the settings file "Tarnlo.ini" beside the executable.
class CConfig {
public:
    explicit CConfig(const std::string& modulePath);
    virtual ~CConfig() = default;

    int ReadInt(const char* section, const char* key, int defaultValue) const;
    std::string ReadText(const char* section, const char* key, const std::string& defaultValue) const;
    bool WriteInt(const char* section, const char* key, int value);
    bool WriteText(const char* section, const char* key, const std::string& text);
    // All or nothing: the file keeps every old line when the writing fails.
    bool WriteAll(std::span<const ProfileEntry> entries);
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};
