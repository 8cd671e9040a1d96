#include "SectionCheck.h"

#include "core/Numbers.h"
#include "model/CombinationAdequacy.h"
#include "run/longitudinal/LongitudinalRebar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace fundara::longitudinal {

namespace {

constexpr float kAxialOnlyEccentricity = 0.0001f;  // m: the load on the axis
constexpr float kPureMomentEccentricity = 10000.0f;  // m: no axial load

// The two orientations of the bar pattern: a bar on the axis of bending,
// and the pattern turned by half a bar spacing.
constexpr int16_t kBarOnTheAxis = 0;
constexpr int16_t kBarsAstrideTheAxis = 1;

constexpr int16_t kAdequate = -1;
constexpr int16_t kNotAdequate = 0;

struct OutputUnitNames {
    std::string_view length, force, moment;
};

const OutputUnitNames& UnitNamesFor(UnitSystem system)
{
    static const PerSystem<OutputUnitNames> names{
        {"Inch", "Kip", "FootKip"}, {"Millimeter", "Kg", "KgMeter"}, {"Millimeter", "KN", "KNMeter"}};
    return names.For(system);
}

}  // namespace

std::optional<std::string> ColumnCode(const std::string& sCodeType, const std::string& sCodeVersion)
{
    if (sCodeType == "American") {
        static constexpr std::array<std::string_view, 4> kEditions{"ACI 318 - 1995", "ACI 318 - 1999",
                                                                   "ACI 318 - 2002", "ACI 318 - 2005"};
        for (std::string_view edition : kEditions) {
            if (sCodeVersion == edition) return sCodeVersion;
        }
        return std::nullopt;
    }
    if (sCodeType == "British") return "BSI 8110 - 1985";
    if (sCodeType == "Canadian") return "CSA A23.3 - 94";
    if (sCodeType == "IBC") return "IBC - 2000";
    if (sCodeType == "Euro") return kEurocodeEdition;
    if (sCodeType == "Indian") return "IS 456 - 2000";
    if (sCodeType == "Singapore") return "CP 65 - 1999";
    return std::nullopt;
}

float LeastEccentricity(const std::string& sCodeType, float shaftDiameter)
{
    if (sCodeType != "Euro") return 0;
    // EN 1992-1-1 6.1(4): e0 = h/30, at least 20 mm, h the depth of the section.
    constexpr float kEuroLeastEccentricity = 0.020f;  // m
    constexpr float kEuroDepthsPerEccentricity = 30;
    return std::max(shaftDiameter / kEuroDepthsPerEccentricity, kEuroLeastEccentricity);
}

void SetLoadEccentricity(CircColCapacity& column, float axialLoad, float moment, float leastEccentricity)
{
    if (axialLoad == 0) {
        column.SetColEccentricity(kPureMomentEccentricity);
        return;
    }
    // The section is symmetric: the least eccentricity, taken in the
    // direction of the moment, is the same check in any direction.
    column.SetColEccentricity(std::max(std::fabs(moment / axialLoad), leastEccentricity));
    if (column.ColEccentricity() == 0) column.SetColEccentricity(kAxialOnlyEccentricity);
    if (axialLoad < 0) {
        // Tension: the eccentricity carries the sign of the load.
        column.SetColEccentricity(std::fabs(moment) / axialLoad);
        if (column.ColEccentricity() == 0) column.SetColEccentricity(-kAxialOnlyEccentricity);
    }
}

bool IsAdequate(int16_t mode, float axialLoad, float moment, bool computed, float axialCapacity,
                float momentCapacity, double negligibleAxial)
{
    if (axialLoad == 0 && moment == 0) return true;
    if (!computed) return false;
    return StrengthReachesLoads({axialLoad, axialCapacity, moment, momentCapacity}, negligibleAxial,
                                mode == kRebarDesignMode);
}

double NegligibleAxialLoad(float diameter, float concreteStrength, float yieldStrength, double steelArea)
{
    return fundara::NegligibleAxialLoad(SquashLoad(diameter, concreteStrength, yieldStrength, steelArea));
}

