#include "widgets/TableGrid.h"

#include "core/Numbers.h"
#include "shell/ExplorerWidget.h"
#include "shell/PageLeave.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace fundara {

namespace {

constexpr int kTypeRole = Qt::UserRole + 1;
constexpr int kListRole = Qt::UserRole + 2;
constexpr int kValueRole = Qt::UserRole + 3;
constexpr int kDecimalsRole = Qt::UserRole + 4;
constexpr int kHeaderTextRole = Qt::UserRole + 5;
constexpr int kLockedRole = Qt::UserRole + 6;

CellType TypeOfItem(const QModelIndex& index)
{
    return static_cast<CellType>(index.data(kTypeRole).toInt());
}

Qt::ItemFlags FlagsFor(CellType type, bool locked)
{
    const Qt::ItemFlags shown = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (locked)
        return shown;
    switch (type) {
    case CellType::Static: return shown;
    case CellType::CheckBox: return shown | Qt::ItemIsUserCheckable;
    case CellType::Edit:
    case CellType::List:
    case CellType::Float: break;
    }
    return shown | Qt::ItemIsEditable;
}

Qt::Alignment AlignmentOf(CellAlign align)
{
    switch (align) {
    case CellAlign::Left: return Qt::AlignLeft | Qt::AlignVCenter;
    case CellAlign::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case CellAlign::Centre: break;
    }
    return Qt::AlignCenter;
}

// The full value as text: the shortest text that reads back the same.
QString FullValueText(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }

std::optional<double> NumberOf(const QString& text)
{
    const std::optional<double> value = ReadWholeNumber(text.toStdString());
    if (!value || !ToSingle(*value))
        return std::nullopt;  // no number, or one that no field of the program can hold
    return value;
}

QString DisplayedHeader(const QString& text)
{
    QString shown = text;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

}  // namespace

// Check boxes drawn in the middle of their cell and ticked by a click or the
// space bar; list cells edited with a drop-down; float cells edited as their
// full value.
class TableGrid::Delegate : public QStyledItemDelegate {
public:
    Delegate(TableGrid& grid) : QStyledItemDelegate(&grid), grid_(grid), gridWidget_(&grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (TypeOfItem(index) != CellType::CheckBox) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem background = option;
        initStyleOption(&background, index);
        background.features &= ~QStyleOptionViewItem::HasCheckIndicator;
        background.text.clear();
        QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &background, painter, option.widget);
        QStyleOptionButton box;
        box.rect = CheckRect(option);
        box.state = QStyle::State_Enabled |
                    (index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, option.widget);
    }

    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override
    {
        if (TypeOfItem(index) != CellType::CheckBox)
            return QStyledItemDelegate::editorEvent(event, model, option, index);
        const bool click = event->type() == QEvent::MouseButtonRelease &&
                           static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
                           CheckRect(option).contains(static_cast<QMouseEvent*>(event)->position().toPoint());
        const bool space = event->type() == QEvent::KeyPress &&
                           static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space;
        if (!click && !space)
            return event->type() == QEvent::MouseButtonDblClick;  // no editor for a check box
        const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        NoteOwners();
        if (TypeOfItem(index) != CellType::List) {
            QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
            if (editor != nullptr)
                editor->installEventFilter(&grid_);  // the grid's key filter
            return editor;
        }
        auto* list = new QComboBox(parent);
        list->addItems(index.data(kListRole).toStringList());
        return list;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (grid_.refusedText_) {
            if (auto* list = qobject_cast<QComboBox*>(editor))
                list->setCurrentText(*grid_.refusedText_);
            else
                static_cast<QLineEdit*>(editor)->setText(*grid_.refusedText_);
            return;
        }
        if (auto* list = qobject_cast<QComboBox*>(editor)) {
            list->setCurrentText(index.data(Qt::DisplayRole).toString());
            return;
        }
        if (TypeOfItem(index) == CellType::Float) {
            const QVariant value = index.data(kValueRole);
            static_cast<QLineEdit*>(editor)->setText(value.isValid() ? FullValueText(value.toDouble()) : QString());
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        if (AnOwnerIsBeingDestroyed())
            return;  // the text goes with the page it was typed into
        const QString text = qobject_cast<QComboBox*>(editor) ? static_cast<QComboBox*>(editor)->currentText()
                                                              : static_cast<QLineEdit*>(editor)->text();
        // The view commits an editor once: the focus a refusal's message takes
        // from it commits nothing more.
        grid_.lastCommitRefused_ = !grid_.TypedText(index.column() + 1, index.row() + 1, text);
        if (grid_.lastCommitRefused_) {
            grid_.EditAgain(index.column() + 1, index.row() + 1, text);
            HoldPageForRefusal(&grid_);  // a click out of the page ends here too
        }
    }

private:
    // Qt takes a widget's children apart after the widget's own destructor
    // has run, and an editor left open commits as the focus leaves it then
    // (its window closing, for one): the grid's and its page's handlers would
    // run on what is left of them. The grid and the widgets it stands in are
    // noted with their classes as an editor opens; one that is no longer of
    // its class is being destroyed.
    void NoteOwners() const
    {
        owners_.clear();
        for (const QWidget* owner = gridWidget_; owner != nullptr; owner = owner->parentWidget())
            owners_.emplace_back(owner, typeid(*owner));
    }

    bool AnOwnerIsBeingDestroyed() const
    {
        for (const QWidget* owner = gridWidget_; owner != nullptr; owner = owner->parentWidget())
            for (const auto& [noted, type] : owners_)
                if (noted == owner && type != std::type_index(typeid(*owner)))
                    return true;
        return false;
    }

    static QRect CheckRect(const QStyleOptionViewItem& option)
    {
        const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        const int side = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, option.widget);
        return {option.rect.center().x() - side / 2, option.rect.center().y() - side / 2, side, side};
    }

