#include "model/ComponentClasses.h"
#include "shell/MainWindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Fundara"));
    QApplication::setOrganizationName(QStringLiteral("Veltrane"));
    fundara::RegisterComponentClasses();
    fundara::MainWindow window;
    window.show();
    return QApplication::exec();
}
