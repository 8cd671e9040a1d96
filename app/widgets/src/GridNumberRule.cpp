#include "widgets/GridNumberRule.h"

#include "model/FieldMessages.h"
#include "model/MessageService.h"
#include "widgets/NumericKeyFilter.h"
#include "widgets/TableGrid.h"

namespace fundara {

void TakeOnlyNumbers(TableGrid& grid, MessageService& messages, std::function<std::string(int col, int row)> cellName,
                     bool mayBeNegative)
{
    grid.SetKeyFilter(NumericKeyFilter::Accepts);
    grid.SetCellCheck([&messages, cellName = std::move(cellName), mayBeNegative](int col, int row, const QString& text) {
        const std::string_view refusal = FieldRefusal(text.trimmed().toStdString(), mayBeNegative);
        if (!refusal.empty())
            messages.Show(MessageNamingField(cellName(col, row), refusal));
        return refusal.empty();
    });
}

}  // namespace fundara
