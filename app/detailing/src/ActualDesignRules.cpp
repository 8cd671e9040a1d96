/*
 * Checks the bar size, bar count and cage length entered for the design in use and stores them in
 * the current basis' design once all of them pass. The section checks work in SI units on the SI
 * copy of the shaft, while the entries, cage limits and bar tables are in the output units, so
 * values are converted between the two. A failed rule gives a notice or a question, and the
 * outcome is returned as 0 or -1. The tie rules then compare the ties of the edited design with a
 * freshly computed layout and write back tie fields only. They need the longitudinal bar size from
 * before the edit, so a caller has to keep it before the new bar is stored.
 */
#include "detailing/ActualDesignRules.h"

#include "core/Numbers.h"
#include "model/NumberFormat.h"
#include "model/UnitConversion.h"
#include "run/ties/TieBars.h"
#include "run/ties/TieZones.h"
#include "settings/ProgramMessage.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <optional>

namespace fundara {
namespace {

// Five decimals, the value the displayed steel percentage is also worked out with.
constexpr double kPi = 3.14159;
constexpr double kMaxReinforcementRatio = 0.08;
// One inch is 0.0254 m, and 0.0254 squared is 0.00064516. The bar tables give areas in square
// inches or square millimetres, and the section checks need square metres.
constexpr double kSquareMetresPerSquareInch = 645.16e-6;
constexpr double kSquareMetresPerSquareMillimetre = 1e-6;
constexpr int kMinimumBars = 4;

// Any answer other than No counts as consent, so callers refuse only on an explicit No.
bool Ask(MessageService& messages, const std::string& text)
{
    return messages.Show(text, MessageButtons::YesNo, MessageIcon::None, std::string(settings::kApplicationName)) !=
           MessageAnswer::No;
}

// -1 after a notice.
int16_t Refuse(MessageService& messages, const std::string& text)
{
    ShowProgramMessage(messages, text);
    return -1;
}

// Metric and SI output both count as not English here and share metres, millimetres and the metric
// tables.
bool EnglishOutput(const ShaftRecord& si) { return si.udtDesignParams.iOutUnits == English; }

std::string_view LengthUnit(const ShaftRecord& si) { return EnglishOutput(si) ? "Foot" : "Meter"; }

// The row of the output system's bar (or anchor) table that the size text names.
std::optional<RebarData> FindBar(const ProjectState& project, const ShaftRecord& si, double value)
{
    const bool english = EnglishOutput(si);
    const bool anchors = project.udtAnchorTables.bUseAnchorsAsRebars != 0;
    const RebarTablesRecord& bars = project.udtRebarTables;
    const AnchorTablesRecord& anchorTables = project.udtAnchorTables;
    const BoundedArray<RebarData>& table = anchors ? (english ? anchorTables.udtEngAnchors : anchorTables.udtMetAnchors)
                                                   : (english ? bars.udtEngBars : bars.udtMetBars);
    const int16_t rows = anchors ? (english ? anchorTables.iNumEngAnchors : anchorTables.iNumMetAnchors)
                                 : (english ? bars.iNumEngBars : bars.iNumMetBars);
    // Anchors are named by their diameter and bars by their whole size number, so the same text is
    // read in two ways. The diameter is narrowed to single precision first because the comparison
    // is exact: a typed 1.41 held as a double differs from 1.41 held as a float. A value that does
    // not fit its type gives an empty optional and matches no row.
    const std::optional<float> diameter = ToSingle(value);
    const std::optional<int16_t> size = ToInt16(RoundHalfEven(value));
    // Rows count from 1. The Contains test stops the search at the end of the table even if the
    // stored row count is larger.
    for (int16_t row = 1; row <= rows && table.Contains(row); ++row) {
        const RebarData& bar = table[row];
        if (anchors ? (diameter && bar.rDiameter == *diameter) : (size && bar.iSize == *size)) return bar;
    }
    return std::nullopt;
}

// Returns a reference into the project, so writing through it changes the stored design at once.
// Basis 1 is the finite-element record; any other value falls to the rigid one.
RebarDesignRecord& ActualDesignOfBasis(ProjectState& project)
{
    return project.iAnalysisBasis == 1 ? project.udtFEDesign.udtActualDesign : project.udtRigidDesign.udtActualDesign;
}

// A cage `cage` ft | m long must hold the closer tie zones of `design` within
// its end allowance, or those ties could not be built (run/ties/TieZones.h).
int16_t CheckCageHoldsCloserTies(const RebarDesignRecord& design, double cage, const ShaftRecord& si,
                                 MessageService& messages)
{
    const ties::TieUnits units = ties::TieUnitsFor(si.udtDesignParams.iOutUnits);
    const ties::TieZones zones = ties::TieZonesOf(design);
    // The zones are in inches or millimetres and the cage in feet or metres, so the cage is scaled
    // first: a 20 ft cage is compared as 240 in.
    const double length = cage * units.toSmallUnit;
    const ties::CloserZoneFault fault = ties::FaultOfCloserZones(zones, length, units);
    // Only the two faults that a longer cage can cure refuse the length here. Other faults of the
    // closer zones return 0, since no cage length would settle them.
    if (fault != ties::CloserZoneFault::UpperTooLong && fault != ties::CloserZoneFault::ZonesTooLong) return 0;
    const auto shown = [&units](double value) { return ties::TieLengthText(value, units); };
    return Refuse(messages, "The rebar cage length entered cannot hold the closer ties of the tie bar design:\nthey "
                            "take " +
                                shown(ties::CloserZoneLength(zones.upperCount, zones.upperSpacing) +
                                      ties::CloserZoneLength(zones.lowerCount, zones.lowerSpacing)) +
                                " where a " + shown(length) + " cage holds " + shown(length - units.endAllowance) +
                                " within its end allowance.\nPlease enter a longer cage or change the closer ties.");
}

// The decimals a length is compared at: those written in `text`, at least
// the `shown` ones of the window.
int ComparedDecimals(const std::string& text, int shown)
{
    // Counts the digits right after the point and stops at the first other character. With 2
    // decimals shown, "12.345" is compared at 3, while "12.3" and "12" are compared at 2.
    const std::size_t point = text.find('.');
    int written = 0;
    for (std::size_t i = point == std::string::npos ? text.size() : point + 1;
         i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        ++written;
    return std::max(written, shown);
}

}  // namespace

CageLimits CageLimitsOf(const ProjectState& project, float rFECageLength)
{
    const ShaftRecord& si = project.udtShaftsSI.udtShaft[project.iCurrentShaft];
    const std::string_view unit = LengthUnit(si);
    CageLimits limits;
    limits.total = ConvertValueFromSI(si.rTotalLength, unit);
    // Both candidate lengths are SI values: the finite-element length is handed in by the caller,
    // the rigid one is read from the shaft record.
    limits.program = ConvertValueFromSI(project.iAnalysisBasis == 1 ? rFECageLength : si.rRebarCageLength, unit);
    // The suggested length is a whole foot or metre but never beyond the shaft: a program length
    // of 37.6 becomes 38, or 37.8 when the shaft is only 37.8 long.
    limits.rounded = std::min(static_cast<float>(RoundHalfEven(limits.program)), limits.total);
    limits.tolerance = EnglishOutput(si) ? 1.0F : 0.3F;
    const auto& designs = project.udtShafts.udtShaft;
    // The decimals come from the output copy of the shaft, whose display setting the window
    // follows; the SI copy stands in when the output copy has no such shaft.
    limits.decimals = ShownDecimals((designs.Contains(project.iCurrentShaft) ? designs[project.iCurrentShaft] : si)
                                        .udtDesignParams.iDecimalDisplay);
    return limits;
}

int16_t ValidateCageLength(const std::string& text, const CageLimits& limits, MessageService& messages)
{
    // The finite test keeps infinities and NaN out of the comparisons below, where a NaN would
    // slip through each of them.
    const std::optional<double> length = ReadWholeNumber(text);
    if (!length || !std::isfinite(*length)) return Refuse(messages, "Please enter a valid rebar cage length.");
    if (*length <= 0) return Refuse(messages, "The rebar cage length must be greater than 0.");
    const int decimals = ComparedDecimals(text, limits.decimals);
    const auto compared = [decimals](double value) { return RoundHalfEven(value, decimals); };
    // Both sides are rounded alike, so a length copied from the window is not refused for digits
    // the window hides. A shaft of 12.3456 shows as 12.35 at 2 decimals; typing 12.35 passes
    // because both sides round to 12.35.
    if (compared(*length) > compared(limits.total))
        return Refuse(messages, "The rebar cage length must be less than the total shaft length.");
    if (compared(*length) < compared(limits.program) &&
        !Ask(messages, "The rebar cage length entered is less than the program computed value.\nContinue?"))
        return -1;
    return 0;
}

float CageLengthOf(const std::string& text, const CageLimits& limits)
{
    // The text must have passed ValidateCageLength, since the optional is read without a test. The
    // cut to the total removes what the rounded comparison let through: 12.35 typed for a 12.3456
    // shaft is stored as 12.3456.
    return std::min(static_cast<float>(*ReadWholeNumber(text)), limits.total);
}

int16_t ValidateActualDesign(ProjectState& project, ActualDesignEntries& entries, float rFECageLength,
                             MessageService& messages)
{
    // Without a current shaft there is nothing to check against, and the result is -1 with no
    // message.
    if (!project.udtShaftsSI.udtShaft.Contains(project.iCurrentShaft) || project.iCurrentShaft < 1) return -1;
    const ShaftRecord& si = project.udtShaftsSI.udtShaft[project.iCurrentShaft];
    const bool english = EnglishOutput(si);

    if (entries.barSize.empty()) return Refuse(messages, "Please enter a valid bar size");
    const std::optional<double> sizeValue = ReadWholeNumber(entries.barSize);
    const std::optional<RebarData> bar = sizeValue ? FindBar(project, si, *sizeValue) : std::nullopt;
    if (!bar)
        return Refuse(messages, english ? "Please enter a valid bar/anchor size." : "Please enter a valid bar size.");

    const std::optional<double> countValue = ReadWholeNumber(entries.numBars);
    // The count has to fit 16 bits, the width of the stored field; a larger number is refused as
    // invalid instead of wrapping round.
    const std::optional<int16_t> count = countValue ? ToInt16(RoundHalfEven(*countValue)) : std::nullopt;
    if (!count) return Refuse(messages, "Please enter a valid number of bars");
    if (*count < kMinimumBars) return Refuse(messages, "Please enter at least 4 bars");

    const double barArea = bar->rArea * (english ? kSquareMetresPerSquareInch : kSquareMetresPerSquareMillimetre);
    const double D = si.rShaftDia;
    const double barCircle = D - 2.0 * si.udtDesignParams.rConcCover;
    const double spacing = si.udtDesignParams.rMinRebarSpac;
    // Without a minimum spacing every count fits.
    if (spacing > 0) {
        // Counts the pitches that fit on the circle left inside the cover. For a 1.0 m shaft with
        // 0.075 m cover the circle is 0.85 m and its length 2.670 m; at 0.15 m spacing that gives
        // 17.8, so 17 bars fit and an 18th brings the question.
        const double fit = std::floor(kPi * barCircle / spacing);
        if (fit < *count &&
            !Ask(messages, "The number of bars specified is larger than the number possible\nfor the specified shaft "
                           "diameter and the pier rebar spacing.\nContinue?"))
            return -1;
    }
    const double gross = kPi * D * D / 4;
    const double steel = *count * barArea;
    // Too little steel can be accepted by the engineer, whereas too much, below, is refused
    // outright. For a 1.0 m shaft the gross area is 0.7854 m², so a minimum ratio of 0.01 asks for
    // 0.00785 m² and the 8 % limit lies at 0.0628 m².
    if (gross * si.udtDesignParams.rPierMinReinfRatio > steel &&
        !Ask(messages, "The number of bars/anchors specified for the given bar/anchor size will not\nprovide the "
                       "specified min reinforcement ratio in the pier.\nContinue?"))
        return -1;
    // Steel at exactly 8 % of the section passes; the tolerance absorbs the rounding of the areas.
    if (steel > gross * kMaxReinforcementRatio * (1 + 1e-6))
        return Refuse(messages, "The number of bars/anchors specified for the given bar/anchor size will exceed\nthe "
                                "recommended max reinforcement ratio of 8 percent.\nPlease change the bar/anchor "
                                "size, number of bars/anchors or the shaft diameter.");

    // The default is written into the caller's entries before the remaining checks run, so the box
    // text stays filled even if one of them refuses.
    if (entries.cageLength.empty())
        entries.cageLength = SingleToText(ConvertValueFromSI(si.rRebarCageLength, LengthUnit(si)));
    const CageLimits limits = CageLimitsOf(project, rFECageLength);
    if (ValidateCageLength(entries.cageLength, limits, messages) != 0) return -1;
    const float cageLength = CageLengthOf(entries.cageLength, limits);
    // Uses the closer ties already stored in the design in use, and runs before any field is
    // written so that a refusal leaves the bar and count untouched.
    if (CheckCageHoldsCloserTies(ActualDesignOfBasis(project), cageLength, si, messages) != 0) return -1;

    // Everything passed: the bar, its count and the cage go in together.
    RebarDesignRecord& actual = ActualDesignOfBasis(project);
    actual.udtLongBar = *bar;
    actual.iNumLongBars = *count;
    // The centre-to-centre pitch on the bar circle follows the new count, cut
    // to whole inches or millimetres as the program designs give it.
    actual.rLongBarSpacing =
        static_cast<float>(std::floor(ConvertValueFromSI(kPi * barCircle / *count, english ? "Inch" : "Millimeter")));
    ties::ChangeCageLength(si.udtDesignParams, cageLength, actual);
    return 0;
}

float CageLengthToShow(float saved, const CageLimits& limits, MessageService& messages)
{
    float shown = saved;
    // Lengths are in the output units. With a total of 40 ft and a suggested 38 ft, a saved 41.5
    // is replaced with a notice because it exceeds 41, while 40.5 is still shown as saved. The
    // function only returns the length to show; storing it is up to the caller.
    if (shown > limits.total + limits.tolerance) {
        ShowProgramMessage(messages, "The saved rebar cage length is greater than the total shaft length.\nThe new "
                                     "rebar cage length is set equal to the program computed rebar cage length.");
        shown = limits.rounded;
    }
    // Cannot fire after the replacement above, which leaves the two lengths equal. With 38 ft
    // suggested and 1 ft tolerance, a saved 36.5 brings the question and 37.2 does not.
    if (shown < limits.rounded && limits.rounded - shown > limits.tolerance &&
        Ask(messages, "The rebar cage length is less than the program computed value.\nRevise the cage length to the "
                      "program computed value?"))
        shown = limits.rounded;
    return shown;
}

bool IsRebarUnitsMismatch(const DesignResultRecord& design, MessageService& messages)
{
    const float actual = design.udtActualDesign.udtLongBar.rArea;
    int counted = 0;
    for (int k = 1; k <= 3; ++k) {
        if (!design.udtOptions.Contains(k)) continue;
        // Square millimetres against square inches differ by a factor of about 645, while bars of
        // one system stay well inside 0.01 to 50. A 510 mm² bar against a 0.79 in² one gives about
        // 646, and the reverse about 0.0015.
        const double ratio = actual != 0 ? design.udtOptions[k].udtLongBar.rArea / double(actual) : 0;
        if (actual == 0 || ratio >= 50 || ratio < 0.01) ++counted;
    }
    // All three program options must disagree before the question is asked; a missing option
    // therefore ends in false. True means the engineer agreed to replace the values, not merely
    // that the units differ.
    if (counted < 3) return false;
    return Ask(messages, "The saved rebar values may be in a different system of units\nthan the currently selected "
                         "system of output units.\nChange the new rebar values to the program selected value?");
}

namespace {

std::string AreaText(double area, ties::BarTable table)
{
    return FormatNumber(area, "###0.00") + (table == ties::BarTable::English ? " sq in" : " sq mm");
}

double ProvidedTieArea(const RebarDesignRecord& design)
{
    // Each tie counts with the area of one bar, in the units of the bar table: 20 ties of 0.11 in²
    // provide 2.20 in².
    return design.iNumTies * static_cast<double>(design.udtTieBar.rArea);
}

// Why the ties of an edited design change when its longitudinal bar size did
// not: the rule that sets the new tie or spacing, never a bar change.
std::string TieChangeQuestion(const RebarDesignRecord& design, const ties::TieLayout& layout, bool barChanged,
                              bool newSize, const ties::TieUnits& units, ties::BarTable table)
{
    const auto spacingText = [&units](float spacing) { return ties::TieLengthText(spacing, units); };
    const std::string requirement =
        design.rReqTieArea > 0
            ? "The ties are to provide the required total shear tie area of " + AreaText(design.rReqTieArea, table) +
                  " along the cage.\n"
            : std::string();
    // A new tie size takes precedence, so when size and spacing both change the question speaks of
    // the size alone.
    if (newSize) {
        const std::string cause =
            barChanged ? std::string("The change in longitudinal bar size will change the tie bar size.\n")
                       : "The tie rules of the design code and the design parameters give the tie bar size " +
                             std::to_string(layout.tie.iSize) + " where the design uses " +
                             std::to_string(design.udtTieBar.iSize) + ".\n";
        return cause + requirement + "Continue with the tie bar size change?";
    }
    // Reached only when the computed spacing is above 0 and closer than the design's, so both
    // lengths in the text are meaningful.
    std::string cause;
    if (barChanged) {
        cause = "The change in longitudinal bar size will change the tie spacing from " +
                spacingText(design.rTieSpacing) + " to " + spacingText(layout.rSpacing) + ".\n";
    } else {
        const std::string limit = spacingText(layout.rSpacing);
        // There is no default branch: a rule added to the enumeration needs its own case, or the
        // sentence would lack its beginning.
        switch (layout.rule) {
        case ties::TieSpacingRule::CodeLimit:
            cause = "The design code allows the ties round these bars at most " + limit + " apart";
            break;
        case ties::TieSpacingRule::ShearDesign:
            cause = "The shear design asks for ties at most " + limit + " apart";
            break;
        case ties::TieSpacingRule::RequiredArea:
            cause = "The required total shear tie area asks for ties at most " + limit + " apart";
            break;
        }
        cause += "; the design has them " + spacingText(design.rTieSpacing) + " apart.\n";
    }
    return cause + requirement + "Continue with the tie spacing change?";
}

// The remaining ties counted along the design's cage, then, when they fall
// short of the requirement, the tie raised within the design's largest tie
// until they provide it.
void CountTiesAndProvideTheArea(const ProjectState& project, const DesignParameterRecord& params,
                                ties::BarTable table, RebarDesignRecord& design)
{
    // The count must come first, because the area test and the choice of size below both rest on
    // the number of ties.
    ties::RecountRemainingTies(params, design);
    if (!(design.rReqTieArea > 0) || ProvidedTieArea(design) >= design.rReqTieArea) return;
    const int16_t largest =
        table == ties::BarTable::English ? params.iTieMaxEngRebarSize : params.iTieMaxMetRebarSize;
    RebarData tie = design.udtTieBar;
    // The search starts at the present size and keeps the count fixed. With 20 ties and 2.50 in²
    // required, 0.11 in² bars give 2.20, and 0.20 in² bars would give 4.00. The largest size may
    // still fall short, so the caller tests the area again.
    ties::ChooseTieBarSize(project.udtRebarTables, table, tie.iSize, largest, design.iNumTies, design.rReqTieArea,
                           tie);
    design.udtTieBar = tie;
}

}  // namespace

int16_t CheckTieBarChange(ProjectState& project, RebarDesignRecord& design, int16_t longBarSizeBefore,
                          float euroMaxSpacing, MessageService& messages)
{
    try {
        const ShaftRecord& si = project.udtShaftsSI.udtShaft[project.iCurrentShaft];
        const DesignParameterRecord& params = si.udtDesignParams;
        const RebarTablesRecord& tables = project.udtRebarTables;
        // The required area is in the output units, so is the table.
        const ties::BarTable table = ties::BarTableOf(params.iOutUnits);
        const ties::TieUnits units = ties::TieUnitsFor(params.iOutUnits);
        // The ties stand along the design's own cage.
        const float cage = ConvertToSI(design.rCageLength, UnitFactor(LengthUnit(si)));
        const ties::TieLayout layout = ties::ComputeTieSpacing(
            si, tables, cage, design, design.rReqTieArea, design.rReqTieSpacing,
            ties::RequiredTieCandidate(tables, table, design), euroMaxSpacing);
        // Tells whether the bar itself caused the tie change; it selects the wording of the
        // question, not whether a change is needed.
        const bool barChanged = design.udtLongBar.iSize != longBarSizeBefore;
        const bool newSize = layout.tie.iSize != design.udtTieBar.iSize;
        // A smaller longitudinal bar closes the spacing limit (16 bar
        // diameters) under a tie of the same size: ties kept at the old
        // spacing would stand farther apart than the code allows.
        const bool tooFarApart = layout.rSpacing > 0 && design.rTieSpacing > layout.rSpacing;
        // Ties that would provide less than the run's requirement are not
        // the engineer's to keep.
        RebarDesignRecord kept = design;
        // Recounts on a copy to see what the present ties would provide along the new cage,
        // leaving the design as it is until a change is decided.
        if (kept.iNumTies > 0) ties::RecountRemainingTies(params, kept);
        const bool keptShort = design.rReqTieArea > 0 && ProvidedTieArea(kept) < design.rReqTieArea;

        const RebarDesignRecord before = design;
        bool changeTie = false;
        // Short ties are told of once, with what the change could provide.
        std::string shortTies;
        if (keptShort) {
            shortTies = "The ties in use provide " + AreaText(ProvidedTieArea(kept), table) +
                        " along the cage, less than the required total shear tie area of " +
                        AreaText(design.rReqTieArea, table) + ".\n";
            changeTie = true;
        } else if (newSize || tooFarApart) {
            // The engineer may decline here because the required area is still met; short ties,
            // above, change without a question. For example, ties at 16 in where the new layout
            // gives 12 in are asked about.
            changeTie = Ask(messages, TieChangeQuestion(design, layout, barChanged, newSize, units, table));
        }
        if (changeTie) {
            design.udtTieBar = layout.tie;
            // A spacing the rules could not close to a whole step (0) keeps
            // the ties where they stand rather than leaving one tie.
            if (layout.rSpacing > 0) design.rTieSpacing = layout.rSpacing;
            // The closer ties round anchor bolts at the top depend on the tie
            // size (ACI 318 7.10.5.6: three #3 or two #4 within 5 in): a zone
            // that was the program's for the old tie becomes the new tie's.
            const ties::TieZones oldHead = ties::ProgramTieZones(before, design.rCageLength, params);
            // Compared with the zone computed from the untouched copy, which still has the old
            // tie. A zone that matches exactly follows the new tie; one the engineer has altered
            // is kept.
            if (design.iUpperTieNo == oldHead.upperCount && design.rUpperTieSpacing == oldHead.upperSpacing) {
                const ties::TieZones newHead = ties::ProgramTieZones(design, design.rCageLength, params);
                design.iUpperTieNo = newHead.upperCount;
                design.rUpperTieSpacing = newHead.upperSpacing;
            }
            // Applied after the head zone so that closer ties demanded by the layout override it.
            if (layout.iUpperTieNo > 0) {  // the closer ties the code asks below the head
                design.iUpperTieNo = layout.iUpperTieNo;
                design.rUpperTieSpacing = layout.rUpperTieSpacing;
            }
            // The tie page and the next run keep this layout, not the program
            // design's, whose ties belong to its own longitudinal bar.
            design.bTiesUserSet = -1;
        }
        // The remaining ties follow the cage the check applied.
        if (changeTie) {
            CountTiesAndProvideTheArea(project, params, table, design);
            // Tested again after the size was raised: the notice either admits that the largest
            // tie is still short or reports that the change provides the area.
            if (design.rReqTieArea > 0 && ProvidedTieArea(design) < design.rReqTieArea)
                ShowProgramMessage(messages, shortTies +
                                                 "No tie bar up to the design's largest tie size provides the required "
                                                 "total shear tie area of " +
                                                 AreaText(design.rReqTieArea, table) + ";\nthe ties shown provide " +
                                                 AreaText(ProvidedTieArea(design), table) + ".");
            else if (keptShort)
                ShowProgramMessage(messages, shortTies + "The tie bar and its spacing change to provide it.");
        } else if (design.iNumTies > 0) {
            // With no change to tie or spacing, only the count is brought in line with the cage. A
            // design without ties is skipped so that none are added to it.
            ties::RecountRemainingTies(params, design);
        }
        // An unchanged layout leaves the stored design and the project's dirty flag alone.
        if (design.udtTieBar == before.udtTieBar && design.rTieSpacing == before.rTieSpacing &&
            design.iRemainTieNo == before.iRemainTieNo && design.iNumTies == before.iNumTies)
            return 0;
        // The tie fields are copied one by one; bars, cage length and capacities of the stored
        // design are not touched here.
        RebarDesignRecord& stored = ActualDesignOfBasis(project);
        stored.udtTieBar = design.udtTieBar;
        stored.rTieSpacing = design.rTieSpacing;
        stored.iUpperTieNo = design.iUpperTieNo;
        stored.rUpperTieSpacing = design.rUpperTieSpacing;
        stored.iLowerTieNo = design.iLowerTieNo;
        stored.rLowerTieSpacing = design.rLowerTieSpacing;
        stored.iRemainTieNo = design.iRemainTieNo;
        stored.iNumTies = design.iNumTies;
        stored.bTiesUserSet = design.bTiesUserSet;
        project.flags.bProjectDirty = -1;
        return 0;
    } catch (const std::exception&) {
        // The stored design is written only after all the tie calculations, so a failure in them
        // leaves it as it was, though `design` may already hold part of the change.
        return -1;
    }
}

}  // namespace fundara
