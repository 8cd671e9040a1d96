#pragma once

#include <QMainWindow>

namespace fundara {

// The program's main window, which will host the design documents.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
};

}  // namespace fundara
