#pragma once
// "Shaft Capacity", the page of two nodes. Under "Ultimate Capacity" it shows,
// read only, the design in use of the basis with its capacity check for
// every factored combination, the table the reports print, or at the
// engineer's choice the selected program design with its own (the only one
// while none is in use); the titles name the one shown and the page says
// which one the reports print. Under "Actual Rebar Design" it edits
// the design in use of the basis (bar size, number of bars, cage length),
// checks its capacity ("Update Capacity") or puts the selected program
// design into use ("Use Selected Option"), and lets the engineer switch the
// analysis basis. A combination whose capacity is short of its loads shows
// red with "Capacity Inadequate".
//
// The check is the run's own: the longitudinal design in check mode with the
// finite-element moments, cage length and Eurocode factors of the last run.
// A check that is refused stores nothing and keeps the page's changes
// pending; leaving with pending changes asks to check them, and a check that
// fails then keeps the page; No lets the page's edits go. Every change of the
// design in use is told to the shell, which marks the Results node.

#include "detailing/BasisFrame.h"
#include "detailing/DesignInUseCheck.h"
#include "shell/DesignPages.h"

#include <QWidget>

#include <array>

#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;

namespace fundara {

class DrawingSurface;
class LoadPicture;
class TableGrid;

inline constexpr const char* kRunBeforeCheckMessage =
    "Please run the project to check the capacity of an edited design.";

class frmUltCapacity : public QWidget {
    Q_OBJECT
public:
    frmUltCapacity(const DesignPageContext& context, RunStateAccess run, QWidget* parent = nullptr);

    // The check of the edited design: 0 after a check, else the refusal of the
    // rules or of the capacity check (nothing stored, the page stays dirty).
    int16_t UpdateCapacity();
    bool Dirty() const { return bDirty_; }
    // The section of the shown design: under "Ultimate Capacity" the design
    // chosen, under "Actual Rebar Design" the basis' design in use; nothing
    // for a design without bars.
    void DrawCapacitySection(DrawingSurface& surface);
    bool Editable() const { return bEditable_; }

    static constexpr int kRemarksColumn = 6;

    QLineEdit* LongBarSizeBox() const { return txtLongBarSize_; }
    QLineEdit* LongNumBarsBox() const { return txtLongNumBars_; }
    QLineEdit* AreaProvidedBox() const { return txtAreaProv_; }
    QLineEdit* ReinfPercentBox() const { return txtReinfPercent_; }
    QLineEdit* TieBarSizeBox() const { return txtTieBarSize_; }
    QLineEdit* TieSpacingBox() const { return txtTieSpac_; }
    QLineEdit* TieNumBarsBox() const { return txtTieNumBars_; }
    QLabel* CageRuleLabel() const { return lblCageRule_; }
    QLineEdit* CageLengthBox() const { return txtRebCageLen_; }
    QPushButton* CalcCapacityButton() const { return cmdCalcCapacity_; }
    QPushButton* UseSelectedButton() const { return cmdUpdate_; }
    QRadioButton* BasisOption(int k) const { return basis_.Option(k); }
    QGroupBox* BasisFrame() const { return basis_.frame; }
    // "Ultimate Capacity" only: the choice between the design in use (false)
    // and the selected option (true), and the frame whose title names it.
    QRadioButton* ShownChoice(bool option) const { return option ? optShowOption_ : optShowInUse_; }
    QGroupBox* ShownFrame() const { return fraShown_; }
    QGroupBox* DesignFrame() const { return fraDesign_; }
    QLabel* ReportsNote() const { return lblReportsPrint_; }
    QLabel* AreaCaption() const { return lblAreaProv_; }
    QLabel* CageCaption() const { return lblRebCageLen_; }
    TableGrid& Grid() { return *vaSpread1_; }
    LoadPicture& Picture() { return *picShaftDes_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void SetCaptions();
    void SetupCapacityGrid();
    void SetCapacityEditMode(bool editable);
    void ShowCageRule();
    void ChangeBasis(int basis);
    int16_t ShowSelectedOption();
    int16_t ShowActualDesign();
    void ShowChosenDesign();
    bool HasDesignInUse() const;
    bool ShowsDesignInUse() const;
    void ShowChoice(bool option);
    void ShowTitles();
    void FillBoxes(const RebarDesignRecord& shown, float reinforcementPercent, float cageLength);
    void FillCapacityRows(const RebarDesignRecord& shown);
    void ClearCapacityRows();
    void MarkCapacityRow(int row, const RebarDesignRecord& design);
    void MarkAllRows();
    void ShowDesignFailure();
    void UseSelectedOption();
    void CalcCapacityClicked();
    void OnCageLengthChanged(const QString& text);
    void TakeAsApplied();
    void GiveBackTypedCageLength();

    ProjectState& Project() { return context_.project; }
    const ShaftRecord& Design() const;
    const ShaftRecord& DesignSI() const;
    DesignResultRecord& BasisRecord();
    const RebarDesignRecord* SelectedOption() const;
    int NumCombinations() const;

    DesignPageContext context_;
    RunStateAccess run_;
    DesignResultRecord udtDesign_;
    bool bDirty_ = false;
    // The cage lengths of both bases as last applied: the cage box stores
    // each keystroke, and edits given up or refused must not stay stored.
    std::array<float, 2> appliedCageLengths_{};
    bool bShowActual_ = false;
    bool bEditable_ = false;
    bool bShowOption_ = false;  // "Ultimate Capacity" shows the selected option

    detailing::BasisFrame basis_;
    QGroupBox* fraShown_ = nullptr;
    QRadioButton* optShowInUse_ = nullptr;
    QRadioButton* optShowOption_ = nullptr;
    QLabel* lblReportsPrint_ = nullptr;
    QGroupBox* fraDesign_ = nullptr;
    QLabel* lblLongBarSize_ = nullptr;
    QLabel* lblLongNumBars_ = nullptr;
    QLabel* lblLongSpac_ = nullptr;
    QLabel* lblAreaProv_ = nullptr;
    QLabel* lblTieSpac_ = nullptr;
    QLabel* lblRebCageLen_ = nullptr;
    QLabel* lblDesignFailure_ = nullptr;
    QLabel* lblCageRule_ = nullptr;
    QLineEdit* txtLongBarSize_ = nullptr;
    QLineEdit* txtLongNumBars_ = nullptr;
    QLineEdit* txtLongBarSpac_ = nullptr;
    QLineEdit* txtAreaProv_ = nullptr;
    QLineEdit* txtReinfPercent_ = nullptr;
    QLineEdit* txtTieBarSize_ = nullptr;
    QLineEdit* txtTieNumBars_ = nullptr;
    QLineEdit* txtTieSpac_ = nullptr;
    QLineEdit* txtRebCageLen_ = nullptr;
    QPushButton* cmdCalcCapacity_ = nullptr;
    QPushButton* cmdUpdate_ = nullptr;
    LoadPicture* picShaftDes_ = nullptr;
    TableGrid* vaSpread1_ = nullptr;
};

}  // namespace fundara
