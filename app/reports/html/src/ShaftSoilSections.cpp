// SHAFT INFORMATION and SOIL INFORMATION: the shaft geometry as entered (ft
// or m) and the shares of end bearing and skin friction, general number texts.

#include "DefinitionTable.h"
#include "ReportSections.h"
#include "model/ShaftType.h"
#include "reports/html/HtmlNumbers.h"

namespace fundara::html {

void WriteShaftInformation(HtmlLines& out, const SectionSource& source)
{
    const ShaftRecord& d = source.design;
    const std::string& length = source.labels.sInLength;
    out.Heading("SHAFT INFORMATION ");
    OpenDefinitionTable(out, 65, "  ");
    DefinitionRows rows(out, kRightCell, FirstRowComment::Written);
    rows.Row("Shaft Diameter", length, GeneralText(d.rShaftDia));
    rows.Row("Shaft Total Length", length, GeneralText(d.rTotalLength));
    // A caisson has a wall where a shaft may have a bell.
    if (IsSteelCaisson(source.project)) {
        rows.Row("Caisson Wall Thickness", source.labels.sInSmallLength, GeneralText(source.project.rCaissonThickness));
    } else {
        rows.Row("Bell Diameter", length, GeneralText(d.rBellDia));
        rows.Row("Bell Height", length, GeneralText(d.rLenBell));
    }
    rows.Row("Shape Factor ", GeneralText(d.rShaftShapeFactor));
    rows.Row("Neglected Soil Resistance Zone", length, GeneralText(d.rWeatheringZone));
    rows.Row("Length Below Neglected Soil Resistance Zone", length, GeneralText(d.rDepthBelowWeatheringZone));
    rows.Row("Grade Elevation", length, GeneralText(d.rGradeElevation));
    rows.Row("Shaft Height Above Grade", length, GeneralText(d.rHtAboveGrade));
    rows.Row("Water Table Below Grade", length, GeneralText(d.rDepthOfWaterTable));
    out.CloseTable();
}

void WriteSoilInformation(HtmlLines& out, const SectionSource& source)
{
    const AxialParamRecord& axial = source.project.udtAxial.udtAxialParams;
    out.Heading("SOIL INFORMATION");
    OpenDefinitionTable(out, 65, "  ");
    DefinitionRows rows(out, kRightCell, FirstRowComment::Left);
    rows.Row("Percent End Bearing", GeneralText(axial.rPercEndBearing));
    rows.Row("Percent Skin Friction", GeneralText(axial.rPercSkinResistance));
    out.CloseTable();
}

}  // namespace fundara::html