SectionCheck::SectionCheck(const SectionLoads& loads, BarPatternStore* sharedPatterns) : loads_(loads)
{
    if (sharedPatterns != nullptr) column_.SharePatterns(*sharedPatterns);
    const OutputUnitNames& units = UnitNamesFor(loads_.outUnits);
    outFactors_ = {UnitFactor(units.length), UnitFactor(units.force), UnitFactor(units.moment)};
}

int16_t SectionCheck::SetUpSection(const DesignParameterRecord& params, float yieldStrength,
                                   const clsSpecialFactors* euroFactors)
{
    if (const std::optional<std::string> code = ColumnCode(params.sCodeType, params.sCodeVersion)) {
        column_.SetCode(*code);
    }
    if (euroFactors != nullptr) {
        column_.SetConcMaterialSafetyFactorPersistent(euroFactors->ConcMaterialSafetyFactorPersistent());
        column_.SetReinfSteelMaterialSafetyFactorPersistent(euroFactors->ReinfSteelMaterialSafetyFactorPersistent());
        column_.SetLongTermCompStrengthEffectFactorAlphaCc(euroFactors->LongTermCompStrengthEffectFactor());
    }
    // A shaft's cage cannot be oriented on site: both symmetric patterns are
    // checked exactly, whatever bar lies on the neutral axis.
    column_.SetHoldBarPattern(true);
    concreteStrength_ = params.rConcStrength;
    yieldStrength_ = yieldStrength;
    int16_t refused = 0;
    column_.SetColDiameter(refused, loads_.rShaftDia);
    column_.SetConcCompStrenth(refused, params.rConcStrength);
    column_.SetModElasSteel(refused, params.rRebarModElas);
    column_.SetYieldStrSteel(refused, yieldStrength);
    return refused;
}

int16_t SectionCheck::SetUpBar(const RebarData& workingRow, float coverToCage)
{
    selectedCount_.reset();
    column_.SetConcCover(coverToCage);
    int16_t refused = 0;
    column_.SetBarSize(refused, workingRow.rDiameter);
    if (refused != 0) return refused;
    column_.SetBarArea(refused, workingRow.rArea);
    barArea_ = workingRow.rArea;
    return refused;
}

void SectionCheck::SelectCount(int16_t count)
{
    iCountRefused_ = 0;
    column_.SetTotalNumBars(iCountRefused_, count);
    selectedCount_ = count;
    negligibleAxial_ = NegligibleAxialLoad(loads_.rShaftDia, concreteStrength_, yieldStrength_,
                                           static_cast<double>(count) * barArea_);
    const std::size_t slots = static_cast<std::size_t>(std::max<int16_t>(loads_.iNumCombs, 0)) + 1;
    known_.assign(slots, std::nullopt);
    if (margin_.size() != slots) margin_.assign(slots, 1.0);
}

bool SectionCheck::IsCountAdequate(int16_t count)
{
    if (selectedCount_ != count) SelectCount(count);
    if (order_.empty()) order_ = OrderOfDemand();
    std::stable_sort(order_.begin(), order_.end(), [&](int16_t a, int16_t b) {
        return margin_[static_cast<std::size_t>(a)] < margin_[static_cast<std::size_t>(b)];
    });
    return std::all_of(order_.begin(), order_.end(), [&](int16_t i) { return IsCombinationAdequate(i); });
}

std::vector<int16_t> SectionCheck::OrderOfDemand() const
{
    // A linear interaction P / P0 + M / M0 with M0 = P0 D / 8, about what a
    // circular section carries in bending alone.
    std::vector<double> demand(static_cast<std::size_t>(std::max<int16_t>(loads_.iNumCombs, 0)) + 1);
    std::vector<int16_t> order;
    for (int16_t i = 1; i <= loads_.iNumCombs; ++i) {
        // A failed analysis settles every count at once: it goes first.
        demand[static_cast<std::size_t>(i)] =
            IsFailedAnalysis(i) ? INFINITY
                                : std::fabs(double{loads_.rAxialLoad[i]}) +
                                      8 * std::fabs(double{loads_.rMoment[i]}) / loads_.rShaftDia;
        order.push_back(i);
    }
    std::stable_sort(order.begin(), order.end(), [&](int16_t a, int16_t b) {
        return demand[static_cast<std::size_t>(a)] > demand[static_cast<std::size_t>(b)];
    });
    return order;
}

