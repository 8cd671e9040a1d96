#include "loads/templates/LoadTemplateDialog.h"

#include "loads/templates/LoadTemplateApply.h"
#include "loads/templates/LoadTemplateFile.h"
#include "settings/ProgramMessage.h"
#include "settings/Registry.h"
#include "settings/SettingsKeys.h"
#include "settings/TemplateFolders.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <vector>

namespace fundara {

namespace {

constexpr int kContentView = 0;
constexpr int kFolderView = 1;

constexpr std::string_view kTemplateExtension = ".kvxml";

const std::string kApplyQuestion =
    "Loading this template replaces the load cases of the current design, with every load set to 0, "
    "and both lists of load combinations.\rDo you want to load it?";

std::string TemplateKey() { return std::string(settings::kTemplatesKeyPrefix) + std::string(kLoadCasesTemplateKind); }

// The names of the folder's files that end in ".kvxml" exactly (letter case
// counts), sorted; nothing when the folder cannot be read.
std::optional<std::vector<std::string>> TemplateFileNames(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error)
        return std::nullopt;
    std::vector<std::string> names;
    for (const std::filesystem::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file(error) && name.size() >= kTemplateExtension.size() &&
            name.ends_with(kTemplateExtension))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool IsFolder(const std::filesystem::path& path)
{
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(path, error);
}

QListWidget* NamedList(const char* name, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    return list;
}

QPushButton* NamedButton(const char* name, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Enter in a list must not press a button and close the dialog.
    button->setAutoDefault(false);
    return button;
}

void AddLabelled(QVBoxLayout* column, const char* labelName, const QString& caption, QWidget* list)
{
    auto* label = new QLabel(caption, list->parentWidget());
    label->setObjectName(QString::fromLatin1(labelName));
    label->setBuddy(list);
    column->addWidget(label);
    column->addWidget(list, 1);
}

void Fill(QListWidget* list, const std::vector<std::string>& entries)
{
    list->clear();
    for (const std::string& entry : entries)
        list->addItem(QString::fromStdString(entry));
}

}  // namespace

LoadTemplateDialog::LoadTemplateDialog(LoadTemplateHost host, LoadTemplateCheck check, MessageService& messages,
                                       QWidget* parent)
    : QDialog(parent), host_(std::move(host)), check_(std::move(check)), messages_(messages)
{
    setObjectName(QStringLiteral("frmLoadTemplates"));
    setWindowTitle(QStringLiteral("Load Case Templates"));
    BuildControls();
    LayOut();
    Connect();
    ShowContentView();
    load_->setEnabled(false);
}

void LoadTemplateDialog::BuildControls()
{
    templates_ = NamedList("lstLoadCaseTemplates", this);
    templates_->installEventFilter(this);

    views_ = new QStackedWidget(this);
    auto* content = new QWidget(views_);
    loadCases_ = NamedList("lstPierLoadCases", content);
    allowable_ = NamedList("lstAllowableLoadCombs", content);
    ultimate_ = NamedList("lstUltimateLoadCombs", content);
    auto* contentColumn = new QVBoxLayout(content);
    contentColumn->setContentsMargins(0, 0, 0, 0);
    AddLabelled(contentColumn, "lblPierLoads", QStringLiteral("Pier Load Cases"), loadCases_);
    AddLabelled(contentColumn, "lblAllowableLoads", QStringLiteral("Allowable Load Combinations"), allowable_);
    AddLabelled(contentColumn, "lblUltimateLoads", QStringLiteral("Ultimate Load Combinations"), ultimate_);
    views_->insertWidget(kContentView, content);

    auto* folderPage = new QWidget(views_);
    folderModel_ = new QFileSystemModel(this);
    folderModel_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    folderModel_->setRootPath(QString());
    folders_ = new QTreeView(folderPage);
    folders_->setObjectName(QStringLiteral("Dir1"));
    folders_->setModel(folderModel_);
    for (int column = 1; column < folderModel_->columnCount(); ++column)
        folders_->hideColumn(column);
    folders_->header()->hide();
    folders_->setSortingEnabled(true);
    folders_->sortByColumn(0, Qt::AscendingOrder);
    setDefault_ = new QCheckBox(QStringLiteral("Set As Default Directory"), folderPage);
    setDefault_->setObjectName(QStringLiteral("chkSetDefaultDirectory"));
    auto* folderColumn = new QVBoxLayout(folderPage);
    folderColumn->setContentsMargins(0, 0, 0, 0);
    folderColumn->addWidget(folders_, 1);
    folderColumn->addWidget(setDefault_);
    views_->insertWidget(kFolderView, folderPage);

    directory_ = NamedButton("cmdDirectoryChange", QStringLiteral("&Directory"), this);
    load_ = NamedButton("cmdLoad", QStringLiteral("&Load"), this);
    ok_ = NamedButton("cmdOk", QStringLiteral("OK"), this);
    cancel_ = NamedButton("cmdCancel", QStringLiteral("Cancel"), this);
}

void LoadTemplateDialog::LayOut()
{
    auto* templateColumn = new QVBoxLayout;
    auto* heading = new QLabel(QStringLiteral("Load Case &Templates"), this);
    heading->setObjectName(QStringLiteral("lblTemplateList"));
    heading->setBuddy(templates_);
    templateColumn->addWidget(heading);
    templateColumn->addWidget(templates_, 1);

    auto* body = new QHBoxLayout;
    body->addLayout(templateColumn, 2);
    body->addWidget(views_, 3);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(directory_);
    buttons->addWidget(load_);
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);

