#pragma once
// The tip of the day: a random line of the tips file beside the program, and
// the "Show Tips at Startup" switch. Nothing in the program opens it.

#include "settings/SettingsStore.h"

#include <QDialog>
#include <QStringList>

#include <filesystem>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace fundara {

inline constexpr const char* kTipsFileName = "TIPOFDAY.TXT";

class TipWindow : public QDialog {
    Q_OBJECT
public:
    // `random` gives a number in [0, 1) for the choice of a tip.
    TipWindow(SettingsStore& settings, std::filesystem::path tipsFile, std::function<double()> random,
              QWidget* parent = nullptr);

    // The window's load: false when the switch is off and the window closed
    // itself at once.
    bool Load();
    // Reads the tips, one a line (empty lines too); false when the file is missing.
    bool LoadTips(const std::filesystem::path& file);
    void ShowRandomTip();

    QString TipText() const;
    QCheckBox& ShowAtStartup() { return *chkLoadTipsAtStartup_; }
    QPushButton& NextTipButton() { return *cmdNextTip_; }

private:
    void DisplayCurrentTip();

    SettingsStore& settings_;
    std::filesystem::path tipsFile_;
    std::function<double()> random_;
    QStringList tips_;
    int currentTip_ = 0;  // from 1; 0 while there is none
    QCheckBox* chkLoadTipsAtStartup_;
    QPushButton* cmdNextTip_;
    QLabel* lblTipText_;
};

}  // namespace fundara
