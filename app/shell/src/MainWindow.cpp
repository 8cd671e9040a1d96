#include "shell/MainWindow.h"

#include <QMdiArea>

namespace fundara {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Fundara"));
    setCentralWidget(new QMdiArea(this));
    resize(1024, 720);
}

}  // namespace fundara
