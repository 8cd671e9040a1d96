#include "model/SketchTakeOff.h"

#include "core/Numbers.h"
#include "model/ShaftBody.h"
#include "model/ShaftQuantities.h"
#include "model/ShaftType.h"
#include "model/UnitNames.h"
#include "model/UnitConversion.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string_view>

namespace fundara {
namespace {

// The units a quantity is counted in, by unit system.
struct TakeOffUnits {
    std::string_view length;
    std::string_view volume;
    std::string_view weight;
};
constexpr PerSystem<TakeOffUnits> kTakeOffUnits{{"Foot", "CuYard", "Lbs"},
                                                {"Meter", "CuMeter", "Kg"},
                                                {"Meter", "CuMeter", "Kg"}};
// The units the design run keeps the bars in: the output system's bar table
// (lb/ft or kN/m) and the cage length in ft or m.
constexpr PerSystem<TakeOffUnits> kBarTableUnits{{"Foot", "CuYard", "Lbs"},
                                                 {"Meter", "CuMeter", "KN"},
                                                 {"Meter", "CuMeter", "KN"}};

// One named unit in SI working units.
double UnitSize(std::string_view name)
{
    float factor = 0;
    GetConversionFactor(1.0F, name, factor);
    return factor;
}

double InUnit(double siValue, std::string_view name) { return siValue / UnitSize(name); }

// Longitudinal and tie steel in the force unit of the bar table (lb or kN):
// bars over the cage, ties as hoops on the circle through the bar cage
// (diameter D − 2 × cover), every length in the table's length unit.
struct SteelWeights {
    double longitudinal = 0;
    double ties = 0;
    double Total() const { return longitudinal + ties; }
};
SteelWeights SteelOf(const ShaftRecord& si, const RebarDesignRecord& design, const TakeOffUnits& table)
{
    const double hoop = InUnit((si.rShaftDia - 2.0 * si.udtDesignParams.rConcCover) * kDesignPi, table.length);
    SteelWeights w;
    w.longitudinal = design.iNumLongBars * double(design.udtLongBar.rWeight) * design.rCageLength;
    w.ties = hoop * design.iNumTies * double(design.udtTieBar.rWeight);
    return w;
}

// The steel of a caisson, in kN: the pipe of its body over the whole length.
// A caisson without a wall has no steel to price.
double CaissonSteel(const ProjectState& project, const ShaftRecord& si)
{
    if (!(project.rCaissonThickness > 0)) throw std::domain_error("caisson without a wall");
    return WeightOf(ShaftBodyOf(si, UnitSystem::SI, kSteelCaisson, project.rCaissonThickness));
}

// A weight from one force unit into another; none between equal names.
double Reweighed(double value, std::string_view from, std::string_view to)
{
    return from == to ? value : value * UnitSize(from) / UnitSize(to);
}

float Rounded(double value, int16_t decimals) { return SingleOrOverflow(RoundHalfEven(value, decimals)); }

// Quantities of the take-off in the units the unit costs are entered in.
struct PricedQuantities {
    double concrete = 0;      // cu yd | m³
    double steel = 0;         // lb | kg
    double belowGrade = 0;    // ft | m
    double wholeLength = 0;   // ft | m
};

double CostOf(const CostOptionsRecord& c, const PricedQuantities& q)
{
    if (c.bUnitCostsEntered == 0) return 0;
    if (c.iCostMethod == 0) {
        const UnitCostRecord& u = c.udtUnitCosts;
        // A unit cost of 0 adds nothing.
        return u.rBackfilling * q.concrete + u.rConcrete * q.concrete + u.rDrilling * q.belowGrade +
               u.rGrouting * q.concrete + u.rReinfSteel * q.steel + u.rOther * q.wholeLength;
    }
    if (c.iCostMethod != 1) return 0;
    double cost = 0;
    for (int32_t row = 1; row <= c.iNumCostRows && c.udtCostRows.Contains(row); ++row) {
        const std::string& designation = c.udtCostRows[row].sDesignation;
        // The rows are prefixes of the design's designation; the last match wins.
        if (c.sCostDesignation.compare(0, designation.size(), designation) == 0 &&
            c.sCostDesignation.size() >= designation.size()) {
            cost = q.wholeLength * c.udtCostRows[row].rUnitCost;
        }
    }
    return cost;
}

// The tenth column holds one cost per design; sized to every design first so
// that the current one always has its element.
void StoreCost(ProjectState& project, float cost)
{
    BoundedArray<float>& column = project.udtShaftTableCols.rRowColumn10;
    const int32_t needed = std::max<int32_t>(project.udtShafts.iNumShafts, project.iCurrentShaft);
    if (!column.Contains(needed)) column.RedimPreserve(needed);
    column[project.iCurrentShaft] = cost;
}

}  // namespace

RebarDesignRecord ActualDesignInUse(const ProjectState& project)
{
    if (project.iAnalysisBasis == 0) return project.udtRigidDesign.udtActualDesign;
    if (project.iAnalysisBasis == 1) return project.udtFEDesign.udtActualDesign;
    return {};
}

std::optional<SketchTakeOff> ComputeSketchTakeOff(ProjectState& project)
{
    if (!project.udtShaftsSI.udtShaft.Contains(project.iCurrentShaft) || project.iCurrentShaft < 1) return std::nullopt;
    ShaftRecord& si = project.udtShaftsSI.udtShaft[project.iCurrentShaft];
    const std::optional<UnitSystem> input = AsUnitSystem(si.udtDesignParams.iInpUnits);
    const std::optional<UnitSystem> output = AsUnitSystem(si.udtDesignParams.iOutUnits);
    if (!input || !output) return std::nullopt;
    const int16_t decimals = si.udtDesignParams.iDecimalDisplay;

    const QuantityRecord before = si.udtQuantities;
    try {
        ComputeConcreteVolumes(si);
        QuantityRecord& q = si.udtQuantities;
        const TakeOffUnits& shown = kTakeOffUnits.For(*output);
        const TakeOffUnits& table = kBarTableUnits.For(*output);
        SteelWeights steel;
        if (IsSteelCaisson(project)) {
            // A caisson is its steel pipe: no concrete, no cage.
            q = QuantityRecord{};
            steel.longitudinal = Reweighed(CaissonSteel(project, si), "KN", table.weight);
        } else {
            steel = SteelOf(si, ActualDesignInUse(project), table);
            q.rLongBarWt = SingleOrOverflow(Reweighed(steel.longitudinal, table.weight, shown.weight));
            q.rTieBarWt = SingleOrOverflow(Reweighed(steel.ties, table.weight, shown.weight));
        }
        q.rTotalRebarWt = Rounded(Reweighed(steel.Total(), table.weight, shown.weight), decimals);

        const TakeOffUnits& priced = kTakeOffUnits.For(*input);
        const double concreteSI = (double(q.rShaftConcVol) + q.rBellConcVol) * UnitSize(shown.volume);
        const PricedQuantities quantities{InUnit(concreteSI, priced.volume),
                                          Reweighed(steel.Total(), table.weight, priced.weight),
                                          InUnit(double(si.rTotalLength) - si.rHtAboveGrade, priced.length),
                                          InUnit(si.rTotalLength, priced.length)};
        SketchTakeOff takeOff;
        takeOff.cost = SingleOrOverflow(CostOf(project.udtCostOptions, quantities));
        takeOff.volumeText = *output == UnitSystem::English ? " C.Y." : " C.M.";
        takeOff.weightText = *output == UnitSystem::English ? " LBS" : " KG";
        StoreCost(project, takeOff.cost);
        return takeOff;
    } catch (const std::exception&) {
        si.udtQuantities = before;
        return std::nullopt;
    }
}

}  // namespace fundara
