#pragma once
// The combination editors of a design: "Unfactored Load Combinations"
// (frmLoadComb) and "Ultimate Load Combinations" (frmUltComb), one class for
// both. The grid holds one row per combination and one factor column per load
// case; every edit is written into the design at once with the combination's
// text and totals, and marks the project changed and the results out of date.
// "Default Load Combinations" rebuilds the list from the design code through
// the load-combination library; the popup menu adds and deletes combinations
// and cuts, copies and pastes cell blocks.

#include "loads/CombinationEdits.h"
#include "widgets/EditorMarks.h"
#include "shell/DesignPages.h"

#include <QWidget>

#include <cstdint>

class QLabel;
class QPushButton;

namespace fundara {

class LoadPicture;
class TableGrid;

class CombinationsPage : public QWidget {
    Q_OBJECT
public:
    CombinationsPage(CombinationKind kind, const DesignPageContext& context, QWidget* parent = nullptr);

    // The commands of the popup menu: 0 add, 1 delete; any other index only
    // numbers the rows afresh and stores.
    void DetermineLCombAction(int16_t index);
    void CutLoadComb();
    void CopyLoadComb();
    void PasteLoadComb();
    // The "Default Load Combinations" button: asks, then rebuilds.
    void AskForDefaultCombinations();

    TableGrid& Grid() { return *vaSpread1_; }
    QPushButton& DefaultButton() { return *cmdDisplayLoadCombs_; }
    // Why no default combination was built, or empty.
    QLabel& BuildStatus() { return *lblBuildStatus_; }
    // The combination whose loads the picture shows (0: none).
    int PictureRow() const { return selectedRow_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ShaftRecord& Design();
    int16_t Count();
    void SetUpGrid();
    void FillGridFromRecord();
    // Makes the defaults after asking the kind of every case whose name says
    // none; false, the combinations as they were, when the engineer cancelled
    // or none could be made.
    bool LoadDefaultCombinations();
    // The picture shows the combination of the active row (its new totals
    // after an edit), or none when no combination is left.
    void FollowActiveRow();
    void StoreCombinations();
    void SelectCombinationRow(int row);
    void NumberRows();
    void FitCaseColumns();
    void ShowPopupMenu(const QPoint& globalPosition);
    void AddCombination();
    void DeleteCombination();
    void CloseCheck();

    CombinationKind kind_;
    DesignPageContext context_;
    EditorMarks marks_;
    TableGrid* vaSpread1_;
    LoadPicture* picLoadComb_;
    LoadPicture* picDirection_;
    QPushButton* cmdDisplayLoadCombs_;
    QLabel* lblBuildStatus_;
    int selectedRow_ = 0;
};

// frmLoadComb and frmUltComb.
inline CombinationsPage* MakeUnfactoredCombinationsPage(const DesignPageContext& context)
{
    return new CombinationsPage(CombinationKind::Unfactored, context);
}
inline CombinationsPage* MakeFactoredCombinationsPage(const DesignPageContext& context)
{
    return new CombinationsPage(CombinationKind::Factored, context);
}

}  // namespace fundara
