#include "detailing/TieLayoutRules.h"

#include "core/Numbers.h"
#include "model/FieldMessages.h"
#include "run/longitudinal/LongitudinalRebar.h"
#include "settings/ProgramMessage.h"

#include <cmath>
#include <exception>

namespace fundara {
namespace {

using ties::CloserZoneFault;

std::string SpacingLimitMessage(const char* zone)
{
    return std::string("The tie spacing of the ") + zone +
           " ties is either too small or too large.\rPlease change the spacing to an acceptable value.";
}

bool InUpperZone(TieBox box) { return box == TieBox::UpperCount || box == TieBox::UpperSpacing; }
bool InLowerZone(TieBox box) { return box == TieBox::LowerCount || box == TieBox::LowerSpacing; }

}  // namespace

const char* TieBoxCaption(TieBox box)
{
    switch (box) {
    case TieBox::Size: return "Tie Bar Size";
    case TieBox::UpperCount: return "No. of Closer Upper Ties";
    case TieBox::UpperSpacing: return "Closer Upper Tie Spacing";
    case TieBox::LowerCount: return "No. of Closer Lower Ties";
    case TieBox::LowerSpacing: return "Closer Lower Tie Spacing";
    case TieBox::RemainCount: return "No. of Remaining Ties";
    case TieBox::RemainSpacing: return "Remaining Tie Spacing";
    case TieBox::Total: return "No. of Total Ties";
    case TieBox::RequiredArea: return "Required Total Shear Tie Area";
    case TieBox::ProvidedArea: return "Provided Total Shear Tie Area";
    }
    return "";
}

TieLayoutEditor::TieLayoutEditor(ProjectState& project, MessageService& messages, std::function<void()> redraw,
                                 RunStateAccess run)
    : project_(project), messages_(messages), redraw_(std::move(redraw)), run_(std::move(run))
{
}

// The bars lie inside the tie: another tie size moves them, and the design's
// capacities must be those of where they now lie.
void TieLayoutEditor::AfterTieStored(int16_t sizeBefore, int16_t sizeStored)
{
    if (sizeStored != sizeBefore)
        RecheckDesignInUse(project_, run_, messages_);
}

const ShaftRecord& TieLayoutEditor::DesignSI() const
{
    return project_.udtShaftsSI.udtShaft[project_.iCurrentShaft];
}

const BoundedArray<RebarData>& TieLayoutEditor::SizeTable() const
{
    return units_.english ? project_.udtRebarTables.udtEngBars : project_.udtRebarTables.udtMetBars;
}

int16_t TieLayoutEditor::SizeRows() const
{
    return units_.english ? project_.udtRebarTables.iNumEngBars : project_.udtRebarTables.iNumMetBars;
}

std::vector<int16_t> TieLayoutEditor::SizeList() const
{
    std::vector<int16_t> sizes;
    for (int16_t row = 1; row <= SizeRows() && SizeTable().Contains(row); ++row) sizes.push_back(SizeTable()[row].iSize);
    return sizes;
}

const RebarDesignRecord* TieLayoutEditor::ProgramDesign() const
{
    const int k = udtDesign_.iSelectedOption + 1;
    return udtDesign_.udtOptions.Contains(k) ? &udtDesign_.udtOptions[k] : nullptr;
}

void TieLayoutEditor::Ok(const std::string& text) { ShowProgramMessage(messages_, text); }

bool TieLayoutEditor::Ask(const std::string& text)
{
    return messages_.Show(text, MessageButtons::YesNo, MessageIcon::None, std::string(settings::kApplicationName)) !=
           MessageAnswer::No;
}

std::optional<double> TieLayoutEditor::Number(TieBox box) const
{
    const std::optional<double> value = ReadWholeNumber(Text(box));
    return value && std::isfinite(*value) ? value : std::nullopt;
}

// A count 16 bits cannot hold is no count.
std::optional<int16_t> TieLayoutEditor::Count(TieBox box) const
{
    const std::optional<double> value = Number(box);
    return value ? ToInt16(*value) : std::nullopt;
}

void TieLayoutEditor::SetText(TieBox box, const std::string& text)
{
    std::string& shown = texts_[static_cast<std::size_t>(box)];
    if (shown == text)
        return;
    shown = text;
    AfterChange(box);
}

void TieLayoutEditor::Show(TieBox box, const std::string& text) { texts_[static_cast<std::size_t>(box)] = text; }

void TieLayoutEditor::ShowLayout(int16_t size, const ties::TieZones& zones, int16_t total)
{
    Show(TieBox::Size, std::to_string(size));
    Show(TieBox::UpperCount, std::to_string(zones.upperCount));
    Show(TieBox::UpperSpacing, SingleToText(zones.upperSpacing));
    Show(TieBox::LowerCount, std::to_string(zones.lowerCount));
    Show(TieBox::LowerSpacing, SingleToText(zones.lowerSpacing));
    Show(TieBox::RemainSpacing, SingleToText(zones.remainSpacing));
    Show(TieBox::RemainCount, std::to_string(zones.remainCount));
    Show(TieBox::Total, std::to_string(total));
    ShowProvidedTieArea(total);
    // Nothing is pending: leaving a closer-zone box unchanged stores nothing.
    refreshed_ = true;
}

void TieLayoutEditor::AfterChange(TieBox box)
{
    switch (box) {
    case TieBox::UpperCount:
    case TieBox::LowerCount: {
        refreshed_ = false;
        lastZoneBox_ = box;
        const std::optional<double> count = Number(box);
        if (count && *count > maxTies_)
            Ok(kTieCountMessage);
        break;
    }
    case TieBox::UpperSpacing:
    case TieBox::LowerSpacing:
        refreshed_ = false;
        lastZoneBox_ = box;
        break;
    case TieBox::RemainSpacing:
        RefreshTieLayout();
        refreshed_ = true;
        break;
    case TieBox::RemainCount:
        RemainCountRule();
        break;
    case TieBox::Total:
        TotalRule();
        break;
    default:
        break;
    }
}

void TieLayoutEditor::ChooseSize(const std::string& size)
{
    texts_[static_cast<std::size_t>(TieBox::Size)] = size;
    if (ShownZoneFault() == CloserZoneFault::None)
        ShowProvidedTieArea(RoundHalfEven(LeadingNumber(Text(TieBox::Total))));
    StoreTieBars();
    if (redraw_)
        redraw_();
}

bool TieLayoutEditor::LeaveBox(TieBox box)
{
    if (box == TieBox::UpperCount || box == TieBox::LowerCount) {
        const std::optional<double> count = Number(box);
        const std::optional<double> spacing =
            Number(box == TieBox::UpperCount ? TieBox::UpperSpacing : TieBox::LowerSpacing);
        // Ties typed before their spacing wait for it: nothing is judged or
        // stored until the spacing is left (or the dialog is).
        if (count && *count > 0 && spacing && !(*spacing > 0))
            return true;
    } else if (box != TieBox::UpperSpacing && box != TieBox::LowerSpacing) {
        return true;
    }
    if (CheckCloserZones())
        return false;
    if (!refreshed_)
        RefreshTieLayout();
    return true;
}

bool TieLayoutEditor::EnterRemainSpacing() { return !CheckCloserZones(); }

std::optional<ties::TieZones> TieLayoutEditor::ShownCloserZones() const
{
    const std::optional<int16_t> nu = Count(TieBox::UpperCount), nl = Count(TieBox::LowerCount);
    const std::optional<double> su = Number(TieBox::UpperSpacing), sl = Number(TieBox::LowerSpacing);
    const std::optional<float> upperSpacing = su ? ToSingle(*su) : std::nullopt;
    const std::optional<float> lowerSpacing = sl ? ToSingle(*sl) : std::nullopt;
    if (!nu || !nl || !upperSpacing || !lowerSpacing)
        return std::nullopt;
    ties::TieZones zones;
    zones.upperCount = *nu;
    zones.upperSpacing = *upperSpacing;
    zones.lowerCount = *nl;
    zones.lowerSpacing = *lowerSpacing;
    return zones;
}

CloserZoneFault TieLayoutEditor::ShownZoneFault() const
{
    const std::optional<ties::TieZones> zones = ShownCloserZones();
    return zones ? ties::FaultOfCloserZones(*zones, L_, units_) : CloserZoneFault::None;
}

int16_t TieLayoutEditor::MaxTieCount() const
{
    return ToInt16(std::floor(L_ / units_.maxCountStep)).value_or(0);
}

void TieLayoutEditor::GetTieSpacingLimits(float& largest, float& smallest) const
{
    largest = units_.largestSpacing;
    smallest = units_.smallestSpacing;
}

void TieLayoutEditor::RemainCountRule()
{
    const std::optional<double> sr = Number(TieBox::RemainSpacing);
    int16_t remaining = 0;
    if (sr && *sr > 0) {
        const std::optional<double> nu = Number(TieBox::UpperCount), su = Number(TieBox::UpperSpacing);
        const std::optional<double> nl = Number(TieBox::LowerCount), sl = Number(TieBox::LowerSpacing);
        if (nu && su && nl && sl) remaining = ties::RemainingTieCount(L_, *su * *nu, *sl * *nl, *sr, units_);
    } else if (sr) {
        SetText(TieBox::RemainSpacing, "0");
        remaining = 1;
    }
    SetText(TieBox::RemainCount, std::to_string(remaining));
}

void TieLayoutEditor::TotalRule()
{
    const std::optional<double> nr = Number(TieBox::RemainCount), nu = Number(TieBox::UpperCount),
                                nl = Number(TieBox::LowerCount);
    if (!nr || !nu || !nl)
        return;
    SetText(TieBox::Total, SingleToText(static_cast<float>(*nr + *nu + *nl)));
    if (const std::optional<double> total = Number(TieBox::Total))
        ShowProvidedTieArea(RoundHalfEven(*total));
}

void TieLayoutEditor::ShowProvidedTieArea(double count)
{
    if (Text(TieBox::Size).empty())
        return;
    const std::optional<int16_t> size = Count(TieBox::Size);
    if (!size)
        return;
    const int16_t row = FindBarIndex(SizeTable(), *size);
    const float area = row > 0 && SizeTable().Contains(row) ? SizeTable()[row].rArea : 0.0F;
    SetText(TieBox::ProvidedArea, FormatNumber(static_cast<float>(count * area), "###0.00"));
}

void TieLayoutEditor::ShowRequiredTieArea()
{
    SetText(TieBox::RequiredArea, FormatNumber(udtDesign_.udtActualDesign.rReqTieArea, "###0.00"));
}

// The layout the run stores for a program design, along this design's cage.
void TieLayoutEditor::DefaultTieLayout()
{
    const RebarDesignRecord* program = ProgramDesign();
    if (!program)
        return;
    try {
        const ties::TieZones zones =
            ties::ProgramTieZones(*program, udtDesign_.udtActualDesign.rCageLength, DesignSI().udtDesignParams);
        ShowLayout(program->udtTieBar.iSize, zones, ties::TotalTies(zones));
    } catch (const std::exception&) {
        // A total beyond 16 bits: the boxes keep what they showed.
    }
}

// Every box is read and checked before anything is written: a box that is no
// number stores nothing.
bool TieLayoutEditor::StoreTieBars()
{
    const std::optional<int16_t> size = Count(TieBox::Size), nu = Count(TieBox::UpperCount),
                                 nl = Count(TieBox::LowerCount), nr = Count(TieBox::RemainCount),
                                 total = Count(TieBox::Total);
    const auto spacing = [this](TieBox box) -> std::optional<float> {
        const std::optional<double> value = Number(box);
        return value ? ToSingle(*value) : std::nullopt;
    };
    const std::optional<float> su = spacing(TieBox::UpperSpacing), sl = spacing(TieBox::LowerSpacing),
                               sr = spacing(TieBox::RemainSpacing);
    if (CheckCloserZones())
        return false;
    if (!size || !nu || !su || !nl || !sl || !nr || !sr || !total) {
        Ok(kTieStoreMessage);
        return false;
    }
    if (project_.iAnalysisBasis != 0 && project_.iAnalysisBasis != 1)
        return false;
    RebarDesignRecord& actual =
        project_.iAnalysisBasis == 0 ? project_.udtRigidDesign.udtActualDesign : project_.udtFEDesign.udtActualDesign;
    const int16_t row = FindBarIndex(SizeTable(), *size);
    const double tieArea = row > 0 && SizeTable().Contains(row) ? SizeTable()[row].rArea : 0.0;
    if (actual.rReqTieArea > 0 && *total * tieArea < actual.rReqTieArea) {
        Ok(ShortTiesMessage(*total * tieArea, actual.rReqTieArea));
        return false;
    }
    project_.flags.bProjectDirty = -1;
    const int16_t sizeBefore = actual.udtTieBar.iSize;
    // The whole row of the size, so that the take-off weighs the tie chosen.
    if (row > 0 && SizeTable().Contains(row))
        actual.udtTieBar = SizeTable()[row];
    else
        actual.udtTieBar.iSize = *size;
    actual.iUpperTieNo = *nu;
    actual.rUpperTieSpacing = *su;
    actual.iLowerTieNo = *nl;
    actual.rLowerTieSpacing = *sl;
    actual.iRemainTieNo = *nr;
    actual.rTieSpacing = *sr;
    actual.iNumTies = *total;
    actual.bTiesUserSet = -1;
    AfterTieStored(sizeBefore, actual.udtTieBar.iSize);
    return true;
}

// Ties short of the run's shear requirement are never stored: the message
// names both areas, and the boxes keep what the engineer set.
std::string TieLayoutEditor::ShortTiesMessage(double provided, double required) const
{
    const char* unit = units_.english ? " sq in" : " sq mm";
    return MessageNamingField(TieBoxCaption(TieBox::ProvidedArea),
                              "The ties provide " + FormatNumber(provided, "###0.00") + unit +
                                  ", less than the required total shear tie area of " +
                                  FormatNumber(required, "###0.00") + unit +
                                  ".\rPlease choose a larger tie, more ties or a closer spacing.");
}

void TieLayoutEditor::RefreshTieLayout()
{
    // Zones that cannot be built were reported where they were typed.
    if (ShownZoneFault() != CloserZoneFault::None) {
        ShowStoredCounts();
        return;
    }
    RemainCountRule();
    TotalRule();
    StoreTieBars();
    if (redraw_)
        redraw_();
}

// A layout that cannot be built has no counts of its own: the computed
// boxes show those of the layout stored, which is the one the design keeps
// (empty boxes read as a design without ties); the boxes typed keep what was
// typed.
void TieLayoutEditor::ShowStoredCounts()
{
    const RebarDesignRecord& stored =
        (project_.iAnalysisBasis == 1 ? project_.udtFEDesign : project_.udtRigidDesign).udtActualDesign;
    Show(TieBox::RemainCount, std::to_string(stored.iRemainTieNo));
    Show(TieBox::Total, std::to_string(stored.iNumTies));
    ShowProvidedTieArea(stored.iNumTies);
    if (redraw_)
        redraw_();
}

bool TieLayoutEditor::CheckCloserZones()
{
    const std::optional<ties::TieZones> zones = ShownCloserZones();
    if (!zones)
        return false;
    const CloserZoneFault fault = ties::FaultOfCloserZones(*zones, L_, units_);
    if (fault == CloserZoneFault::None)
        return false;
    const ZoneRefusal refusal = CloserZoneRefusal(fault, *zones);
    refusedBox_ = refusal.box;
    Ok(refusal.message);
    ShowStoredCounts();
    refusedTexts_ = texts_;
    return true;
}

TieLayoutEditor::ZoneRefusal TieLayoutEditor::CloserZoneRefusal(CloserZoneFault fault,
                                                                const ties::TieZones& zones) const
{
    const auto naming = [](TieBox box, const std::string& text) {
        return ZoneRefusal{box, MessageNamingField(TieBoxCaption(box), text)};
    };
    if (fault == CloserZoneFault::UpperWithoutSpacing)
        return naming(TieBox::UpperSpacing, SpacingLimitMessage("closer upper"));
    if (fault == CloserZoneFault::LowerWithoutSpacing)
        return naming(TieBox::LowerSpacing, SpacingLimitMessage("closer lower"));
    const bool upperAlone = fault == CloserZoneFault::UpperTooLong;
    // The box the engineer last typed into, when its zone is at fault.
    TieBox named = upperAlone ? TieBox::UpperCount : TieBox::LowerCount;
    if (InUpperZone(lastZoneBox_) || (!upperAlone && InLowerZone(lastZoneBox_)))
        named = lastZoneBox_;
    const double length = ties::CloserZoneLength(zones.upperCount, zones.upperSpacing) +
                          (upperAlone ? 0 : ties::CloserZoneLength(zones.lowerCount, zones.lowerSpacing));
    const auto shown = [this](double value) { return ties::TieLengthText(value, units_); };
    return naming(
        named,
        std::string(upperAlone ? "The specified closer upper ties and spacing,"
                               : "The specified closer upper and lower ties and spacings,") +
            "\rcombination exceeds pier height.\rThe closer ties take " + shown(length) + "; the " + shown(L_) +
            " cage holds " + shown(L_ - units_.endAllowance) + " of ties within its end allowance.");
}

// A size that is no number fails both comparisons, so both questions are
// asked. A size the engineer already went on with is not asked about again
// (on leaving the dialog after leaving its box).
bool TieLayoutEditor::CheckTieSizeLimits()
{
    const DesignParameterRecord& params = DesignSI().udtDesignParams;
    if (params.iOutUnits < 0 || params.iOutUnits > 2)
        return true;
    const std::string& sizeText = texts_[static_cast<std::size_t>(TieBox::Size)];
    if (sizeAnswered_ == sizeText)
        return true;
    const int16_t largest = units_.english ? params.iTieMaxEngRebarSize : params.iTieMaxMetRebarSize;
    const int16_t smallest = units_.english ? params.iTieMinEngRebarSize : params.iTieMinMetRebarSize;
    const std::optional<double> size = Number(TieBox::Size);
    if ((!size || *size > largest) &&
        !Ask("The tie bar size selected is larger than the maximum\rtie bar size specified in the options "
             "dialog.\rContinue?"))
        return false;
    if ((!size || *size < smallest) &&
        !Ask("The tie bar size selected is smaller than the minimum\rtie bar size specified in the options "
             "dialog.\rContinue?"))
        return false;
    sizeAnswered_ = sizeText;
    return true;
}

bool TieLayoutEditor::CheckSavedTieSize()
{
    const int16_t saved = udtDesign_.udtActualDesign.udtTieBar.iSize;
    if (saved != 0 && SizeRows() > 0 && FindBarIndex(SizeTable(), saved) != 0)
        return true;
    DesignResultRecord& stored = project_.iAnalysisBasis == 1 ? project_.udtFEDesign : project_.udtRigidDesign;
    const int k = stored.iSelectedOption + 1;
    if (!stored.udtOptions.Contains(k)) {
        Ok("There was an error checking saved vs existing rebar parameters.");
        return false;
    }
    // The whole bar, so that its weight goes with its size.
    const RebarData program = stored.udtOptions[k].udtTieBar;
    stored.udtActualDesign.udtTieBar = program;
    udtDesign_.udtActualDesign.udtTieBar = program;
    Ok("A change in input has caused the tie bar parameters to change.\rThe saved pier tie bar size of " +
       std::to_string(saved) +
       " is not in the range\rof rebars displayed in the following dialog. Therefore a program computed tie bar "
       "size\rwill be used.");
    AfterTieStored(saved, program.iSize);
    return true;
}

bool TieLayoutEditor::CheckProvidedTieArea(double required, double provided)
{
    if (required > 0 && provided < required)
        Ok("The provided tie bar area is less than the required area.");
    return false;
}

// The cage test judges the layout stored for the basis, edits included.
bool TieLayoutEditor::CheckTieAreaAndCage()
{
    const std::optional<double> required = Number(TieBox::RequiredArea), provided = Number(TieBox::ProvidedArea);
    if (!required || !provided) {
        Ok("There was an error checking saved vs program computed tie bar parameters.");
        return false;
    }
    CheckProvidedTieArea(*required, *provided);
    const RebarDesignRecord& laid = project_.iAnalysisBasis == 1   ? project_.udtFEDesign.udtActualDesign
                                    : project_.iAnalysisBasis == 0 ? project_.udtRigidDesign.udtActualDesign
                                                                   : udtDesign_.udtActualDesign;
    if (laid.iNumTies == 0)
        return true;
    const float height = static_cast<float>(laid.iLowerTieNo * double(laid.rLowerTieSpacing) +
                                            laid.iUpperTieNo * double(laid.rUpperTieSpacing) +
                                            (laid.iRemainTieNo - 1) * double(laid.rTieSpacing) + units_.endAllowance);
    const double excess = height - L_;
    if (excess != 0 && height > L_ && std::fabs(excess) > units_.cageTolerance) {
        Ok("The specified tie and spacing combination of the pier exceeds cage height ");
        return false;
    }
    return true;
}

bool TieLayoutEditor::CheckTieBars()
{
    if (refusedTexts_ == texts_ || CheckCloserZones())
        return false;
    if (!CheckTieSizeLimits())
        return false;
    const std::optional<double> total = Number(TieBox::Total);
    if (!total)
        return false;
    if (maxTies_ > 0 && *total > maxTies_)
        Ok("The number of total ties exceeds the maximum number of ties that can\rbe practically provided in the "
           "pier.\rPlease change the number of closer upper, or closer lower\ror the remaining ties.");
    float largest = 0, smallest = 0;
    GetTieSpacingLimits(largest, smallest);
    const std::optional<double> su = Number(TieBox::UpperSpacing), sl = Number(TieBox::LowerSpacing),
                                sr = Number(TieBox::RemainSpacing);
    if (!su || !sl || !sr)
        return false;
    const auto outside = [&](double spacing) {
        const float single = static_cast<float>(spacing);
        return single < smallest || single > largest;
    };
    if (*su > 0 && outside(*su))
        Ok(SpacingLimitMessage("closer upper"));
    if (*sl > 0 && outside(*sl))
        Ok(SpacingLimitMessage("closer lower"));
    if (outside(*sr))
        Ok(SpacingLimitMessage("remaining"));
    return CheckTieAreaAndCage();
}

// The stored layout as it stands: the run stores the program layout, so a
// design whose ties the engineer has not set shows that one. Showing stores
// nothing.
bool TieLayoutEditor::LoadTieBars()
{
    maxTies_ = MaxTieCount();
    ShowRequiredTieArea();
    if (udtDesign_.udtActualDesign.bTiesUserSet != 0)
        CheckSavedTieSize();
    const RebarDesignRecord& laid = udtDesign_.udtActualDesign;
    ShowLayout(laid.udtTieBar.iSize, ties::TieZonesOf(laid), laid.iNumTies);
    return true;
}

bool TieLayoutEditor::Fill()
{
    try {
        udtDesign_ = project_.iAnalysisBasis == 1 ? project_.udtFEDesign : project_.udtRigidDesign;
        units_ = ties::TieUnitsFor(DesignSI().udtDesignParams.iOutUnits);
        texts_ = {};
        refreshed_ = false;
        lastZoneBox_ = TieBox::Size;
        refusedTexts_.reset();
        L_ = udtDesign_.udtActualDesign.rCageLength * units_.toSmallUnit;
        return LoadTieBars();
    } catch (const std::exception&) {
        Ok("There was an unknown error populating the form");
        return false;
    }
}

}  // namespace fundara