bool SectionCheck::IsFailedAnalysis(int16_t combination) const
{
    return std::find(loads_.failedAnalyses.begin(), loads_.failedAnalyses.end(), combination) !=
           loads_.failedAnalyses.end();
}

SectionCheck::Judgement SectionCheck::Judge(int16_t combination)
{
    if (IsFailedAnalysis(combination)) return {Capacity{}, false, false};
    const float axialLoad = loads_.rAxialLoad[combination];
    const float moment = loads_.rMoment[combination];
    const bool loaded = axialLoad != 0 || moment != 0;
    const Capacity capacity = loaded ? CapacityOf(combination) : Capacity{};
    return {capacity, loaded,
            IsAdequate(loads_.mode, axialLoad, moment, capacity.computed, capacity.rAxial, capacity.rMoment,
                       negligibleAxial_)};
}

bool SectionCheck::IsCombinationAdequate(int16_t combination)
{
    return !FallsShortOnFirstPattern(combination) && Judge(combination).adequate;
}

// Evaluate keeps the pattern whose capacity lies nearer the origin along the
// load line, so the combination's capacity reaches no farther than the first
// pattern's. An adequate combination's capacity reaches at least as far as
// its load, less the rounding of a ratio read as 1 in single precision: a
// first pattern short of that settles the combination as not adequate
// without the second. Otherwise the full evaluation follows, which takes the
// first pattern's capacity as the column kept it.
bool SectionCheck::FallsShortOnFirstPattern(int16_t combination)
{
    constexpr double kRatioRounding = 1e-6;  // well beyond the 2^-24 a single-precision 1 may hide
    const std::size_t slot = static_cast<std::size_t>(combination);
    if (iCountRefused_ != 0 || known_.at(slot) || IsFailedAnalysis(combination)) return false;
    const float axialLoad = loads_.rAxialLoad[combination];
    const float moment = loads_.rMoment[combination];
    if (axialLoad == 0 && moment == 0) return false;
    SetLoadEccentricity(column_, axialLoad, moment, loads_.rLeastEccentricity);
    const std::optional<Capacity> onTheAxis = PatternCapacity(kBarOnTheAxis);
    if (!onTheAxis) return false;
    const double first = Reach(*onTheAxis);
    const double load = std::hypot(double{axialLoad}, double{moment});
    if (!(first < load * (1 - kRatioRounding))) return false;
    margin_.at(slot) = first / load;  // at most what the combination's capacity gives
    return true;
}

bool SectionCheck::CheckCount(int16_t count, const RebarData& bar, RebarDesignRecord& target)
{
    RecordBar(bar, count, target);
    if (selectedCount_ != count) SelectCount(count);

    bool allAdequate = true;
    for (int16_t i = 1; i <= loads_.iNumCombs; ++i) {
        const auto [capacity, loaded, adequate] = Judge(i);
        RecordCombination(i, capacity, adequate, target);
        if (loaded) target.iBarOrientation = capacity.iOrientation;
        if (!adequate) {
            allAdequate = false;
            if (loads_.mode == kRebarDesignMode) break;
        }
    }
    return allAdequate;
}

void SectionCheck::RecordWithoutCapacity(RebarDesignRecord& target) const
{
    for (int16_t i = 1; i <= loads_.iNumCombs; ++i) RecordCombination(i, Capacity{}, false, target);
}

