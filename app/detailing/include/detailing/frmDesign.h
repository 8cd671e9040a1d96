#pragma once
// "Design": the three program rebar designs of one analysis basis side by
// side, each with its longitudinal bars, its ties and its section, and the
// choice of the design to use. The basis is the current tab of the node; a
// click on an option stores it at once as that basis' selected option and
// marks the project changed. Everything else is read only.

#include "shell/DesignPages.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace fundara {

class LoadPicture;

class frmDesign : public QWidget {
    Q_OBJECT
public:
    explicit frmDesign(const DesignPageContext& context, QWidget* parent = nullptr);

    static constexpr int kOptions = 3;

    // What an option without a design says in place of its numbers.
    static constexpr const char* kNoFurtherBarSize =
        "No further bar size lies within the bar size limits of the design parameters.";
    static constexpr const char* kNoFurtherAnchorSize =
        "No further anchor size lies within the bar size limits of the design parameters.";

    // The boxes of option k (0..2), in the order of the frame.
    struct OptionBoxes {
        QLineEdit* txtLongBarSize;
        QLineEdit* txtLongNumBars;
        QLineEdit* txtLongBarSpac;
        QLineEdit* txtTieBarSize;
        QLineEdit* txtTieNumBars;
        QLineEdit* txtTieSpac;
    };
    const OptionBoxes& Boxes(int k) const { return boxes_[static_cast<std::size_t>(k)]; }
    QRadioButton* Option(int k) const { return optDesign_[static_cast<std::size_t>(k)]; }
    QLabel* LongBarSizeCaption(int k) const { return lblLongBarSize_[static_cast<std::size_t>(k)]; }
    QLabel* NoDesignNotice(int k) const { return lblNoDesign_[static_cast<std::size_t>(k)]; }
    LoadPicture* Picture(int k) const { return picDesign_[static_cast<std::size_t>(k)]; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* BuildOption(int k);
    void ShowDesignOptions();
    void SelectOption(int k);

    DesignPageContext context_;
    DesignResultRecord udtDesign_;
    int iDesignBasis_ = -1;  // 0 rigid, 1 finite element; -1 when the tab names neither
    std::array<OptionBoxes, kOptions> boxes_{};
    std::array<QRadioButton*, kOptions> optDesign_{};
    std::array<QLabel*, kOptions> lblLongBarSize_{};
    std::array<QLabel*, kOptions> lblLongNumBars_{};
    std::array<QLabel*, kOptions> lblNoDesign_{};
    std::array<LoadPicture*, kOptions> picDesign_{};
};

}  // namespace fundara
