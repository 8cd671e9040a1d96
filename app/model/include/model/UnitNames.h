#pragma once
// The unit each kind of quantity is entered in and reported in, in each of
// the three unit systems (English, metric kgf, SI), by the names of the unit
// conversion.

#include "model/UnitConversion.h"

#include <optional>
#include <string_view>

namespace fundara {

using UnitNamesBySystem = PerSystem<std::string_view>;

// The names of the unit systems, as the dialogs show them and files record them.
inline constexpr UnitNamesBySystem kUnitSystemNames{"English", "Metric", "SI"};

// The system called `name` (compared with case); nothing for any other text.
inline std::optional<UnitSystem> UnitSystemNamed(std::string_view name)
{
    for (const UnitSystem system : {UnitSystem::English, UnitSystem::Metric, UnitSystem::SI})
        if (kUnitSystemNames.For(system) == name) return system;
    return std::nullopt;
}

inline constexpr UnitNamesBySystem kLengthUnits{"Foot", "Meter", "Meter"};
inline constexpr UnitNamesBySystem kSmallLengthUnits{"Inch", "Millimeter", "Millimeter"};
inline constexpr UnitNamesBySystem kForceUnits{"Kip", "Kg", "KN"};
inline constexpr UnitNamesBySystem kMomentUnits{"FootKip", "KgMeter", "KNMeter"};
inline constexpr UnitNamesBySystem kUnitWeightUnits{"PCF", "KgPerCuMeter", "KNPerCuMeter"};
// Soil pressures, cohesions and direct unit resistances as entered (psf), and
// as the results report them (ksf).
inline constexpr UnitNamesBySystem kSoilPressureUnits{"PSF", "KgPerSqCentimeter", "KPa"};
inline constexpr UnitNamesBySystem kReportedSoilPressureUnits{"KSF", "KgPerSqCentimeter", "KPa"};
// Effective stresses come from unit weight times depth, so the metric ones
// are in kgf/m², unlike the other soil pressures.
inline constexpr UnitNamesBySystem kEffectiveStressUnits{"PSF", "KgPerSqMeter", "KPa"};
// Concrete strength and modulus: psi | kgf/cm² | MPa.
inline constexpr UnitNamesBySystem kConcreteStressUnits{"PSI", "KgPerSqCentimeter", "NewtonsPerSqMM"};
// Steel strengths: ksi | kgf/cm² | MPa.
inline constexpr UnitNamesBySystem kSteelStressUnits{"KSI", "KgPerSqCentimeter", "NewtonsPerSqMM"};

// The factors of one unit system's unit of each kind, looked up once, for
// code that converts many values into that system (ConvertFromSI).
struct UnitFactorsOf {
    explicit UnitFactorsOf(UnitSystem system)
        : length(UnitFactor(kLengthUnits.For(system))), smallLength(UnitFactor(kSmallLengthUnits.For(system))),
          force(UnitFactor(kForceUnits.For(system))), moment(UnitFactor(kMomentUnits.For(system))),
          unitWeight(UnitFactor(kUnitWeightUnits.For(system))),
          soilPressure(UnitFactor(kSoilPressureUnits.For(system))),
          reportedSoilPressure(UnitFactor(kReportedSoilPressureUnits.For(system))),
          effectiveStress(UnitFactor(kEffectiveStressUnits.For(system)))
    {
    }

    float length;
    float smallLength;
    float force;
    float moment;
    float unitWeight;
    float soilPressure;
    float reportedSoilPressure;
    float effectiveStress;
};

}  // namespace fundara
