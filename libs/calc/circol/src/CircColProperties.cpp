// The properties of the column object: the checked inputs keep their old value
// when they refuse a new one.

#include "circol/CircColCapacity.h"

#include <cmath>

namespace fundara {
namespace {

// Reads and sets the inputs of the column object. The setters of the column and bar values write
// iErr only when they refuse a value and never clear it, so a caller has to reset it to tell a new
// refusal from an old one. The material factors have no error to report and fall back to a default
// instead. Nothing is computed here: a change takes effect at the next capacity evaluation.
template <class T>
void StoreIfPositive(T& field, T value, int16_t& iErr, int16_t refusal)
{
    if (value > 0 && std::isfinite(value)) {
        field = value;
    } else {
        iErr = refusal;
    }
}

float PositiveOrDefault(float value, float fallback) { return value > 0 && std::isfinite(value) ? value : fallback; }

}  // namespace

int32_t CircColCapacity::TotalNumBars(int16_t&) const { return iNumBars_; }
void CircColCapacity::SetTotalNumBars(int16_t& iErr, int32_t value)
{
    // Tested first, as a negative count is below 4 too: -1 gives 7001, 3 gives 7002.
    if (value <= 0) {
        iErr = 7001;
    } else if (value < 4) {
        iErr = 7002;
    } else {
        iNumBars_ = value;
    }
}

float CircColCapacity::ColDiameter(int16_t&) const { return udtColumn_.rColDiameter; }
void CircColCapacity::SetColDiameter(int16_t& iErr, float value)
{
    StoreIfPositive(udtColumn_.rColDiameter, value, iErr, 7003);
}

float CircColCapacity::BarSize(int16_t&) const { return rBarSize_; }
void CircColCapacity::SetBarSize(int16_t& iErr, float value) { StoreIfPositive(rBarSize_, value, iErr, 7005); }

float CircColCapacity::BarArea(int16_t&) const { return rBarArea_; }
void CircColCapacity::SetBarArea(int16_t& iErr, float value) { StoreIfPositive(rBarArea_, value, iErr, 7006); }

double CircColCapacity::ModElasSteel(int16_t&) const { return udtColumn_.rModElasSteel; }
void CircColCapacity::SetModElasSteel(int16_t& iErr, double value)
{
    StoreIfPositive(udtColumn_.rModElasSteel, value, iErr, 7007);
}

float CircColCapacity::YieldStrSteel(int16_t&) const { return udtColumn_.rYieldStrSteel; }
void CircColCapacity::SetYieldStrSteel(int16_t& iErr, float value)
{
    StoreIfPositive(udtColumn_.rYieldStrSteel, value, iErr, 7008);
}

float CircColCapacity::ConcCompStrenth(int16_t&) const { return udtColumn_.rConcCompStrength; }
// In kPa, as the code parameters read it: 30 MPa is passed as 30000.
void CircColCapacity::SetConcCompStrenth(int16_t& iErr, float value)
{
    StoreIfPositive(udtColumn_.rConcCompStrength, value, iErr, 7009);
}

// An unknown name is accepted here and shows only in the evaluation, which then finds no code
// parameters.
void CircColCapacity::SetCode(const std::string& value)
{
    // The newest ACI edition stands in for an unnamed code.
    udtColumn_.sCode = value.empty() ? "ACI 318 - 2005" : value;
}

void CircColCapacity::SetReinfSteelMaterialSafetyFactorPersistent(float value)
{
    rGammaS_ = PositiveOrDefault(value, 1.15f);
}
void CircColCapacity::SetConcMaterialSafetyFactorPersistent(float value) { rGammaC_ = PositiveOrDefault(value, 1.5f); }
void CircColCapacity::SetLongTermCompStrengthEffectFactorAlphaCc(float value)
{
    // With 1.0 the Euro design strength is the concrete strength divided by its safety factor
    // alone.
    rAlphaCc_ = PositiveOrDefault(value, 1.0f);
}

}  // namespace fundara
