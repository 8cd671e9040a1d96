#include "core/NumericLocale.h"
#include "model/ComponentClasses.h"
#include "program/Program.h"
#include "shell/QtFileChooser.h"
#include "shell/QtMessageService.h"
#include "shell/Splash.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The application object has just set the C library's locale from the
    // user's environment; numbers in workbooks, files and boxes must not follow
    // a decimal comma.
    fundara::KeepNumbersLocaleIndependent();
    QApplication::setApplicationName(QStringLiteral("Fundara"));
    QApplication::setOrganizationName(QStringLiteral("Veltrane"));
    fundara::RegisterComponentClasses();

    fundara::QtMessageService messages;
    // The file dialogs of the design dialogs; the project commands have their
    // own, over the main window.
    fundara::QtFileChooser dialogChooser;
    std::unique_ptr<fundara::QtFileChooser> projectChooser;
    fundara::Program program(messages, dialogChooser);
    const auto splash = fundara::ShowSplash([&]() -> QWidget* {
        fundara::MainWindow& window = program.CreateWindow();
        messages.SetParent(&window);
        projectChooser = std::make_unique<fundara::QtFileChooser>(&window);
        program.ConnectProjectCommands(*projectChooser);
        window.showMaximized();
        return &window;
    });
    return QApplication::exec();
}
