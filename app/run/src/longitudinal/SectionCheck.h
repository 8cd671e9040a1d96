#pragma once
// The capacity check of the shaft section for every factored combination at
// one bar size and number of bars, against the column-capacity library
// (strain compatibility at the combination's own eccentricity), and the
// recording of bars, count, spacing, ratio and per-combination capacities
// into a RebarDesignRecord in the design's output units.
//
// Eccentricity of a combination (m): e = |M / P| for compression, |M| / P
// (negative) for tension, 0.0001 or -0.0001 when that is 0 (axial load
// alone), 10000 for a pure moment (P = 0). Under EN 1992-1-1 a compressive
// load is checked at no less than e0 = max(h/30, 20 mm) (6.1(4)); the other
// codes cap a concentric load by their own axial limit in the column library. An eccentricity beyond single
// precision (an axial load vanishingly small beside its moment) is refused by
// the library, and the combination has no capacity.
//
// A shaft's moment may come from any direction and its cage cannot be turned
// on site: each combination takes the less favourable capacity of the bar
// pattern with a bar on the axis of bending and of the pattern turned by half
// a bar spacing, so no result depends on the order of the combinations.
//
// Adequacy is the one verdict of model/CombinationAdequacy.h (an axial load
// below 1e-6 of the section's squash load beside a moment is judged in
// bending alone; design mode takes the magnitude of the moment ratio). A
// combination whose capacity the library could not compute is not adequate,
// and its record shows no capacity (0) rather than the values of another
// evaluation.

#include "circol/CircColCapacity.h"
#include "model/ShaftRecord.h"
#include "model/UnitConversion.h"
#include "model/AnalysisRecords.h"
#include "rebarinfo/RebarData.h"
#include "run/longitudinal/EurocodeDesignFactors.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fundara::longitudinal {

inline constexpr float kPi = 3.14159f;

// The loads and the section of one call, in SI working units.
struct SectionLoads {
    int16_t mode = 0;                // kRebarDesignMode or kRebarCheckMode
    UnitSystem outUnits = UnitSystem::English;
    float rShaftDia = 0;             // D, m
    float rCircleDia = 0;            // dc = D - 2 cover, m
    float rLeastEccentricity = 0;    // e0 of a compressive load, m; 0 for none
    BoundedArray<float> rAxialLoad;  // P(1..n), kN, compression positive
    BoundedArray<float> rMoment;     // M(1..n), kN·m
    // Combinations whose analysis gave no moment (a rigid shaft the soil
    // cannot hold): no section is adequate for them.
    std::vector<int16_t> failedAnalyses;
    int16_t iNumCombs = 0;           // n
};

// The text the column-capacity library knows the design's code by, nothing
// when the design names no edition it knows.
std::optional<std::string> ColumnCode(const std::string& sCodeType, const std::string& sCodeVersion);

// The least eccentricity (m) of a compressive load on a shaft of diameter
// `shaftDiameter` (m) under the design code family `sCodeType`: e0 of
// EN 1992-1-1 6.1(4) for "Euro", 0 for every other family.
float LeastEccentricity(const std::string& sCodeType, float shaftDiameter);

// Sets the eccentricity of a combination's loads on the column, a compressive
// load's at least `leastEccentricity` (m).
void SetLoadEccentricity(CircColCapacity& column, float axialLoad, float moment, float leastEccentricity = 0);

// Adequacy of one combination as the header describes it; capacities in the
// units of the loads, `computed` false when no capacity could be computed.
// `negligibleAxial` (kN, at least 0): an axial load of smaller magnitude
// counts as none.
bool IsAdequate(int16_t mode, float axialLoad, float moment, bool computed, float axialCapacity,
                float momentCapacity, double negligibleAxial = 0);

// 1e-6 of the squash load 0.85 f'c (Ag - As) + fy As (kN) of a section of
// diameter D (m), f'c and fy in kPa, As in m².
double NegligibleAxialLoad(float diameter, float concreteStrength, float yieldStrength, double steelArea);

