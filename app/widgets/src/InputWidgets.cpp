#include "widgets/InputWidgets.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace fundara {

QGroupBox* MakeFrame(const QString& caption, QWidget* parent)
{
    auto* frame = new QGroupBox(caption, parent);
    // The caption is bold; what the frame holds keeps the normal weight.
    frame->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; } QGroupBox * { font-weight: normal; }"
                                        " QGroupBox::title { color: #000080; }"));
    return frame;
}

QPushButton* MakeBoldButton(const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    return button;
}

QLineEdit* MakeTextBox(const char* name)
{
    auto* box = new QLineEdit;
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

void KeepValueWhole(QLineEdit* box)
{
    const auto fit = [box] {
        // A line edit's size hint is the width of 17 "x" plus its frame and
        // inner margins, as its style counts them; the same frame and margins
        // around the value and a blank give the room the value needs.
        constexpr int kHintCharacters = 17;
        const QFontMetrics metrics = box->fontMetrics();
        const int frame = box->sizeHint().width() - kHintCharacters * metrics.horizontalAdvance(QLatin1Char('x'));
        const QString shown = box->text() + QLatin1Char(' ');
        box->setMinimumWidth(box->text().isEmpty() ? 0 : metrics.horizontalAdvance(shown) + frame);
    };
    QObject::connect(box, &QLineEdit::textChanged, box, fit);
    fit();
}

QComboBox* NewEditableCombo(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    return box;
}

QComboBox* MakeEditableCombo(const char* name, const std::vector<std::string>& items)
{
    QComboBox* box = NewEditableCombo();
    box->setObjectName(QString::fromLatin1(name));
    for (const std::string& item : items) box->addItem(ToQ(item));
    return box;
}

}  // namespace fundara
