#pragma once
// One soil layer. The caller supplies the first nine fields; the shaft object
// derives the lateral-resistance fields when the profile is loaded.

#include <cstdint>
#include <string>

namespace fundara {

struct SoilProfileStruct {
    std::string sName;
    float rDepth = 0;             // layer thickness, m
    float rIntAngleFriction = 0;  // degrees
    float rCohesion = 0;          // kPa
    float rUnitWt = 0;            // kN/m³
    float rModOfSubgradeReaction = 0;
    float rAllSideFriction = 0;  // kPa
    float rAllEndBearing = 0;    // kPa
    int16_t bUserSetDepth = 0;
    float rSoilAngleFactor = 0;      // passive pressure coefficient Kp
    float rSoilCohesionFactor = 0;   // cohesion / factor of safety, kPa
    float rCohesiveFactor = 0;       // kN/m
    float rPassiveFactor = 0;        // kN/m²
    float rLatPassiveForce = 0;      // kN
    float rLatCohesiveForce = 0;     // kN
    float rLatPassiveResultant = 0;  // depth below grade, m
    float rLatCohesiveResultant = 0; // depth below grade, m
    bool operator==(const SoilProfileStruct&) const = default;
};

}  // namespace fundara
