#pragma once
// Whether a section's design strengths carry one factored combination: the
// one verdict the run, the capacity pages, the failure record and both reports
// give. Values in any one set of units, the same for loads and strengths.
//
// Adequacy: φPn / P >= 1 where P != 0 and φMn / M >= 1 where M != 0, each
// ratio read in single precision, so a ratio of exactly 1 passes. An axial
// load below 1e-6 of the section's squash load P0 = 0.85 f'c (Ag - As) + fy As
// beside a moment is the remainder of factored loads that cancel, not a load:
// the combination is judged in bending alone (φMn against M), as a pure moment
// is; φPn / P of such a remainder is a ratio of two rounding errors whose sign
// decides nothing about the section. A combination with neither load needs no
// capacity and is adequate.

namespace fundara {

struct CombinationStrength {
    float appliedAxial = 0;  // P, compression positive
    float allowedAxial = 0;  // φPn at the combination's eccentricity
    float appliedMoment = 0;  // M
    float allowedMoment = 0;  // φMn at that eccentricity
};

// The verdict of the header. `negligibleAxial` (at least 0, the units of the
// loads): an axial load of smaller magnitude beside a moment counts as none.
// `momentMagnitude`: the moment ratio is taken by magnitude (the design of
// alternatives, whose moments carry no sense).
bool StrengthReachesLoads(const CombinationStrength& combination, double negligibleAxial,
                          bool momentMagnitude = false);

// An axial load of smaller magnitude than this is no load beside a moment.
bool AxialIsNegligible(float axialLoad, float moment, double negligibleAxial);

// π D² / 4 of a circle of diameter D, π as the design takes it (3.14159).
double GrossArea(double diameter);

// The squash load 0.85 f'c (Ag - As) + fy As (kN) of a circular section of
// diameter D (m), f'c and fy in kPa, As in m².
double SquashLoad(double diameter, double concreteStrength, double yieldStrength, double steelArea);

// 1e-6 of the magnitude of a squash load, in its units.
double NegligibleAxialLoad(double squashLoad);

}  // namespace fundara
