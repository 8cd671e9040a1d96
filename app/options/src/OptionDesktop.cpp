#include "options/OptionDesktop.h"

#include <QColorDialog>

namespace fundara::options {

std::optional<int32_t> ChooseColourWithDialog(QWidget* parent, int32_t current)
{
    const QColor preset(current & 0xFF, (current >> 8) & 0xFF, (current >> 16) & 0xFF);
    const QColor chosen = QColorDialog::getColor(preset, parent);
    if (!chosen.isValid())
        return std::nullopt;
    return static_cast<int32_t>(chosen.red() | (chosen.green() << 8) | (chosen.blue() << 16));
}

}  // namespace fundara::options
