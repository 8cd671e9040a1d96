// The ties of the three alternatives of one analysis basis, from the tie area
// per unit length and the shear spacing of the tie-area design. The area per
// length and the spacing are brought from the code family's units (sq in/ft
// and in, or mm²/m and mm) into the output units before they meet the cage
// length, so the required total area is sq in (English output) or mm².

#include "TieCodeFamily.h"
#include "core/Numbers.h"
#include "core/UnitDefinitions.h"
#include "model/UnitConversion.h"
#include "run/RunMessage.h"
#include "run/ties/TieBars.h"
#include "run/ties/TieZones.h"
#include "settings/ProgramMessage.h"

#include <algorithm>
#include <string>

namespace fundara {
namespace {

using ties::BarTable;
using ties::TieCodeFamily;

constexpr int32_t kNumAlternatives = 3;

// The tie demand in the output units.
struct OutputTieDemand {
    float areaPerLength = 0;  // sq in/ft | mm²/m
    float spacing = 0;        // in | mm
    RebarData barByArea;      // a candidate tie of the output bar table
};

// The bar whose area gives the area per length at the shear design's own
// spacing: the area of one tie that the design asks for.
RebarData CandidateTie(const RebarTablesRecord& tables, BarTable outputTable, float areaPerLength, float spacing)
{
    using namespace units;
    const bool english = outputTable == BarTable::English;
    const double spacingPerRun = english ? kInch / kFoot : kMillimetre / kMetre;
    const float areaPerTie = SingleOrOverflow(static_cast<double>(areaPerLength) * spacing * spacingPerRun);
    return ties::FindBarByArea(tables, areaPerTie, outputTable);
}

OutputTieDemand DemandInOutputUnits(const RebarTablesRecord& tables, const TieCodeFamily& code,
                                    BarTable outputTable, float rTieArea, float rTieSpacing)
{
    const bool english = outputTable == BarTable::English;
    OutputTieDemand demand;
    demand.areaPerLength = SingleOrOverflow(rTieArea * ties::AreaPerLengthToOutput(code, english));
    demand.spacing = SingleOrOverflow(rTieSpacing * ties::SpacingToOutput(code, english));
    demand.barByArea = CandidateTie(tables, outputTable, demand.areaPerLength, demand.spacing);
    return demand;
}

// The ties laid out in the cage (the end allowance left free, closer ties
// added) may be fewer than those counted over the whole cage when the bar was
// chosen: the bar is raised, within the design's largest tie, until the
// laid-out ties provide the required total area.
bool LaidOutTiesProvideTheArea(RebarDesignRecord& option, const DesignParameterRecord& p,
                               const RebarTablesRecord& tables, BarTable table, float requiredArea)
{
    const auto provided = [&] {
        return requiredArea <= 0 || option.iNumTies * static_cast<double>(option.udtTieBar.rArea) > requiredArea;
    };
    if (provided()) return true;
    const int16_t largest = table == BarTable::English ? p.iTieMaxEngRebarSize : p.iTieMaxMetRebarSize;
    RebarData tie = option.udtTieBar;
    if (!ties::ChooseTieBarSize(tables, table, tie.iSize, largest, option.iNumTies, requiredArea, tie)) return false;
    option.udtTieBar = tie;
    ties::LayOutProgramTies(option, p, option);
    return provided();
}

std::string ShortTiesText(float requiredArea, bool english, int16_t iBasis)
{
    return "No tie bar of the bar table provides the required total shear tie area of " +
           SingleToText(requiredArea) + (english ? " sq in" : " sq mm") + " along the cage of the " +
           (iBasis == 0 ? "rigid" : "finite element") + " analysis;" + kLineBreak +
           "the ties shown provide less.";
}

}  // namespace

namespace ties {

RebarData RequiredTieCandidate(const RebarTablesRecord& tables, BarTable table, const RebarDesignRecord& design)
{
    if (!(design.rReqTieArea > 0) || !(design.rCageLength > 0) || !(design.rReqTieSpacing > 0)) return {};
    const float areaPerLength = SingleOrOverflow(static_cast<double>(design.rReqTieArea) / design.rCageLength);
    return CandidateTie(tables, table, areaPerLength, design.rReqTieSpacing);
}

}  // namespace ties

int16_t DesignTieBars(ProjectState& project, int16_t iBasis, float rTieArea, float rTieSpacing,
                      float euroMaxSpacing, float& rFECageLength, DesignResultRecord& design,
                      MessageService& messages)
{
    try {
        if (iBasis != 0 && iBasis != 1) {
            throw RuntimeError(RuntimeErrorNumber::InvalidArgument, "analysis basis " + std::to_string(iBasis));
        }
        ShaftRecord& designSI = project.udtShaftsSI.udtShaft[project.iCurrentShaft];
        const DesignParameterRecord& p = designSI.udtDesignParams;
        const RebarTablesRecord& tables = project.udtRebarTables;
        // Shear ties are needed over the whole shaft.
        if (rTieArea > 0) {
            designSI.rRebarCageLength = designSI.rTotalLength;
            rFECageLength = designSI.rTotalLength;
        }

        const BarTable outputTable = ties::BarTableOf(p.iOutUnits);
        const bool english = outputTable == BarTable::English;
        const std::optional<TieCodeFamily> code = ties::TieCodeFamilyFor(p.sCodeType, p.sCodeVersion);
        const float cageSI = iBasis == 0 ? designSI.rRebarCageLength : rFECageLength;
        OutputTieDemand demand;
        float cageLength = 0;  // ft | m, whole units up to the total length
        if (code) {
            demand = DemandInOutputUnits(tables, *code, outputTable, rTieArea, rTieSpacing);
            const std::string_view runUnit = english ? "Foot" : "Meter";
            cageLength = ties::RoundUpToInteger(ConvertValueFromSI(cageSI, runUnit));
            cageLength = std::min(cageLength, ConvertValueFromSI(designSI.rTotalLength, runUnit));
        }
        const float requiredArea = SingleOrOverflow(static_cast<double>(demand.areaPerLength) * cageLength);

        bool allProvided = true;
        for (int32_t k = 1; k <= kNumAlternatives && design.udtOptions.Contains(k); ++k) {
            RebarDesignRecord& option = design.udtOptions[k];
            // An alternative the bar design left empty has no cage to tie.
            if (option.udtLongBar.iSize == 0) continue;
            const ties::TieLayout layout = ties::ComputeTieSpacing(designSI, tables, cageSI, option, requiredArea,
                                                                   demand.spacing, demand.barByArea,
                                                                   euroMaxSpacing);
            option.udtTieBar = layout.tie;
            option.iNumTies = layout.iNumTies;
            // The closer ties below the head that the code asks for (none
            // but for a Eurocode design); the zones are laid out below.
            option.iUpperTieNo = layout.iUpperTieNo;
            option.rUpperTieSpacing = layout.rUpperTieSpacing;
            option.rTieSpacing = layout.rSpacing;
            option.rReqTieArea = requiredArea;
            option.rReqTieSpacing = demand.spacing;
            option.rCageLength = cageLength;
            // The ties as they stand in the cage: the closer zones of the
            // code and the remaining ties that fit.
            ties::LayOutProgramTies(option, p, option);
            const bool provided =
                layout.adequate && LaidOutTiesProvideTheArea(option, p, tables, outputTable, requiredArea);
            allProvided = allProvided && provided;
        }
        if (!allProvided) ShowProgramMessage(messages, ShortTiesText(requiredArea, english, iBasis));
        return 0;
    } catch (const std::exception& error) {
        ShowProgramMessage(messages, UnknownErrorText("There was an unknown error designing the tie bars.", error));
        return -1;
    }
}

}  // namespace fundara
