/*
 * Draws analysis values across and depth downward on a Qt chart. FormatLateralChart has to run
 * first: it clears the chart, builds one depth axis and three value axes, and stores them in
 * members that the other methods use. AddSeries then ties a line to all four axes and refits the
 * depth range, while ApplyValueScale gives the grid axis and both labelled axes the same range so
 * that labels and grid lines meet.
 */
#include "results/LateralChart.h"

#include "core/Numbers.h"

#include <QBrush>
#include <QCategoryAxis>
#include <QChart>
#include <QFont>
#include <QImage>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QSplineSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace fundara {

namespace {

const QColor kPlotArea(190, 190, 190);
const QColor kMinorGrid(220, 220, 220);
const QColor kDepthAxisLine(200, 92, 73);
const QColor kMarkerFill(255, 255, 0);
constexpr int kMarkerSize = 8;
constexpr int kLineWidth = 2;
// A major interval cut into five parts needs four lines inside it, hence the "- 1" where the minor
// tick counts are set.
constexpr int kMinorDivisions = 5;

QFont BoldFont(int points)
{
    QFont font;
    font.setPointSize(points);
    font.setBold(true);
    return font;
}

// A filled yellow circle ringed in the line's colour.
QImage MarkerImage(const QColor& ring)
{
    QImage image(kMarkerSize, kMarkerSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the corners outside the circle would show noise
    // without this fill.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ring, 1));
    painter.setBrush(kMarkerFill);
    // The half-pixel inset leaves room for the one-pixel pen: the outline runs from 0.5 to 7.5 and
    // its stroke from 0 to 8, so the ring is not cut at the image edge.
    painter.drawEllipse(QRectF(0.5, 0.5, kMarkerSize - 1, kMarkerSize - 1));
    return image;
}

void StyleValueGrid(QValueAxis& axis)
{
    axis.setGridLineColor(Qt::white);
    axis.setMinorGridLineColor(kMinorGrid);
    axis.setGridLineVisible(true);
    axis.setMinorGridLineVisible(true);
}

// Labels at every major tick from the minimum to the maximum.
void LabelMajorTicks(QCategoryAxis& axis, const ValueAxisScale& scale)
{
    // Old categories must go first because QCategoryAxis ignores an append whose label it already
    // holds. The loop walks a returned copy of the labels, so removal does not disturb it.
    for (const QString& label : axis.categoriesLabels()) axis.remove(label);
    axis.setRange(scale.minimum, scale.maximum);
    // Written as a negation so that NaN is turned away along with zero and negative units; the
    // axis then keeps its range but has no labels.
    if (!(scale.majorUnit > 0))
        return;
    for (int tick = 0; tick <= 5; ++tick) {
        // The scale is taken to be five major units wide. With 0 to 10 and a unit of 2 the ticks
        // are 0, 2, 4, 6, 8, 10, and the last one uses the maximum itself so rounding cannot push
        // it past the range.
        const double value = tick == 5 ? scale.maximum : scale.minimum + tick * scale.majorUnit;
        // Two ticks may show one text in a coarse pattern; a category needs its own.
        QString label = QString::fromStdString(FormatNumber(value, scale.numberFormat));
        while (axis.categoriesLabels().contains(label)) label += QLatin1Char(' ');
        axis.append(label, value);
    }
}

}  // namespace

void LateralChart::FormatLateralChart(bool straightLines, const QString& lengthUnit)
{
    chart_.removeAllSeries();
    for (QAbstractAxis* axis : chart_.axes()) {
        // removeAxis hands ownership back to the caller, hence the delete. The axis members are
        // stale from here until they are assigned again below.
        chart_.removeAxis(axis);
        delete axis;
    }
    straightLines_ = straightLines;
    chart_.setPlotAreaBackgroundBrush(kPlotArea);
    chart_.setPlotAreaBackgroundVisible(true);
    chart_.setTitleFont(BoldFont(12));
    chart_.setTitle(QStringLiteral("Finite Element Analysis"));
    chart_.legend()->setVisible(false);

    depth_ = new QValueAxis;
    depth_->setReverse(true);  // depth grows downward
    depth_->setTitleText(QStringLiteral("Depth below grade, ") + lengthUnit);
    depth_->setTitleFont(BoldFont(10));
    depth_->setLinePen(QPen(kDepthAxisLine, kLineWidth));
    depth_->setMinorTickCount(kMinorDivisions - 1);
    StyleValueGrid(*depth_);
    chart_.addAxis(depth_, Qt::AlignLeft);

    valueGrid_ = new QValueAxis;
    valueGrid_->setLabelsVisible(false);
    valueGrid_->setLineVisible(false);
    // Dynamic ticks follow an anchor and an interval, which ApplyValueScale sets to the scale's
    // minimum and major unit.
    valueGrid_->setTickType(QValueAxis::TicksDynamic);
    valueGrid_->setMinorTickCount(kMinorDivisions - 1);
    StyleValueGrid(*valueGrid_);
    chart_.addAxis(valueGrid_, Qt::AlignTop);

    bottom_ = new QCategoryAxis;
    // Puts each label at its category's end value; by default Qt centres it between two
    // boundaries.
    bottom_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    bottom_->setTitleFont(BoldFont(10));
    bottom_->setTitleText(QStringLiteral("Shaft Deflection"));
    bottom_->setGridLineVisible(false);
    chart_.addAxis(bottom_, Qt::AlignBottom);

    top_ = new QCategoryAxis;
    top_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    top_->setGridLineVisible(false);
    chart_.addAxis(top_, Qt::AlignTop);

    // Comes last because ApplyValueScale does nothing until the grid, bottom and top axes all
    // exist.
    ApplyValueScale(ScaleValueAxis(0, 0));
}

// Returns null when the lists differ in length or the axes are not built yet. Otherwise the chart
// owns the returned series.
QXYSeries* LateralChart::AddSeries(const QString& caption, const std::vector<double>& values,
                                   const std::vector<double>& depths)
{
    if (values.size() != depths.size() || !depth_)
        return nullptr;
    QXYSeries* series = straightLines_ ? static_cast<QXYSeries*>(new QLineSeries) : new QSplineSeries;
    series->setName(caption);
    for (std::size_t p = 0; p < values.size(); ++p) series->append(values[p], depths[p]);
    series->setMarkerSize(kMarkerSize);
    series->setPointsVisible(true);
    // The series has to belong to the chart before attachAxis can link it. Joining also gives it a
    // theme colour, which is read back below to paint the marker ring.
    chart_.addSeries(series);
    for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(depth_), static_cast<QAbstractAxis*>(bottom_),
                                static_cast<QAbstractAxis*>(top_), static_cast<QAbstractAxis*>(valueGrid_)})
        series->attachAxis(axis);
    SetSeriesColour(*series, series->color());
    FitDepthAxis();
    return series;
}

