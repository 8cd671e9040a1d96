#include "ReportTestSupport.h"

#include "spreadsheet/ReportLayout.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace fundara::testing {

ProjectState ReportProject(const ReportCounts& counts)
{
    ProjectState project;
    project.udtShafts.iNumShafts = 1;
    project.udtShafts.udtShaft.Redim(1);
    project.iCurrentShaft = 1;
    ShaftRecord& design = project.udtShafts.udtShaft[1];
    design.sShaftName = "KV 1";
    design.udtSoil.iNumLayers = counts.layers;
    design.iNumLoadCase = counts.loadCases;
    design.iNumAllLoadComb = counts.unfactored;
    design.iNumUltLoadComb = counts.factored;
    design.udtProjectInfo.sCoName = "Harbour Engineering";
    design.udtProjectInfo.sEngineer = "A. Engineer";
    design.udtProjectInfo.sChecker = "B. Checker";
    project.udtAllFlexResultsX.Redim(counts.unfactored);
    for (int16_t k = 1; k <= counts.unfactored; ++k) project.udtAllFlexResultsX[k].iNumNodes = counts.lateralNodes;
    project.flags.bDesignRunDone = -1;
    ReportGraphsRecord work;
    ApplyStandardReportLayout(project.udtReportLayout, work, counts.unfactored, counts.factored);
    return project;
}

std::vector<uint8_t> FixedSketchPng()
{
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.setPen(QPen(Qt::black, 3));
        painter.drawRect(150, 20, 100, 260);
        painter.drawLine(20, 60, 380, 60);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return {bytes.begin(), bytes.end()};
}

SectionWriter TitleWriter(std::string title, int rows)
{
    return [title, rows](ExcelReport& report, int16_t& currentRow, int16_t& nextRow) {
        report.Sheet().SetText(currentRow, 1, title);
        currentRow = nextRow = RowSum(currentRow, rows);
        return true;
    };
}

SectionWriter TitleEndingAt(std::string title, int16_t row)
{
    return [title, row](ExcelReport& report, int16_t& currentRow, int16_t& nextRow) {
        report.Sheet().SetText(currentRow, 1, title);
        currentRow = nextRow = row;
        return true;
    };
}

LateralWriter LateralTitleWriter(int rows)
{
    return [rows](ExcelReport& report, int16_t& currentRow, int16_t& nextRow, const std::string& quantity,
                  const ReportGraphGroup&) {
        report.Sheet().SetText(currentRow, 1, quantity);
        currentRow = nextRow = RowSum(currentRow, rows);
        return true;
    };
}

void OnlySections(ProjectState& project, std::initializer_list<int16_t> numbers)
{
    ReportLayoutRecord& layout = project.udtReportLayout;
    SetAllReportSections(layout, 0);
    SetReportSketchOptions(layout, 0);
    for (const int16_t number : numbers) {
        ReportSectionFlag(layout, number) = -1;
        if (number == 15 || number == 16) layout.bLayoutDone = -1;
    }
}

}  // namespace fundara::testing
