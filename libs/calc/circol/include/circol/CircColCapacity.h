#pragma once
// Design strength of a circular reinforced-concrete section with its bars on
// one circle, at one load eccentricity, by strain compatibility with the
// stress block, material factors and strength reduction of the selected code.
// Inputs are in SI working units (m, m2, kPa); forces come back in kN.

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
    int16_t GetColumnCapacity(CircColumnResults& columnresults);

    float ConcCover() const { return udtColumn_.rConcCover; }
    void SetConcCover(float value) { udtColumn_.rConcCover = value; }
    int16_t BarOrientation() const { return udtColumn_.iBarOrientation; }
    void SetBarOrientation(int16_t value) { udtColumn_.iBarOrientation = value; }

    // Eurocode 2 material factors; a value <= 0 takes the code's default.
    float ReinfSteelMaterialSafetyFactorPersistent() const { return rGammaS_; }
    void SetReinfSteelMaterialSafetyFactorPersistent(float value);
    float ConcMaterialSafetyFactorPersistent() const { return rGammaC_; }
    void SetConcMaterialSafetyFactorPersistent(float value);
    float LongTermCompStrengthEffectFactorAlphaCc() const { return rAlphaCc_; }
    void SetLongTermCompStrengthEffectFactorAlphaCc(float value);

private:
    // The section's own resultant at the last evaluation, before any strength reduction.
    struct Evaluation {
        double rAxialForce = 0;  // limited to the nominal axial limit
        double rMoment = 0;
    };

    void SetCodeStressBlock();
    int16_t PlaceBars();
    int16_t CalcMaxAxialCapacity();
    int16_t FindFarthestTensionBar();
    int16_t CalcBalancedNA();
    int16_t CalcBalancedBarForces();
    int16_t CalcConcreteSegment(double depth);
    int16_t SumForces();
    int16_t CalcCapacityPoint();
    int16_t FindNeutralAxis(LoadMode mode);
    int16_t EvaluateCapacityPoint(LoadMode mode, const SearchResult& search);
    int16_t CalcBarForcesAtDepth(double depth);
    int16_t ApplyTensionLimit();
    double CalcPhi(double depth);  // stores rPhi and returns it
    int16_t SetAxialLimitGoverns();
    void MarkBarOnAxis(double depth);

    MaterialStrengths Materials() const;
    SectionProperties Section() const;
    TrialPoint EvaluateTrial(double depth);
    double GrossArea() const;
    double SteelArea() const;

    GroupBarInfo udtBars_;
    float rBarSize_ = 0;
    float rBarArea_ = 0;
    double rYieldStrain_ = 0;  // of the bars' design yield stress
    ColumnInfo udtColumn_;
    CircColumnResults udtResults_;
    int16_t iRotationCount_ = 0;
    int16_t iAngleDivisor_ = 0;
    std::optional<CodeParameters> code_;  // empty while Code names no supported edition
    double rMaxAxialCapacity_ = 0;
    ConcreteSegment block_;
    Evaluation evaluation_;
    float rGammaC_ = 1.5f;
    float rGammaS_ = 1.15f;
    float rAlphaCc_ = 1.0f;
};

}  // namespace fundara
