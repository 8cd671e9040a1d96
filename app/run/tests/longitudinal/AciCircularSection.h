#pragma once
// An independent strain-compatibility model of the 36 in test shaft
// (LongitudinalDesigns.h) with n #9 bars, to ACI 318-05, for checking the
// capacities the longitudinal design records. Forces in kN, moments in kN·m,
// eccentricities in m.

namespace fundara::testing {

struct DesignStrength {
    double axialKN;
    double momentKNm;
};

// The design strength at eccentricity e with the first bar `turn` radians
// from the compression side of the bending axis.
DesignStrength AciCircularSection(int bars, double eccentricity, double turn = 0);

// The less favourable of the pattern with a bar on the compression side and
// the pattern turned by half a bar spacing.
DesignStrength LeastAciCircularSection(int bars, double eccentricity);

}  // namespace fundara::testing