class SectionCheck {
public:
    // `sharedPatterns`, when given, keeps the column's bar patterns and
    // capacities for the other checks of the run.
    explicit SectionCheck(const SectionLoads& loads, BarPatternStore* sharedPatterns = nullptr);

    // Code, Eurocode factors (euroFactors, for the Eurocode family only),
    // diameter, concrete and steel. Returns 0 or the code of the value the
    // library refused.
    int16_t SetUpSection(const DesignParameterRecord& params, float yieldStrength,
                         const clsSpecialFactors* euroFactors);
    // Diameter (m) and area (m²) of one bar size, and the distance (m) from
    // the concrete face to the bars' outer faces: the cover plus the tie the
    // bars lie inside. 0 or the code of the refusal.
    int16_t SetUpBar(const RebarData& workingRow, float coverToCage);

    // Whether every combination is adequate with `count` bars of the size set
    // up. The combinations with the least margin at the counts evaluated
    // before are tried first (before any, those of the largest demand), and
    // the first that is not adequate ends the check: an inadequate count
    // mostly costs one evaluation, of one pattern when that pattern already
    // falls short of the load. The capacities
    // evaluated at one count are kept until another count or size is set up:
    // an evaluation depends on the arrangement and the combination alone, so
    // a kept capacity is the exact evaluation again.
    bool IsCountAdequate(int16_t count);

    // Checks every combination with `count` bars of the size set up, whose
    // table row (output units) is `bar`, and records into `target`. Design
    // mode starts the target afresh for the count and stops at the first
    // combination that is not adequate. Returns true when every combination
    // is adequate.
    bool CheckCount(int16_t count, const RebarData& bar, RebarDesignRecord& target);

    // Every combination recorded with its loads, no capacity and not adequate:
    // the design could not be checked.
    void RecordWithoutCapacity(RebarDesignRecord& target) const;

private:
    struct Capacity {
        bool computed = false;
        float rAxial = 0;   // φPn, kN
        float rMoment = 0;  // φMn, kN·m
        int16_t iOrientation = 0;  // the library's bar orientation of this capacity
    };

    void SelectCount(int16_t count);
    // The combinations from the largest estimated demand on the section to the least.
    std::vector<int16_t> OrderOfDemand() const;
    struct Judgement {
        Capacity capacity;
        bool loaded = false;
        bool adequate = false;
    };
    bool IsFailedAnalysis(int16_t combination) const;
    // The capacity of a combination at the selected count and whether it is
    // adequate: a combination whose analysis failed never is.
    Judgement Judge(int16_t combination);
    bool IsCombinationAdequate(int16_t combination);
    bool FallsShortOnFirstPattern(int16_t combination);
    // How far out along its load line a capacity lies.
    static double Reach(const Capacity& capacity);
    Capacity CapacityOf(int16_t combination);
    Capacity Evaluate(float axialLoad, float moment);
    // The capacity of one bar pattern at the eccentricity set on the column;
    // none when the library could not compute it.
    std::optional<Capacity> PatternCapacity(int16_t orientation);
    void RecordBar(const RebarData& bar, int16_t count, RebarDesignRecord& target) const;
    void RecordCombination(int16_t combination, const Capacity& capacity, bool adequate,
                           RebarDesignRecord& target) const;

    // The factors of the output units, looked up once.
    struct OutputFactors {
        float length = 0;
        float force = 0;
        float moment = 0;
    };

    const SectionLoads& loads_;
    float concreteStrength_ = 0;  // kPa
    float yieldStrength_ = 0;     // kPa
    float barArea_ = 0;           // m²
    double negligibleAxial_ = 0;  // kN, at the selected count
    OutputFactors outFactors_;
    CircColCapacity column_;
    int16_t iCountRefused_ = 0;  // the library's code when it refused the number of bars
    std::optional<int16_t> selectedCount_;  // empty until a count of the size set up is selected
    std::vector<std::optional<Capacity>> known_;  // per combination at the selected count, [0] unused
    // Per combination, the least ratio of capacity to load at the last count
    // that evaluated it (1 before any): the order in which a count is checked.
    std::vector<double> margin_;
    std::vector<int16_t> order_;  // of the last check, empty before the first
};

}  // namespace fundara::longitudinal
