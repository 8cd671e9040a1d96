#pragma once
// The tie layout of the shaft as the engineer edits it: from the top of the
// cage down, a zone of closer upper ties, a zone of remaining ties and a zone
// of closer lower ties. The rules work on the texts the tie bar dialog shows
// (each box is read as a whole number; a text that is none, or a count that
// 16 bits cannot hold, is no number) and store into the design in use of the
// current analysis basis.
//
// Lengths are in the small unit u of the output units: inches for English
// output, millimetres for metric and SI; areas in u². The remaining count and
// the program layout are the run's (`run/ties/TieZones.h`): the run stores
// the program layout, and the dialog counts the engineer's edits with the
// same rule.
//
// The dialog shows the stored layout and stores nothing until the engineer
// edits it. Setting a box then runs its change rule at once, nested, as the
// dialog does: the remaining spacing stores the layout and redraws on every
// change; the counts and spacings of the closer zones refresh when they are
// left.
//
// After a run, a stored tie of another size checks the design in use again
// (`RecheckDesignInUse`): the tie sets the circle its bars lie on, so the
// capacities of the old tie no longer hold.

#include "detailing/DesignInUseCheck.h"
#include "model/MessageService.h"
#include "model/ProjectState.h"
#include "run/ties/TieZones.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace fundara {

// The boxes of the layout, in the dialog's order.
enum class TieBox { Size, UpperCount, UpperSpacing, LowerCount, LowerSpacing, RemainCount, RemainSpacing, Total,
                    RequiredArea, ProvidedArea };
inline constexpr int kTieBoxes = 10;

// The caption of a box on the dialog, as a message names it.
const char* TieBoxCaption(TieBox box);

inline constexpr const char* kTieCountMessage = "Please enter a valid number of tie bars.";
inline constexpr const char* kTieStoreMessage = "There was an unknown error saving pier tie bar values.";

class TieLayoutEditor {
public:
    // `redraw` draws the elevation again (after every store of a refresh);
    // `run` gives the last run's state the capacity check reads.
    TieLayoutEditor(ProjectState& project, MessageService& messages, std::function<void()> redraw = {},
                    RunStateAccess run = {});

    // The cage length L in u of the basis' design, set by Fill.
    double CageLength() const { return L_; }
    int16_t MaxTies() const { return maxTies_; }
    const ties::TieUnits& Units() const { return units_; }
    // The bar sizes of the output units' table, for the size list.
    std::vector<int16_t> SizeList() const;

    const std::string& Text(TieBox box) const { return texts_[static_cast<std::size_t>(box)]; }
    // Writes a box as the engineer or the dialog does; its change rule runs
    // when the text changed. The size list has no change rule: a size chosen
    // in the list goes through ChooseSize.
    void SetText(TieBox box, const std::string& text);
    void ChooseSize(const std::string& size);
    // The focus leaves a closer-zone box, or enters the remaining spacing;
    // false when the closer zones are refused (RefusedBox names the box the
    // refusal names, and the remaining spacing's text is not to be selected).
    bool LeaveBox(TieBox box);
    bool EnterRemainSpacing();
    TieBox RefusedBox() const { return refusedBox_; }
    // What keeps the closer zones the boxes show from being built along the
    // cage; None as well when a box holds no number (the store reports that).
    ties::CloserZoneFault ShownZoneFault() const;

    // Takes the basis' record, empties the boxes, sets L and the maximum and
    // shows the stored layout (LoadTieBars). False after a failure.
    bool Fill();

    int16_t MaxTieCount() const;
    void GetTieSpacingLimits(float& largest, float& smallest) const;
    void RemainCountRule();
    void TotalRule();
    void ShowProvidedTieArea(double count);
    void ShowRequiredTieArea();
    // Puts the program layout into the boxes without storing it.
    void DefaultTieLayout();
    // Stores the layout the boxes show; refuses, with its message, one that
    // cannot be built or provides less than the required total shear tie
    // area of the design in use.
    bool StoreTieBars();
    // Counts and stores the layout; a layout that cannot be built is not
    // stored (the counts and the provided area show the layout stored).
    void RefreshTieLayout();
    // Reports the first fault of the closer zones the boxes show (ties at no
    // spacing, zones longer than the cage holds), naming a box of the zone at
    // fault: the one last typed into when it is one; the counts and the
    // provided area then show the layout stored.
    bool CheckCloserZones();
    bool CheckTieSizeLimits();
    bool CheckSavedTieSize();
    bool CheckProvidedTieArea(double required, double provided);
    bool CheckTieAreaAndCage();
    // The checks on leaving the dialog; their result closes nothing. A
    // refusal of the closer zones already given for the boxes as they stand
    // is not given again: the engineer leaving has just been told.
    bool CheckTieBars();
    bool LoadTieBars();

private:
    std::optional<double> Number(TieBox box) const;
    std::optional<int16_t> Count(TieBox box) const;
    const ShaftRecord& DesignSI() const;
    const RebarDesignRecord* ProgramDesign() const;
    const BoundedArray<RebarData>& SizeTable() const;
    int16_t SizeRows() const;
    void Ok(const std::string& text);
    bool Ask(const std::string& text);
    void AfterChange(TieBox box);
    // Writes a box without its change rule: a layout shown as it stands.
    void Show(TieBox box, const std::string& text);
    void ShowLayout(int16_t size, const ties::TieZones& zones, int16_t total);
    void ShowStoredCounts();
    std::optional<ties::TieZones> ShownCloserZones() const;
    std::string ShortTiesMessage(double provided, double required) const;
    struct ZoneRefusal {
        TieBox box;  // the box the message names
        std::string message;
    };
    ZoneRefusal CloserZoneRefusal(ties::CloserZoneFault fault, const ties::TieZones& zones) const;
    void AfterTieStored(int16_t sizeBefore, int16_t sizeStored);

    ProjectState& project_;
    MessageService& messages_;
    std::function<void()> redraw_;
    RunStateAccess run_;
    DesignResultRecord udtDesign_;
    ties::TieUnits units_;
    double L_ = 0;
    int16_t maxTies_ = 0;
    bool refreshed_ = false;  // the remaining spacing changed since a closer-zone box did
    TieBox lastZoneBox_ = TieBox::Size;  // the closer-zone box last typed into, if any
    std::array<std::string, kTieBoxes> texts_{};
    TieBox refusedBox_ = TieBox::Size;
    std::optional<std::array<std::string, kTieBoxes>> refusedTexts_;  // the boxes as the last refusal found them
    std::optional<std::string> sizeAnswered_;  // the size whose limit questions the engineer answered Yes to
};

}  // namespace fundara
