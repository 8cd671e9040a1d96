#pragma once
// The program's one grid: every table the engineer edits (bar and anchor
// sizes, shaft costs, soil layers, load cases, combinations, the shaft table)
// is a TableGrid. It wraps a QTableWidget behind the addressing the dialogs
// use, so that no dialog has to translate indexes:
//
//   * Columns 1..MaxCols() and rows 1..MaxRows() are the data cells. Row 0 is
//     the column header row, column 0 the row header column: SetText(c, 0, ..)
//     writes a column header, SetText(0, r, ..) a row header ("Eg", "1"...).
//     A header text may hold a carriage return ("Size\r(mm)"), which shows as
//     a second line; Text() gives the text back as it was set.
//   * Operations that take a cell accept -1 for "every column" or "every row":
//     SetCellType(3, -1, CellType::Static) makes all of column 3 static.
//   * A cell has a type: Edit (typed text), Static (shown, not typed into),
//     CheckBox (a centred box, Text() "1" ticked or "0"), List (a drop-down
//     of fixed items, such as "Y"/"N" or "LF"/"LM") or Float (shows its value
//     rounded to its decimals, keeps and gives back the full value).
//   * Any cell can be locked: it keeps its type and its looks but cannot be
//     typed into (a Static cell is a locked text cell).
//   * The active cell is the cell the engineer last moved to; menu commands
//     act on its row. The block is the selection: its bounds use 0 for a
//     header and -1 for every row or column (whole rows picked by their row
//     headers give columns -1, whole columns give rows -1).
//   * Cut, copy and paste carry a block as text: cells separated by tabs, rows
//     by line breaks, so blocks also travel to and from a spreadsheet. A paste
//     starts at the block's first cell (or the active cell) and is clipped to
//     the grid; static cells and hidden rows or columns are passed over.
//
// Signals come from the engineer only: typing, picking from a list, ticking a
// box, cutting or pasting. Whatever the program writes into the grid through
// this class raises none, so a dialog can fill it without guarding; a
// FillGuard also silences the engineer's edits that the program carries out
// itself (a Paste() called by a menu command, for instance).

#include <QColor>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QTableWidget;
class QTableWidgetItem;
class QTimer;

namespace fundara {

enum class CellType { Edit, Static, CheckBox, List, Float };
enum class CellAlign { Left, Right, Centre };

struct GridBlock {
    int col1 = 0;
    int row1 = 0;
    int col2 = 0;
    int row2 = 0;
    bool operator==(const GridBlock&) const = default;
};

class TableGrid : public QWidget {
    Q_OBJECT
public:
    explicit TableGrid(QWidget* parent = nullptr);
    ~TableGrid() override;

    // While one lives, the grid raises no signal at all.
    class FillGuard {
    public:
        explicit FillGuard(TableGrid& grid) : grid_(grid) { ++grid_.filling_; }
        ~FillGuard() { --grid_.filling_; }
        FillGuard(const FillGuard&) = delete;
        FillGuard& operator=(const FillGuard&) = delete;

    private:
        TableGrid& grid_;
    };

    // Size. New cells are empty Edit cells.
    void SetMaxCols(int cols);
    int MaxCols() const;
    void SetMaxRows(int rows);
    int MaxRows() const;
    // However short its page, a grid keeps its header and its first rows in
    // sight; the page scrolls before the grid shrinks to its header alone.
    QSize minimumSizeHint() const override;

    // Contents.
    void SetText(int col, int row, const QString& text);
    QString Text(int col, int row) const;
    void SetCellType(int col, int row, CellType type);
    CellType TypeOf(int col, int row) const;
    void SetListItems(int col, int row, const QStringList& items);  // makes List cells
    void SetFloatCell(int col, int row, int decimals);               // makes Float cells
    void SetValue(int col, int row, double value);                    // Float cells
    // A Float cell's full value; another cell's text read as a number.
    // Nothing for an empty cell or a text that is no number.
    std::optional<double> Value(int col, int row) const;
    void SetChecked(int col, int row, bool checked);
    bool IsChecked(int col, int row) const;
    void SetLocked(int col, int row, bool locked);
    bool IsLocked(int col, int row) const;

