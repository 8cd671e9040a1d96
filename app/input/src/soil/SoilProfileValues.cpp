#include "input/soil/SoilProfileValues.h"

#include "run/axial/SkinFactorsInUse.h"

#include "core/Numbers.h"

#include <QRectF>

#include <algorithm>
#include <cmath>
#include <exception>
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

// The texts of one layer, written in order of importance (its thickness,
// name, strength values, then stiffness values). Each stands where it does on
// a deep layer, moved inside the layer where it would reach above or below
// it; one that would then lie over a text already written, or a layer
// thinner than a line, leaves it out, so that no text of a thin layer stands
// on its neighbour. The layer's boxes show every value.
class LayerTexts {
public:
    LayerTexts(DrawingSurface& s, double top, double bottom) : s_(s), top_(top), bottom_(bottom) {}

    void Write(double x, double y, const QString& text)
    {
        const double height = s_.TextHeight(text);
        if (height > bottom_ - top_) return;
        const QRectF box(x, std::clamp(y, top_, bottom_ - height), s_.TextWidth(text), height);
        for (const QRectF& written : written_)
            if (written.intersects(box)) return;
        written_.push_back(box);
        PrintAt(s_, box.x(), box.y(), text);
    }

private:
    DrawingSurface& s_;
    double top_, bottom_;
    std::vector<QRectF> written_;
};

struct ValueColumn {
    double cs, ce, m, d, aw;
    // Where a centred text starts.
    double CentredX(double textWidth) const
    {
        return aw - textWidth / 2 < 0 ? cs + d : cs + d + (aw - textWidth) / 2;
    }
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

void WriteLayer(DrawingSurface& s, const ProfileValuesInput& in, const ProfileUnitWords& units,
                const ValueColumn& col, int32_t i, MessageService& messages)
{
    const SoilProfileRecord& soil = in.design.udtSoil;
    const FlexInputRecord& flex = in.project.udtFlexInput;
    Guarded(messages, [&] {
        const LayerRectRecord& r = soil.udtLayerRect[i];
        const SoilLayerRecord& layer = soil.udtSoilProfile[i];
        const double top = r.rTop, bottom = r.rBottom, h = bottom - top;
        s.SetFontName(kFontFamily);
        s.SetFontSize(8);
        s.SetDrawWidth(2);
        s.Line({col.cs, top}, {col.ce, top});
        s.Line({col.cs, bottom}, {col.ce, bottom});
        s.SetDrawWidth(1);
        s.Line({col.cs + 0.2 * col.m, top}, {col.cs + 0.2 * col.m, bottom});

        LayerTexts texts(s, top, bottom);
        const QString thickness = Q(Rounded(layer.rDepth, 2) + " " + units.length);
        const double th = s.TextHeight(thickness);
        texts.Write(col.cs + 0.5 * col.m, top + 0.35 * h - 1.75 * th, thickness);

        const QString name = Q(layer.sName);
        texts.Write(col.CentredX(s.TextWidth(name)), top + 0.25 * h - 1.2 * th, name);

        const QString first = Q("c = " + General(layer.rCohesion) + " " + units.cohesion + "     " +
                                "φ = " + General(layer.rIntAngleFriction) + "°     " +
                                "γ = " + General(layer.rUnitWt) + " " + units.unitWeight);
        texts.Write(col.CentredX(s.TextWidth(first)), top + 0.55 * h - 1.5 * th, first);

        const SkinFactors factors = SkinFactorsInUse(in.project, in.fhwa, static_cast<int16_t>(i)).value_or(SkinFactors{});
        // The program's factors come with the capacities: out of date with
        // them (a sand layer turned to clay), they belong to no layer shown.
        const auto factor = [&](float value) {
            return factors.computed && !in.capacitiesCurrent ? std::string("-") : Factor(value, factors.computed);
        };
        const QString second = Q("K = " + General(flex.rLayerSubgradeModulus[i]) + " " + units.subgradeModulus +
                                 "  " + "I = " + General(flex.rLayerMomOfInertia[i]) + " " + units.inertia +
                                 "  " + "α = " + factor(factors.alpha) + "  " + "β = " + factor(factors.beta));
        texts.Write(col.CentredX(s.TextWidth(second)), top + 0.65 * h - 0.5 * th, second);
    });
}

// The capacities' font; the total depth is measured in the layers' font.
constexpr double kCapacityPoints = 8.5;
constexpr double kLayerPoints = 8;

void WriteCapacities(DrawingSurface& s, const ProfileValuesInput& in, const ProfileUnitWords& units,
                     const ValueColumn& col, MessageService& messages)
{
    const SoilProfileRecord& soil = in.design.udtSoil;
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
        const double y = soil.udtLayerRect[soil.iNumLayers].rBottom + 0.85 * th;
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
    for (int32_t i = 1; i <= soil.iNumLayers; ++i) WriteLayer(surface, input, units, col, i, messages);
    WriteCapacities(surface, input, units, col, messages);
}

}  // namespace fundara::soil
