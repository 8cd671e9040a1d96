/*
 * Builds the shaft table page and connects its grid and buttons to the project. The constructor
 * fills the grid from the project; from then on the grid's texts are the working copy, read back
 * by GridTexts for both Apply and Print. Apply hands them over for checking and storing, whereas
 * Print takes them as they stand, applied or not. Showing the page refreshes the instruction and
 * the tree's check marks but leaves the grid as it is.
 */
#include "input/ShaftTablePage.h"

#include "input/InputApply.h"
#include "input/ShaftTablePrint.h"
#include "widgets/InputWidgets.h"

#include "shell/DocumentTree.h"
#include "shell/ExplorerState.h"
#include "shell/PrinterDialog.h"
#include "shell/ExplorerWidget.h"

#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace fundara {
namespace {

Qt::Alignment CellAlignment(int column)
{
    return (column == 0 ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter;
}

// The headers arrive with carriage returns between their lines; the grid's header needs line feeds
// to break there.
QString HeaderText(const std::string& header) { return ToQ(header).replace(u'\r', u'\n'); }

}  // namespace

QTableWidget* MakeShaftTableGrid(const std::array<std::string, kShaftTableColumns>& headers, QWidget* parent)
{
    auto* grid = new QTableWidget(kShaftTableRows, kShaftTableColumns, parent);
    for (int c = 0; c < kShaftTableColumns; ++c)
        grid->setHorizontalHeaderItem(c, new QTableWidgetItem(HeaderText(headers[size_t(c)])));
    grid->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: #000080; color: white; font-weight: bold; }"));
    grid->verticalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: #000080; color: white; }"));
    // Headers of up to three lines (a wrapped caption and its unit); the data
    // rows one line high.
    const int line = grid->fontMetrics().lineSpacing();
    QHeaderView* columns = grid->horizontalHeader();
    columns->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    columns->setMinimumHeight(3 * line + 8);
    columns->setDefaultSectionSize(grid->fontMetrics().horizontalAdvance(QStringLiteral("Coordinate")) + 24);
    // This sets the mode of all columns, so it has to come before the separate mode for column 0,
    // which it would otherwise overwrite.
    columns->setSectionResizeMode(QHeaderView::Interactive);
    // A designation is a name ("Transformer Pier T1"): its column grows with
    // the longest one, typed or stored, so that none is cut off.
    columns->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    columns->setStretchLastSection(true);
    grid->verticalHeader()->setDefaultSectionSize(line + 8);
    return grid;
}

std::vector<ShaftTableRowTexts> GridTexts(const QTableWidget& grid)
{
    std::vector<ShaftTableRowTexts> rows(size_t(grid.rowCount()));
    // A cell that holds no item gives a null pointer and leaves its text empty. Blank rows are
    // returned too, so an index here is also the grid's row.
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int c = 0; c < kShaftTableColumns && c < grid.columnCount(); ++c)
            if (const QTableWidgetItem* cell = grid.item(r, c)) rows[size_t(r)][size_t(c)] = FromQ(cell->text());
    return rows;
}

void SetGridTexts(QTableWidget& grid, const std::vector<ShaftTableRowTexts>& rows)
{
    for (int r = 0; r < grid.rowCount(); ++r) {
        for (int c = 0; c < kShaftTableColumns; ++c) {
            // Rows beyond those given are written as blanks, which clears old content and gives
            // empty cells their alignment for later typing.
            const bool given = size_t(r) < rows.size();
            auto* cell = new QTableWidgetItem(given ? ToQ(rows[size_t(r)][size_t(c)]) : QString());
            cell->setTextAlignment(CellAlignment(c));
            // The grid takes ownership of the item and deletes the one it replaces.
            grid.setItem(r, c, cell);
        }
    }
}

frmShaftTable::frmShaftTable(const DesignPageContext& context, QWidget* parent) : QWidget(parent), context_(context)
{
    setWindowTitle(QString::fromLatin1(kCaption));
    const auto& designs = context_.project.udtShafts.udtShaft;
    const int16_t outputUnits = designs.Contains(context_.project.iCurrentShaft)
                                    ? designs[context_.project.iCurrentShaft].udtDesignParams.iOutUnits
                                    : int16_t(0);
    lblDesc_ = new QLabel;
    lblDesc_->setObjectName(QStringLiteral("lblDesc"));
    lblDesc_->setWordWrap(true);
    vaSpread1_ = MakeShaftTableGrid(ShaftTableHeaders(outputUnits), this);
    vaSpread1_->setObjectName(QStringLiteral("vaSpread1"));
    SetGridTexts(*vaSpread1_, FillShaftTable(context_.project));
    cmdPrint_ = MakeBoldButton(QStringLiteral("Print"));
    cmdApply_ = MakeBoldButton(QStringLiteral("Apply"));
    cmdPrint_->setObjectName(QStringLiteral("cmdPrint"));
    cmdApply_->setObjectName(QStringLiteral("cmdApply"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdPrint_);
    buttons->addWidget(cmdApply_);
    auto* page = new QVBoxLayout(this);
    page->addWidget(lblDesc_);
    page->addWidget(vaSpread1_, 1);
    page->addLayout(buttons);
    // The tab order needs both widgets in one window. Adding the layouts to the page above has
    // given the label and the buttons this page as parent, so these calls come after it.
    setTabOrder(vaSpread1_, cmdPrint_);
    setTabOrder(cmdPrint_, cmdApply_);

    connect(cmdApply_, &QPushButton::clicked, this, &frmShaftTable::Apply);
    connect(cmdPrint_, &QPushButton::clicked, this, &frmShaftTable::Print);
}

// The page in view: the instruction line, and the check marks of the nodes
// above it follow their children.
void frmShaftTable::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    lblDesc_->setText(QString::fromLatin1(kInstruction));
    // Each mark is worked out from the nodes beneath it, so the inner node is settled before the
    // next one reads it; the explorer is refreshed last, once the marks are set.
    SetNodeCheckedFromChildren(context_.nodes, node_text::kSketchDetails);
    SetNodeCheckedFromChildren(context_.nodes, node_text::kResults);
    UpdateDesignNodeCheck(context_.nodes);
    RefreshExplorerMarks(this);
}

void frmShaftTable::Apply()
{
    const auto refused = ApplyShaftTableRows(GridTexts(*vaSpread1_),
                                             {context_.project, context_.shell, context_.nodes, context_.messages});
    if (refused) {
        // The refused cell counts from zero as the grid does, so it can be selected directly; the
        // focus then returns from the button to the grid for the correction.
        vaSpread1_->setCurrentCell(refused->row, refused->column);
        vaSpread1_->setFocus();
    }
}

void frmShaftTable::Print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromLatin1(kCaption));
    if (ShowPrinterDialog(printer, this, context_.messages)) return;
    const ShaftTablePrintout printout = MakeShaftTablePrintout(
        context_.project, GridTexts(*vaSpread1_), QDate::currentDate().toString(Qt::ISODate).toStdString());
    // An empty text means success; otherwise the reason is set into the sentence, which supplies
    // its own full stop.
    if (const std::string failure = PrintShaftTable(printer, printout); !failure.empty())
        context_.messages.Show("The shaft table could not be printed: " + failure + ".", MessageButtons::Ok,
                               MessageIcon::Exclamation);
}

}  // namespace fundara
