// The input properties. A property with an error argument refuses a value that
// is not positive and keeps the old one; its get reports an unset value the
// same way, so a caller can never build a model on a silent zero.

#include "stiffness/StiffnessStatus.h"
#include "stiffness/clsStiffness.h"

#include "core/Numbers.h"

namespace fundara {

namespace {

template <class T>
T PositiveOrCode(int16_t& iErr, T stored, int16_t code)
{
    if (stored > 0) {
        iErr = 0;
        return stored;
    }
    iErr = code;
    return T{};
}

template <class T>
void StoreIfPositive(int16_t& iErr, T& stored, T value, int16_t code)
{
    if (value > 0) {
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

// Layer thicknesses are held in single precision like the node depths.
BoundedArray<float> SingleCopy(const LayerArray& values)
{
    RequireStartAtZero(values);
    BoundedArray<float> copy(0, values.UBound());
    for (int32_t i = 0; i <= values.UBound(); ++i) {
        copy[i] = SingleOrOverflow(values[i]);
    }
    return copy;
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

bool clsStiffness::LayerArrayFits(int16_t& iErr, const LayerArray& values) const
{
    if (numSoilLayers_ <= 0) {
        iErr = StiffnessStatus::NoSoilLayers;
    } else if (values.UBound() != numSoilLayers_) {
        iErr = StiffnessStatus::LayerCountMismatch;
    } else {
        iErr = 0;
    }
    return iErr == 0;
}

LayerArray clsStiffness::GetSoilLayerDepths(int16_t& iErr)
{
    if (!LayerArrayFits(iErr, soilLayerDepths_)) {
        return {};
    }
    soilProfile_.iNumLayers = numSoilLayers_;
    soilProfile_.rDepth = SingleCopy(soilLayerDepths_);
    return soilLayerDepths_;
}
void clsStiffness::SetGetSoilLayerDepths(int16_t& iErr, const LayerArray& value)
{
    if (LayerArrayFits(iErr, value)) {
        soilLayerDepths_ = value;
    }
}
LayerArray clsStiffness::GetSubgradeModulus(int16_t& iErr)
{
    if (!LayerArrayFits(iErr, subgradeModulus_)) {
        return {};
    }
    soilProfile_.iNumLayers = numSoilLayers_;
    RequireStartAtZero(subgradeModulus_);
    soilProfile_.rSubgradeModulus = subgradeModulus_;
    return subgradeModulus_;
}
void clsStiffness::SetGetSubgradeModulus(int16_t& iErr, const LayerArray& value)
{
    if (LayerArrayFits(iErr, value)) {
        subgradeModulus_ = value;
    }
}
LayerArray clsStiffness::GetMomentOfInertia(int16_t& iErr)
{
    if (!LayerArrayFits(iErr, momentOfInertia_)) {
        return {};
    }
    soilProfile_.iNumLayers = numSoilLayers_;
    RequireStartAtZero(momentOfInertia_);
    soilProfile_.rMomOfInertia = momentOfInertia_;
    return momentOfInertia_;
}
void clsStiffness::SetGetMomentOfInertia(int16_t& iErr, const LayerArray& value)
{
    if (LayerArrayFits(iErr, value)) {
        momentOfInertia_ = value;
    }
}

}  // namespace fundara
