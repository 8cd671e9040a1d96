#pragma once
// "Lateral Deflection Analysis": the finite-element results of the current
// design as curves against depth below grade (deflection, soil pressure,
// shear force or bending moment, by the parent of the selected node) for the
// unfactored or factored combinations in the X or Z direction. The window
// lists the combinations with their head forces; the engineer ticks the ones
// to draw, clicks a row to draw it alone with its values listed, or draws the
// envelope of the whole list. It only reads results: nothing is stored.

#include "results/LateralPlotData.h"
#include "shell/DesignPages.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class QLabel;
class QPushButton;

QT_BEGIN_NAMESPACE
class QChart;
class QChartView;
QT_END_NAMESPACE

namespace fundara {

class LateralChart;
class LoadPicture;
class TableGrid;

class FlexResultsPage : public QWidget {
    Q_OBJECT
public:
    explicit FlexResultsPage(const DesignPageContext& context, QWidget* parent = nullptr);
    ~FlexResultsPage() override;

    // The engineer's commands.
    void PlotTickedCombinations();
    void PlotMaximumAndMinimum();
    void ClearSelectedCombinations();
    // A click on the combination grid; (c, 0) for a header.
    void ClickCombinationCell(int col, int row);
    // A tick of row `row` set or cleared.
    void TickCombination(int row, bool ticked);

    TableGrid& CombinationGrid() { return *vaSpreadComb_; }
    TableGrid& ValueGrid() { return *vaSpreadFlex_; }
    QChart& Chart();
    QPushButton& PlotButton() { return *cmdPlotLoadCombinations_; }
    const LateralUnitCaptions& Units() const { return units_; }
    const QLabel& DesignMomentLabel() const { return *lblDesignMoment_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    enum class PlotMode { Ticked, ActiveRow, Envelope };

    const LateralQuantity* Quantity() const;
    std::string_view SelectedNodeText() const;
    std::string_view ParentNodeText() const;
    void LoadCombinationList();
    void FillCombinationGrid();
    void FormatResultGrids();
    void PlotActiveCombination();
    void HighlightCombinationRow(int row);
    void ToggleAllCombinations();
    void PlotLateralResults();
    void BuildLateralSeries();
    void DrawSeries(int k, const LateralQuantity& quantity, double& largest, double& smallest);
    void ShowValues(const LateralQuantity& quantity, const std::vector<double>& values);
    void SetSeriesColors();
    void ShowDesignMoment();

    DesignPageContext context_;
    LateralUnitCaptions units_;
    LateralList list_;
    int directionTab_ = 0;
    std::vector<bool> bCombSelected_;  // index k - 1 for combination k
    LateralEnvelope envelope_;
    PlotMode mode_ = PlotMode::Ticked;
    bool bPlotOnCheck_ = true;
    int activeRow_ = 1;
    std::vector<int> drawnCombinations_;  // the combination of each series, in drawing order

    TableGrid* vaSpreadComb_;
    TableGrid* vaSpreadFlex_;
    LoadPicture* picDirection_;
    QPushButton* cmdPlotLoadCombinations_;
    QPushButton* cmdPlotMaxMin_;
    QPushButton* cmdClearSelectedLoadCombinations_;
    QLabel* lblDesignMoment_;
    QChartView* chartView_;
    std::unique_ptr<LateralChart> chart_;
};

// frmFlexResults, for the eight combination nodes under the four quantities.
QWidget* MakeFlexResultsPage(const DesignPageContext& context);

}  // namespace fundara
