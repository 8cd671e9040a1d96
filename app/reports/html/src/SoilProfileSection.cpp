// SOIL PROFILE: the layers as entered with their lateral-analysis modulus and
// inertia, and the skin factors the axial capacity takes (the FHWA method's,
// the program's computed ones or the engineer's, as the FHWA section and the
// soil page show them); input units, two decimals, the inertia to its
// significant digits and the factors to three decimals.

#include "ListTables.h"
#include "ReportSections.h"
#include "reports/html/HtmlNumbers.h"
#include "reports/html/HtmlText.h"
#include "run/axial/FHWAReport.h"
#include "run/axial/SkinFactorsInUse.h"

#include <optional>

namespace fundara::html {

void WriteSoilProfile(HtmlLines& out, const SectionSource& source)
{
    const UnitLabels& u = source.labels;
    const SoilProfileRecord& soil = source.design.udtSoil;
    const FlexInputRecord& flex = source.project.udtFlexInput;
    const std::optional<clsFHWAMethod> fhwa = FHWAMethodOf(source.project);
    // Direct values of skin resistance take no factors (unless the FHWA method replaces them).
    const bool factorsCount =
        UsesFHWAMethod(source.project) || source.project.udtAxial.udtAxialParams.iAxialCapMethod == 1;

    out.Heading("SOIL PROFILE");
    out.OpenTable();
    out.OpenHeaderRow();
    out.Add(NavyHeader(" No. </FONT>  </TH>"));
    out.Add(NavyHeader(" Soil Type </FONT>  </TH>"));
    out.Add(NavyHeader("Layer Depth" + u.sInLength + " </FONT>  </TH>"));
    out.Add(NavyHeader("Soil Cohesion" + u.sInSoilPressure + "</FONT>  </TH>"));
    out.Add(NavyHeader(" Angle of Int Fric. (deg) </FONT>  </TH>"));
    out.Add(NavyHeader(" Unit Weight" + u.sInUnitWeight + " </FONT>  </TH>"));
    out.Add(NavyHeader(" Mod of Subgrade Reaction" + u.sInSubgradeModulus + " </FONT>  </TH>"));
    out.Add(NavyHeader(" Moment of Inertia" + u.sInInertia + " </FONT>  </TH>"));
    out.Add(NavyHeader(" Alpha Factor </FONT>  </TH>"));
    out.Add(NavyHeader(" Beta Factor </FONT>  </TH>"));
    out.CloseHeaderRow();

    for (int i = 1; i <= soil.iNumLayers; ++i) {
        OpenListRow(out, i);
        const auto& layers = soil.udtSoilProfile;
        out.CheckedCell(kLeftCell, [&] { return EscapeProjectText(layers[i].sName); });
        out.CheckedCell(kRightCell, [&] { return TwoDecimalText(layers[i].rDepth); });
        out.CheckedCell(kRightCell, [&] { return TwoDecimalText(layers[i].rCohesion); });
        out.CheckedCell(kRightCell, [&] { return TwoDecimalText(layers[i].rIntAngleFriction); });
        out.CheckedCell(kRightCell, [&] { return TwoDecimalText(layers[i].rUnitWt); });
        out.CheckedCell(kRightCell, [&] { return TwoDecimalText(flex.rLayerSubgradeModulus[i]); });
        out.CheckedCell(kRightCell, [&] { return SignificantText(flex.rLayerMomOfInertia[i]); });
        // A layer the capacity takes no factors of (below the tip of an FHWA design) shows a dash.
        const std::optional<SkinFactors> factors =
            factorsCount ? SkinFactorsInUse(source.project, fhwa ? &*fhwa : nullptr, static_cast<int16_t>(i))
                         : std::nullopt;
        out.Cell(kRightCell, factors ? DesignNumberText(factors->alpha, "###0.000") : "-");
        out.Cell(kRightCell, factors ? DesignNumberText(factors->beta, "###0.000") : "-");
        CloseListRow(out);
    }
    out.CloseTable();
}

}  // namespace fundara::html
