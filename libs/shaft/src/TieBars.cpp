#include "RunTimeChecks.h"
#include "TieBarCode.h"
#include "TieBarLoads.h"
#include "shaft/ShaftErrorCodes.h"
#include "shaft/cDrilledShaft.h"
#include "tiebar/KorvanTiebarArea.h"

namespace fundara {

int16_t cDrilledShaft::GetTieBars(float& MaxTieBarArea, float& MinTieBarSpac) const
{
    return StepStatus(ShaftError::TieBarsFailed, [&]() -> int16_t {
        KorvanTiebarArea tieArea;
        const TieBarCode code = TieBarCodeFor(mCodeType);
        double fc = SingleOrOverflow(double{code.stressFactor} * mConcStrength);
        const double fy = SingleOrOverflow(double{code.stressFactor} * mRebarYieldStrength);
        const float cover = SingleOrOverflow(double{code.lengthFactor} * mConcCover);

        SetTieBarCode(tieArea, code, mCodeVersion);
        tieArea.SetGammaM(1.25f);
        const TieBarPier pier = TieBarPierOf(udtUltLoadCombIn, mNumUltLoadComb, mShaftDia, code);
        // The shaft object does not know its longitudinal steel; the families
        // that read it give the concrete no shear strength from it.
        tieArea.SetTensionSteelArea(BoundedArray<float>(0, 1));
        tieArea.GetPierMoments(pier.moments);

        // The cover is taken on both faces of the section.
        const BoundedArray<udtTieBarArea> design =
            tieArea.CalcTiebarArea(pier.loads, fc, fy, 2 * cover, 1, code.CodeIndex());
        constexpr int16_t kShaftPier = 1;
        int16_t governingCase = 0;
        const float areaPerLength = tieArea.CalcMaxArea(design, kShaftPier, pier.loads.iNumUltLoads, governingCase);
        const double spacing = design[kShaftPier].vSpacing[governingCase];
        // The component gives areas per foot or per metre of shaft; one tie carries its spacing's share.
        const float areaPerTie = SingleOrOverflow(areaPerLength * Divide(spacing, code.spacingBase));
        const float tieSpacing = SingleOrOverflow(spacing);

        MaxTieBarArea = areaPerTie;
        MinTieBarSpac = tieSpacing;
        return 0;
    });
}

}  // namespace fundara