    // Looks.
    void SetAlignment(int col, int row, CellAlign align);
    void SetBackColor(int col, int row, const QColor& color);
    QColor BackColor(int col, int row) const;
    void SetForeColor(int col, int row, const QColor& color);
    QColor ForeColor(int col, int row) const;
    void SetBold(int col, int row, bool bold);
    void SetHeaderColors(const QColor& background, const QColor& text);
    // The least width of a column (col 0: the row header column). A column
    // is never narrower than its widest text, header and values, in the
    // font and scale in use: a value cut to "13999…" reads as another
    // number, so the grid scrolls sideways rather than cut one.
    void SetColWidth(int col, int pixels);
    void SetRowHeight(int row, int pixels);  // row 0: the header row
    int RowHeight(int row) const;
    void SetColHidden(int col, bool hidden);
    bool IsColHidden(int col) const;
    void SetRowHidden(int row, bool hidden);
    bool IsRowHidden(int row) const;

    // The active cell; 0 when there is none.
    void SetActiveCell(int col, int row);
    int ActiveCol() const;
    int ActiveRow() const;

    // An empty row before `row` (MaxRows() + 1 appends); rows below move down.
    // Its cells are Edit cells until the dialog gives them their types.
    void InsertRow(int row);
    // Removes `row`; rows below move up.
    void DeleteRow(int row);

    // The selected block, nothing when no cell is selected.
    std::optional<GridBlock> SelectedBlock() const;
    void SelectBlock(const GridBlock& block);
    void ClearSelection();

    // The block as text, and on the clipboard.
    QString CopyBlock();
    // Copies the block, then empties its cells that can be typed into.
    QString CutBlock();
    // The clipboard's text into the grid; false when nothing was pasted.
    bool Paste();
    bool PasteText(const QString& text);

    // The characters the engineer may type into Edit and Float cells (for
    // example digits, '-' and '.' for loads); every character when unset.
    // Keys that type nothing (Backspace, arrows, Enter) and shortcuts always
    // pass; a refused key on a cell opens no editor.
    void SetKeyFilter(std::function<bool(QChar)> accept) { keyFilter_ = std::move(accept); }

    // Asked before a text the engineer typed or pasted enters a cell; a check
    // that refuses it tells the engineer why, and the cell keeps what it held.
    // A refused typed text (or one that is no value of a number or list cell)
    // comes back in the cell's editor, so the engineer corrects what was typed.
    // A paste is taken whole or not at all, so a block with a refused cell
    // gives one message and changes nothing. Every text is taken when unset.
    using CellCheck = std::function<bool(int col, int row, const QString& text)>;
    void SetCellCheck(CellCheck check) { cellCheck_ = std::move(check); }

    // An editor still open when its page is left (a shortcut or a command
    // took no focus from it) commits as Tab would: a refused text keeps the
    // editor open and the page with it (shell/PageLeave.h).

    // Set by every change the engineer makes, until the dialog clears it.
    bool ChangeMade() const { return changeMade_; }
    void ClearChangeMade() { changeMade_ = false; }

    QTableWidget& View() { return *view_; }

signals:
    // A click on a cell; (c, 0) for a column header, (0, r) for a row header.
    void cellClicked(int col, int row);
    // The engineer changed a text, a list choice or a value (also by pasting
    // or cutting); not raised for check boxes.
    void cellChanged(int col, int row);
    // The engineer ticked or cleared a check box.
    void checkBoxClicked(int col, int row);
    // A right click on a cell, with the mouse position on the screen.
    void rightClicked(int col, int row, QPoint globalPosition);
    // The active cell moved from (col, row) to (newCol, newRow).
    void activeCellLeft(int col, int row, int newCol, int newRow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Delegate;
    friend class Delegate;

    QTableWidgetItem& Item(int col, int row);
    const QTableWidgetItem* ItemAt(int col, int row) const;
    template <class Apply>
    void ForCells(int col, int row, Apply apply);
    void OnItemChanged(QTableWidgetItem* item);
    bool Editable(int col, int row) const;
    bool Silent() const { return filling_ > 0; }
    void ShowFloat(QTableWidgetItem& item);
    bool SetFromText(int col, int row, const QString& text);
    bool TypedText(int col, int row, const QString& text);
    void EditAgain(int col, int row, const QString& refused);
    void FitColumns();
    int LeastWidth(int viewCol) const;

    QTableWidget* view_;
    // Refits the columns once the changes made together are all in.
    QTimer* fitTimer_;
    // The widths the page asked for, by view column; -1 for the row headers'
    // when the page set none.
    std::vector<int> leastWidths_;
    int leastRowHeaderWidth_ = -1;
    std::function<bool(QChar)> keyFilter_;
    CellCheck cellCheck_;
    bool changeMade_ = false;
    // The refused text that the reopened editor shows instead of the value.
    std::optional<QString> refusedText_;
    bool lastCommitRefused_ = false;
    int filling_ = 0;
    bool wholeRows_ = false;
    bool wholeCols_ = false;
};

}  // namespace fundara
