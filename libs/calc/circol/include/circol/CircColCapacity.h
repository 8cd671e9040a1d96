#pragma once
// Design strength of a circular reinforced-concrete section with its bars on
// one circle, at one load eccentricity, by strain compatibility with the
// stress block, material factors and strength reduction of the selected code.
// The neutral axis may lie anywhere from the compression face to far beyond
// the section (the whole section compressed, the block capped at its depth);
// the code's axial limit caps the design force and never replaces a lower
// strength. Inputs are in SI working units (m, m2, kPa); forces come back in kN.
//
// Status codes of GetColumnCapacity: 7001, 7002 (bar count), 7004 (bar
// layout), 7029 (a cover that is negative or leaves no bar circle,
// cover >= D/2 - half a bar), 7010 (farthest bar), 7012 (a code text that
// names no supported edition), 7013 (effective depth), 7014 (balanced bars),
// 7015-7017, 7019, 7023 (concrete block), 7020-7022 (section sums),
// 7025 (bars at a depth), 7026 (no convergence), 7027 (eccentricity not a
// number), 7028 (capacity point).

#include "circol/BarLayout.h"
#include "circol/BarPattern.h"
#include "circol/BarPatternStore.h"
#include "circol/CircColumnResults.h"
#include "circol/CodeParameters.h"
#include "circol/ColumnRecords.h"
#include "circol/NeutralAxisSearch.h"
#include "circol/SectionForces.h"

#include <cstdint>
#include <optional>
#include <string>

namespace fundara {

class CircColCapacity {
public:
    // Setters with iErr write a code there only when they refuse the value,
    // and then keep the stored one; getters leave iErr alone.
    int32_t TotalNumBars(int16_t& iErr) const;
    void SetTotalNumBars(int16_t& iErr, int32_t value);
    float ColDiameter(int16_t& iErr) const;
    void SetColDiameter(int16_t& iErr, float value);
    float BarSize(int16_t& iErr) const;
    void SetBarSize(int16_t& iErr, float value);
    float BarArea(int16_t& iErr) const;
    void SetBarArea(int16_t& iErr, float value);
    double ModElasSteel(int16_t& iErr) const;
    void SetModElasSteel(int16_t& iErr, double value);
    float YieldStrSteel(int16_t& iErr) const;
    void SetYieldStrSteel(int16_t& iErr, float value);
    float ConcCompStrenth(int16_t& iErr) const;
    void SetConcCompStrenth(int16_t& iErr, float value);

    float ColEccentricity() const { return udtColumn_.rColEccentricity; }
    void SetColEccentricity(float value) { udtColumn_.rColEccentricity = value; }
    const std::string& Code() const { return udtColumn_.sCode; }
    void SetCode(const std::string& value);

    // 0 on success, when the whole result record is copied to columnresults;
    // otherwise the code of the first failing step, and columnresults is untouched.
    // Each call starts from the properties alone. When a bar lies on the
    // neutral axis the pattern is turned by a half, third ... sixth of the bar
    // spacing, and BarOrientation reads 1 afterwards; a call that starts with
    // BarOrientation 1 begins at the half turn, so a second call with the same
    // properties gives the same result.
    int16_t GetColumnCapacity(CircColumnResults& columnresults);

    float ConcCover() const { return udtColumn_.rConcCover; }
    void SetConcCover(float value) { udtColumn_.rConcCover = value; }
    int16_t BarOrientation() const { return udtColumn_.iBarOrientation; }
    void SetBarOrientation(int16_t value) { udtColumn_.iBarOrientation = value; }
    // Evaluates the pattern of BarOrientation as it is, a bar on the neutral
    // axis included, instead of turning it. A cage that must hold in any
    // orientation is checked at its two symmetric patterns exactly: a pattern
    // turned by a third or less of the spacing lies between them and can hide
    // the weaker one.
    void SetHoldBarPattern(bool hold) { bHoldBarPattern_ = hold; }
    // Keeps the bar patterns, and the capacities evaluated on them, in `store`
    // instead of the column's own few, from now on; the store must outlive
    // the column's calls. Columns that evaluate the same sections share one.
    void SharePatterns(BarPatternStore& store) { sharedPatterns_ = &store; }

