#pragma once
// The unit labels of the report's captions: two blanks and the unit in
// parentheses, by the design's output or input unit system. A unit system
// other than English (0), Metric (1) or SI (2) leaves its group empty.

#include <cstdint>
#include <string>

namespace fundara::html {

struct UnitLabels {
    // By the output units (results).
    std::string sOutBarSize;
    std::string sOutSmallLength;
    std::string sOutLength;
    std::string sOutForce;
    std::string sOutMoment;
    std::string sOutPressure;
    // By the input units (the design as entered).
    std::string sInConcStress;
    std::string sInSteelStress;
    std::string sInSteelModulus;
    std::string sInUnitWeight;
    std::string sInSubgradeModulus;
    std::string sInSoilPressure;
    std::string sInSmallLength;
    std::string sInLength;
    std::string sInInertia;
    std::string sInForce;
    std::string sInMoment;
};

UnitLabels PickUnitLabels(int16_t inputUnits, int16_t outputUnits);

}  // namespace fundara::html
