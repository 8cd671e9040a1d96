#pragma once
// "Maximum Moments": the moments the rigid-shaft analysis found, one row per
// combination (where along the shaft the moment is largest, its value, and
// where it changes sign), with the moment diagram of the clicked combination
// below. It serves the unfactored and factored lists under "Bending Moments"
// (about the axis of the node's tab) and the design factored results under
// "Maximum Design Moments" (always about Z). Read only.

#include "shell/DesignPages.h"

#include <QWidget>

class QLabel;

namespace fundara {

class DrawingSurface;
class LoadPicture;
class TableGrid;

class MaxMomentPage : public QWidget {
    Q_OBJECT
public:
    explicit MaxMomentPage(const DesignPageContext& context, QWidget* parent = nullptr);

    TableGrid& Grid() { return *vaSpread1_; }
    // The line under the grid that says how the moments are signed.
    QString SignCaption() const;
    LoadPicture& Picture() { return *picMoments_; }
    // A click on row r: the row is highlighted and its diagram drawn.
    void ClickRow(int row);
    int DiagramRow() const { return diagramRow_; }
    // The diagram of the clicked combination, as the picture shows it.
    void DrawDiagram(DrawingSurface& surface) const;

    static constexpr int kEmptyRows = 500;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class MomentList { Unfactored, Factored, DesignFactored };

    const ShaftRecord& Design() const;
    void SetUpGrid();
    void FillRows();
    void SizeRows(int count);

    DesignPageContext context_;
    MomentList list_ = MomentList::DesignFactored;
    int axisTab_ = 0;
    int diagramRow_ = 0;
    int listedRows_ = 0;
    TableGrid* vaSpread1_;
    LoadPicture* picMoments_;
    QLabel* lblMomentSign_;
    QLabel* lblRigidFailure_;  // the design factored combinations whose rigid analysis failed
};

QWidget* MakeMaxMomentPage(const DesignPageContext& context);

}  // namespace fundara
