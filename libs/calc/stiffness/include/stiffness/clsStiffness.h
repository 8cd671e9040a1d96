#pragma once
// Lateral analysis of one drilled shaft as an elastic beam on a Winkler soil:
// plane beam elements along the axis, the soil of each element integrated over
// it with the beam's own shape functions. ComputeLateralDeflections builds the
// mesh, the element properties, the subgrade moduli and the soil stiffness
// once; CompleteFlexAnalysis then solves the model for the current head loads
// as often as the caller needs. The band matrix is assembled and factorised
// (banded Cholesky) the first time a head restraint is solved, so every
// further load case costs one back-substitution.
//
// Every length, force and modulus is in one consistent system (the caller's
// working units: m, kN, kPa, kN/m3). The one exception are A and B of the
// subgrade-modulus equation, which stay in the unit system they were entered
// in, named by UserInputUnit.

#include "stiffness/FlexModel.h"
#include "stiffness/FlexResults.h"

#include <cstdint>

namespace fundara {

namespace lateral {
class SubgradeProfile;
}

// A layer array as the caller hands it over: one value per layer at 1..n,
// element 0 not read. An unallocated array stands for an empty value.
using LayerArray = BoundedArray<double>;

// Unit systems in which A and B of the subgrade-modulus equation are entered.
enum class SubgradeInputUnit : int16_t { English = 0, Metric = 1, SI = 2 };

class clsStiffness {
public:
    // The largest mesh a model may hold (status 3041 above it): with its records
    // and its factorised band matrices about 2 MB (each FlexResults about
    // 0.6 MB), and far finer than any shaft needs (the default mesh has 14
    // elements, plus at most one per layer and one per diameter of shaft above
    // the soil).
    static constexpr int32_t MaxElements = 2000;

    // Section data about two axes: kept for the caller, used by no computation.
    float ElemMomOfInertiaZ(int16_t& iErr) const;
    void SetElemMomOfInertiaZ(int16_t& iErr, float value);
    float ElemMomOfInertiaX(int16_t& iErr) const;
    void SetElemMomOfInertiaX(int16_t& iErr, float value);
    float ElemDimZ(int16_t& iErr) const;
    void SetElemDimZ(int16_t& iErr, float value);
    float ElemDimX(int16_t& iErr) const;
    void SetElemDimX(int16_t& iErr, float value);

    // 0 English, 1 Metric, 2 SI (see SubgradeInputUnit).
    int16_t UserInputUnit() const { return userInputUnit_; }
    void SetUserInputUnit(int16_t value) { userInputUnit_ = value; }
    // -1 selects k = A + B z^n; only -1 is stored as true.
    int16_t UseSubgradeModEquation() const { return useSubgradeModEquation_; }
    void SetUseSubgradeModEquation(int16_t value) { useSubgradeModEquation_ = value == -1 ? -1 : 0; }
    float SubgradeModNValue() const { return subgradeModN_; }
    void SetSubgradeModNValue(float value) { subgradeModN_ = value; }
    float SubgradeModBValue() const { return subgradeModB_; }
    void SetSubgradeModBValue(float value) { subgradeModB_ = value; }
    float SubgradeModAValue() const { return subgradeModA_; }
    void SetSubgradeModAValue(float value) { subgradeModA_ = value; }
    // 0 free head, 1 no rotation at the head, 2 no translation at the head;
    // a value above 2 is stored as 0.
    int16_t SupportCondition() const { return supportCondition_; }
    void SetSupportCondition(int16_t value) { supportCondition_ = value > 2 ? 0 : value; }

    // Per-layer arrays 0..NumSoilLayers. Let and get refuse an entry 1..n that
    // is not finite, a negative thickness (3042), a negative modulus (3043) or
    // an inertia not above 0 (3018). The gets also refill the soil profile
    // from which the model is built; a stored array that does not start at
    // index 0 cannot be read that way and the get throws SubscriptOutOfRange
    // (inside ComputeLateralDeflections this becomes the reading step's status).
    LayerArray GetMomentOfInertia(int16_t& iErr);
    void SetGetMomentOfInertia(int16_t& iErr, const LayerArray& value);
    LayerArray GetSubgradeModulus(int16_t& iErr);
    void SetGetSubgradeModulus(int16_t& iErr, const LayerArray& value);
    LayerArray GetSoilLayerDepths(int16_t& iErr);
    void SetGetSoilLayerDepths(int16_t& iErr, const LayerArray& value);
    int16_t NumSoilLayers(int16_t& iErr) const;
    void SetNumSoilLayers(int16_t& iErr, int16_t value);

