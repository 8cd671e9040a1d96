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

// The profile keeps its own typed copy, indices 0..n. A stored array whose
// lower bound is not 0 cannot be read that way; the reading step fails.
template <class T, class Convert>
BoundedArray<T> ProfileCopy(const LayerArray& values, Convert convert)
{
    if (values.LBound() != 0) {
        throw SubscriptOutOfRange("a layer array must start at index 0");
    }
    BoundedArray<T> copy(0, values.UBound());
    for (int32_t i = 0; i <= values.UBound(); ++i) {
        copy[i] = convert(values[i]);
    }
    return copy;
}

double AsDouble(double value) { return value; }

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

LayerArray clsStiffness::ReadLayerArray(int16_t& iErr, const LayerArray& stored) const
{
    if (numSoilLayers_ <= 0) {
        iErr = StiffnessStatus::NoSoilLayers;
        return {};
    }
    if (stored.UBound() != numSoilLayers_) {
        iErr = StiffnessStatus::LayerCountMismatch;
        return {};
    }
    iErr = 0;
    return stored;
}

void clsStiffness::StoreLayerArray(int16_t& iErr, LayerArray& stored, const LayerArray& value) const
{
    if (numSoilLayers_ <= 0) {
        iErr = StiffnessStatus::NoSoilLayers;
    } else if (value.UBound() != numSoilLayers_) {
        iErr = StiffnessStatus::LayerCountMismatch;
    } else {
        stored = value;
        iErr = 0;
    }
}

LayerArray clsStiffness::GetSoilLayerDepths(int16_t& iErr)
{
    LayerArray values = ReadLayerArray(iErr, soilLayerDepths_);
    if (iErr == 0) {
        soilProfile_.iNumLayers = numSoilLayers_;
        soilProfile_.rDepth = ProfileCopy<float>(values, SingleOrOverflow);
    }
    return values;
}
void clsStiffness::SetGetSoilLayerDepths(int16_t& iErr, const LayerArray& value)
{
    StoreLayerArray(iErr, soilLayerDepths_, value);
}
LayerArray clsStiffness::GetSubgradeModulus(int16_t& iErr)
{
    LayerArray values = ReadLayerArray(iErr, subgradeModulus_);
    if (iErr == 0) {
        soilProfile_.iNumLayers = numSoilLayers_;
        soilProfile_.rSubgradeModulus = ProfileCopy<double>(values, AsDouble);
    }
    return values;
}
void clsStiffness::SetGetSubgradeModulus(int16_t& iErr, const LayerArray& value)
{
    StoreLayerArray(iErr, subgradeModulus_, value);
}
LayerArray clsStiffness::GetMomentOfInertia(int16_t& iErr)
{
    LayerArray values = ReadLayerArray(iErr, momentOfInertia_);
    if (iErr == 0) {
        soilProfile_.iNumLayers = numSoilLayers_;
        soilProfile_.rMomOfInertia = ProfileCopy<double>(values, AsDouble);
    }
    return values;
}
void clsStiffness::SetGetMomentOfInertia(int16_t& iErr, const LayerArray& value)
{
    StoreLayerArray(iErr, momentOfInertia_, value);
}

}  // namespace fundara
