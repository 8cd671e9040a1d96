#include "SettingsFiles.h"

#include "settings/SettingsKeys.h"

#include <QStringList>

namespace fundara {

namespace {

const QString kOrganization = QString::fromUtf8(settings::kApplicationName.data(),
                                                static_cast<qsizetype>(settings::kApplicationName.size()));
const QString kRegistryFile = QStringLiteral("Registry");

// Each scope is read on its own: the per-user files must never fall back on
// the machine-wide one, because the callers read the two in their own order.
std::unique_ptr<QSettings> Open(QSettings::Scope scope, const QString& application)
{
    auto settings = std::make_unique<QSettings>(QSettings::IniFormat, scope, kOrganization, application);
    settings->setFallbacksEnabled(false);
    return settings;
}

}  // namespace

std::unique_ptr<QSettings> OpenUserSettings() { return Open(QSettings::UserScope, QString()); }

std::unique_ptr<QSettings> OpenUserRegistry() { return Open(QSettings::UserScope, kRegistryFile); }

std::unique_ptr<QSettings> OpenMachineRegistry() { return Open(QSettings::SystemScope, kRegistryFile); }

std::string StoredText(const QVariant& value)
{
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(u',').toStdString();
    return value.toString().toStdString();
}

}  // namespace fundara
