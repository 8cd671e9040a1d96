#include "shell/DesignRunCommand.h"

#include "run/DesignRun.h"
#include "run/InputChecks.h"
#include "shell/MainWindow.h"

namespace fundara {

namespace {
// The base soil type of an FHWA method that has computed nothing: neither of
// the method's two soil types.
constexpr int32_t kFHWANoBaseSoilType = 5;
}  // namespace

DesignRunCommand::DesignRunCommand(MainWindow& window, MessageService& messages)
    : window_(window), messages_(messages), services_(window)
{
}

void DesignRunCommand::Connect()
{
    window_.SetRunCommand([this] { Run(); });
    window_.SetRunStateReset([this] { ResetRunState(); });
    window_.SetResultInputChecks({
        [this] { return CheckShaftGeometry(window_.Project(), messages_); },
        [this] { return CheckShaftLoads(window_.Project(), messages_); },
    });
}

void DesignRunCommand::Run()
{
    // After File > Close no design is on screen: its records are only the
    // emptied project, and checking them would ask for a shaft diameter.
    if (!window_.CurrentDesignShown()) {
        messages_.Show(kNoDesignToRunMessage);
        return;
    }
    ProjectState& project = window_.Project();
    DesignRunContext run{project,          window_.Designs().Shafts(), messages_, services_, window_.Settings(),
                         project.bParametersSet, StandardDesignRunSteps(), &state_,  {}};
    // Only a run that reaches its end vouches for the results; one that stops
    // at a check or a failure leaves none vouched for.
    RunProjectFlags& flags = services_.ProjectFlags();
    flags.bDesignRunDone = 0;
    RunDesign(run);
    window_.ShowRunOutcome(flags.bDesignRunDone != 0);
    if (flags.bDesignRunDone != 0)
        if (DocumentWindow* document = window_.CurrentDocument())
            document->ShowNewResults();
}

void DesignRunCommand::ResetRunState()
{
    state_.feMoments = FEDesignMoments{};
    state_.fhwa = clsFHWAMethod{};
    state_.fhwa.SetBaseSoilType(kFHWANoBaseSoilType);
}

}  // namespace fundara
