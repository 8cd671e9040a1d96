#pragma once
// Small pieces the input pages share: framed groups with the program's
// caption style, bold command buttons, the numeric key filter of the number
// boxes, text conversions and the refresh of the explorer after a page
// changed its marks.

#include <QObject>
#include <QString>

#include <string>
#include <string_view>
#include <vector>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace fundara {

inline QString ToQ(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
inline std::string FromQ(const QString& text) { return text.toStdString(); }

// A frame whose caption is bold and dark blue.
QGroupBox* MakeFrame(const QString& caption, QWidget* parent = nullptr);
QPushButton* MakeBoldButton(const QString& caption, QWidget* parent = nullptr);
// A combo box that can be typed into, whose typed text is what is read: it
// never joins the list and is never completed into an item that begins with
// it ("0" is not turned into "0.3", "1" not into "1.2"). The list still
// offers its values to pick from.
QComboBox* NewEditableCombo(QWidget* parent = nullptr);

// Keeps `box` at least as wide as the value it shows, whatever it is set to:
// a page short of room then scrolls, where a squeezed right-aligned box
// would show "4.00" of 24.00, a value that reads as another number.
void KeepValueWhole(QLineEdit* box);

// A text box, and an editable combo box as above, each named for the tests
// and the accessibility tools.
QLineEdit* MakeTextBox(const char* name);
QComboBox* MakeEditableCombo(const char* name, const std::vector<std::string>& items = {});

}  // namespace fundara
