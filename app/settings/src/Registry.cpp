/*
 * Gives registry-style access to two INI files, one for the user and one for the machine. Each
 * call opens the hive's file anew and turns the key path into a settings group. Only the user's
 * hive can be changed, and a value can be written only under a key that exists, so RegCreateKey
 * has to come before the first write to a new key.
 */
#include "settings/Registry.h"

#include "SettingsFiles.h"

#include <charconv>

namespace fundara {

namespace {

constexpr uint32_t kKeyQueryValue = 0x0001;
constexpr size_t kValueBufferBytes = 1024;  // the text and its terminating zero

// A key exists while it holds a value or a sub-key; a created key that holds
// nothing yet keeps its unnamed default value, as an exported registry file
// writes it.
const QString kDefaultValueName = QStringLiteral("@");

std::unique_ptr<QSettings> OpenHive(uint32_t hive)
{
    if (hive == kHkeyCurrentUser)
        return OpenUserRegistry();
    if (hive == kHkeyLocalMachine)
        return OpenMachineRegistry();
    return nullptr;
}

// Trailing separators are cut because callers append their own: "Software\App\" becomes
// "Software/App".
QString GroupPath(std::string_view keyPath)
{
    QString path = QString::fromUtf8(keyPath.data(), static_cast<qsizetype>(keyPath.size()));
    path.replace(u'\\', u'/');
    while (path.endsWith(u'/'))
        path.chop(1);
    return path;
}

QString ValueName(std::string_view valueName)
{
    return QString::fromUtf8(valueName.data(), static_cast<qsizetype>(valueName.size()));
}

bool KeyExists(QSettings& hive, const QString& groupPath)
{
    hive.beginGroup(groupPath);
    // allKeys also lists entries of nested groups, so a key that holds nothing but sub-keys counts
    // as existing.
    const bool exists = !hive.allKeys().isEmpty();
    hive.endGroup();
    return exists;
}

// The rights arrive as decimal text and the whole text must be a number: "1" grants the query,
// while "2" lacks the bit and "1x" or an empty text is refused.
bool GrantsQuery(std::string_view access)
{
    uint32_t rights = 0;
    const auto [end, error] = std::from_chars(access.data(), access.data() + access.size(), rights);
    return error == std::errc() && end == access.data() + access.size() && (rights & kKeyQueryValue) != 0;
}

}  // namespace

int16_t RegReadValue(uint32_t hive, std::string_view keyPath, std::string_view valueName, std::string& result,
                     std::string_view access)
{
    result.clear();
    const auto store = OpenHive(hive);
    if (!store || !GrantsQuery(access))
        return 0;
    const QVariant value = store->value(GroupPath(keyPath) + u'/' + ValueName(valueName));
    if (!value.isValid())
        return 0;
    std::string text = StoredText(value);
    // Text that is too long is refused, not cut: 1023 bytes still fit, 1024 do not.
    if (text.size() + 1 > kValueBufferBytes)
        return 0;
    result = std::move(text);
    return -1;
}

int16_t RegWriteString(uint32_t hive, std::string_view keyPath, std::string_view valueName, std::string data)
{
    if (hive != kHkeyCurrentUser)
        return 0;
    const auto store = OpenHive(hive);
    const QString group = GroupPath(keyPath);
    if (!KeyExists(*store, group))
        return 0;
    store->setValue(group + u'/' + ValueName(valueName), QString::fromStdString(data));
    // Writes the change out now, so that the status tested next covers the file access as well.
    store->sync();
    return store->status() == QSettings::NoError ? -1 : 0;
}

bool RegCreateKey(uint32_t hive, std::string_view keyPath)
{
    if (hive != kHkeyCurrentUser)
        return false;
    const auto store = OpenHive(hive);
    const QString group = GroupPath(keyPath);
    if (!KeyExists(*store, group)) {
        store->setValue(group + u'/' + kDefaultValueName, QString());
        store->sync();
    }
    return store->status() == QSettings::NoError;
}

}  // namespace fundara
