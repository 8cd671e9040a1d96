#pragma once
// The largest design axial force a short column of the section may carry.

#include "circol/CodeParameters.h"

namespace fundara {

struct SectionAreas {
    double rGrossArea = 0;  // Ag
    double rSteelArea = 0;  // Ast
};

double MaxAxialCapacity(const CodeParameters& code, const MaterialStrengths& materials, const SectionAreas& areas);

}  // namespace fundara
