#pragma once
// A shaft object filled the way the design run fills it: properties, load
// cases, both combination lists and the soil profile, in SI working units.

#include "SoilTestProfiles.h"
#include "shaft/cDrilledShaft.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fundara::testing {

struct LoadCase {
    std::string name;
    float axial = 0, shearX = 0, momZ = 0, shearZ = 0, momX = 0;
};

struct Combination {
    std::string name;
    std::vector<float> factors;  // one per load case
};

struct AnalysisRun {
    DrilledShaftResults results;
    std::string errorsX, errorsZ;
    BoundedArray<int16_t> codes;
    int16_t anyCode = 0;
    int16_t returned = -99;

    std::vector<int16_t> StoredCodes() const
    {
        std::vector<int16_t> stored;
        for (int32_t k = 0; k <= codes.UBound() && codes[k] != 0; ++k) {
            stored.push_back(codes[k]);
        }
        return stored;
    }
};

class ShaftFixture {
public:
    // What the shaft's 20.5 m of 1 m circle weigh at 23.6 kN/m³.
    static constexpr float kConcreteWeight = static_cast<float>(3.1415927 / 4 * 20.5 * 23.6);

    cDrilledShaft shaft;

    // A 1 m shaft with no bell, 20 m embedded, no neglected zone, water table
    // below the base.
    ShaftFixture()
    {
        int16_t iErr = 0;
        shaft.SetConcStrength(iErr, 28000);
        shaft.SetShaftDia(1);
        shaft.SetBellDia(0);
        shaft.SetShaftShapeFactor(1);
        shaft.SetDepthBelowWeatheringZone(20);
        shaft.SetWeatheringZone(0);
        shaft.SetHtAboveGrade(0.5f);
        shaft.SetDepthOfWaterTable(100);
        shaft.SetConcUnitWt(23.6f);
        shaft.SetShaftWeight(kConcreteWeight);
        shaft.SetSoilUnitWt(18);
        shaft.SetWaterUnitWt(9.81f);
        shaft.SetFSSoilCohesion(2);
        shaft.SetBasicAllSoilPressure(100);
        shaft.SetShaftUnitLength(10);
        shaft.SetTotalUnitsAlongShaft(20);
    }

    void Push(const std::vector<LoadCase>& cases, const std::vector<Combination>& allowable,
              const std::vector<Combination>& factored, const GroupSoilProfileStruct& profile)
    {
        const auto n = static_cast<int16_t>(cases.size());
        shaft.SetNumLoadCase(n);
        BoundedArray<std::string> names(0, n);
        BoundedArray<float> axial(0, n), shearX(0, n), momZ(0, n), shearZ(0, n), momX(0, n);
        for (int16_t k = 1; k <= n; ++k) {
            const LoadCase& c = cases[k - 1];
            names[k] = c.name;
            axial[k] = c.axial;
            shearX[k] = c.shearX;
            momZ[k] = c.momZ;
            shearZ[k] = c.shearZ;
            momX[k] = c.momX;
        }
        ASSERT_EQ(shaft.PopulateLoadCases(names, axial, shearX, momZ, shearZ, momX), 0);
        shaft.SetNumAllLoadComb(static_cast<int16_t>(allowable.size()));
        if (!allowable.empty()) {
            ASSERT_EQ(shaft.RedimAllLoadCombs(), 0);
            PushCombinations(allowable, [&](int16_t i, const auto& names, const auto& factors) {
                return shaft.PopulateAllLoadCombs(i, names, factors);
            });
        }
        shaft.SetNumUltLoadComb(static_cast<int16_t>(factored.size()));
        if (!factored.empty()) {
            ASSERT_EQ(shaft.RedimUltLoadCombs(), 0);
            PushCombinations(factored, [&](int16_t i, const auto& names, const auto& factors) {
                return shaft.PopulateUltLoadCombs(i, names, factors);
            });
        }
        ASSERT_EQ(shaft.PopulateSoilProfile(profile), 0);
    }

    AnalysisRun Allowable(DrilledShaftResults results = {})
    {
        AnalysisRun run;
        run.results = std::move(results);
        run.returned = shaft.GetShaftParameters(run.results, run.errorsX, run.errorsZ, run.codes, run.anyCode);
        return run;
    }
    AnalysisRun Factored(DrilledShaftResults results = {})
    {
        AnalysisRun run;
        run.results = std::move(results);
        run.returned = shaft.GetUltimateValues(run.results, run.errorsX, run.errorsZ, run.codes, run.anyCode);
        return run;
    }
    AnalysisRun DesignFactored(DrilledShaftResults results = {})
    {
        AnalysisRun run;
        run.results = std::move(results);
        run.returned = shaft.GetDesUltimateValues(run.results, run.errorsX, run.codes, run.anyCode);
        return run;
    }

private:
    template <class Populate>
    void PushCombinations(const std::vector<Combination>& combinations, Populate populate)
    {
        const auto count = static_cast<int16_t>(combinations.size());
        BoundedArray<std::string> names(0, count);
        for (int16_t i = 1; i <= count; ++i) {
            names[i] = combinations[i - 1].name;
        }
        for (int16_t i = 1; i <= count; ++i) {
            const auto& factors = combinations[i - 1].factors;
            BoundedArray<float> fromOne(0, static_cast<int32_t>(factors.size()));
            for (std::size_t k = 0; k < factors.size(); ++k) {
                fromOne[static_cast<int32_t>(k) + 1] = factors[k];
            }
            ASSERT_EQ(populate(i, names, fromOne), 0);
        }
    }
};

}  // namespace fundara::testing