    TableGrid& grid_;
    QWidget* gridWidget_;
    mutable std::vector<std::pair<const QWidget*, std::type_index>> owners_;
};

TableGrid::TableGrid(QWidget* parent) : QWidget(parent), view_(new QTableWidget(this)), fitTimer_(new QTimer(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    setFocusProxy(view_);
    view_->setItemDelegate(new Delegate(*this));
    view_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // A key typed on a cell starts its edit and is kept, as in a spreadsheet.
    // A click on the selected cell opens no editor: Qt would wait a
    // double-click interval to open it, and keys typed meanwhile were lost.
    view_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    // Tab to a column partly out of sight scrolls only as far as it needs:
    // scrolled a whole column at a time, the grid moved under the pointer and
    // the next click landed in another column.
    view_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // A caption wider than its column wraps onto the next line of a tall header
    // row instead of being cut off at both ends.
    view_->horizontalHeader()->setDefaultAlignment(Qt::Alignment::fromInt(Qt::AlignCenter | Qt::TextWordWrap));
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 8);
    view_->horizontalHeader()->setHighlightSections(false);
    view_->verticalHeader()->setHighlightSections(false);
    view_->installEventFilter(this);

    fitTimer_->setSingleShot(true);
    fitTimer_->setInterval(0);
    connect(fitTimer_, &QTimer::timeout, this, &TableGrid::FitColumns);
    const QAbstractItemModel* model = view_->model();
    // The timer alone is touched: the view's model resets while the grid is
    // being destroyed, when the grid is no longer a TableGrid.
    QTimer* const timer = fitTimer_;
    const auto refit = [timer] { timer->start(); };
    connect(model, &QAbstractItemModel::dataChanged, fitTimer_, refit);
    connect(model, &QAbstractItemModel::headerDataChanged, fitTimer_, refit);
    connect(model, &QAbstractItemModel::rowsInserted, fitTimer_, refit);
    connect(model, &QAbstractItemModel::columnsInserted, fitTimer_, refit);
    connect(model, &QAbstractItemModel::modelReset, fitTimer_, refit);

    connect(view_, &QTableWidget::itemChanged, this, &TableGrid::OnItemChanged);
    connect(view_, &QTableWidget::cellClicked, this, [this](int row, int col) {
        wholeRows_ = wholeCols_ = false;
        if (!Silent())
            emit cellClicked(col + 1, row + 1);
    });
    connect(view_->horizontalHeader(), &QHeaderView::sectionPressed, this, [this](int col) {
        wholeCols_ = true;
        wholeRows_ = false;
        if (!Silent())
            emit cellClicked(col + 1, 0);
    });
    connect(view_->verticalHeader(), &QHeaderView::sectionPressed, this, [this](int row) {
        wholeRows_ = true;
        wholeCols_ = false;
        if (!Silent())
            emit cellClicked(0, row + 1);
    });
    connect(view_, &QTableWidget::currentCellChanged, this, [this](int row, int col, int oldRow, int oldCol) {
        if (!Silent() && oldRow >= 0 && oldCol >= 0)
            emit activeCellLeft(oldCol + 1, oldRow + 1, col + 1, row + 1);
    });
    connect(view_, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        const QModelIndex index = view_->indexAt(position);
        if (!Silent() && index.isValid())
            emit rightClicked(index.column() + 1, index.row() + 1, view_->viewport()->mapToGlobal(position));
    });
}

