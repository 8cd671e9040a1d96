#pragma once
// "Tie Bar Configuration": the tie size, the closer upper and lower zones and
// the remaining ties of the design in use, with the required and provided
// tie area and the elevation of the pier. It shows the stored layout; every
// edit is stored at once into the design in use of the basis shown (the
// remaining spacing on every keystroke, a closer-zone box when it is left);
// showing the dialog stores nothing. A closer zone the cage cannot hold is
// refused as the engineer leaves its box, and the focus stays in the box the
// refusal names. Leaving the dialog runs the layout checks, whose messages
// never keep the dialog open.

#include "detailing/TieLayoutRules.h"
#include "detailing/BasisFrame.h"
#include "shell/DesignPages.h"

#include <QWidget>

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace fundara {

class LoadPicture;

class frmTieBars : public QWidget {
    Q_OBJECT
public:
    // `run` gives the last run's state: after a run, a tie of another size
    // checks the design's capacity again.
    explicit frmTieBars(const DesignPageContext& context, RunStateAccess run = {}, QWidget* parent = nullptr);

    TieLayoutEditor& Layout() { return layout_; }
    // The box of the layout (the size list for TieBox::Size).
    QWidget* Box(TieBox box) const { return boxes_[static_cast<std::size_t>(box)]; }
    QLineEdit* Edit(TieBox box) const;
    QComboBox* SizeList() const { return cboTieSize_; }
    QRadioButton* BasisOption(int k) const { return basis_.Option(k); }
    QPushButton* ProgramValuesButton() const { return cmdProgValues_; }
    QLabel* UnitNote() const { return lblTieDimText_; }
    LoadPicture& Picture() { return *picPierElev_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void ConnectFocusChecks();
    void ChangeBasis(int basis);
    void FillTieBarForm();
    // Shows what the rules wrote into the boxes.
    void ShowLayout();
    void ProgramValues();
    void AfterDesignInUseChange();

    DesignPageContext context_;
    TieLayoutEditor layout_;
    detailing::BasisFrame basis_;
    QComboBox* cboTieSize_ = nullptr;
    std::array<QWidget*, kTieBoxes> boxes_{};
    QPushButton* cmdProgValues_ = nullptr;
    QLabel* lblTieDimText_ = nullptr;
    LoadPicture* picPierElev_ = nullptr;
};

}  // namespace fundara
