#include "TieBarLoads.h"

#include "LoadResultants.h"
#include "RunTimeChecks.h"

namespace fundara {

TieBarPier TieBarPierOf(const BoundedArray<UltLoadCombStruct>& combinations, int16_t numCombinations,
                        float shaftDia, const TieBarCode& code)
{
    TieBarPier pier;
    pier.loads.iNumUltLoads = numCombinations;
    pier.loads.iNumPiers = 1;
    pier.loads.tPierLoads.Redim(1, 1);
    pier.moments.tMoments.Redim(1, 1);

    udtPierLoads& loads = pier.loads.tPierLoads[1];
    udtMoments& moments = pier.moments.tMoments[1];
    loads.rPierXDim = loads.rPierZDim = SingleOrOverflow(double{code.lengthFactor} * shaftDia);
    for (BoundedArray<double>* perCase :
         {&loads.vAxialLoad, &loads.vShearX, &loads.vShearZ, &moments.vMomX, &moments.vMomZ}) {
        perCase->Redim(1, numCombinations);
    }
    const double momentFactor = double{code.forceFactor} * code.momentLengthFactor;
    for (int32_t k = 1; k <= numCombinations; ++k) {
        const UltLoadCombStruct& comb = combinations[k];
        loads.vAxialLoad[k] = SingleOrOverflow(double{code.forceFactor} * comb.rAxialload);
        loads.vShearZ[k] = code.forceFactor * Resultant(comb.rShearX, comb.rShearZ);
        moments.vMomX[k] = momentFactor * Resultant(comb.rMomX, comb.rMomZ);
    }
    return pier;
}

}  // namespace fundara
