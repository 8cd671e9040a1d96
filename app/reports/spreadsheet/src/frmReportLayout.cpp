/*
 * Builds the dialog where the user picks report sections and graphs, then writes the choice into
 * the project and starts the report. Sections move between two lists. Graphs are made from a chart
 * type, load combinations and the checked directions, and are held twice: as rows in the working
 * graph tables and as list entries whose data roles point back to those rows, so both must change
 * together. A section can't be removed while a graph depends on it. Finishing turns the lists into
 * layout flags, prunes the graphs to the combinations the design still has, runs the generator and
 * closes the dialog.
 */
#include "spreadsheet/frmReportLayout.h"

#include "core/Numbers.h"
#include "settings/ProgramMessage.h"
#include "spreadsheet/ReportLayout.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace fundara {

namespace {

// The meaning depends on the list: a section number in the report lists, a load combination in the
// combination list, a quantity from 1 to 4 in the list of included graphs.
constexpr int kNumberRole = Qt::UserRole;
// Carried by included graphs: 0 for X, 1 for Z.
constexpr int kDirectionRole = Qt::UserRole + 1;
// Carried by included graphs: the 1-based row of the graph in the table of its quantity and
// direction. RemoveGraph renumbers it when an earlier graph goes.
constexpr int kPositionRole = Qt::UserRole + 2;
constexpr int kAllCombinations = 0;  // the number the "All LCs" entry carries
constexpr const char* kLineBreak = "\r";

// This array, kChartSections and kGraphTexts share one order, indexed by the row in the chart type
// list; that row plus 1 is the quantity. Row 2 is Shear Forces, needs the section FEA Shear Forces
// and has quantity 3. A reorder must touch all three.
constexpr std::array<const char*, 4> kChartTypes{"Lateral Deflections", "Soil Pressures", "Shear Forces",
                                                 "Bending Moment"};
constexpr std::array<const char*, 4> kChartSections{"FEA Lateral Deflections", "FEA Soil Pressures",
                                                    "FEA Shear Forces", "FEA Bending Moments"};
constexpr std::array<const char*, 4> kGraphTexts{"-Axis Deflections", "-Axis Soil Pressures", "-Axis Shear Forces",
                                                 "-Axis Bending Moments"};
constexpr const char* kDirectionsFrame = "Unfactored Load Combinations";

int16_t Number(const QListWidgetItem* item) { return static_cast<int16_t>(item->data(kNumberRole).toInt()); }

// Cuts leading spaces so that names can be compared with kChartSections. For a text of spaces
// alone the search gives npos, which min turns into the length, so the result is empty and substr
// does not throw.
std::string SectionName(const QListWidgetItem* item)
{
    const std::string text = item->text().toStdString();
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

// The item belongs to no list yet; the caller must add it to one, which then owns it.
QListWidgetItem* SectionItem(const ReportSectionEntry& entry)
{
    auto* item = new QListWidgetItem(QString::fromUtf8(entry.text.data(), static_cast<int>(entry.text.size())));
    item->setData(kNumberRole, entry.number);
    // Leaving out the selectable flag keeps headings where they are, since MoveSections moves
    // selected entries only.
    if (IsReportHeading(entry.number)) item->setFlags(Qt::ItemIsEnabled);
    return item;
}

// Inserts the item before the first entry whose number is not below its own.
void InsertInOrder(QListWidget& list, QListWidgetItem* item)
{
    // Headings count in the comparison too, so a section returning to the available list lands
    // back under its heading as long as the numbers ascend.
    int row = 0;
    while (row < list.count() && Number(list.item(row)) < Number(item)) ++row;
    list.insertItem(row, item);
}

// A stored switch reads as set unless it says False (or a number that is 0).
bool ReadsAsSet(std::string text)
{
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    if (text == "true") return true;
    if (text == "false") return false;
    // "0" reads as off and "2" as on; text that is neither a word above nor a number falls through
    // to on.
    if (const std::optional<double> number = ReadWholeNumber(text)) return *number != 0;
    return true;
}

// Returns a reference into graphs, so changes through it alter the record itself. Quantity counts
// from 1; direction 0 is X and any other value is Z.
ReportGraphSelection& UnfactoredSelection(ReportGraphsRecord& graphs, int quantity, int direction)
{
    ReportGraphGroup& group = QuantityGraphs(graphs, quantity);
    return direction == 0 ? group.udtAllX : group.udtAllZ;
}

// "LC# 1, 3 & 4".
std::string CombinationList(const std::vector<int16_t>& numbers)
{
    std::string text = "LC# ";
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // The last number gets the ampersand, so two numbers read "LC# 2 & 5" with no comma, and a
        // single one has no separator.
        if (i > 0) text += i + 1 == numbers.size() ? " & " : ", ";
        text += std::to_string(numbers[i]);
    }
    return text;
}

// Keeps the combinations 1 to n of each graph, in their order, in a table
// sized for n; graphs left without one go.
void KeepCombinations(ReportGraphSelection& selection, int16_t n)
{
    // The result is built in a copy because the old table must stay readable while the new one is
    // filled.
    ReportGraphSelection kept = selection;
    kept.iGraphCombs.Redim(1, kGraphLimit, 1, n);
    kept.iNumGraphs = 0;
    for (int16_t graph = 1; graph <= selection.iNumGraphs; ++graph) {
        std::vector<int16_t> numbers = GraphCombinations(selection, graph);
        // With n = 3, graphs {1, 4}, {4} and {2, 3} become {1} and {2, 3}: the second is left
        // empty and skipped, and the third moves up to row 2. With n = 0 no graph remains.
        std::erase_if(numbers, [n](int16_t number) { return number < 1 || number > n; });
        if (numbers.empty()) continue;
        ++kept.iNumGraphs;
        for (std::size_t i = 0; i < numbers.size(); ++i)
            kept.iGraphCombs(kept.iNumGraphs, static_cast<int32_t>(i + 1)) = numbers[i];
    }
    selection = std::move(kept);
}

QLabel* Heading(const char* text, QWidget* parent)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: blue"));
    return label;
}

