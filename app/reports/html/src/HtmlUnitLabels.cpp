#include "reports/html/HtmlUnitLabels.h"

#include <array>

namespace fundara::html {

namespace {

// One label in English, Metric and SI.
using Label = std::array<const char*, 3>;

std::string Pick(const Label& label, int16_t units)
{
    return units >= 0 && units <= 2 ? label[static_cast<std::size_t>(units)] : "";
}

}  // namespace

UnitLabels PickUnitLabels(int16_t inputUnits, int16_t outputUnits)
{
    UnitLabels labels;
    labels.sOutBarSize = Pick({"", "  (mm)", "  (mm)"}, outputUnits);
    labels.sOutSmallLength = Pick({"  (in)", "  (mm)", "  (mm)"}, outputUnits);
    labels.sOutLength = Pick({"  (ft)", "  (M)", "  (M)"}, outputUnits);
    labels.sOutForce = Pick({"  (Kips)", "  (kg)", "  (kN)"}, outputUnits);
    labels.sOutMoment = Pick({"  (Kip Ft)", "  (kg-m)", "  (kN-m)"}, outputUnits);
    labels.sOutPressure = Pick({"  (Ksf)", "  (kg/sq cm)", "  (kPa)"}, outputUnits);
    labels.sInConcStress = Pick({"  (psi)", "  (kgf/sq cm)", "  (N/sq mm)"}, inputUnits);
    labels.sInSteelStress = Pick({"  (ksi)", "  (kgf/sq cm)", "  (N/sq mm)"}, inputUnits);
    labels.sInSteelModulus = Pick({"  (ksi)", "  (kgf/sq cm)", "  (kN/sq mm)"}, inputUnits);
    labels.sInUnitWeight = Pick({"  (pcf)", "  (kgf/cu m)", "  (kN/cu m)"}, inputUnits);
    labels.sInSubgradeModulus = Pick({"  (kcf)", "  (kgf/cu cm)", "  (MN/cu m)"}, inputUnits);
    labels.sInSoilPressure = Pick({"  (psf)", "  (kgf/sq cm)", "  (kPa)"}, inputUnits);
    labels.sInSmallLength = Pick({"  (in)", "  (mm)", "  (mm)"}, inputUnits);
    labels.sInLength = Pick({"  (ft)", "  (M)", "  (M)"}, inputUnits);
    labels.sInInertia = Pick({"  (ft)^4", "  (M)^4", "  (M)^4"}, inputUnits);
    labels.sInForce = Pick({"  (kips)", "  (kgf)", "  (kN)"}, inputUnits);
    labels.sInMoment = Pick({"  (kip ft)", "  (kg m)", "  (kN m)"}, inputUnits);
    return labels;
}

}  // namespace fundara::html
