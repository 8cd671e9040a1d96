#pragma once
// The common file dialog on screen: a QFileDialog over the main window.

#include "model/FileDialog.h"

class QWidget;

namespace fundara {

class QtFileChooser : public FileChooser {
public:
    explicit QtFileChooser(QWidget* parent = nullptr) : parent_(parent) {}
    FileDialogAnswer Choose(const FileDialogRequest& request) override;

private:
    QWidget* parent_;
};

}  // namespace fundara