SectionCheck::Capacity SectionCheck::CapacityOf(int16_t combination)
{
    const std::size_t slot = static_cast<std::size_t>(combination);
    std::optional<Capacity>& known = known_.at(slot);
    if (!known) {
        const float axialLoad = loads_.rAxialLoad[combination];
        const float moment = loads_.rMoment[combination];
        known = Evaluate(axialLoad, moment);
        double margin = known->computed ? INFINITY : 0.0;
        if (known->computed && axialLoad != 0 && !AxialIsNegligible(axialLoad, moment, negligibleAxial_))
            margin = std::min(margin, double{known->rAxial} / axialLoad);
        if (known->computed && moment != 0) margin = std::min(margin, std::fabs(double{known->rMoment} / moment));
        margin_.at(slot) = margin;
    }
    return *known;
}

double SectionCheck::Reach(const Capacity& capacity)
{
    return std::hypot(double{capacity.rAxial}, double{capacity.rMoment});
}

SectionCheck::Capacity SectionCheck::Evaluate(float axialLoad, float moment)
{
    if (iCountRefused_ != 0) return {};
    SetLoadEccentricity(column_, axialLoad, moment, loads_.rLeastEccentricity);
    // Both capacities lie on the load line of the eccentricity: the one
    // nearer the origin is the less favourable.
    Capacity least;
    for (const int16_t orientation : {kBarOnTheAxis, kBarsAstrideTheAxis}) {
        const std::optional<Capacity> capacity = PatternCapacity(orientation);
        if (!capacity) return {};
        if (!least.computed || Reach(*capacity) < Reach(least)) least = *capacity;
    }
    return least;
}

std::optional<SectionCheck::Capacity> SectionCheck::PatternCapacity(int16_t orientation)
{
    column_.SetBarOrientation(orientation);
    CircColumnResults results;
    if (column_.GetColumnCapacity(results) != 0) return std::nullopt;
    if (!std::isfinite(results.rNominalForcePn) || !std::isfinite(results.rNominalMomentMn)) return std::nullopt;
    return Capacity{true, results.rNominalForcePn, results.rNominalMomentMn, column_.BarOrientation()};
}

void SectionCheck::RecordBar(const RebarData& bar, int16_t count, RebarDesignRecord& target) const
{
    target.udtLongBar = bar;
    target.iNumLongBars = count;
    target.rAreaProvided = SingleOrOverflow(static_cast<double>(count) * bar.rArea);
    // The ratio goes with the bars in both modes: a design put in use keeps
    // the ratio of the alternative it was taken from until its own is recorded.
    const double diameter = ConvertFromSI(loads_.rShaftDia, outFactors_.length);
    target.rReinfRatio = SingleOrOverflow(target.rAreaProvided / (kPi * diameter * diameter / 4));
    // Centre-to-centre distance of the bars along the bar circle, cut to
    // whole inches or millimetres; like the ratio it goes with the bars in
    // both modes, so a design checked on another shaft shows its own pitch.
    const double circle = ConvertFromSI(loads_.rCircleDia, outFactors_.length);
    target.rLongBarSpacing = SingleOrOverflow(std::floor(kPi * circle / count));
    if (loads_.mode != kRebarDesignMode) return;

    // Design mode: each count tried starts from a cleared list, so that no
    // combination counts as adequate on the strength of another count.
    for (int16_t i = 1; i <= loads_.iNumCombs; ++i) target.udtUltCapacity[i] = UltCapacityCheck{};
}

void SectionCheck::RecordCombination(int16_t combination, const Capacity& capacity, bool adequate,
                                     RebarDesignRecord& target) const
{
    UltCapacityCheck& check = target.udtUltCapacity[combination];
    check.rAppliedAxialLoad = ConvertFromSI(loads_.rAxialLoad[combination], outFactors_.force);
    check.rAllowedAxialLoad = ConvertFromSI(capacity.rAxial, outFactors_.force);
    check.rAppliedMoment = ConvertFromSI(loads_.rMoment[combination], outFactors_.moment);
    check.rAllowedMoment = ConvertFromSI(capacity.rMoment, outFactors_.moment);
    check.iStatus = adequate ? kAdequate : kNotAdequate;
}

}  // namespace fundara::longitudinal
