#pragma once
// The rules an actual rebar design edited by the engineer must pass before
// its capacity is checked, the guards on a stored cage length, and the test
// that recognises an actual design kept in another unit system.
//
// Bars, areas and the cage length are those of the output system: the
// English bar and anchor tables (in, sq in) and feet for English output, the
// metric tables (mm, sq mm) and metres otherwise. Geometry comes from the SI
// working copy of the current design (metres). Messages carry no icon and
// the program's name.

#include "model/MessageService.h"
#include "model/ProjectState.h"

#include <cstdint>
#include <string>

namespace fundara {

// The texts of the window's boxes for the longitudinal bar size (a bar
// number, or an anchor diameter when anchors serve as bars), the number of
// bars and the cage length.
struct ActualDesignEntries {
    std::string barSize;
    std::string numBars;
    std::string cageLength;  // filled with the program's cage length when empty
};

// The cage lengths the rules compare with, in the output length unit.
struct CageLimits {
    float total = 0;      // T: the total shaft length
    float program = 0;    // Lp: the program's cage length of the basis
    float rounded = 0;    // Lr: Lp to a whole unit (half to even), at most T
    float tolerance = 0;  // 1 ft or 0.3 m
    int decimals = 2;     // the design's shown decimals, as the window shows a length
};
// rFECageLength: the finite-element basis's cage length of the last run, m.
CageLimits CageLimitsOf(const ProjectState& project, float rFECageLength);

// Checks, in order: the bar size against the table, the number of bars (at
// least 4), whether they fit on the cage circle at the minimum spacing
// (asks), the minimum ratio (asks) and the 8 % ceiling, then the cage length.
// Only when every step passed are the bar, the count and the cage length
// stored in the actual design of the basis in use: a refusal or a No leaves
// the stored design as it was. 0 when stored, -1 otherwise.
int16_t ValidateActualDesign(ProjectState& project, ActualDesignEntries& entries, float rFECageLength,
                             MessageService& messages);

// A cage length text: a number above 0 and not above the total length; one
// below the program's length asks whether to go on. 0 or -1. Both lengths are
// compared at the precision of the text, and never finer than the window
// shows them: the 32.81 ft shown for a 10 m shaft (32.8084 ft) is that shaft's
// length, not more.
int16_t ValidateCageLength(const std::string& text, const CageLimits& limits, MessageService& messages);
// The cage length a valid text stands for: its value, at most the total
// length (which a text equal to it at its precision names).
float CageLengthOf(const std::string& text, const CageLimits& limits);

// The cage length a saved actual design is shown with: one longer than the
// shaft (beyond the tolerance) becomes the program's, with a notice; one
// shorter than the program's by more than the tolerance is offered the
// program's.
float CageLengthToShow(float saved, const CageLimits& limits, MessageService& messages);

// True when the actual design's bar area is 50 times or more, or under a
// hundredth of, every option's (or is 0) and the engineer does not answer No
// to taking the program's values.
bool IsRebarUnitsMismatch(const DesignResultRecord& design, MessageService& messages);

// After a capacity check of the window's working copy `design`, whose
// longitudinal bar was of size `longBarSizeBefore` before the edit: the tie
// and spacing the run's tie rules give for its bar and for the required total
// shear tie area it carries, along its own cage, in the output units' table.
// Ties in use that would provide less than that requirement change, with a
// notice naming it. Otherwise, when the tie differs from the working copy's
// or its ties stand farther apart than the rules allow, the engineer is asked,
// the question naming the cause (the bar change only when the size changed)
// and the requirement; Yes puts the tie and its spacing into the working copy
// as the layout in use. Either way the remaining ties of a layout are counted
// again along the working copy's cage (the closer zones kept), a changed tie
// raised within the design's largest tie until they provide the requirement
// (a shortfall that remains is said); ties that changed go into the
// stored actual design of the basis and mark the project changed.
// `euroMaxSpacing` is the Eurocode Scl,tmax setting (mm; 0 for the
// recommended 400 mm). 0, or -1 after a failure.
int16_t CheckTieBarChange(ProjectState& project, RebarDesignRecord& design, int16_t longBarSizeBefore,
                          float euroMaxSpacing, MessageService& messages);

}  // namespace fundara