    // Eurocode 2 material factors; a value <= 0 takes the code's default.
    float ReinfSteelMaterialSafetyFactorPersistent() const { return rGammaS_; }
    void SetReinfSteelMaterialSafetyFactorPersistent(float value);
    float ConcMaterialSafetyFactorPersistent() const { return rGammaC_; }
    void SetConcMaterialSafetyFactorPersistent(float value);
    float LongTermCompStrengthEffectFactorAlphaCc() const { return rAlphaCc_; }
    void SetLongTermCompStrengthEffectFactorAlphaCc(float value);

private:
    // The section's own resultant at the last evaluation, before any strength reduction or limit.
    struct Evaluation {
        double rAxialForce = 0;
        double rMoment = 0;
    };

    void SetCodeStressBlock();
    BarPatternStore& Patterns() { return sharedPatterns_ != nullptr ? *sharedPatterns_ : ownPatterns_; }
    BarCircle Circle() const;
    BarPattern& PatternOf(const BarCircle& circle);
    // From the pattern `first` on; `turned` set when a bar on the neutral
    // axis made it turn the pattern.
    int16_t EvaluateCapacity(BarPattern& first, bool& turned);
    bool TakeKeptCapacity(const BarPattern& first);
    void KeepCapacity(BarPattern* first);
    void PlaceBars(BarPattern& pattern);
    int16_t CalcMaxAxialCapacity();
    int16_t FindFarthestTensionBar(BarPattern& pattern);
    int16_t CalcBalancedNA(BarPattern& pattern);
    int16_t CalcBalancedBarForces(BarPattern& pattern);
    int16_t CalcConcreteSegment(double depth);
    int16_t StoreConcreteSegment(const std::optional<ConcreteSegment>& segment);
    int16_t SumForces(const GroupBarInfo& bars);
    int16_t StoreResultant(const SectionResultant& sum);
    int16_t StoreBalancedPoint(BarPattern& pattern);
    int16_t CalcCapacityPoint(BarPattern& pattern);
    int16_t FindNeutralAxis(BarPattern& pattern);
    int16_t EvaluateCapacityPoint(BarPattern& pattern, const SearchResult& search);
    double CalcPhi(const BarPattern& pattern, double depth) const;
    void MarkBarOnAxis(const BarPattern& pattern, double depth);

    MaterialStrengths Materials() const;
    SectionProperties Section() const;
    double GrossArea() const;
    double SteelArea() const;

    // The bar design alternates the two symmetric patterns of one count; a
    // pattern turned off the neutral axis takes a further one.
    static constexpr std::size_t kKeptPatterns = 4;
    BarPatternStore ownPatterns_{kKeptPatterns};
    BarPatternStore* sharedPatterns_ = nullptr;
    int32_t iNumBars_ = 0;
    float rBarSize_ = 0;
    float rBarArea_ = 0;
    ColumnInfo udtColumn_;
    CircColumnResults udtResults_;
    int16_t iAngleDivisor_ = 0;  // the turned pattern starts at bar spacing / divisor
    bool bHoldBarPattern_ = false;
    std::optional<CodeParameters> code_;  // empty while Code names no supported edition
    // What code_ was worked out from: the parameters follow the code text
    // and the materials alone.
    struct CodeSource {
        std::string code;
        MaterialStrengths materials;
    };
    std::optional<CodeSource> codeSource_;
    double rMaxAxialCapacity_ = 0;
    ConcreteSegment block_;
    Evaluation evaluation_;
    float rGammaC_ = 1.5f;
    float rGammaS_ = 1.15f;
    float rAlphaCc_ = 1.0f;
};

}  // namespace fundara
