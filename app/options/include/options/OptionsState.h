#pragma once
// What the design parameters dialog keeps beyond its controls and the
// project: per design the state of its dialog, which outlives the page (the
// shell builds the page afresh each time the node "Design Parameters" is
// selected).

#include "options/ConversionMemory.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace fundara::options {

struct OptionDialogState {
    bool bApplied = false;                 // an Apply succeeded for this design
    // The bar equivalence questions answered (SizeLimits.h): none is asked twice.
    std::set<std::string> answeredEquivalenceQuestions;
    // The values the design held in the input unit systems it was switched
    // through, which a switch back gives again.
    ConversionMemory unitSwitchMemory;
};

// The dialog state of every design, by design key.
class OptionDialogStates {
public:
    OptionDialogState& For(const std::string& designKey) { return states_[designKey]; }
    void Forget(const std::string& designKey) { states_.erase(designKey); }
    // Another project: every design starts afresh. The states are cleared in
    // place, so that a page still open keeps a state to refer to.
    void ForgetAll()
    {
        for (auto& [key, state] : states_)
            state = OptionDialogState{};
    }

private:
    std::map<std::string, OptionDialogState> states_;
};

}  // namespace fundara::options
