// SOIL PROFILE: the layers as entered with their lateral-analysis modulus and
// inertia, and the engineer's skin factors when the program does not compute
// them; input units, two decimals.

#include "ListTables.h"
#include "ReportSections.h"
#include "reports/html/HtmlNumbers.h"
#include "reports/html/HtmlText.h"

namespace fundara::html {

void WriteSoilProfile(HtmlLines& out, const SectionSource& source)
{
    const UnitLabels& u = source.labels;
    const SoilProfileRecord& soil = source.design.udtSoil;
    const FlexInputRecord& flex = source.project.udtFlexInput;
    const AxialCapacityRecord& axial = source.project.udtAxial;
    const bool enteredFactors = axial.udtAxialParams.bProgSkinResistance == 0;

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
    if (enteredFactors) {
        out.Add(NavyHeader(" Alpha Factor </FONT>  </TH>"));
        out.Add(NavyHeader(" Beta Factor </FONT>  </TH>"));
    }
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
        out.CheckedCell(kRightCell, [&] { return TwoDecimalText(flex.rLayerMomOfInertia[i]); });
        if (enteredFactors) {
            out.CheckedCell(kRightCell, [&] { return TwoDecimalText(axial.udtUserSkinFactors[i].rAlpha); });
            out.CheckedCell(kRightCell, [&] { return TwoDecimalText(axial.udtUserSkinFactors[i].rBeta); });
        }
        CloseListRow(out);
    }
    out.CloseTable();
}

}  // namespace fundara::html
