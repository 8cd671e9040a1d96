#pragma once
// The main window's four popup menus. A design page shows one on a right
// click in its grid (ShowPopupMenu); each item calls the current design's
// page, when it is the page the menu belongs to, through the interface of
// that menu: the page implements it, or an object attached to the page (a
// child of it) does. A failing call adds no message: the pages report their
// own errors.

#include <QObject>
#include <QWidget>

#include <cstdint>

class QPoint;
class QWidget;

namespace fundara {

enum class PopupMenu { Rebar, LoadCases, UnfactoredCombinations, FactoredCombinations };

// The bar and anchor table of the design parameters page.
class RebarCommands {
public:
    virtual ~RebarCommands() = default;
    virtual bool AddRebar() = 0;
    virtual bool ModifyRebar() = 0;
    virtual bool DeleteRebar() = 0;
};

// The load case grid: index 0 adds, 1 renames, 2 deletes a load case.
class LoadCaseCommands {
public:
    virtual ~LoadCaseCommands() = default;
    virtual void DetermineLCAction(int16_t index) = 0;
    virtual void CutLoadCase() = 0;
    virtual void CopyLoadCase() = 0;
    virtual void PasteLoadCase() = 0;
};

// Either combination grid: index 0 adds, 1 deletes a combination.
class CombinationCommands {
public:
    virtual ~CombinationCommands() = default;
    virtual void DetermineLCombAction(int16_t index) = 0;
    virtual void CutLoadComb() = 0;
    virtual void CopyLoadComb() = 0;
    virtual void PasteLoadComb() = 0;
};

// The commands of `Commands` that `page` offers: the page itself, or a child
// object of it that implements them; nullptr when neither does.
template <typename Commands>
Commands* PageCommands(QWidget& page)
{
    if (auto* own = dynamic_cast<Commands*>(&page))
        return own;
    for (QObject* child : page.children())
        if (auto* attached = dynamic_cast<Commands*>(child))
            return attached;
    return nullptr;
}

// Shows the main window's popup `menu` at `globalPosition` for `page`, a page
// hosted in a design's document. False when no main window hosts the page.
bool ShowPopupMenu(QWidget& page, PopupMenu menu, const QPoint& globalPosition);

}  // namespace fundara