    auto* whole = new QVBoxLayout(this);
    whole->addLayout(body, 1);
    whole->addLayout(buttons);

    QWidget::setTabOrder(templates_, loadCases_);
    QWidget::setTabOrder(loadCases_, allowable_);
    QWidget::setTabOrder(allowable_, ultimate_);
    QWidget::setTabOrder(ultimate_, folders_);
    QWidget::setTabOrder(folders_, setDefault_);
    QWidget::setTabOrder(setDefault_, directory_);
    QWidget::setTabOrder(directory_, load_);
    QWidget::setTabOrder(load_, ok_);
    QWidget::setTabOrder(ok_, cancel_);
    resize(720, 460);
}

void LoadTemplateDialog::Connect()
{
    // A template is read when it is selected (a click, the arrow keys), not
    // when the list merely gets the focus and with it a current row.
    connect(templates_, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> selected = templates_->selectedItems();
        ReadTemplate(selected.isEmpty() ? -1 : templates_->row(selected.front()));
    });
    connect(folders_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                // A folder that cannot be read leaves the chooser where it was.
                if (!syncingTree_ && current.isValid() && !SetFolder(folderModel_->filePath(current).toStdString()))
                    ShowFolderInTree();
            });
    connect(setDefault_, &QCheckBox::toggled, this, [this](bool checked) { SetDefaultFolder(checked); });
    connect(directory_, &QPushButton::clicked, this, [this] { ShowFolderView(); });
    connect(load_, &QPushButton::clicked, this, [this] { ApplyTemplate(); });
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void LoadTemplateDialog::Open(const std::filesystem::path& defaultFolder)
{
    ClearTemplate();
    ShowContentView();
    {
        const QSignalBlocker blocker(setDefault_);
        setDefault_->setChecked(false);
    }
    std::error_code error;
    std::filesystem::path folder = std::filesystem::current_path(error);
    if (IsFolder(templateDirectory_))
        folder = templateDirectory_;
    else if (IsFolder(defaultFolder))
        folder = defaultFolder;
    SetFolder(folder);
    if (const QScreen* place = screen())
        move(place->availableGeometry().topLeft());
    show();
    raise();
    activateWindow();
    templates_->setFocus();
}

bool LoadTemplateDialog::SetFolder(const std::filesystem::path& folder)
{
    const std::optional<std::vector<std::string>> names = TemplateFileNames(folder);
    if (!names)
        return false;
    folder_ = folder;
    {
        const QSignalBlocker blocker(templates_);
        Fill(templates_, *names);
    }
    ShowFolderInTree();
    return true;
}

