#pragma once
// Pieces shared by the conversion of a design into SI working units and of its
// results back into the output units: the unit of a quantity in each unit
// system and the trap that turns a run-time failure into its number.

#include "core/BoundedArray.h"
#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "model/UnitConversion.h"

#include <cstdint>
#include <string_view>

namespace fundara {

using UnitNamesBySystem = PerSystem<std::string_view>;

// Quantities that are entered and reported in the same unit of each system.
inline constexpr UnitNamesBySystem kLengthUnits{"Foot", "Meter", "Meter"};
inline constexpr UnitNamesBySystem kSmallLengthUnits{"Inch", "Millimeter", "Millimeter"};
inline constexpr UnitNamesBySystem kForceUnits{"Kip", "Kg", "KN"};
inline constexpr UnitNamesBySystem kMomentUnits{"FootKip", "KgMeter", "KNMeter"};
inline constexpr UnitNamesBySystem kUnitWeightUnits{"PCF", "KgPerCuMeter", "KNPerCuMeter"};
// Soil pressures as entered (psf) and as the results report them (ksf).
inline constexpr UnitNamesBySystem kSoilPressureUnits{"PSF", "KgPerSqCentimeter", "KPa"};
inline constexpr UnitNamesBySystem kReportedSoilPressureUnits{"KSF", "KgPerSqCentimeter", "KPa"};
// Effective stresses come from unit weight times depth, so the metric ones
// are in kgf/m², unlike the other soil pressures.
inline constexpr UnitNamesBySystem kEffectiveStressUnits{"PSF", "KgPerSqMeter", "KPa"};

// Converts a value in place from SI working units into the named unit.
inline void FromSI(float& value, std::string_view unit) { value = ConvertValueFromSI(value, unit); }

// Runs the work and gives 0, or the number of the run-time failure that
// stopped it (a subscript outside its array counts as number 9).
template <class Work>
int16_t TrapRunTimeErrors(Work&& work)
{
    try {
        work();
        return 0;
    } catch (const RuntimeError& error) {
        return error.Code();
    } catch (const SubscriptOutOfRange&) {
        return ErrorCode(RuntimeErrorNumber::SubscriptOutOfRange);
    }
}

}  // namespace fundara
