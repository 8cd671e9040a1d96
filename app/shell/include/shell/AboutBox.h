#pragma once
// The about box: the program's title, version and description, and the
// System Info button, which has no system information program to start here
// and says so.

#include "model/MessageService.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace fundara {

inline constexpr const char* kSystemInfoUnavailable = "System Information Is Unavailable At This Time";

class AboutBox : public QDialog {
    Q_OBJECT
public:
    AboutBox(MessageService& messages, QWidget* parent = nullptr);

    QLabel& Version() { return *lblVersion_; }
    QPushButton& SystemInfoButton() { return *cmdSysInfo_; }

private:
    MessageService& messages_;
    QLabel* lblVersion_;
    QPushButton* cmdSysInfo_;
};

}  // namespace fundara