void LateralChart::SetSeriesColour(QXYSeries& series, const QColor& colour)
{
    QPen pen(colour, kLineWidth);
    series.setPen(pen);
    series.setLightMarker(MarkerImage(colour));
}

void LateralChart::RemoveAllSeries()
{
    // Works on a copy of the list, and deletes each series because removeSeries gives up
    // ownership. The axes stay, so AddSeries can be called again straight away.
    const QList<QAbstractSeries*> series = chart_.series();
    for (qsizetype i = series.size() - 1; i >= 0; --i) {
        chart_.removeSeries(series[i]);
        delete series[i];
    }
}

void LateralChart::SetValueTitle(const QString& title)
{
    if (bottom_)
        bottom_->setTitleText(title);
}

void LateralChart::ShowLegend(bool shown)
{
    QLegend& legend = *chart_.legend();
    legend.setVisible(shown);
    legend.setAlignment(Qt::AlignBottom);
    legend.setBrush(kPlotArea);
    legend.setBackgroundVisible(true);
    QFont font = legend.font();
    font.setPointSize(8);
    legend.setFont(font);
}

void LateralChart::ApplyValueScale(const ValueAxisScale& scale)
{
    if (!bottom_ || !top_ || !valueGrid_)
        return;
    LabelMajorTicks(*bottom_, scale);
    LabelMajorTicks(*top_, scale);
    valueGrid_->setRange(scale.minimum, scale.maximum);
    if (scale.majorUnit > 0) {
        valueGrid_->setTickAnchor(scale.minimum);
        valueGrid_->setTickInterval(scale.majorUnit);
    }
}

// Qt's explicit axes do not follow their series: the depth axis spans the
// plotted depths, rounded out to readable ticks.
void LateralChart::FitDepthAxis()
{
    double shallowest = std::numeric_limits<double>::infinity();
    double deepest = -shallowest;
    for (QAbstractSeries* abstract : chart_.series()) {
        // The cast relies on AddSeries, which puts only QXYSeries on the chart.
        const auto* series = static_cast<const QXYSeries*>(abstract);
        for (const QPointF& point : series->points()) {
            shallowest = std::min(shallowest, point.y());
            deepest = std::max(deepest, point.y());
        }
    }
    // With no points the limits are still infinity and minus infinity, and with a single depth
    // they are equal; both cases keep the previous range.
    if (!(shallowest < deepest))
        return;
    depth_->setRange(shallowest, deepest);
    depth_->applyNiceNumbers();
}

}  // namespace fundara
