#pragma once
// How the anchor layout window reads its boxes and fills its lists.

#include "core/Numbers.h"
#include "widgets/InputWidgets.h"
#include "widgets/NumericKeyFilter.h"

#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QStringList>

#include <optional>

namespace fundara::anchors {

// A combo box that can be typed into, with its list. Every key of a number
// reaches it, the decimal comma included: a text that is no number is refused
// with a message naming the box, never changed into another number.
inline QComboBox* EditableCombo(QWidget* parent, const QStringList& items = {})
{
    QComboBox* box = NewEditableCombo(parent);
    box->addItems(items);
    (new NumericKeyFilter(box))->Install(box);
    box->setMinimumWidth(70);
    return box;
}

// The box's whole text as a number; nothing for an empty text or one that is
// no number.
inline std::optional<float> NumberIn(const QString& text)
{
    const std::optional<double> value = ReadWholeNumber(text.toStdString());
    return value ? ToSingle(*value) : std::nullopt;
}
inline std::optional<float> NumberIn(const QComboBox* box) { return NumberIn(box->currentText()); }
inline std::optional<float> NumberIn(const QLineEdit* box) { return NumberIn(box->text()); }

// A count: the number rounded to the nearest whole (halves to even).
inline std::optional<int> CountIn(const QComboBox* box)
{
    const std::optional<float> value = NumberIn(box);
    if (!value)
        return std::nullopt;
    const std::optional<int16_t> count = ToInt16(*value);
    return count ? std::optional<int>(*count) : std::nullopt;
}

inline QString ValueText(float value) { return QString::fromStdString(SingleToText(value)); }

// "first", "first + step", ... up to `last`, each as its shortest text.
inline QStringList Steps(double first, double last, double step)
{
    QStringList list;
    for (int i = 0; first + i * step <= last + step / 1000; ++i)
        list << ValueText(static_cast<float>(first + i * step));
    return list;
}

}  // namespace fundara::anchors
