#pragma once
// A shaft described as the design run describes it, and the object it fills.

#include "stiffness/clsStiffness.h"

#include <gtest/gtest.h>

#include <vector>

namespace fundara::testing {

inline LayerArray Layers(const std::vector<double>& values)
{
    LayerArray array(0, static_cast<int32_t>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i) {
        array[static_cast<int32_t>(i) + 1] = values[i];
    }
    return array;
}

struct ShaftInput {
    float totalLength = 10;
    float lenAboveGrade = 0;
    float erosiveZoneDepth = 0;
    float diameter = 1;
    double elasticModulus = 2.5e7;
    double momentOfInertia = 0.049;
    std::vector<double> thicknesses{12};
    std::vector<double> moduli{20000};
    std::vector<double> layerInertias{0.049};
    int16_t supportCondition = 0;
};

// L = 20 m, D = 1 m, EI = 5e4 kN-m2 in one soil of k = 5000 kN/m3 reaching
// below the tip: beta L = 7.95, a long shaft.
inline ShaftInput LongFlexibleShaft()
{
    ShaftInput in;
    in.totalLength = 20;
    in.diameter = 1;
    in.elasticModulus = 2.5e7;
    in.momentOfInertia = 0.002;
    in.layerInertias = {0.002};
    in.thicknesses = {25};
    in.moduli = {5000};
    return in;
}

// The same soil under a 3 m shaft of EI = 1e9 kN-m2: a rigid body.
inline ShaftInput RigidShortShaft()
{
    ShaftInput in = LongFlexibleShaft();
    in.totalLength = 3;
    in.thicknesses = {3};
    in.elasticModulus = 1e9;
    in.momentOfInertia = 1;
    in.layerInertias = {1};
    return in;
}

// Sets every input of `shaft` from `in`.
inline void SetInputs(clsStiffness& shaft, const ShaftInput& in)
{
    int16_t iErr = 0;
    auto expectAccepted = [&iErr](const char* what) { EXPECT_EQ(iErr, 0) << what; };
    shaft.SetTotalElemLength(iErr, in.totalLength);
    expectAccepted("TotalElemLength");
    shaft.SetElemLenAboveGrade(in.lenAboveGrade);
    shaft.SetErosiveZoneDepth(in.erosiveZoneDepth);
    shaft.SetElemDiameter(iErr, in.diameter);
    expectAccepted("ElemDiameter");
    shaft.SetElemElasticModulus(iErr, in.elasticModulus);
    expectAccepted("ElemElasticModulus");
    shaft.SetNumSoilLayers(iErr, static_cast<int16_t>(in.thicknesses.size()));
    expectAccepted("NumSoilLayers");
    shaft.SetGetSoilLayerDepths(iErr, Layers(in.thicknesses));
    expectAccepted("GetSoilLayerDepths");
    shaft.SetGetSubgradeModulus(iErr, Layers(in.moduli));
    expectAccepted("GetSubgradeModulus");
    shaft.SetElemMomOfInertia(iErr, in.momentOfInertia);
    expectAccepted("ElemMomOfInertia");
    shaft.SetGetMomentOfInertia(iErr, Layers(in.layerInertias));
    expectAccepted("GetMomentOfInertia");
    shaft.SetSupportCondition(in.supportCondition);
}

inline clsStiffness MakeShaft(const ShaftInput& in)
{
    clsStiffness shaft;
    SetInputs(shaft, in);
    return shaft;
}

// Builds the model and solves it for the given head loads.
inline FlexResults Solve(clsStiffness& shaft, double lateralForce, double moment)
{
    FlexResults results;
    shaft.SetElemLateralForce(lateralForce);
    shaft.SetElemMoment(moment);
    EXPECT_EQ(shaft.CompleteFlexAnalysis(results), 0);
    return results;
}

inline FlexResults BuildAndSolve(const ShaftInput& in, double lateralForce, double moment)
{
    clsStiffness shaft = MakeShaft(in);
    EXPECT_EQ(shaft.ComputeLateralDeflections(), 0);
    return Solve(shaft, lateralForce, moment);
}

inline std::vector<float> NodeDepths(const FlexResults& results)
{
    std::vector<float> depths;
    for (int32_t node = 1; node <= results.iNumNodes; ++node) {
        depths.push_back(results.udtNode[node].rDepth);
    }
    return depths;
}

}  // namespace fundara::testing
