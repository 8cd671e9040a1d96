// The input properties. A property with an error argument refuses a value that
// is not positive or not finite and keeps the old one; its get reports an
// unset value the same way, so a caller can never build a model on a silent
// zero or an infinity. The layer arrays are checked entry by entry.

#include "stiffness/StiffnessStatus.h"
#include "stiffness/clsStiffness.h"

#include "core/Numbers.h"

#include <algorithm>
#include <cmath>

namespace fundara {

namespace {

template <class T>
bool IsPositiveFinite(T value)
{
    return value > 0 && std::isfinite(static_cast<double>(value));
}

template <class T>
T PositiveOrCode(int16_t& iErr, T stored, int16_t code)
{
    if (IsPositiveFinite(stored)) {
        iErr = 0;
        return stored;
    }
    iErr = code;
    return T{};
}

template <class T>
void StoreIfPositive(int16_t& iErr, T& stored, T value, int16_t code)
{
    if (IsPositiveFinite(value)) {
        stored = value;
        iErr = 0;
    } else {
        iErr = code;
    }
}

// The profile is indexed 0..n like the layer arrays. A stored array whose
// lower bound is not 0 cannot be read that way; the reading step fails.
void RequireStartAtZero(const LayerArray& values)
{
    if (values.LBound() != 0) {
        throw SubscriptOutOfRange("a layer array must start at index 0");
    }
}

// What the entries 1..n of a layer array must be, and the code that refuses
// them. A thickness or a modulus of 0 describes a layer that adds nothing (or
// soil that gives no support); an inertia of 0 would leave the shaft without
// stiffness there.
struct LayerValueRule {
    bool zeroAllowed;
    int16_t code;
};
constexpr LayerValueRule kThicknessRule{true, StiffnessStatus::LayerThicknessInvalid};
constexpr LayerValueRule kModulusRule{true, StiffnessStatus::SubgradeModulusInvalid};
constexpr LayerValueRule kInertiaRule{false, StiffnessStatus::MomentOfInertiaNotPositive};

// Entry 0 is not read. An array whose lower bound lies above 1 is left to the
// reading step, which refuses it as a whole.
bool LayerValuesAcceptable(const LayerArray& values, LayerValueRule rule)
{
    for (int32_t i = std::max(1, values.LBound()); i <= values.UBound(); ++i) {
        const double value = values[i];
        if (!std::isfinite(value) || value < 0 || (value == 0 && !rule.zeroAllowed)) {
            return false;
        }
    }
    return true;
}

// A layer array is valid only against a layer count (one entry per layer) and
// with acceptable entries.
bool LayerArrayFits(int16_t& iErr, int16_t numLayers, const LayerArray& values, LayerValueRule rule)
{
    if (numLayers <= 0) {
        iErr = StiffnessStatus::NoSoilLayers;
    } else if (values.UBound() != numLayers) {
        iErr = StiffnessStatus::LayerCountMismatch;
    } else if (!LayerValuesAcceptable(values, rule)) {
        iErr = rule.code;
    } else {
        iErr = 0;
    }
    return iErr == 0;
}

// Layer thicknesses are held in single precision like the node depths; the
// copy keeps the storage it has when its bounds fit already.
void CopyAsSingles(const LayerArray& values, BoundedArray<float>& copy)
{
    RequireStartAtZero(values);
    if (!copy.HasBounds(0, values.UBound())) {
        copy.Redim(0, values.UBound());
    }
    for (int32_t i = 0; i <= values.UBound(); ++i) {
        copy[i] = SingleOrOverflow(values[i]);
    }
}

}  // namespace

float clsStiffness::ElemMomOfInertiaZ(int16_t& iErr) const
{
    return PositiveOrCode(iErr, elemMomOfInertiaZ_, StiffnessStatus::MomentOfInertiaZNotPositive);
}
void clsStiffness::SetElemMomOfInertiaZ(int16_t& iErr, float value)
{
    StoreIfPositive(iErr, elemMomOfInertiaZ_, value, StiffnessStatus::MomentOfInertiaZNotPositive);
}
float clsStiffness::ElemMomOfInertiaX(int16_t& iErr) const
{
    return PositiveOrCode(iErr, elemMomOfInertiaX_, StiffnessStatus::MomentOfInertiaXNotPositive);
}
void clsStiffness::SetElemMomOfInertiaX(int16_t& iErr, float value)
{
    StoreIfPositive(iErr, elemMomOfInertiaX_, value, StiffnessStatus::MomentOfInertiaXNotPositive);
}
float clsStiffness::ElemDimZ(int16_t& iErr) const
{
    return PositiveOrCode(iErr, elemDimZ_, StiffnessStatus::DimZNotPositive);
}
void clsStiffness::SetElemDimZ(int16_t& iErr, float value)
{
    StoreIfPositive(iErr, elemDimZ_, value, StiffnessStatus::DimZNotPositive);
}
float clsStiffness::ElemDimX(int16_t& iErr) const
{
    return PositiveOrCode(iErr, elemDimX_, StiffnessStatus::DimXNotPositive);
}
void clsStiffness::SetElemDimX(int16_t& iErr, float value)
{
    StoreIfPositive(iErr, elemDimX_, value, StiffnessStatus::DimXNotPositive);
}

double clsStiffness::ElemElasticModulus(int16_t& iErr) const
{
    return PositiveOrCode(iErr, elemElasticModulus_, StiffnessStatus::ElasticModulusNotPositive);
}
void clsStiffness::SetElemElasticModulus(int16_t& iErr, double value)
{
    StoreIfPositive(iErr, elemElasticModulus_, value, StiffnessStatus::ElasticModulusNotPositive);
}
double clsStiffness::ElemMomOfInertia(int16_t& iErr) const
{
    return PositiveOrCode(iErr, elemMomOfInertia_, StiffnessStatus::MomentOfInertiaNotPositive);
}
void clsStiffness::SetElemMomOfInertia(int16_t& iErr, double value)
{
    StoreIfPositive(iErr, elemMomOfInertia_, value, StiffnessStatus::MomentOfInertiaNotPositive);
}
float clsStiffness::ElemDiameter(int16_t& iErr) const
{
    return PositiveOrCode(iErr, elemDiameter_, StiffnessStatus::DiameterNotPositive);
}
void clsStiffness::SetElemDiameter(int16_t& iErr, float value)
{
    StoreIfPositive(iErr, elemDiameter_, value, StiffnessStatus::DiameterNotPositive);
}
float clsStiffness::TotalElemLength(int16_t& iErr) const
{
    return PositiveOrCode(iErr, totalElemLength_, StiffnessStatus::TotalLengthNotPositive);
}
void clsStiffness::SetTotalElemLength(int16_t& iErr, float value)
{
    StoreIfPositive(iErr, totalElemLength_, value, StiffnessStatus::TotalLengthNotPositive);
}
int16_t clsStiffness::NumSoilLayers(int16_t& iErr) const
{
    return PositiveOrCode(iErr, numSoilLayers_, StiffnessStatus::NoSoilLayers);
}
void clsStiffness::SetNumSoilLayers(int16_t& iErr, int16_t value)
{
    StoreIfPositive(iErr, numSoilLayers_, value, StiffnessStatus::NoSoilLayers);
}

bool clsStiffness::ReadSoilLayerDepths(int16_t& iErr)
{
    if (!LayerArrayFits(iErr, numSoilLayers_, soilLayerDepths_, kThicknessRule)) {
        return false;
    }
    soilProfile_.iNumLayers = numSoilLayers_;
    CopyAsSingles(soilLayerDepths_, soilProfile_.rDepth);
    return true;
}
LayerArray clsStiffness::GetSoilLayerDepths(int16_t& iErr)
{
    return ReadSoilLayerDepths(iErr) ? soilLayerDepths_ : LayerArray{};
}
void clsStiffness::SetGetSoilLayerDepths(int16_t& iErr, const LayerArray& value)
{
    if (LayerArrayFits(iErr, numSoilLayers_, value, kThicknessRule)) {
        soilLayerDepths_ = value;
    }
}
bool clsStiffness::ReadSubgradeModulus(int16_t& iErr)
{
    if (!LayerArrayFits(iErr, numSoilLayers_, subgradeModulus_, kModulusRule)) {
        return false;
    }
    soilProfile_.iNumLayers = numSoilLayers_;
    RequireStartAtZero(subgradeModulus_);
    soilProfile_.rSubgradeModulus = subgradeModulus_;
    return true;
}
LayerArray clsStiffness::GetSubgradeModulus(int16_t& iErr)
{
    return ReadSubgradeModulus(iErr) ? subgradeModulus_ : LayerArray{};
}
void clsStiffness::SetGetSubgradeModulus(int16_t& iErr, const LayerArray& value)
{
    if (LayerArrayFits(iErr, numSoilLayers_, value, kModulusRule)) {
        subgradeModulus_ = value;
    }
}
bool clsStiffness::ReadMomentOfInertia(int16_t& iErr)
{
    if (!LayerArrayFits(iErr, numSoilLayers_, momentOfInertia_, kInertiaRule)) {
        return false;
    }
    soilProfile_.iNumLayers = numSoilLayers_;
    RequireStartAtZero(momentOfInertia_);
    soilProfile_.rMomOfInertia = momentOfInertia_;
    return true;
}
LayerArray clsStiffness::GetMomentOfInertia(int16_t& iErr)
{
    return ReadMomentOfInertia(iErr) ? momentOfInertia_ : LayerArray{};
}
void clsStiffness::SetGetMomentOfInertia(int16_t& iErr, const LayerArray& value)
{
    if (LayerArrayFits(iErr, numSoilLayers_, value, kInertiaRule)) {
        momentOfInertia_ = value;
    }
}

}  // namespace fundara
