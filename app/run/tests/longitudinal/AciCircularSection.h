#pragma once
// An independent strain-compatibility model of the 36 in test shaft
// (LongitudinalDesigns.h, 3 in cover) with n bars (#9 unless told) inside a
// tie (#4 unless told), to ACI 318-05, for checking the capacities the
// longitudinal design records. Forces in kN, moments in kN·m, eccentricities
// in m.

namespace fundara::testing {

struct DesignStrength {
    double axialKN;
    double momentKNm;
};

// The bars and the tie round them, in inches and square inches.
struct CageBars {
    int bars = 0;
    double barDiameterIn = 1.128;  // #9
    double barAreaIn2 = 1.0;
    double tieDiameterIn = 0.5;    // #4
};

// The design strength at eccentricity e with the first bar `turn` radians
// from the compression side of the bending axis.
DesignStrength AciCircularSection(const CageBars& cage, double eccentricity, double turn = 0);
inline DesignStrength AciCircularSection(int bars, double eccentricity, double turn = 0)
{
    return AciCircularSection(CageBars{bars}, eccentricity, turn);
}

// The less favourable of the pattern with a bar on the compression side and
// the pattern turned by half a bar spacing.
DesignStrength LeastAciCircularSection(const CageBars& cage, double eccentricity);
inline DesignStrength LeastAciCircularSection(int bars, double eccentricity)
{
    return LeastAciCircularSection(CageBars{bars}, eccentricity);
}

}  // namespace fundara::testing
