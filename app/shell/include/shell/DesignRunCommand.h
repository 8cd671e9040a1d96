#pragma once
// Connects the design run to the main window: the Run command on the current
// design, and the run's geometry and load checks that guard the result pages.

#include "run/RunState.h"
#include "shell/RunShellServices.h"

namespace fundara {

class MainWindow;
class MessageService;

inline constexpr const char* kNoDesignToRunMessage =
    "There is no design to run.\rOpen a project, or start one with File > New.";

class DesignRunCommand {
public:
    DesignRunCommand(MainWindow& window, MessageService& messages);

    // Enables Run > Run and the result pages' input checks on `window`.
    void Connect();
    // Runs the current design and shows in the status bar whether it completed.
    void Run();
    // The project reset's part of the run's state: the finite-element design
    // moments and the FHWA method's values of the last run. The Eurocode
    // factors are design parameters and carry over.
    void ResetRunState();

    // What the run keeps between runs: the last FHWA layers for the soil
    // profile dialog, the finite-element design moments, the Eurocode factors.
    RunState& State() { return state_; }

private:
    MainWindow& window_;
    MessageService& messages_;
    RunShellServices services_;
    RunState state_;
};

}  // namespace fundara
