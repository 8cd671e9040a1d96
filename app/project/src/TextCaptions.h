#pragma once
// Every text the project file stores, by its field names in the records, with
// the words the windows show for it: the caption of the box, or the page and
// the column of a grid, that the user types it into. A message about a text
// names it in these words, never by its field.

#include <array>
#include <string_view>

namespace fundara {

struct TextCaption {
    std::string_view field;    // field names from the file item in, subscripts left out
    std::string_view caption;  // the window's words
    std::string_view rowWord;  // what one element of its list is called ("row", "layer"); "" for a single box
};

// Texts that no window shows: kept as a file brings them.
inline constexpr std::string_view kReservedText = "Reserved Text";

inline constexpr std::array kTextCaptions = std::to_array<TextCaption>({
    {"udtShafts.udtShaft.sShaftName", "Shaft/Bell Geometry: Shaft Name", ""},
    {"udtShafts.udtShaft.sReserved", kReservedText, ""},
    {"udtShafts.udtShaft.udtProjectInfo.sCoName", "Company Name", ""},
    {"udtShafts.udtShaft.udtProjectInfo.sCoAdd", "Company Address", ""},
    {"udtShafts.udtShaft.udtProjectInfo.sEngineer", "Designed By", ""},
    {"udtShafts.udtShaft.udtProjectInfo.sChecker", "Checked By", ""},
    {"udtShafts.udtShaft.udtProjectInfo.sProjName", "Project Name", ""},
    {"udtShafts.udtShaft.udtProjectInfo.sProjLoc", "Project Location", ""},
    {"udtShafts.udtShaft.udtProjectInfo.sClientName", "Project Client", ""},
    {"udtShafts.udtShaft.udtProjectInfo.sProjNo", "Project Number", ""},
    {"udtShafts.udtShaft.udtProjectInfo.sPlantType", "Project Type", ""},
    {"udtShafts.udtShaft.udtProjectInfo.sProjDesc", "Project Cost", ""},
    {"udtShafts.udtShaft.udtProjectInfo.sProjYear", "Year Engineered", ""},
    {"udtShafts.udtShaft.udtProjectInfo.sJobType", "Project Category", ""},
    {"udtShafts.udtShaft.udtDesignParams.sCodeType", "Design Parameters: Design Code", ""},
    {"udtShafts.udtShaft.udtDesignParams.sCodeVersion", "Design Parameters: Code Edition", ""},
    {"udtShafts.udtShaft.udtDesignParams.sSoilType", "Design Parameters: Soil Type", ""},
    {"udtShafts.udtShaft.udtDesignParams.sNumberFormat", "Design Parameters: Decimal Point Display", ""},
    {"udtShafts.udtShaft.udtAnchorBolts.sUserNumTxt", "Drawing Anchor Bolt Text: Tot Bolts", ""},
    {"udtShafts.udtShaft.udtAnchorBolts.sUserDescTxt", "Drawing Anchor Bolt Text: Type Text", ""},
    {"udtShafts.udtShaft.udtAnchorBolts.sUserProjTxt", "Drawing Anchor Bolt Text: Proj", ""},
    {"udtShafts.udtShaft.udtAnchorBolts.sUserProjDescTxt", "Drawing Anchor Bolt Text: Proj Text", ""},
    {"udtShafts.udtShaft.udtAnchorBolts.sUserSpacDescTxt", "Drawing Anchor Bolt Text: Spacing Text", ""},
    {"udtShafts.udtShaft.udtAnchorBolts.udtEachAnchorBolt.sName", "Anchor Bolts: Bolt Name", "bolt"},
    {"udtShafts.udtShaft.udtLoads.sCase", "Load Cases: Load Case", "row"},
    {"udtShafts.udtShaft.udtAllLoadCombs.sComb", "Unfactored Load Combinations: Combination", "row"},
    {"udtShafts.udtShaft.udtDesAllLoadCombs.sComb", "Unfactored Load Combinations: Combination", "row"},
    {"udtShafts.udtShaft.udtUltLoadCombs.sComb", "Factored Load Combinations: Combination", "row"},
    {"udtShafts.udtShaft.udtDesUltLoadCombs.sComb", "Factored Load Combinations: Combination", "row"},
    {"udtShafts.udtShaft.udtSoil.udtSoilProfile.sName", "Soil Profile: Soil Type", "layer"},
    {"udtShaftTable.udtRows.sColumn1", "Shaft Table: Shaft Designation", "row"},
    {"udtAnchorLayout.sAnchorNote", "Anchor Layout: Anchor Text", ""},
    {"udtAnchorLayout.sConflictBasis", "Anchor Layout: Anchor - Rebar Conflict Criteria", ""},
    {"udtAnchorLayout.udtPierData.sSpare", kReservedText, ""},
    {"udtAnchorLayout.udtAnchorInfo.sSpare1", kReservedText, "anchor"},
    {"udtAnchorLayout.udtAnchorInfo.sSpare2", kReservedText, "anchor"},
    {"udtAnchorLayout.udtAnchorInfo.sSpare3", kReservedText, "anchor"},
    {"udtAnchorLayout.udtAnchorGeom.sSpare1", kReservedText, "anchor"},
    {"udtAnchorLayout.udtAnchorGeom.sSpare2", kReservedText, "anchor"},
    {"udtAxial.udtAxialParams.sPileTypeText", "Design Parameters: Pile Type", ""},
    {"udtAxialOut.udtAxialParams.sPileTypeText", "Design Parameters: Pile Type", ""},
    {"udtCostOptions.sCostDesignation", "Shaft/Bell Geometry: Designation for Cost Calculation", ""},
    {"udtCostOptions.udtCostRows.sDesignation", "Unit Cost: Shaft Designation", "row"},
    {"udtCostOptions.udtCostRows.sDescription", "Unit Cost: Description", "row"},
    {"udtCostOptions.udtCostRows.sSubsurfaceCondn", "Unit Cost: Subsurface Condition", "row"},
    {"udtCostOptions.udtCostRows.sUnit", "Unit Cost: Unit", "row"},
    {"udtCostOptions.udtCostRows.sSpare", kReservedText, "row"},
});

// The entry of a text's field names; nullptr for a field the table lacks.
constexpr const TextCaption* FindTextCaption(std::string_view field)
{
    for (const TextCaption& entry : kTextCaptions) {
        if (entry.field == field) return &entry;
    }
    return nullptr;
}

}  // namespace fundara
