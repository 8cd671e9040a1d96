/*
 * Keeps settings as text in the user's INI file, each under its section and key. The overloads
 * that take a Setting unpack it and pass on to the ones that take plain text. UseSettingsFolders
 * has to run before a store or registry file is opened, because QSettings objects that already
 * exist keep their old path.
 */
#include "settings/SettingsStore.h"

#include "SettingsFiles.h"

#include <QSettings>
#include <QStringList>

namespace fundara {

namespace {

QString KeyPath(std::string_view section, std::string_view key)
{
    return QString::fromUtf8(section.data(), static_cast<qsizetype>(section.size())) + u'/' +
           QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

}  // namespace

SettingsStore::SettingsStore() : settings_(OpenUserSettings()) {}

// Destroying the QSettings object writes out changes that are still pending.
SettingsStore::~SettingsStore() = default;

std::string SettingsStore::GetSetting(std::string_view section, std::string_view key,
                                      std::string_view defaultText) const
{
    const QVariant value = settings_->value(KeyPath(section, key));
    // Only an absent entry yields the default; one stored as empty text is returned empty.
    if (!value.isValid())
        return std::string(defaultText);
    return StoredText(value);
}

std::string SettingsStore::GetSetting(const settings::Setting& setting) const
{
    return GetSetting(setting.section, setting.key, setting.defaultText);
}

void SettingsStore::SaveSetting(std::string_view section, std::string_view key, std::string_view text)
{
    // The value is readable at once through this store, but QSettings writes the file later.
    settings_->setValue(KeyPath(section, key),
                        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void SettingsStore::SaveSetting(const settings::Setting& setting, std::string_view text)
{
    SaveSetting(setting.section, setting.key, text);
}

std::vector<std::pair<std::string, std::string>> SettingsStore::GetAllSettings(std::string_view section) const
{
    std::vector<std::pair<std::string, std::string>> entries;
    settings_->beginGroup(QString::fromUtf8(section.data(), static_cast<qsizetype>(section.size())));
    // childKeys lists the section's direct entries, not those of nested groups, and its names are
    // relative to the open group, so the values must be fetched before endGroup.
    for (const QString& key : settings_->childKeys())
        entries.emplace_back(key.toStdString(), StoredText(settings_->value(key)));
    settings_->endGroup();
    return entries;
}

void UseSettingsFolders(const std::filesystem::path& userFolder, const std::filesystem::path& machineFolder)
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(userFolder.string()));
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope,
                       QString::fromStdString(machineFolder.string()));
}

}  // namespace fundara
