// Opens every example project in the program (English, metric and SI designs
// among them), runs its design and writes its HTML report, with the sketch
// the report captures, into a folder for the independent HTML reader
// (check_sample_reports.py); then the first example again with its end
// bearing not considered, which fails its axial capacity. A run that shows a
// message fails the program, save the failure message of that design.

#include "ProjectTestSupport.h"
#include "ReportFixtures.h"
#include "ShellTestSupport.h"
#include "settings/Installation.h"
#include "settings/SettingsKeys.h"
#include "reports/html/HtmlReportDocument.h"
#include "drawing/SketchWindow.h"
#include "shell/ExampleProjects.h"
#include "shell/ProgramVersion.h"
#include "spreadsheet/ReportShellServices.h"

#include <filesystem>
#include <iostream>

namespace fs = std::filesystem;

int main(int argc, char* argv[])
{
    using namespace fundara;
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " output-folder\n";
        return 2;
    }
    const fs::path output = argv[1];
    fundara::testing::PrepareExampleInstallation(output);

    ScriptedMessageService messages;
    ScriptedFileChooser chooser;
    fundara::testing::ProgramInstance program(messages, chooser);
    // The program's sketch page draws on a blank window here: the report
    // carries whatever picture the capture gives.
    program.pages.Register(DesignPage::Sketch, [&](const DesignPageContext&) -> QWidget* {
        return new frmSketch([](DrawingSurface&) -> int16_t { return 0; }, [](QPrinter&) { return false; }, messages);
    });
    Installation().sInstallType = settings::kInstallTypeServer;
    // The example, the change made to it before its run, and the report's name.
    struct Report {
        std::size_t example;
        void (*change)(ProjectState&);
        std::string name;
        bool fails = false;  // the run closes with the design's failure message
    };
    std::vector<Report> reports;
    for (std::size_t i = 0; i < kExampleProjects.size(); ++i)
        reports.push_back({i, [](ProjectState&) {}, "example-" + std::to_string(i + 1)});
    // Direct values with no share of the end bearing: the capacity is the skin's alone.
    reports.push_back({0, [](ProjectState& p) { p.udtAxial.udtAxialParams.rPercEndBearing = 0; },
                       "example-1-without-end-bearing", true});
    for (const Report& r : reports) {
        messages.Clear();
        program.files->OpenExample(static_cast<int>(r.example));
        r.change(program.window->Project());
        program.run->Run();
        for (const ScriptedMessageService::Shown& shown : messages.Messages())
            std::cerr << r.name << ": " << shown.text << "\n";
        if (messages.Messages().size() != (r.fails ? 1u : 0u)) return 1;
        const ProjectState& project = program.window->Project();
        const std::vector<uint8_t> sketch = CaptureDesignSketch(*program.window).value_or(std::vector<uint8_t>{});
        const std::vector<uint8_t> report =
            html::HtmlReportBytes({project, "17/12/2026", kVersionMajor, kVersionMinor, sketch});
        html::test::WriteReportForReader((output / r.name).string(), report, project);
    }
    return 0;
}
