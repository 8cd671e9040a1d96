#pragma once
// Everything one design run works with: the project's records, the shaft
// objects, the user (through the message service), the shell, the settings
// for the parameter defaults, and the steps of the chain that live in their
// own parts of the run.

#include "model/MessageService.h"
#include "model/ProjectState.h"
#include "run/RunState.h"
#include "run/ShellServices.h"
#include "shaft/DrilledShaftResults.h"
#include "shaft/collDrilledShafts.h"

#include <cstdint>
#include <functional>

namespace fundara {

class SettingsStore;
struct DesignRunContext;

// Steps of the run built apart from the chain. A step that is empty is not
// part of this build: the command passes over an empty axial capacity, and
// the chain ends successfully before its first empty step, so that no step
// ever seems to have run when it did not. Every step shows its own messages.
struct DesignRunSteps {
    // Axial capacity of the current design in its input units: 0, or the
    // code of the failure that ends the run (shown by the step).
    std::function<int16_t(DesignRunContext&)> computeAxialCapacity;
    // Result stores after the allowable and after the two factored analyses:
    // 0, or the code that ends the chain (shown by the chain).
    std::function<int16_t(DesignRunContext&, const DrilledShaftResults&)> storeAllowableResults;
    std::function<int16_t(DesignRunContext&, const DrilledShaftResults&)> storeUltimateResults;
    // Lateral finite-element run: 0, or the code that ends the chain.
    std::function<int16_t(DesignRunContext&)> runLateralFEAnalysis;
    std::function<void(DesignRunContext&)> computeFEDesignMoments;
    // Longitudinal bars, tie area and tie bars of both analysis bases.
    std::function<void(DesignRunContext&)> designReinforcement;
};

// The steps this build has.
DesignRunSteps StandardDesignRunSteps();

struct DesignRunContext {
    ProjectState& project;
    collDrilledShafts& objShafts;  // one shaft object per design, by position
    MessageService& messages;
    ShellServices& shell;
    SettingsStore& settings;  // the user's defaults for the design parameters
    int16_t& bParametersSet;  // program-wide: the defaults were loaded
    DesignRunSteps steps = StandardDesignRunSteps();
    // What the run keeps for the rest of the program; a run given none keeps
    // its own for the length of the run.
    RunState* state = nullptr;
    RunState ownState{};
    RunState& State() { return state ? *state : ownState; }
};

}  // namespace fundara
