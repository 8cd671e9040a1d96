#include "ShellTestSupport.h"

#include "core/NumericLocale.h"
#include "settings/SettingsStore.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

namespace fundara::testing {

void FreshApplicationAndSettings()
{
    static int argc = 1;
    static char name[] = "fundara_shell_tests";
    static char* argv[] = {name, nullptr};
    // Kept to the end of the process: destroying it among the exit handlers
    // would race the input devices that Qt tears down there.
    static QApplication* const app = new QApplication(argc, argv);
    KeepNumbersLocaleIndependent();  // as main() does
    Q_UNUSED(app);
    static std::unique_ptr<QTemporaryDir> folder;
    folder = std::make_unique<QTemporaryDir>();
    const std::filesystem::path root = folder->path().toStdString();
    UseSettingsFolders(root / "user", root / "machine");
}

bool SaveScreenshot(QWidget& window, const QString& name)
{
    QDir().mkpath(QStringLiteral(FUNDARA_SCREENSHOT_DIR));
    const QPixmap shot = window.grab();
    return !shot.isNull() && shot.save(QStringLiteral(FUNDARA_SCREENSHOT_DIR "/") + name + QStringLiteral(".png"));
}

}  // namespace fundara::testing
