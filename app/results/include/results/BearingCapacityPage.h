#pragma once
// "Bearing Capacity": for every unfactored combination of the current design,
// the applied axial load beside the allowable capacity, the settlement, the
// uplift beside the pull-out capacity, the base pressure beside the allowable,
// and the overturning, resisting and restoring moments with the stability
// ratio they make, each combination with its remark. Under "Axial Capacity"
// the rigid results in the direction of the node's tab, with the overturning
// check of the resultant moment (a round shaft's); under "Design Stability
// Ratios" the design copies, in X. A click on a combination in either grid highlights it in the
// other. Read only.

#include "shell/DesignPages.h"

#include <QWidget>

class QLabel;

#include <string>

namespace fundara {

class TableGrid;

class BearingCapacityPage : public QWidget {
    Q_OBJECT
public:
    explicit BearingCapacityPage(const DesignPageContext& context, QWidget* parent = nullptr);

    TableGrid& LoadsGrid() { return *vaSpread1_; }
    TableGrid& ResultsGrid() { return *vaSpreadAxialCapa_; }
    // Which percentage considered is 0 and where to set it; hidden when none is.
    QLabel& PercentNote() { return *lblPercentNote_; }
    // A click on row r of the loads grid, or on column c of the results grid.
    void ClickLoadsRow(int row);
    void ClickResultsColumn(int col);

    static constexpr int kRemarksRow = 13;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const ShaftRecord& Design() const;
    void ShowCombinationLoads();
    void ShowCapacityResults();
    void SizeCombinationColumns();
    void ResetHighlights();

    DesignPageContext context_;
    std::string numberFormat_;
    int combinations_ = 0;
    TableGrid* vaSpread1_;
    TableGrid* vaSpreadAxialCapa_;
    QLabel* lblPercentNote_ = nullptr;
};

QWidget* MakeBearingCapacityPage(const DesignPageContext& context);

}  // namespace fundara
