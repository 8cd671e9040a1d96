#pragma once
// The two tabs of the design parameters dialog that the bar and cost tables
// provide: "Rebar Sizes" (the bar and anchor tables with the four size limits
// and the anchors-as-bars switch) and "Unit Cost" (the cost method, the unit
// costs and the shaft cost table). The dialog builds each tab through its
// factory whenever its page is built, puts the tab's widget in the tab's slot
// and calls the tab at its steps of Load and Apply, in the dialog's order.
// Without a factory the tab stays an empty page under its caption.

#include "model/MessageService.h"
#include "model/ProjectState.h"
#include "options/OptionsState.h"
#include "options/SizeLimits.h"
#include "settings/SettingsStore.h"

#include <cstdint>
#include <functional>
#include <memory>

class QWidget;

namespace fundara::options {

struct HostedTabContext {
    ProjectState& project;  // the current design is project.iCurrentShaft
    SettingsStore& store;
    MessageService& messages;
    OptionDialogState& dialog;
    std::function<void()> markChanged;  // every edit of the tab calls it
};

class HostedOptionTab {
public:
    virtual ~HostedOptionTab() = default;
    // The tab's page; the dialog places it in its slot (it becomes the page's
    // parent) and keeps this object as long as the page lives.
    virtual QWidget* Widget() = 0;
    // Captions and lists of the design's input unit system; runs before any value is filled.
    virtual void SetUnitCaptions(int16_t unitSystem) = 0;
    // Fills the tab from the stored design; false after the tab has said why.
    virtual bool ShowStored() = 0;
    // Fills the tab from the user's defaults of the unit system; false after saying why.
    virtual bool LoadDefaults(int16_t unitSystem) = 0;
    // Writes the tab's entries as the user's defaults of the unit system.
    virtual void SaveDefaults(int16_t unitSystem) = 0;
    // Every value box with text holds one number; otherwise the tab highlights
    // and focuses the box, says why and answers false.
    virtual bool CheckNumbers() = 0;
};

class RebarSizesTab : public HostedOptionTab {
public:
    // The empty entries and, with anchors as bars, a yield strength not above
    // 0 and the empty anchor tables: false after highlighting and saying why.
    virtual bool CheckRequired() = 0;
    virtual bool CheckNonZero() = 0;
    // Shows the English or the Metric table and answers the four size-limit
    // boxes as they then stand, with their lists.
    virtual SizeLimitBoxes ShowBarTable(BarSystem system) = 0;
    virtual bool UseAnchorsAsRebars() const = 0;
    // Highlights and focuses a size-limit box of the table shown.
    virtual void HighlightLimit(SizeLimit limit) = 0;
    // After the limits are stored: the anchor yield strength and the
    // project's bar and anchor tables; false stops the store (after saying why).
    virtual bool StoreTables() = 0;
};

class UnitCostTab : public HostedOptionTab {
public:
    // The cost method with the unit costs or the cost rows; false stops the store.
    virtual bool Store() = 0;
};

struct HostedTabFactories {
    std::function<std::unique_ptr<RebarSizesTab>(const HostedTabContext&)> rebarSizes;
    std::function<std::unique_ptr<UnitCostTab>(const HostedTabContext&)> unitCost;
};

}  // namespace fundara::options