QPushButton* BoldButton(const char* text, QWidget* parent)
{
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    return button;
}

// The column has no parent until the caller adds it to another layout. The stretch of 1 gives
// spare height to the body, not the heading.
QVBoxLayout* Column(QLabel* heading, QWidget* body)
{
    auto* column = new QVBoxLayout;
    column->addWidget(heading);
    column->addWidget(body, 1);
    return column;
}

}  // namespace

frmReportLayout::frmReportLayout(ReportLayoutServices services, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), services_(std::move(services))
{
    setWindowTitle(QStringLiteral("Report Layout"));
    // Closing destroys the dialog, so it must be created with new and not used after close.
    setAttribute(Qt::WA_DeleteOnClose);
    tabs_ = new QTabWidget(this);

    auto* reportTab = new QWidget;
    for (int i = 0; i < 2; ++i) {
        lstReport_[i] = new QListWidget(reportTab);
        lstReport_[i]->setSelectionMode(QAbstractItemView::ExtendedSelection);
        connect(lstReport_[i], &QListWidget::itemSelectionChanged, this, [this, i] { OnSectionSelection(i); });
    }
    cmdMove_[0] = BoldButton("Add >>", reportTab);
    cmdMove_[1] = BoldButton("<< Remove", reportTab);
    auto* moveButtons = new QVBoxLayout;
    moveButtons->addStretch();
    for (int i = 0; i < 2; ++i) {
        moveButtons->addWidget(cmdMove_[i]);
        connect(cmdMove_[i], &QPushButton::clicked, this, [this, i] { MoveSections(i); });
    }
    moveButtons->addStretch();
    auto* reportLayout = new QHBoxLayout(reportTab);
    reportLayout->addLayout(Column(Heading("Available Sections", reportTab), lstReport_[0]), 1);
    reportLayout->addLayout(moveButtons);
    reportLayout->addLayout(Column(Heading("Included Sections", reportTab), lstReport_[1]), 1);
    tabs_->addTab(reportTab, QStringLiteral("Report"));

    auto* graphsTab = new QWidget;
    auto* frame = new QGroupBox(QString::fromUtf8(kDirectionsFrame), graphsTab);
    frame->setStyleSheet(QStringLiteral("QGroupBox { color: blue; font-weight: bold; }"));
    chkAxis_[0] = new QCheckBox(QStringLiteral("Loads in X-Direction"), frame);
    chkAxis_[1] = new QCheckBox(QStringLiteral("Loads in Z-Direction"), frame);
    chkAxis_[0]->setChecked(true);
    auto* directions = new QHBoxLayout(frame);
    directions->addWidget(chkAxis_[0]);
    directions->addWidget(chkAxis_[1]);
    for (int i = 0; i < 3; ++i) {
        lstGraph_[i] = new QListWidget(graphsTab);
        // One chart type at a time, because AddGraph uses only the first selected type; several
        // combinations may go into one graph.
        lstGraph_[i]->setSelectionMode(i == 0 ? QAbstractItemView::SingleSelection
                                              : QAbstractItemView::ExtendedSelection);
        connect(lstGraph_[i], &QListWidget::itemClicked, this, [this, i] { CheckGraphChoice(i); });
    }
    cmdAddGraph_ = BoldButton("Add >>", graphsTab);
    cmdDelete_ = BoldButton("<< Remove", graphsTab);
    connect(cmdAddGraph_, &QPushButton::clicked, this, &frmReportLayout::AddGraph);
    connect(cmdDelete_, &QPushButton::clicked, this, &frmReportLayout::RemoveGraph);
    auto* graphButtons = new QVBoxLayout;
    graphButtons->addStretch();
    graphButtons->addWidget(cmdAddGraph_);
    graphButtons->addWidget(cmdDelete_);
    graphButtons->addStretch();
    auto* lists = new QHBoxLayout;
    lists->addLayout(Column(Heading("Chart Type", graphsTab), lstGraph_[0]), 3);
    lists->addLayout(Column(Heading("Load Combinations", graphsTab), lstGraph_[1]), 2);
    lists->addLayout(graphButtons);
    lists->addLayout(Column(Heading("Included Graphs", graphsTab), lstGraph_[2]), 5);
    auto* graphsLayout = new QVBoxLayout(graphsTab);
    graphsLayout->addWidget(frame);
    graphsLayout->addLayout(lists, 1);
    tabs_->addTab(graphsTab, QStringLiteral("Graphs"));

    cmdFinish_ = new QPushButton(QStringLiteral("&Finish"), this);
    cmdFinish_->setToolTip(QStringLiteral("Generate report in Excel"));
    cmdCancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel_->setToolTip(QStringLiteral("Exit without creating report"));
    connect(cmdFinish_, &QPushButton::clicked, this, &frmReportLayout::Finish);
    connect(cmdCancel_, &QPushButton::clicked, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdFinish_);
    buttons->addWidget(cmdCancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_, 1);
    layout->addLayout(buttons);
    resize(680, 416);

    // The chart choice always starts empty.
    const ShaftRecord& design = services_.project.udtShafts.udtShaft[services_.project.iCurrentShaft];
    // Sizes the working tables by the combination counts of the current shaft. The project's copy
    // is emptied along with them, so graphs of an earlier report do not carry over.
    InitGraphSelections(services_.state.udtWorkGraphs, design.iNumAllLoadComb, design.iNumUltLoadComb);
    services_.project.udtReportLayout.udtGraphs = services_.state.udtWorkGraphs;
    FillLayoutLists();
    // Once a report has been made from this dialog, bCustomReport is set and the flags left in the
    // layout are used; until then they come from the settings.
    if (!services_.project.udtReportLayout.bCustomReport) LoadReportOptions();
    // Must follow both steps above: it moves entries that FillLayoutLists created, according to
    // flags that LoadReportOptions may just have set.
    IncludeFlaggedSections();
    tabs_->setCurrentIndex(0);
}

