#include "widgets/RoundedBoxes.h"

#include <QComboBox>
#include <QLineEdit>

namespace fundara {

void RoundedBoxes::Show(QLineEdit* box, const std::string& text)
{
    const ShownRounded& shown = shown_[box] = ShownRounded::Of(text);
    const QString boxText = QString::fromStdString(shown.Shown());
    if (box->text() != boxText) box->setText(boxText);
}

void RoundedBoxes::Show(QComboBox* box, const std::string& text)
{
    const ShownRounded& shown = shown_[box] = ShownRounded::Of(text);
    const QString boxText = QString::fromStdString(shown.Shown());
    if (box->currentText() != boxText) box->setEditText(boxText);
}

std::string RoundedBoxes::Text(const QLineEdit* box) const { return Meant(box, box->text().toStdString()); }

std::string RoundedBoxes::Text(const QComboBox* box) const { return Meant(box, box->currentText().toStdString()); }

std::string RoundedBoxes::Meant(const QWidget* box, const std::string& shown) const
{
    const auto found = shown_.find(box);
    return found == shown_.end() ? shown : found->second.Meant(shown);
}

}  // namespace fundara