    // Head loads of the current load case; the axial force enters no computation.
    double ElemMoment() const { return elemMoment_; }
    void SetElemMoment(double value) { elemMoment_ = value; }
    double ElemLateralForce() const { return elemLateralForce_; }
    void SetElemLateralForce(double value) { elemLateralForce_ = value; }
    double ElemAxialForce() const { return elemAxialForce_; }
    void SetElemAxialForce(double value) { elemAxialForce_ = value; }

    double ElemElasticModulus(int16_t& iErr) const;
    void SetElemElasticModulus(int16_t& iErr, double value);
    double ElemMomOfInertia(int16_t& iErr) const;
    void SetElemMomOfInertia(int16_t& iErr, double value);
    float ElemDiameter(int16_t& iErr) const;
    void SetElemDiameter(int16_t& iErr, float value);
    // Stored as given; ComputeLateralDeflections refuses a negative or
    // non-finite height (3044) or neglected zone (3045).
    float ElemLenAboveGrade() const { return elemLenAboveGrade_; }
    void SetElemLenAboveGrade(float value) { elemLenAboveGrade_ = value; }
    float TotalElemLength(int16_t& iErr) const;
    void SetTotalElemLength(int16_t& iErr, float value);
    // Depth below grade of the bottom of the zone whose soil gives no support.
    float ErosiveZoneDepth() const { return erosiveZoneDepth_; }
    void SetErosiveZoneDepth(float value) { erosiveZoneDepth_ = value; }

    // Builds the model; 0 or the status of the first failing step.
    int16_t ComputeLateralDeflections();
    // Solves the model for the current head loads and restraint and fills
    // udtFlexResults; 0 or a status, with udtFlexResults untouched on failure.
    // The record is written in place: storage it has with the model's bounds
    // is reused, and fields that hold their values already are left alone.
    int16_t CompleteFlexAnalysis(FlexResults& udtFlexResults);

private:
    // The validating reads behind the layer gets, without the copy they
    // return: false with iErr set when the array is refused.
    bool ReadSoilLayerDepths(int16_t& iErr);
    bool ReadSubgradeModulus(int16_t& iErr);
    bool ReadMomentOfInertia(int16_t& iErr);
    int16_t BuildModel();
    int16_t BuildMesh();
    int16_t AssignElementProperties();
    int16_t CheckUpperZoneInput() const;
    int16_t ReadSubgradeProfile(lateral::SubgradeProfile& profile);
    int16_t SolveCurrentLoadCase(FlexResults& udtFlexResults);

    float totalElemLength_ = 0;
    float elemLenAboveGrade_ = 0;
    float erosiveZoneDepth_ = 0;
    float elemDiameter_ = 0;
    double elemElasticModulus_ = 0;
    double elemMomOfInertia_ = 0;
    int16_t numSoilLayers_ = 0;
    LayerArray soilLayerDepths_;
    LayerArray subgradeModulus_;
    LayerArray momentOfInertia_;
    int16_t supportCondition_ = 0;
    int16_t useSubgradeModEquation_ = 0;
    float subgradeModA_ = 0;
    float subgradeModB_ = 0;
    float subgradeModN_ = 0;
    int16_t userInputUnit_ = 0;
    double elemAxialForce_ = 0;
    double elemLateralForce_ = 0;
    double elemMoment_ = 0;
    float elemDimX_ = 0;
    float elemDimZ_ = 0;
    float elemMomOfInertiaX_ = 0;
    float elemMomOfInertiaZ_ = 0;

    SoilProfile soilProfile_;
    GroupFlexStructure model_;
    FlexWorkingSystem working_;
    // Set only by a ComputeLateralDeflections that succeeded: a partly built
    // model must never be solved.
    bool modelReady_ = false;
};

}  // namespace fundara
