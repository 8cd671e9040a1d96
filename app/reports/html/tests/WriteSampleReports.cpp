// Writes the reports of a table of designs into a folder for the independent
// HTML reader (check_sample_reports.py): for each design its report
// "design-N.html" and "design-N.texts", the project texts as entered (UTF-8),
// each ended by a NUL byte, which the reader finds again in the cells.

#include "ReportFixtures.h"
#include "reports/html/HtmlReportDocument.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace fundara::html::test {
namespace {

void Metric(ProjectState& p)
{
    Design(p).udtDesignParams.iInpUnits = 1;
    Design(p).udtDesignParams.iOutUnits = 1;
    p.udtAnchorTables.bUseAnchorsAsRebars = -1;
    p.udtAxial.udtAxialParams.bSteelCasing = -1;
    p.udtAxial.udtAxialParams.iAxialCapMethod = 0;
}

void SiWithoutLayers(ProjectState& p)
{
    ShaftRecord& d = Design(p);
    d.udtDesignParams.iInpUnits = 2;
    d.udtDesignParams.iOutUnits = 2;
    d.udtSoil.iNumLayers = 0;
    p.udtAxial.udtAxialParams.bProgSkinResistance = -1;
    p.bUseFHWAMethod = -1;
}

void UnknownUnits(ProjectState& p)
{
    Design(p).udtDesignParams.iInpUnits = 7;
    Design(p).udtDesignParams.iOutUnits = 7;
    p.udtAxial.udtAxialParams.iAxialCapMethod = 7;
}

void AwkwardTexts(ProjectState& p)
{
    ShaftRecord& d = Design(p);
    ProjectInfoRecord& info = d.udtProjectInfo;
    info.sCoName = "<script>alert(1)</script>";
    info.sCoAdd = "12 Main St\r\nSuite 4 & 5";
    info.sProjLoc = "na\xC3\xAFve \xE2\x82\xAC \xE2\x80\x9Cquoted\xE2\x80\x9D";
    info.sProjNo = "</TD></TR></TABLE>";
    info.sJobType = "a &amp; b";
    d.udtDesignParams.sCodeType = "ACI <318>";
    d.udtSoil.udtSoilProfile[1].sName = "Clay & \"silt\"";
    d.udtLoads[2].sCase = "Wind <gust>";
    d.udtAllLoadCombs[2].sComb = "Dead  +  Wind <gust>";
}

void FHWAMethod(ProjectState& p) { UseFHWAMethod(p); }

}  // namespace
}  // namespace fundara::html::test

int main(int argc, char* argv[])
{
    using namespace fundara::html::test;
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " output-folder\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const std::vector<std::function<void(fundara::ProjectState&)>> variants = {
        [](fundara::ProjectState&) {}, Metric, SiWithoutLayers, UnknownUnits, AwkwardTexts, FHWAMethod};
    for (std::size_t n = 0; n < variants.size(); ++n) {
        fundara::ProjectState project = SmallEnglishDesign();
        variants[n](project);
        const std::string stem = (folder / ("design-" + std::to_string(n + 1))).string();
        const std::vector<uint8_t> bytes =
            fundara::html::HtmlReportBytes({project, "17.12.2026", 3, 0, FixedSketchPng()});
        WriteReportForReader(stem, bytes, project);
    }
    return 0;
}
