#pragma once
// One physical shaft described in SI (m, kN, kPa, kN/m³, MPa for concrete),
// entered into a project in any of the three unit systems, so that each test
// states its design once and the same design can be run in every system.

#include "model/ProjectState.h"
#include "model/ScriptedMessageService.h"
#include "model/UnitConversion.h"
#include "run/axial/AxialCapacity.h"

#include <string>
#include <vector>

namespace fundara::testing {

// Size of one entered unit of each kind in SI (independent of the program's
// own unit definitions).
struct EnteredUnitSizes {
    double length;
    double smallLength;
    double force;
    double unitWeight;
    double soilStress;       // cohesions and direct unit resistances
    double effectiveStress;  // unit weight times depth
    double concreteStress;   // f'c and the modulus
};
EnteredUnitSizes SizesOf(UnitSystem system);

struct PhysicalLayer {
    std::string name;
    double thickness = 0;
    double frictionAngle = 0;  // degrees
    double cohesion = 0;
    double unitWeight = 0;
    double blowCount = 0;
    double userAlpha = 0;
    double userBeta = 0;
};

struct PhysicalDesign {
    double shaftDiameter = 1.0;
    double bellDiameter = 0;
    double bellHeight = 0;
    double heightAboveGrade = 0;
    double neglectedZone = 0;
    double lengthBelowZone = 10;
    double waterDepth = 100;
    std::vector<PhysicalLayer> layers;
    std::vector<double> combinationLoads;  // kN, one per unfactored combination

    double concreteStrength = 28;  // MPa
    double concreteUnitWeight = 23.6;
    double steelUnitWeight = 77;
    double concreteModulus = 0;  // MPa; 0: from f'c and the unit weight
    double steelModulus = 200000;  // MPa
    int16_t shaftType = 0;
    double caissonThickness = 0;  // m
    bool useFHWA = false;

    // The axial settings: methods, factors and percentages as entered; unit
    // values in SI (kPa, kN/m³, m), converted by MakeProject.
    AxialParamRecord params = DefaultParams();
    BearingFactorRecord bearingFactors;

    static AxialParamRecord DefaultParams();
};

ProjectState MakeProject(const PhysicalDesign& design, UnitSystem system);
AxialProjectSettings SettingsOf(const PhysicalDesign& design, UnitSystem system);

// Runs the axial capacity of the project's current design.
struct AxialRun {
    ProjectState project;
    clsFHWAMethod fhwa;
    ScriptedMessageService messages;
    int16_t code = 0;

    AxialRun(const PhysicalDesign& design, UnitSystem system);
    int16_t Run(bool showEveryFailure = false);

    const AxialParamRecord& Params() const { return project.udtAxial.udtAxialParams; }
    // Results converted into SI: kN, mm, kPa.
    double ForceSI(float value) const { return value * sizes.force; }
    double SettlementSI(int32_t combination) const
    {
        return project.udtAxial.rSettlement[combination] * sizes.smallLength;
    }

    PhysicalDesign physical;
    UnitSystem system;
    EnteredUnitSizes sizes;
};

}  // namespace fundara::testing