void frmReportLayout::keyPressEvent(QKeyEvent* event)
{
    // A plain QWidget does not close on Escape as a QDialog does, so the key is handled here.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Read from the design on each call, so it follows changes made while the dialog is open; the
// combination list is filled only once.
int16_t frmReportLayout::UnfactoredCount() const
{
    return services_.project.udtShafts.udtShaft[services_.project.iCurrentShaft].iNumAllLoadComb;
}

void frmReportLayout::FillLayoutLists()
{
    // The available list is not cleared first, unlike the graph lists, so a second call would
    // duplicate its entries.
    for (const ReportSectionEntry& entry : kReportSectionEntries) lstReport_[0]->addItem(SectionItem(entry));
    lstGraph_[0]->clear();
    for (const char* type : kChartTypes) lstGraph_[0]->addItem(QString::fromUtf8(type));
    lstGraph_[1]->clear();
    const int16_t n = UnfactoredCount();
    for (int16_t k = 1; k <= n; ++k) {
        auto* item = new QListWidgetItem(QStringLiteral("LC#%1").arg(k));
        item->setData(kNumberRole, k);
        lstGraph_[1]->addItem(item);
    }
    // Must stay the last row: CheckGraphChoice and AddGraph find this entry by position, not by
    // its number.
    auto* all = new QListWidgetItem(QStringLiteral("All LCs"));
    all->setData(kNumberRole, kAllCombinations);
    lstGraph_[1]->addItem(all);
    lstGraph_[2]->clear();
}

void frmReportLayout::LoadReportOptions()
{
    ReportLayoutRecord& layout = services_.project.udtReportLayout;
    for (const ReportSectionEntry& entry : kReportSectionEntries) {
        // Sections without a settings key keep the flag they already have.
        if (!entry.key) continue;
        ReportSectionFlag(layout, entry.number) = ReadsAsSet(services_.settings.GetSetting(*entry.key)) ? -1 : 0;
    }
}

void frmReportLayout::IncludeFlaggedSections()
{
    ReportLayoutRecord& layout = services_.project.udtReportLayout;
    // The row advances only when nothing was taken; after takeItem the next entry slides into the
    // same row and would otherwise be skipped.
    for (int row = 0; row < lstReport_[0]->count();) {
        QListWidgetItem* item = lstReport_[0]->item(row);
        // The heading test comes first so that no flag is looked up for a heading's number.
        if (!IsReportHeading(Number(item)) && ReportSectionFlag(layout, Number(item))) {
            lstReport_[1]->addItem(lstReport_[0]->takeItem(row));
        } else {
            ++row;
        }
    }
}

// Clearing the other list raises its own selection signal, but that call finds nothing selected
// and stops, so the two lists do not clear each other in turn.
void frmReportLayout::OnSectionSelection(int index)
{
    // Entries are selected in one of the two lists only.
    if (!lstReport_[index]->selectedItems().isEmpty()) lstReport_[1 - index]->clearSelection();
}

// Sections 10 to 13 match quantities 1 to 4, hence the 9: section 12 has graphs if an entry
// carries quantity 3.
bool frmReportLayout::SectionHasGraphs(int16_t section) const
{
    for (int row = 0; row < lstGraph_[2]->count(); ++row)
        if (lstGraph_[2]->item(row)->data(kNumberRole).toInt() == section - 9) return true;
    return false;
}

// Index 0 adds, index 1 removes; it names the source list, and the other list is the target.
void frmReportLayout::MoveSections(int index)
{
    QListWidget& source = *lstReport_[index];
    QListWidget& target = *lstReport_[1 - index];
    for (int row = 0; row < source.count();) {
        QListWidgetItem* item = source.item(row);
        if (!item->isSelected()) {
            ++row;
            continue;
        }
        const int16_t number = Number(item);
        // Only removal is checked, and only for the four sections that graphs draw on.
        if (index == 1 && number >= 10 && number <= 13 && SectionHasGraphs(number)) {
            const std::string name = SectionName(item);
            // substr(4) drops the "FEA " prefix, so FEA Soil Pressures is named as "Soil
            // Pressures" graphs. It would throw for a name shorter than four characters.
            ShowProgramMessage(services_.messages,
                               "The " + name + " section can not be removed" + kLineBreak +
                                   "until the dependent graph(s) have been deleted." + kLineBreak + kLineBreak +
                                   "Please click on the 'Graphs' tab and remove all" + kLineBreak + name.substr(4) +
                                   " graphs before removing the section.");
            // Stops the whole move: entries already handled stay moved, and later ones stay
            // selected in the source list.
            break;
        }
        // takeItem hands over ownership, so the entry must go into the target or it leaks.
        QListWidgetItem* moved = source.takeItem(row);
        moved->setSelected(false);
        InsertInOrder(target, moved);
    }
    services_.project.udtReportLayout.bSectionsChosen = lstReport_[1]->count() > 0 ? -1 : 0;
}

bool frmReportLayout::SectionIncluded(const std::string& name) const
{
    for (int row = 0; row < lstReport_[1]->count(); ++row)
        if (SectionName(lstReport_[1]->item(row)) == name) return true;
    return false;
}

// Runs on a click in a graph list. Index 0 is the chart type and 1 the combinations; a click in
// the included graphs needs no check.
void frmReportLayout::CheckGraphChoice(int index)
{
    QListWidget& list = *lstGraph_[index];
    if (list.selectedItems().isEmpty()) return;
    if (index == 0) {
        const std::string name = kChartSections[static_cast<std::size_t>(list.row(list.selectedItems().front()))];
        if (!SectionIncluded(name)) {
            ShowProgramMessage(services_.messages,
                               "The " + name + " section must be included in the report for the data to be plotted." +
                                   kLineBreak + kLineBreak + "Return to the 'Report' tab and add the " + name +
                                   " section to the report before adding plots.");
            list.clearSelection();
        }
    } else if (index == 1) {
        // "All LCs" wins over single combinations: while it is selected, a click that adds LC#2 is
        // undone at once.
        QListWidgetItem* all = list.item(list.count() - 1);
        if (all->isSelected())
            for (int row = 0; row + 1 < list.count(); ++row) list.item(row)->setSelected(false);
    }
}

// Adds one graph for each checked direction, to the working table and to the list. Without a chart
// type or a combination it returns silently; a missing direction brings a message.
void frmReportLayout::AddGraph()
{
    const QList<QListWidgetItem*> types = lstGraph_[0]->selectedItems();
    if (types.isEmpty() || lstGraph_[1]->selectedItems().isEmpty()) return;
    std::vector<int> directions;
    for (int direction = 0; direction < 2; ++direction)
        if (chkAxis_[direction]->isChecked()) directions.push_back(direction);
    if (directions.empty()) {
        services_.messages.Show(std::string("Please select the ") + kDirectionsFrame + " load direction(s).",
                                MessageButtons::Ok, MessageIcon::None, kIncompleteSelectionTitle);
        return;
    }
    const int type = lstGraph_[0]->row(types.front());
    ReportGraphsRecord& work = services_.state.udtWorkGraphs;
    // All directions are checked before any table changes, so a request for both is carried out
    // fully or not at all. The check also keeps the new row within the kGraphLimit rows of the
    // table.
    for (const int direction : directions) {
        if (UnfactoredSelection(work, type + 1, direction).iNumGraphs >= kGraphLimit) {
            ShowProgramMessage(services_.messages, "A chart type holds at most 15 graphs in each load direction.");
            return;
        }
    }
    const int16_t n = UnfactoredCount();
    const bool all = lstGraph_[1]->item(lstGraph_[1]->count() - 1)->isSelected();
    std::vector<int16_t> numbers;
    // The loop stops before the last row, so the 0 of "All LCs" never gets among the numbers.
    for (int row = 0; row + 1 < lstGraph_[1]->count(); ++row)
        if (lstGraph_[1]->item(row)->isSelected()) numbers.push_back(Number(lstGraph_[1]->item(row)));
    for (const int direction : directions) {
        ReportGraphSelection& selection = UnfactoredSelection(work, type + 1, direction);
        ++selection.iNumGraphs;
        const int16_t graph = selection.iNumGraphs;
        services_.project.udtReportLayout.bGraphsChosen = -1;
        // The row is written over its full width first, so no older numbers remain behind a
        // shorter choice. With n = 5, choosing 2 and 4 gives 2, 4, 0, 0, 0; "All LCs" gives 1, 2,
        // 3, 4, 5.
        for (int16_t position = 1; position <= n; ++position)
            selection.iGraphCombs(graph, position) = all ? position : 0;
        if (all) {
            selection.bAllCombs = -1;
        } else {
            for (std::size_t i = 0; i < numbers.size(); ++i)
                selection.iGraphCombs(graph, static_cast<int32_t>(i + 1)) = numbers[i];
        }
        // Gives, for instance, "All X-Axis Shear Forces LC# 2 & 4".
        const std::string text = std::string("All ") + (direction == 0 ? "X" : "Z") + kGraphTexts[type] +
                                 (all ? " All LCs" : " " + CombinationList(numbers));
        auto* item = new QListWidgetItem(QString::fromStdString(text));
        // These three roles are what RemoveGraph uses to find the table row again.
        item->setData(kNumberRole, type + 1);
        item->setData(kDirectionRole, direction);
        item->setData(kPositionRole, graph);
        lstGraph_[2]->addItem(item);
    }
    // The chart type stays selected, so another graph of the same type can be added directly.
    lstGraph_[1]->clearSelection();
    services_.project.udtReportLayout.bGraphsChosen = lstGraph_[2]->count() > 0 ? -1 : 0;
}

// Removes one graph per click, the topmost selected one, even when several are selected.
void frmReportLayout::RemoveGraph()
{
    const QList<QListWidgetItem*> selected = lstGraph_[2]->selectedItems();
    if (selected.isEmpty()) return;
    // Starts past the last row so that min settles on the topmost selection, whatever order
    // selectedItems returns.
    int row = lstGraph_[2]->count();
    for (QListWidgetItem* item : selected) row = std::min(row, lstGraph_[2]->row(item));
    QListWidgetItem* item = lstGraph_[2]->item(row);
    const int quantity = item->data(kNumberRole).toInt();
    const int direction = item->data(kDirectionRole).toInt();
    const int16_t graph = static_cast<int16_t>(item->data(kPositionRole).toInt());
    ReportGraphSelection& selection = UnfactoredSelection(services_.state.udtWorkGraphs, quantity, direction);
    auto& table = selection.iGraphCombs;
    const int32_t n = table.UBound(2);
    selection.bAllCombs = n >= 1 && table(graph, n) != 0 ? -1 : 0;
    // Closes the gap by copying each later row one up. Removing graph 2 of 3 copies row 3 to row
    // 2, clears row 3 and leaves a count of 2.
    for (int16_t later = graph; later < selection.iNumGraphs; ++later)
        for (int32_t position = 1; position <= n; ++position) table(later, position) = table(later + 1, position);
    // Has to come before the count is lowered, since the old count names the row that is now
    // spare.
    for (int32_t position = 1; position <= n; ++position) table(selection.iNumGraphs, position) = 0;
    --selection.iNumGraphs;
    // takeItem gives up ownership, so the entry is deleted here; its roles were read beforehand.
    delete lstGraph_[2]->takeItem(row);
    // Entries of the same quantity and direction behind the removed graph follow their rows up by
    // one. Without this a later removal would hit the wrong row.
    for (int other = 0; other < lstGraph_[2]->count(); ++other) {
        QListWidgetItem* entry = lstGraph_[2]->item(other);
        if (entry->data(kNumberRole).toInt() == quantity && entry->data(kDirectionRole).toInt() == direction &&
            entry->data(kPositionRole).toInt() > graph)
            entry->setData(kPositionRole, entry->data(kPositionRole).toInt() - 1);
    }
}

void frmReportLayout::ApplySectionChoices()
{
    ReportLayoutRecord& layout = services_.project.udtReportLayout;
    // Everything is cleared first, so a section taken out of the report does not keep its earlier
    // flag.
    SetAllReportSections(layout, 0);
    SetReportSketchOptions(layout, 0);
    for (int row = 0; row < lstReport_[1]->count(); ++row) {
        const int16_t number = Number(lstReport_[1]->item(row));
        ReportSectionFlag(layout, number) = -1;
        // Sections that have a settings key are also stored there, which is where
        // LoadReportOptions reads them.
        for (const ReportSectionEntry& entry : kReportSectionEntries)
            if (entry.number == number && entry.key) services_.settings.SaveSetting(*entry.key, "True");
    }
    layout.bSectionsChosen = -1;
}

void frmReportLayout::Finish()
{
    // A second report can't be started while one is running.
    if (services_.state.bReportRunning) return;
    if (lstReport_[1]->count() == 0) {
        ShowProgramMessage(services_.messages, "Please include at least one section in the report.");
        return;
    }
    // The combinations kept and the report are those of the design as its
    // pages show it; a page that refuses its changes keeps the dialog open.
    if (services_.runOnSettledPages)
        services_.runOnSettledPages([this] { FinishReport(); });
    else
        FinishReport();
}

// Order matters here: flags and graphs must be in the layout before the generator is called, and
// the dialog may only be closed after it.
void frmReportLayout::FinishReport()
{
    ReportLayoutRecord& layout = services_.project.udtReportLayout;
    ApplySectionChoices();
    // Taken from the list again, because RemoveGraph does not update this flag.
    layout.bGraphsChosen = lstGraph_[2]->count() > 0 ? -1 : 0;
    if (layout.bGraphsChosen) {
        // The design may have lost combinations while the dialog was open.
        const ShaftRecord& design = services_.project.udtShafts.udtShaft[services_.project.iCurrentShaft];
        // A copy is pruned, so the working tables still match the positions held by the list
        // entries.
        ReportGraphsRecord graphs = services_.state.udtWorkGraphs;
        for (int quantity = 1; quantity <= 4; ++quantity) {
            ReportGraphGroup& group = QuantityGraphs(graphs, quantity);
            KeepCombinations(group.udtAllX, design.iNumAllLoadComb);
            KeepCombinations(group.udtAllZ, design.iNumAllLoadComb);
            // The ultimate groups are pruned by their own count, which can differ from that of the
            // unfactored ones.
            KeepCombinations(group.udtUltX, design.iNumUltLoadComb);
            KeepCombinations(group.udtUltZ, design.iNumUltLoadComb);
        }
        layout.udtGraphs = graphs;
    }
    layout.bLayoutDone = -1;
    // The sketch window must not be covered while it is captured.
    hide();
    // The dialog is only hidden at this point, not closed, so it still exists when the generator
    // returns and the lines below can use it.
    if (services_.generateReport) services_.generateReport();
    // Makes the next dialog start from the sections chosen here and not from the settings.
    layout.bCustomReport = -1;
    close();
}

}  // namespace fundara
