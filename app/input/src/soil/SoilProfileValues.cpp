#include "input/soil/SoilProfileValues.h"

#include "run/axial/SkinFactorsInUse.h"

#include "core/Numbers.h"

#include <QLineF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <vector>

namespace fundara::soil {
namespace {

constexpr const char* kFontFamily = "Sans Serif";

QString Q(const std::string& text) { return QString::fromStdString(text); }

std::string General(float value) { return SingleToText(value); }
std::string Rounded(float value, int decimals)
{
    return SingleToText(static_cast<float>(RoundHalfEven(value, decimals)));
}

// A factor the engineer typed as typed; a computed one to three decimals, as
// the dialog's boxes show it.
std::string Factor(float value, bool computed) { return computed ? FormatNumber(value, "###0.000") : General(value); }

void PrintAt(DrawingSurface& s, double x, double y, const QString& text)
{
    s.SetCurrentX(x);
    s.SetCurrentY(y);
    s.Print(text);
}

struct ValueColumn {
    double cs, ce, m, d, aw;
    // Where a centred text starts.
    double CentredX(double textWidth) const
    {
        return aw - textWidth / 2 < 0 ? cs + d : cs + d + (aw - textWidth) / 2;
    }
    // The layer's dimension line, where a leader starts.
    double DimensionX() const { return cs + 0.2 * m; }
    // Where the texts of a layer too thin for them begin.
    double BesideX() const { return cs + 0.5 * m; }
};

template <class Step>
void Guarded(MessageService& messages, Step&& step)
{
    try {
        step();
    } catch (const std::exception&) {
        messages.Show(kProfileValuesError);
    }
}

struct PlacedText {
    QRectF box;
    QString text;
};

// A layer's texts where they are drawn. Beside its band (`beside`), a leader
// runs from the layer's dimension line to the first of them.
struct LayerLabels {
    std::vector<PlacedText> texts;
    bool beside = false;
    QLineF leader;
};

// The texts of one layer (its thickness, name, strength values, then
// stiffness values), each measured, where it stands on a deep layer.
struct LayerText {
    QString text;
    double x, y, width, height;
};

std::vector<LayerText> TextsOfLayer(DrawingSurface& s, const ProfileValuesInput& in, const ProfileUnitWords& units,
                                    const ValueColumn& col, int32_t i)
{
    const SoilProfileRecord& soil = in.design.udtSoil;
    const FlexInputRecord& flex = in.project.udtFlexInput;
    const LayerRectRecord& r = soil.udtLayerRect[i];
    const SoilLayerRecord& layer = soil.udtSoilProfile[i];
    const double top = r.rTop, h = r.rBottom - r.rTop;
    std::vector<LayerText> texts;
    const auto add = [&](const QString& text, double x, double y) {
        texts.push_back({text, x, y, s.TextWidth(text), s.TextHeight(text)});
    };
    const QString thickness = Q(Rounded(layer.rDepth, 2) + " " + units.length);
    const double th = s.TextHeight(thickness);
    add(thickness, col.cs + 0.5 * col.m, top + 0.35 * h - 1.75 * th);

    const QString name = Q(layer.sName);
    add(name, col.CentredX(s.TextWidth(name)), top + 0.25 * h - 1.2 * th);

    const QString first = Q("c = " + General(layer.rCohesion) + " " + units.cohesion + "     " +
                            "φ = " + General(layer.rIntAngleFriction) + "°     " +
                            "γ = " + General(layer.rUnitWt) + " " + units.unitWeight);
    add(first, col.CentredX(s.TextWidth(first)), top + 0.55 * h - 1.5 * th);

    const SkinFactors factors = SkinFactorsInUse(in.project, in.fhwa, static_cast<int16_t>(i)).value_or(SkinFactors{});
    // The program's factors come with the capacities: out of date with
    // them (a sand layer turned to clay), they belong to no layer shown.
    const auto factor = [&](float value) {
        return factors.computed && !in.capacitiesCurrent ? std::string("-") : Factor(value, factors.computed);
    };
    const QString second = Q("K = " + General(flex.rLayerSubgradeModulus[i]) + " " + units.subgradeModulus +
                             "  " + "I = " + General(flex.rLayerMomOfInertia[i]) + " " + units.inertia +
                             "  " + "α = " + factor(factors.alpha) + "  " + "β = " + factor(factors.beta));
    add(second, col.CentredX(s.TextWidth(second)), top + 0.65 * h - 0.5 * th);
    return texts;
}

// The texts inside the band of their layer below `free` (what the layers
// above leave of it): each where it stands on a deep layer, moved inside the
// band where it would reach above or below it; nothing when one of them
// would not fit there or would lie over another.
std::optional<LayerLabels> InsideTheLayer(const std::vector<LayerText>& texts, double free, double bottom)
{
    LayerLabels labels;
    for (const LayerText& t : texts) {
        if (t.height > bottom - free) return std::nullopt;
        const QRectF box(t.x, std::clamp(t.y, free, bottom - t.height), t.width, t.height);
        for (const PlacedText& placed : labels.texts)
            if (placed.box.intersects(box)) return std::nullopt;
        labels.texts.push_back({box, t.text});
    }
    return labels;
}

// The texts of a layer too thin for them, one under the other beside the
// column from the layer's top down (from the profile's bottom up for a layer
// at the bottom), below `free`, with a leader to the middle of the layer.
LayerLabels BesideTheLayer(const std::vector<LayerText>& texts, const ValueColumn& col, double free, double top,
                           double bottom, double profileBottom)
{
    double height = 0;
    for (const LayerText& t : texts) height += t.height;
    double y = std::max(free, std::min(top, profileBottom - height));
    LayerLabels labels;
    labels.beside = true;
    for (const LayerText& t : texts) {
        labels.texts.push_back({QRectF(std::max(col.BesideX(), t.x), y, t.width, t.height), t.text});
        y += t.height;
    }
    const QRectF& first = labels.texts.front().box;
    labels.leader = QLineF(col.DimensionX(), (top + bottom) / 2, col.BesideX() - 0.1 * col.m, first.center().y());
    return labels;
}

// The profile's top and bottom edges; nothing before the profile is laid out.
double ProfileTop(const SoilProfileRecord& soil)
{
    return soil.udtLayerRect.Contains(1) ? soil.udtLayerRect[1].rTop : 0.0;
}
double ProfileBottom(const SoilProfileRecord& soil)
{
    return soil.udtLayerRect.Contains(soil.iNumLayers) ? soil.udtLayerRect[soil.iNumLayers].rBottom : 0.0;
}

// Where each layer's texts go, top down, so that no text stands on another:
// inside its layer where they fit, beside it otherwise, below every text
// placed before.
std::vector<LayerLabels> PlaceLayerLabels(DrawingSurface& s, const ProfileValuesInput& in,
                                          const ProfileUnitWords& units, const ValueColumn& col,
                                          MessageService& messages)
{
    const SoilProfileRecord& soil = in.design.udtSoil;
    const double profileBottom = ProfileBottom(soil);
    std::vector<LayerLabels> placed(static_cast<std::size_t>(soil.iNumLayers));
    double free = ProfileTop(soil);
    std::vector<double> freeBelow(placed.size());  // below the texts of the layers above each
    for (int32_t i = 1; i <= soil.iNumLayers; ++i) {
        freeBelow[static_cast<std::size_t>(i - 1)] = free;
        Guarded(messages, [&] {
            const LayerRectRecord& r = soil.udtLayerRect[i];
            const std::vector<LayerText> texts = TextsOfLayer(s, in, units, col, i);
            std::optional<LayerLabels> labels = InsideTheLayer(texts, std::max<double>(free, r.rTop), r.rBottom);
            if (!labels) labels = BesideTheLayer(texts, col, free, r.rTop, r.rBottom, profileBottom);
            for (const PlacedText& text : labels->texts) free = std::max(free, text.box.bottom());
            placed[static_cast<std::size_t>(i - 1)] = std::move(*labels);
        });
    }
    // Thin layers at the bottom: their texts rise, as far as the texts above
    // them leave room, to end above the profile's bottom, where the totals
    // begin.
    double limit = profileBottom;
    for (std::size_t k = placed.size(); k-- > 0;) {
        LayerLabels& labels = placed[k];
        if (labels.texts.empty()) continue;
        if (labels.beside) {
            const double rise = std::clamp(labels.texts.back().box.bottom() - limit, 0.0,
                                           labels.texts.front().box.top() - freeBelow[k]);
            for (PlacedText& text : labels.texts) text.box.translate(0, -rise);
            labels.leader.setP2(labels.leader.p2() - QPointF(0, rise));
        }
        for (const PlacedText& text : labels.texts) limit = std::min(limit, text.box.top());
    }
    return placed;
}

// A layer's line across the value column stops short of the texts of a thin
// layer that stand over it.
double LineEnd(const std::vector<LayerLabels>& placed, const ValueColumn& col, double y)
{
    for (const LayerLabels& labels : placed) {
        if (!labels.beside) continue;
        const QRectF& first = labels.texts.front().box;
        const QRectF& last = labels.texts.back().box;
        if (y >= first.top() && y <= last.bottom()) return labels.leader.p2().x();
    }
    return col.ce;
}

// Returns where the layers' texts end: the profile's bottom, or below it the
// last text of thin layers that found no room above it.
double WriteLayers(DrawingSurface& s, const ProfileValuesInput& in, const ProfileUnitWords& units,
                   const ValueColumn& col, MessageService& messages)
{
    const SoilProfileRecord& soil = in.design.udtSoil;
    s.SetFontName(kFontFamily);
    s.SetFontSize(8);
    const std::vector<LayerLabels> placed = PlaceLayerLabels(s, in, units, col, messages);
    for (int32_t i = 1; i <= soil.iNumLayers; ++i) {
        Guarded(messages, [&] {
            const LayerRectRecord& r = soil.udtLayerRect[i];
            const double top = r.rTop, bottom = r.rBottom;
            s.SetDrawWidth(2);
            s.Line({col.cs, top}, {LineEnd(placed, col, top), top});
            s.Line({col.cs, bottom}, {LineEnd(placed, col, bottom), bottom});
            s.SetDrawWidth(1);
            s.Line({col.DimensionX(), top}, {col.DimensionX(), bottom});
            const LayerLabels& labels = placed[static_cast<std::size_t>(i - 1)];
            if (labels.beside) s.Line(labels.leader.p1(), labels.leader.p2());
            for (const PlacedText& text : labels.texts) PrintAt(s, text.box.x(), text.box.y(), text.text);
        });
    }
    double end = ProfileBottom(soil);
    for (const LayerLabels& labels : placed)
        for (const PlacedText& text : labels.texts) end = std::max(end, text.box.bottom());
    return end;
}

// The capacities' font; the total depth is measured in the layers' font.
constexpr double kCapacityPoints = 8.5;
constexpr double kLayerPoints = 8;

void WriteCapacities(DrawingSurface& s, const ProfileValuesInput& in, const ProfileUnitWords& units,
                     const ValueColumn& col, double layersEnd, MessageService& messages)
{
    const AxialCapacityRecord& axial = in.project.udtAxial;
    const AxialParamRecord& params = axial.udtAxialParams;
    const auto capacity = [&](float value) {
        return in.capacitiesCurrent ? FormatNumber(value, "###0.00") + " " + units.force : std::string("out of date");
    };
    double right = 0;
    Guarded(messages, [&] {
        s.SetFontName(kFontFamily);
        s.SetFontSize(kLayerPoints);
        const int16_t decimals = in.design.udtDesignParams.iDecimalDisplay;
        const QString total = Q("Total Depth of Soil Profile: " + Rounded(in.profileDepth, decimals) + " " +
                                units.length);
        const double th = s.TextHeight(total);
        const double y = layersEnd + 0.85 * th;
        s.SetFontBold(true);
        s.SetFontSize(kCapacityPoints);
        PrintAt(s, col.cs, y, total);
    });
    Guarded(messages, [&] {
        const QString text = Q("End Bearing Capacity: " + capacity(params.rEndBearing));
        const double tw = s.TextWidth(text), th = s.TextHeight(text);
        const double x = in.profileLeft - 0.25 * tw;
        right = std::nearbyint(x + tw);
        PrintAt(s, x, s.CurrentY() + 0.45 * th, text);
    });
    Guarded(messages, [&] {
        const QString text =
            Q("Skin Resistance Capacity: " + capacity(params.rAllowSkinResistance));
        const double tw = s.TextWidth(text), th = s.TextHeight(text);
        PrintAt(s, right - tw, s.CurrentY() + 0.25 * th, text);
        s.SetDrawWidth(1);
        const double ruleY = s.CurrentY() + 0.1 * th;
        s.Line({in.profileLeft - 0.34 * tw, ruleY}, {in.profileLeft - 0.34 * tw + tw, ruleY});
        s.SetCurrentY(ruleY - 0.1 * th);
    });
    Guarded(messages, [&] {
        const QString text = Q("Total Axial Capacity: " + capacity(axial.rTotalAxialCapacity));
        const double tw = s.TextWidth(text), th = s.TextHeight(text);
        PrintAt(s, right - tw, s.CurrentY() + 0.25 * th, text);
    });
    Guarded(messages, [&] {
        const QString text = Q("Total Pull-Out Capacity: " + capacity(axial.rPullOutCapacity));
        PrintAt(s, col.cs, s.CurrentY() + 0.25 * s.TextHeight(text), text);
    });
    s.SetFontBold(false);
    s.SetFontSize(8.25);
}

}  // namespace

ProfileUnitWords ProfileUnitWordsFor(int inputUnits)
{
    switch (inputUnits) {
    case 0: return {"Ft", "psf", "pcf", "Kips", "kcf", "ft^4"};
    case 1: return {"M", "Kg/sq cm", "Kg/cu M", "Kg", "Kg/cu cm", "M^4"};
    case 2: return {"M", "kPa", "KN/cu M", "KN", "MN/cu M", "M^4"};
    default: return {" ", " ", " ", "", "", ""};
    }
}

double CapacitiesHeight(DrawingSurface& surface)
{
    // Five lines and the gaps WriteCapacities leaves: 0.85 of a line above
    // the total depth, 0.45 and three times 0.25 between the capacities; and
    // half a line under the last one.
    constexpr double kLines = 5 + 0.85 + 0.45 + 3 * 0.25 + 0.5;
    const QFont kept = surface.Font();
    surface.SetFontName(kFontFamily);
    surface.SetFontSize(kCapacityPoints);
    surface.SetFontBold(true);
    const double line = surface.TextHeight(QStringLiteral("Total Axial Capacity:"));
    surface.SetFontName(kept.family());
    surface.SetFontSize(kept.pointSizeF());
    surface.SetFontBold(kept.bold());
    return kLines * line;
}

void DisplaySoilProfileValues(DrawingSurface& surface, const ProfileValuesInput& input, MessageService& messages)
{
    const SoilProfileRecord& soil = input.design.udtSoil;
    if (soil.iNumLayers <= 0) return;
    const ProfileUnitWords units = ProfileUnitWordsFor(input.design.udtDesignParams.iInpUnits);
    ValueColumn col{};
    col.m = 0.05 * input.pictureWidth;
    col.cs = input.profileRight + col.m;
    col.ce = input.pictureWidth - col.m;
    col.d = 0.6 * col.m;
    col.aw = col.ce - col.cs - col.d;
    const double layersEnd = WriteLayers(surface, input, units, col, messages);
    WriteCapacities(surface, input, units, col, layersEnd, messages);
}

}  // namespace fundara::soil