TableGrid::~TableGrid() = default;

void TableGrid::SetMaxCols(int cols)
{
    FillGuard guard(*this);
    view_->setColumnCount(std::max(cols, 0));
}

int TableGrid::MaxCols() const { return view_->columnCount(); }

void TableGrid::SetMaxRows(int rows)
{
    FillGuard guard(*this);
    view_->setRowCount(std::max(rows, 0));
    updateGeometry();
}

QSize TableGrid::minimumSizeHint() const
{
    constexpr int kRowsKeptInSight = 3;
    const QHeaderView& header = *view_->horizontalHeader();
    int height = 2 * view_->frameWidth();
    if (!header.isHidden())
        height += std::max(header.minimumHeight(), header.sizeHint().height());
    for (int row = 0; row < std::min(view_->rowCount(), kRowsKeptInSight); ++row)
        height += view_->rowHeight(row);
    if (view_->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        height += view_->horizontalScrollBar()->sizeHint().height();
    const QSize own = QWidget::minimumSizeHint();
    return {own.width(), std::max(own.height(), height)};
}

int TableGrid::MaxRows() const { return view_->rowCount(); }

QTableWidgetItem& TableGrid::Item(int col, int row)
{
    if (row == 0 || col == 0) {
        QTableWidgetItem* header = row == 0 ? view_->horizontalHeaderItem(col - 1) : view_->verticalHeaderItem(row - 1);
        if (header == nullptr) {
            header = new QTableWidgetItem;
            if (row == 0)
                view_->setHorizontalHeaderItem(col - 1, header);
            else
                view_->setVerticalHeaderItem(row - 1, header);
        }
        return *header;
    }
    QTableWidgetItem* item = view_->item(row - 1, col - 1);
    if (item == nullptr) {
        item = new QTableWidgetItem;
        item->setData(kTypeRole, static_cast<int>(CellType::Edit));
        FillGuard guard(*this);  // a cell coming into being is no change of its contents
        view_->setItem(row - 1, col - 1, item);
    }
    return *item;
}

const QTableWidgetItem* TableGrid::ItemAt(int col, int row) const
{
    if (row == 0)
        return view_->horizontalHeaderItem(col - 1);
    if (col == 0)
        return view_->verticalHeaderItem(row - 1);
    return view_->item(row - 1, col - 1);
}

template <class Apply>
void TableGrid::ForCells(int col, int row, Apply apply)
{
    FillGuard guard(*this);
    const int firstCol = col < 0 ? 1 : col;
    const int lastCol = col < 0 ? MaxCols() : std::min(col, MaxCols());
    const int firstRow = row < 0 ? 1 : row;
    const int lastRow = row < 0 ? MaxRows() : std::min(row, MaxRows());
    for (int c = firstCol; c <= lastCol; ++c) {
        for (int r = firstRow; r <= lastRow; ++r)
            apply(Item(c, r), c, r);
    }
}

void TableGrid::SetText(int col, int row, const QString& text)
{
    FillGuard guard(*this);
    if (row == 0 || col == 0) {
        QTableWidgetItem& header = Item(col, row);
        header.setData(kHeaderTextRole, text);
        header.setText(DisplayedHeader(text));
        return;
    }
    ForCells(col, row, [this, &text](QTableWidgetItem&, int c, int r) { SetFromText(c, r, text); });
}

bool TableGrid::SetFromText(int col, int row, const QString& text)
{
    if (col < 1 || row < 1 || col > MaxCols() || row > MaxRows())
        return false;
    QTableWidgetItem& item = Item(col, row);
    switch (TypeOfItem(view_->model()->index(row - 1, col - 1))) {
    case CellType::CheckBox: {
        const bool checked = NumberOf(text).value_or(0) != 0 || text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0;
        item.setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        return true;
    }
    case CellType::List:
        if (!text.isEmpty() && !item.data(kListRole).toStringList().contains(text))
            return false;
        break;
    case CellType::Float: {
        const std::optional<double> value = text.isEmpty() ? std::nullopt : NumberOf(text);
        if (!text.isEmpty() && !value)
            return false;
        // The value raises the change, once; the shown text follows it.
        item.setData(kValueRole, value ? QVariant(*value) : QVariant());
        FillGuard guard(*this);
        ShowFloat(item);
        return true;
    }
    case CellType::Edit:
    case CellType::Static: break;
    }
    item.setText(text);
    return true;
}

bool TableGrid::TypedText(int col, int row, const QString& text)
{
    if (cellCheck_ && Text(col, row) != text && !cellCheck_(col, row, text))
        return false;
    return SetFromText(col, row, text);
}

void TableGrid::EditAgain(int col, int row, const QString& refused)
{
    // Once the editor that committed has closed (and Tab or Enter has moved
    // on), the refused cell becomes current again with what was typed.
    QTimer::singleShot(0, view_, [this, col, row, refused] {
        const QModelIndex index = view_->model()->index(row - 1, col - 1);
        if (!index.isValid())
            return;
        view_->setCurrentIndex(index);  // closes an editor that Tab opened
        const QScopedValueRollback showRefused(refusedText_, std::optional<QString>(refused));
        view_->edit(index);
    });
}

QString TableGrid::Text(int col, int row) const
{
    const QTableWidgetItem* item = ItemAt(col, row);
    if (item == nullptr)
        return {};
    if (row == 0 || col == 0)
        return item->data(kHeaderTextRole).isValid() ? item->data(kHeaderTextRole).toString() : item->text();
    if (static_cast<CellType>(item->data(kTypeRole).toInt()) == CellType::CheckBox)
        return item->checkState() == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0");
    return item->text();
}

void TableGrid::SetCellType(int col, int row, CellType type)
{
    ForCells(col, row, [type](QTableWidgetItem& item, int, int) {
        const auto old = static_cast<CellType>(item.data(kTypeRole).toInt());
        item.setData(kTypeRole, static_cast<int>(type));
        item.setFlags(FlagsFor(type, item.data(kLockedRole).toBool()));
        if (type == CellType::CheckBox && old != CellType::CheckBox) {
            item.setText({});
            item.setCheckState(Qt::Unchecked);
        } else if (type != CellType::CheckBox && old == CellType::CheckBox) {
            item.setData(Qt::CheckStateRole, QVariant());
        }
    });
}

CellType TableGrid::TypeOf(int col, int row) const
{
    const QTableWidgetItem* item = ItemAt(col, row);
    return item ? static_cast<CellType>(item->data(kTypeRole).toInt()) : CellType::Edit;
}

void TableGrid::SetLocked(int col, int row, bool locked)
{
    ForCells(col, row, [locked](QTableWidgetItem& item, int, int) {
        item.setData(kLockedRole, locked);
        item.setFlags(FlagsFor(static_cast<CellType>(item.data(kTypeRole).toInt()), locked));
    });
}

bool TableGrid::IsLocked(int col, int row) const
{
    const QTableWidgetItem* item = ItemAt(col, row);
    return item != nullptr && item->data(kLockedRole).toBool();
}

void TableGrid::SetListItems(int col, int row, const QStringList& items)
{
    SetCellType(col, row, CellType::List);
    ForCells(col, row, [&items](QTableWidgetItem& item, int, int) { item.setData(kListRole, items); });
}

void TableGrid::SetFloatCell(int col, int row, int decimals)
{
    SetCellType(col, row, CellType::Float);
    ForCells(col, row, [this, decimals](QTableWidgetItem& item, int, int) {
        item.setData(kDecimalsRole, decimals);
        ShowFloat(item);
    });
}

void TableGrid::ShowFloat(QTableWidgetItem& item)
{
    const QVariant value = item.data(kValueRole);
    if (!value.isValid()) {
        item.setText({});
        return;
    }
    const int decimals = std::clamp(item.data(kDecimalsRole).toInt(), 0, 15);
    const std::string pattern = decimals > 0 ? "0." + std::string(static_cast<size_t>(decimals), '0') : "0";
    item.setText(QString::fromStdString(FormatNumber(value.toDouble(), pattern)));
}

void TableGrid::SetValue(int col, int row, double value)
{
    FillGuard guard(*this);
    SetFromText(col, row, FullValueText(value));
}

std::optional<double> TableGrid::Value(int col, int row) const
{
    const QTableWidgetItem* item = ItemAt(col, row);
    if (item == nullptr)
        return std::nullopt;
    if (static_cast<CellType>(item->data(kTypeRole).toInt()) == CellType::Float) {
        const QVariant value = item->data(kValueRole);
        return value.isValid() ? std::optional<double>(value.toDouble()) : std::nullopt;
    }
    return NumberOf(Text(col, row));
}

void TableGrid::SetChecked(int col, int row, bool checked)
{
    ForCells(col, row, [checked](QTableWidgetItem& item, int, int) {
        item.setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    });
}

bool TableGrid::IsChecked(int col, int row) const
{
    const QTableWidgetItem* item = ItemAt(col, row);
    return item != nullptr && item->checkState() == Qt::Checked;
}

void TableGrid::SetAlignment(int col, int row, CellAlign align)
{
    ForCells(col, row, [align](QTableWidgetItem& item, int, int) {
        item.setTextAlignment(AlignmentOf(align));
    });
}

void TableGrid::SetBackColor(int col, int row, const QColor& color)
{
    ForCells(col, row, [&color](QTableWidgetItem& item, int, int) { item.setBackground(color); });
}

QColor TableGrid::BackColor(int col, int row) const
{
    const QTableWidgetItem* item = ItemAt(col, row);
    return item && item->background().style() != Qt::NoBrush ? item->background().color() : QColor(Qt::white);
}

void TableGrid::SetForeColor(int col, int row, const QColor& color)
{
    ForCells(col, row, [&color](QTableWidgetItem& item, int, int) { item.setForeground(color); });
}

QColor TableGrid::ForeColor(int col, int row) const
{
    const QTableWidgetItem* item = ItemAt(col, row);
    return item && item->foreground().style() != Qt::NoBrush ? item->foreground().color() : QColor(Qt::black);
}

void TableGrid::SetBold(int col, int row, bool bold)
{
    FillGuard guard(*this);
    if (row == 0 || col == 0) {
        QFont font = Item(col, row).font();
        font.setBold(bold);
        Item(col, row).setFont(font);
        return;
    }
    ForCells(col, row, [bold](QTableWidgetItem& item, int, int) {
        QFont font = item.font();
        font.setBold(bold);
        item.setFont(font);
    });
}

void TableGrid::SetHeaderColors(const QColor& background, const QColor& text)
{
    const QString style = QStringLiteral("QHeaderView::section { background-color: %1; color: %2; "
                                         "border: 1px solid #a0a0a0; padding: 2px; }")
                              .arg(background.name(), text.name());
    view_->horizontalHeader()->setStyleSheet(style);
    view_->verticalHeader()->setStyleSheet(style);
}

void TableGrid::SetColWidth(int col, int pixels)
{
    if (col == 0) {
        leastRowHeaderWidth_ = pixels;
        view_->verticalHeader()->setFixedWidth(pixels);
    } else if (col > 0) {
        if (static_cast<size_t>(col) > leastWidths_.size())
            leastWidths_.resize(static_cast<size_t>(col), -1);
        leastWidths_[static_cast<size_t>(col - 1)] = pixels;
        view_->setColumnWidth(col - 1, pixels);
    }
    fitTimer_->start();
}

int TableGrid::LeastWidth(int viewCol) const
{
    const auto col = static_cast<size_t>(viewCol);
    return col < leastWidths_.size() && leastWidths_[col] >= 0 ? leastWidths_[col]
                                                              : view_->horizontalHeader()->defaultSectionSize();
}

void TableGrid::FitColumns()
{
    // The cell's text is drawn inside the grid line on its right.
    const int gridLine = view_->showGrid() ? 1 : 0;
    const QHeaderView& header = *view_->horizontalHeader();
    const QAbstractItemModel& model = *view_->model();
    for (int col = 0; col < view_->columnCount(); ++col) {
        if (view_->isColumnHidden(col))
            continue;
        int widest = LeastWidth(col);
        if (!header.isHidden())
            widest = std::max(widest, header.sectionSizeHint(col));
        for (int row = 0; row < view_->rowCount(); ++row) {
            if (!view_->isRowHidden(row))
                widest = std::max(widest, view_->sizeHintForIndex(model.index(row, col)).width() + gridLine);
        }
        if (view_->columnWidth(col) != widest)
            view_->setColumnWidth(col, widest);
    }
    QHeaderView& rowHeaders = *view_->verticalHeader();
    if (leastRowHeaderWidth_ >= 0)
        rowHeaders.setFixedWidth(std::max(leastRowHeaderWidth_, rowHeaders.sizeHint().width()));
}

void TableGrid::SetRowHeight(int row, int pixels)
{
    if (row == 0)
        view_->horizontalHeader()->setFixedHeight(pixels);
    else
        view_->setRowHeight(row - 1, pixels);
    updateGeometry();
}

int TableGrid::RowHeight(int row) const
{
    return row == 0 ? view_->horizontalHeader()->height() : view_->rowHeight(row - 1);
}

void TableGrid::SetColHidden(int col, bool hidden)
{
    if (col < 0) {
        for (int c = 0; c < MaxCols(); ++c)
            view_->setColumnHidden(c, hidden);
        return;
    }
    // Column 0 is the row headers, row 0 the column headers.
    if (col == 0)
        view_->verticalHeader()->setHidden(hidden);
    else
        view_->setColumnHidden(col - 1, hidden);
}

bool TableGrid::IsColHidden(int col) const
{
    return col == 0 ? view_->verticalHeader()->isHidden() : view_->isColumnHidden(col - 1);
}

void TableGrid::SetRowHidden(int row, bool hidden)
{
    if (row < 0) {
        for (int r = 0; r < MaxRows(); ++r)
            view_->setRowHidden(r, hidden);
        return;
    }
    if (row == 0)
        view_->horizontalHeader()->setHidden(hidden);
    else
        view_->setRowHidden(row - 1, hidden);
}

bool TableGrid::IsRowHidden(int row) const
{
    return row == 0 ? view_->horizontalHeader()->isHidden() : view_->isRowHidden(row - 1);
}

void TableGrid::SetActiveCell(int col, int row)
{
    FillGuard guard(*this);
    view_->setCurrentCell(row - 1, col - 1);
}

int TableGrid::ActiveCol() const { return view_->currentColumn() + 1; }
int TableGrid::ActiveRow() const { return view_->currentRow() + 1; }

void TableGrid::InsertRow(int row)
{
    FillGuard guard(*this);
    view_->insertRow(std::clamp(row, 1, MaxRows() + 1) - 1);
}

void TableGrid::DeleteRow(int row)
{
    FillGuard guard(*this);
    if (row >= 1 && row <= MaxRows())
        view_->removeRow(row - 1);
}

std::optional<GridBlock> TableGrid::SelectedBlock() const
{
    const QList<QTableWidgetSelectionRange> ranges = view_->selectedRanges();
    if (ranges.isEmpty())
        return std::nullopt;
    const QTableWidgetSelectionRange& range = ranges.front();
    GridBlock block{range.leftColumn() + 1, range.topRow() + 1, range.rightColumn() + 1, range.bottomRow() + 1};
    if (wholeRows_)
        block.col1 = block.col2 = -1;
    if (wholeCols_)
        block.row1 = block.row2 = -1;
    return block;
}

void TableGrid::SelectBlock(const GridBlock& block)
{
    FillGuard guard(*this);
    view_->clearSelection();
    wholeRows_ = block.col1 < 0 || block.col2 < 0;
    wholeCols_ = block.row1 < 0 || block.row2 < 0;
    const int left = wholeRows_ ? 0 : std::max(block.col1, 1) - 1;
    const int right = wholeRows_ ? MaxCols() - 1 : std::max(block.col2, 1) - 1;
    const int top = wholeCols_ ? 0 : std::max(block.row1, 1) - 1;
    const int bottom = wholeCols_ ? MaxRows() - 1 : std::max(block.row2, 1) - 1;
    view_->setRangeSelected(QTableWidgetSelectionRange(top, left, bottom, right), true);
}

void TableGrid::ClearSelection()
{
    FillGuard guard(*this);
    view_->clearSelection();
    wholeRows_ = wholeCols_ = false;
}

QString TableGrid::CopyBlock()
{
    const QList<QTableWidgetSelectionRange> ranges = view_->selectedRanges();
    if (ranges.isEmpty())
        return {};
    const QTableWidgetSelectionRange& range = ranges.front();
    QStringList lines;
    for (int r = range.topRow() + 1; r <= range.bottomRow() + 1; ++r) {
        QStringList cells;
        for (int c = range.leftColumn() + 1; c <= range.rightColumn() + 1; ++c) {
            const bool isFloat = TypeOf(c, r) == CellType::Float && Value(c, r);
            cells << (isFloat ? FullValueText(*Value(c, r)) : Text(c, r));
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    const QString text = lines.join(QLatin1Char('\n'));
    QApplication::clipboard()->setText(text);
    return text;
}

QString TableGrid::CutBlock()
{
    const QString text = CopyBlock();
    const QList<QTableWidgetSelectionRange> ranges = view_->selectedRanges();
    if (ranges.isEmpty())
        return text;
    const QTableWidgetSelectionRange& range = ranges.front();
    for (int r = range.topRow() + 1; r <= range.bottomRow() + 1; ++r) {
        for (int c = range.leftColumn() + 1; c <= range.rightColumn() + 1; ++c) {
            if (Editable(c, r) && TypeOf(c, r) != CellType::CheckBox)
                SetFromText(c, r, QString());
        }
    }
    return text;
}

bool TableGrid::Paste() { return PasteText(QApplication::clipboard()->text()); }

bool TableGrid::PasteText(const QString& text)
{
    if (text.isEmpty() || MaxRows() == 0 || MaxCols() == 0)
        return false;
    const std::optional<GridBlock> block = SelectedBlock();
    int startCol = block ? std::max(block->col1, 1) : ActiveCol();
    int startRow = block ? std::max(block->row1, 1) : ActiveRow();
    if (startCol < 1 || startRow < 1)
        startCol = startRow = 1;

    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (lines.endsWith(QLatin1Char('\n')))
        lines.chop(1);
    struct PastedCell {
        int col;
        int row;
        QString text;
    };
    std::vector<PastedCell> cells;
    int row = startRow;
    for (const QString& line : lines.split(QLatin1Char('\n'))) {
        while (row <= MaxRows() && IsRowHidden(row))
            ++row;
        if (row > MaxRows())
            break;
        int col = startCol;
        for (const QString& cell : line.split(QLatin1Char('\t'))) {
            while (col <= MaxCols() && IsColHidden(col))
                ++col;
            if (col > MaxCols())
                break;
            if (Editable(col, row))
                cells.push_back({col, row, cell});
            ++col;
        }
        ++row;
    }
    if (cellCheck_) {
        for (const PastedCell& cell : cells)
            if (Text(cell.col, cell.row) != cell.text && !cellCheck_(cell.col, cell.row, cell.text))
                return false;
    }
    bool pasted = false;
    for (const PastedCell& cell : cells)
        pasted = SetFromText(cell.col, cell.row, cell.text) || pasted;
    return pasted;
}

bool TableGrid::Editable(int col, int row) const
{
    return !IsLocked(col, row) && TypeOf(col, row) != CellType::Static;
}

void TableGrid::OnItemChanged(QTableWidgetItem* item)
{
    if (Silent() || item->tableWidget() != view_ || item->row() < 0)
        return;
    const int col = item->column() + 1;
    const int row = item->row() + 1;
    changeMade_ = true;
    if (static_cast<CellType>(item->data(kTypeRole).toInt()) == CellType::CheckBox)
        emit checkBoxClicked(col, row);
    else
        emit cellChanged(col, row);
}

bool TableGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == FinishEditEvent::Kind() && watched != view_) {
        auto* finish = static_cast<FinishEditEvent*>(event);
        auto* editor = static_cast<QWidget*>(watched);
        finish->handled = true;
        lastCommitRefused_ = false;
        emit view_->itemDelegate()->commitData(editor);
        finish->refused = lastCommitRefused_;
        if (!finish->refused)
            emit view_->itemDelegate()->closeEditor(editor, QAbstractItemDelegate::NoHint);
        return true;
    }
    // On the view a typed key opens the editor of an Edit or Float cell with
    // it, so it is filtered there too; on a check box or a list it types
    // nothing (the space bar ticks the box).
    const auto typesIntoCell = [this, watched] {
        if (watched != view_)
            return true;
        const CellType type = TypeOf(ActiveCol(), ActiveRow());
        return type == CellType::Edit || type == CellType::Float;
    };
    if (event->type() == QEvent::KeyPress && keyFilter_ && typesIntoCell()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool shortcut = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        const QString typed = key->text();
        const bool refused = std::any_of(typed.begin(), typed.end(),
                                         [this](QChar c) { return c.isPrint() && !keyFilter_(c); });
        if (refused && !shortcut)
            return true;
    }
    if (watched == view_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy)) {
            CopyBlock();
            return true;
        }
        if (key->matches(QKeySequence::Cut)) {
            CutBlock();
            return true;
        }
        if (key->matches(QKeySequence::Paste)) {
            Paste();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace fundara
