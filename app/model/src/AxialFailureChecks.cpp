/*
 * Compares the results of an unfactored load combination with their limits and words the failures
 * for display. AxialCheckFailures produces records of check, value and limit; AxialFailureLines
 * later groups them by check, and AxialCheckRemark gives a short label. Figures are printed in the
 * units they arrive in, with no conversion here.
 */
#include "model/AxialFailureChecks.h"

#include "model/RigidShearFailureText.h"
#include "model/UnitConversion.h"

#include "core/Numbers.h"

#include <array>
#include <cmath>
#include <utility>

namespace fundara {

namespace {

// What a failed check's sentence says of it, and the unit of its values.
enum class CheckUnit { None, Force, Pressure };

struct CheckWords {
    const char* remark;
    const char* sentence;
    CheckUnit unit;
};

// The rows follow the numeric values of AxialCheck, because WordsOf and AxialFailureLines use
// those values as the index. A new check needs its row at the matching place.
constexpr std::array<CheckWords, 5> kCheckWords{{
    {"SR < All", "The stability ratio is below the required factor of safety against overturning", CheckUnit::None},
    {"Bearing Exc.", "The base bearing pressure exceeds the allowable soil pressure", CheckUnit::Pressure},
    {"Axial Capa Exc.", "The axial load exceeds the allowable axial capacity", CheckUnit::Force},
    {"Pull-Out Exc.", "The net uplift exceeds the pull-out capacity", CheckUnit::Force},
    {"SF Uplift < All",
     "The pull-out capacity over the net uplift is below the required factor of safety against uplift",
     CheckUnit::None},
}};

const CheckWords& WordsOf(AxialCheck check) { return kCheckWords.at(static_cast<std::size_t>(check)); }

// The text starts with a blank so that it can follow a figure directly. Ratios and unknown unit
// codes give an empty text.
std::string UnitText(CheckUnit unit, int16_t outUnits)
{
    const std::optional<UnitSystem> system = AsUnitSystem(outUnits);
    if (unit == CheckUnit::None || !system) return {};
    static constexpr PerSystem<const char*> kForce{"kips", "kg", "kN"};
    static constexpr PerSystem<const char*> kPressure{"ksf", "kg/sq cm", "kPa"};
    return std::string(" ") + (unit == CheckUnit::Force ? kForce : kPressure).For(*system);
}

// A failed check's value and limit with two decimals, as the page shows them;
// with up to four where two would show a value short of its limit as the limit.
std::pair<std::string, std::string> FigureTexts(float value, float limit)
{
    const auto text = [](float figure, const char* pattern) { return FormatNumber(SingleAsDecimal(figure), pattern); };
    // For 1.996 against 2, both read 2.00, so the wider pattern is used and the value shows as
    // 1.996.
    const char* pattern = text(value, "0.00") == text(limit, "0.00") ? "0.00##" : "0.00";
    return {text(value, pattern), text(limit, pattern)};
}

}  // namespace

// Gates the base pressure check: without end bearing, an exceeded soil pressure is not reported as
// a failure. Methods other than 0 and 1 count as having none.
bool EndBearingCounts(const AxialParamRecord& axial)
{
    if (axial.iAxialCapMethod == 0)
        return axial.rUltEndBearing > 0 && axial.rPercEndBearing > 0;
    if (axial.iAxialCapMethod == 1)
        return axial.bConsiderEndBearing != 0;
    return false;
}

// The stability ratio and axial load come from the resultant, the pressures and uplift from the
// stored record. The order of the checks matters, since AxialCheckRemark shows the last failure in
// the list.
std::vector<AxialCheckFailure> AxialCheckFailures(int16_t combination, const UnfactoredCombRecord& stored,
                                                  const UnfactoredCombRecord& resultant, BearingDirection direction,
                                                  const AxialCapacityRecord& axialOut, const AxialParamRecord& axial,
                                                  const DesignParameterRecord& parameters)
{
    std::vector<AxialCheckFailure> failures;
    // Every run stores a stability ratio above 0 (100 without overturning).
    if (resultant.rFSOverturningZ == 0) return failures;
    const auto fail = [&](AxialCheck check, float value, float limit) {
        failures.push_back({combination, check, value, limit});
    };

    if (resultant.rFSOverturningZ < parameters.rFSOverturning)
        fail(AxialCheck::StabilityRatio, resultant.rFSOverturningZ, parameters.rFSOverturning);
    const bool x = direction == BearingDirection::X;
    // The stored flag decides the failure; the pressure and its limit are only passed along for
    // the text.
    if ((x ? stored.bBearingExceededX : stored.bBearingExceededZ) != 0 && EndBearingCounts(axial))
        fail(AxialCheck::BearingPressure, x ? stored.rMaxSoilPressureX : stored.rMaxSoilPressureZ,
             stored.rAllSoilPressure);
    if (resultant.rAxialload > axialOut.rTotalAxialCapacity)
        fail(AxialCheck::AxialCapacity, resultant.rAxialload, axialOut.rTotalAxialCapacity);
    // Magnitudes are compared, so the sign convention of either figure does not matter: a capacity
    // of -50 fails an uplift of 60.
    const float pullOut = std::fabs(axialOut.rPullOutCapacity);
    const float uplift = std::fabs(stored.rNetUplift);
    if (pullOut < uplift) fail(AxialCheck::PullOut, uplift, pullOut);
    // Zero uplift would divide by zero, and zero capacity under uplift is already caught by the
    // check above. A capacity of 90 over an uplift of 60 gives 1.5, which passes the pull-out
    // check but fails a required factor of 2.
    if (uplift > 0 && pullOut > 0) {
        const float safety = pullOut / uplift;
        if (safety < parameters.rFSUplift) fail(AxialCheck::UpliftSafety, safety, parameters.rFSUplift);
    }
    return failures;
}

const char* AxialCheckRemark(AxialCheck check) { return WordsOf(check).remark; }

std::string AxialCheckRemark(const std::vector<AxialCheckFailure>& failures)
{
    return failures.empty() ? std::string() : AxialCheckRemark(failures.back().check);
}

std::vector<std::string> AxialFailureLines(const std::vector<AxialCheckFailure>& failures, int16_t outUnits)
{
    std::vector<std::string> lines;
    // Looping over the checks first gives one sentence for each kind of failure, in table order,
    // with the combinations inside it in the order they were found.
    for (std::size_t kind = 0; kind < kCheckWords.size(); ++kind) {
        const CheckWords& words = kCheckWords[kind];
        const std::string unit = UnitText(words.unit, outUnits);
        std::vector<std::string> entries;
        for (const AxialCheckFailure& f : failures) {
            if (static_cast<std::size_t>(f.check) != kind) continue;
            const auto [value, limit] = FigureTexts(f.value, f.limit);
            entries.push_back(std::to_string(f.combination) + " (" + value + " against " + limit + unit + ")");
        }
        if (entries.empty()) continue;
        lines.push_back(std::string(words.sentence) + " in unfactored load combination" +
                        (entries.size() == 1 ? " " : "s ") + SentenceList(entries) + ".");
    }
    return lines;
}

}  // namespace fundara
