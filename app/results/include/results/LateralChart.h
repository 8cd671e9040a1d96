#pragma once
// The chart of the lateral result window on Qt Charts: depth below grade on a
// left axis growing downward, the plotted quantity on a bottom axis whose
// scale a top axis repeats, a grey plot area with white major and light grey
// minor grid lines, one series per curve with yellow markers. The value axes
// are labelled at their major ticks through the program's display patterns
// (a printf label format cannot drop trailing zeros as "#0.#" does).

#include "results/ValueAxisScale.h"

#include <QColor>
#include <QString>

#include <vector>

QT_BEGIN_NAMESPACE
class QChart;
class QValueAxis;
class QCategoryAxis;
class QXYSeries;
QT_END_NAMESPACE

namespace fundara {

class LateralChart {
public:
    explicit LateralChart(QChart& chart) : chart_(chart) {}

    // A new, empty chart: every series and axis removed; straight lines for a
    // stepwise quantity, smoothed ones otherwise.
    void FormatLateralChart(bool straightLines, const QString& lengthUnit);

    // A curve through (value p, depth p); nullptr when the lists differ in length.
    QXYSeries* AddSeries(const QString& caption, const std::vector<double>& values, const std::vector<double>& depths);
    void SetSeriesColour(QXYSeries& series, const QColor& colour);
    void RemoveAllSeries();

    void SetValueTitle(const QString& title);
    void ShowLegend(bool shown);
    // The bottom and top value axes take the scale and its labels.
    void ApplyValueScale(const ValueAxisScale& scale);

    QChart& Chart() { return chart_; }
    QValueAxis* DepthAxis() const { return depth_; }
    QCategoryAxis* BottomAxis() const { return bottom_; }
    QCategoryAxis* TopAxis() const { return top_; }

private:
    void FitDepthAxis();

    QChart& chart_;
    bool straightLines_ = false;
    QValueAxis* depth_ = nullptr;
    QCategoryAxis* bottom_ = nullptr;
    QCategoryAxis* top_ = nullptr;
    // Minor grid lines of the value scale (a category axis draws none).
    QValueAxis* valueGrid_ = nullptr;
};

}  // namespace fundara