void LoadTemplateDialog::ShowFolderInTree()
{
    syncingTree_ = true;
    const QModelIndex index = folderModel_->index(QString::fromStdString(folder_.string()));
    folders_->setCurrentIndex(index);
    folders_->scrollTo(index);
    syncingTree_ = false;
}

bool LoadTemplateDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Going back to the template list ends the choice of a folder.
    if (watched == templates_ && event->type() == QEvent::FocusIn && views_->currentIndex() == kFolderView)
        ShowContentView();
    return QDialog::eventFilter(watched, event);
}

void LoadTemplateDialog::ShowContentView() { views_->setCurrentIndex(kContentView); }

void LoadTemplateDialog::ShowFolderView()
{
    views_->setCurrentIndex(kFolderView);
    // The folder list has sorted itself since the folder was listed.
    folders_->scrollTo(folders_->currentIndex(), QAbstractItemView::PositionAtCenter);
    folders_->setFocus();
}

void LoadTemplateDialog::ClearTemplate()
{
    lists_ = {};
    checked_ = {};
    ShowLists();
    load_->setEnabled(false);
}

void LoadTemplateDialog::ShowLists()
{
    Fill(loadCases_, lists_.loadCases);
    Fill(allowable_, lists_.allowableCombinations);
    Fill(ultimate_, lists_.ultimateCombinations);
}

void LoadTemplateDialog::ReadTemplate(int row)
{
    ClearTemplate();
    if (row < 0)
        return;
    const std::string name = templates_->item(row)->text().toStdString();
    try {
        LoadTemplateRead read = LoadTemplate(folder_ / name, messages_);
        lists_ = std::move(read.lists);
        if (read.complete)
            checked_ = check_(lists_, messages_);
        // The file takes the texts as the check left them, as the dialog shows
        // them, and keeps the unit system it records.
        if (checked_.complete && checked_.changed)
            SaveTemplate(folder_ / name, lists_, read.inpUnits, messages_);
    } catch (const std::exception& failure) {
        checked_ = {};
        ShowProgramMessage(messages_, "There was an error reading the template " + name + ".  The error was " +
                                          failure.what());
    }
    ShowLists();
    load_->setEnabled(checked_.complete);
}

void LoadTemplateDialog::SetDefaultFolder(bool checked)
{
    const std::string key = TemplateKey();
    if (checked) {
        previousDirectory_ = templateDirectory_;
        templateDirectory_ = folder_.string();
    } else if (!previousDirectory_.empty()) {
        templateDirectory_ = previousDirectory_;
    } else {
        templateDirectory_.clear();
        RegReadValue(kHkeyLocalMachine, key, settings::kDefaultDirectoryValue, templateDirectory_, kReadAccess);
    }
    if (RegWriteString(kHkeyCurrentUser, key, settings::kDefaultDirectoryValue, templateDirectory_) == 0)
        ShowProgramMessage(messages_, "Unable to access registry key " + key);
}

void LoadTemplateDialog::ApplyTemplate()
{
    ShaftRecord* design = host_.currentDesign ? host_.currentDesign() : nullptr;
    if (design == nullptr || !checked_.complete)
        return;
    if (messages_.Show(kApplyQuestion, MessageButtons::YesNo, MessageIcon::Question,
                       std::string(settings::kApplicationName)) != MessageAnswer::Yes)
        return;
    if (!ApplyLoadTemplate(lists_, checked_, *design)) {
        ShowProgramMessage(messages_, "The template could not be loaded into the design: it holds more load "
                                      "cases or load combinations than a design can take.  Nothing was changed.");
        return;
    }
    if (host_.markInputChanged)
        host_.markInputChanged();
    hide();
    if (host_.showDesignAgain)
        host_.showDesignAgain();
    ShowProgramMessage(messages_, "Template loaded successfully!");
}

}  // namespace fundara
