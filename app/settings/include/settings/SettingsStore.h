#pragma once
// The per-user settings store: text values addressed by section and key under
// the application name. A read names the default returned for an absent key;
// a write creates the key; nothing is ever deleted.

#include "settings/SettingsKeys.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QSettings;

namespace fundara {

class SettingsStore {
public:
    SettingsStore();
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    std::string GetSetting(std::string_view section, std::string_view key, std::string_view defaultText) const;
    std::string GetSetting(const settings::Setting& setting) const;
    void SaveSetting(std::string_view section, std::string_view key, std::string_view text);
    void SaveSetting(const settings::Setting& setting, std::string_view text);
    // Every key of the section with its value, in key order.
    std::vector<std::pair<std::string, std::string>> GetAllSettings(std::string_view section) const;

private:
    std::unique_ptr<QSettings> settings_;
};

// Where the per-user files (settings store and per-user registry keys) and the
// read-only machine-wide file live. By default the platform's user and system
// configuration folders; tests point both at a temporary folder before any
// store is opened.
void UseSettingsFolders(const std::filesystem::path& userFolder, const std::filesystem::path& machineFolder);

}  // namespace fundara
