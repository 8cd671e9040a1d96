#include "tables/CostRows.h"

#include "model/CostRowUnits.h"
#include "model/FieldMessages.h"
#include "model/UnitConversion.h"
#include "settings/ProgramMessage.h"

namespace fundara {

namespace {

enum Column { kDesignation, kDescription, kDiameter, kCasing, kSubsurface, kUnit, kUnitCost };

std::vector<std::string> DesignationsOf(const CostGridTexts& grid, int16_t count)
{
    std::vector<std::string> designations;
    for (int16_t k = 0; k < count; ++k)
        designations.push_back(grid[static_cast<size_t>(k)][kDesignation]);
    return designations;
}

bool Refused(const std::optional<std::string>& fault, MessageService& messages)
{
    if (fault)
        ShowProgramMessage(messages, *fault);
    return fault.has_value();
}

}  // namespace

int16_t CountCostRows(const CostGridTexts& grid)
{
    int16_t count = 0;
    while (count < kMaxCostRows && static_cast<size_t>(count) < grid.size() &&
           !grid[static_cast<size_t>(count)][kDesignation].empty())
        ++count;
    return count;
}

std::optional<std::string> DuplicateDesignation(const std::vector<std::string>& designations)
{
    for (size_t j = 0; j < designations.size(); ++j) {
        for (size_t k = 0; k < designations.size(); ++k) {
            if (k != j && !designations[j].empty() && designations[j] == designations[k]) {
                return "The shaft designation in row " + std::to_string(j + 1) + " is the same as that in row " +
                       std::to_string(k + 1) + ".\rPlease give a unique designation to each shaft cost row.";
            }
        }
    }
    return std::nullopt;
}

std::vector<std::string> DesignationsOf(const BoundedArray<ShaftCostRow>& rows, int16_t count)
{
    std::vector<std::string> designations;
    for (int16_t k = 1; k <= count && rows.Contains(k); ++k)
        designations.push_back(rows[k].sDesignation);
    return designations;
}

std::optional<std::string> CostRowCountFault(long count)
{
    if (count >= 0 && count <= kMaxCostRows)
        return std::nullopt;
    return "The cost table holds " + std::to_string(count) + " rows; it can hold 0 to " +
           std::to_string(kMaxCostRows) + " rows.";
}

bool ReadCostGridChange(const CostGridTexts& grid, int16_t inpUnits, CostOptionsRecord& costs,
                        MessageService& messages)
{
    const int16_t count = CountCostRows(grid);
    if (count == 0) {
        costs.iNumCostRows = 0;  // the rows' elements stay for a later recount
        return true;
    }
    if (Refused(DuplicateDesignation(DesignationsOf(grid, count)), messages))
        return false;

    costs.iNumCostRows = count;
    costs.udtCostRows.RedimPreserve(count);
    for (int16_t k = 1; k <= count; ++k) {
        const auto& cells = grid[static_cast<size_t>(k - 1)];
        ShaftCostRow& row = costs.udtCostRows[k];
        const auto takeText = [&cells](int column, std::string& field) {
            if (!cells[column].empty())
                field = cells[column];
        };
        const auto takeNumber = [&cells](int column, float& field) {
            if (const auto value = FieldNumber(cells[column]); value && !cells[column].empty())
                field = static_cast<float>(*value);
        };
        takeText(kDesignation, row.sDesignation);
        takeText(kDescription, row.sDescription);
        takeNumber(kDiameter, row.rCostDiameter);
        row.bCasing = CasingFlag(cells[kCasing]);
        takeText(kSubsurface, row.sSubsurfaceCondn);
        if (!cells[kUnit].empty())
            row.sUnit = cells[kUnit];
        else if (const std::optional<UnitSystem> units = AsUnitSystem(inpUnits))
            row.sUnit = std::string(kCostRowUnits.For(*units));
        takeNumber(kUnitCost, row.rUnitCost);
    }
    return true;
}

std::optional<std::string> CostNumberRefusal(std::string_view caption, int row, std::string_view text)
{
    const std::string_view refusal = FieldRefusal(text, false);
    if (refusal.empty())
        return std::nullopt;
    return MessageNamingField("Row " + std::to_string(row) + ", " + std::string(caption), refusal);
}

bool StoreCostGrid(const CostGridTexts& grid, const CostNumberCaptions& captions, CostOptionsRecord& costs,
                   MessageService& messages)
{
    const int16_t count = CountCostRows(grid);
    if (count == 0) {
        costs.iNumCostRows = 0;
        costs.bUnitCostsEntered = 0;
        return true;
    }
    if (Refused(DuplicateDesignation(DesignationsOf(grid, count)), messages))
        return false;

    BoundedArray<ShaftCostRow> rows(count);
    for (int16_t k = 1; k <= count; ++k) {
        const auto& cells = grid[static_cast<size_t>(k - 1)];
        for (const auto& [column, caption] : {std::pair{kDiameter, &captions.diameter}, {kUnitCost, &captions.unitCost}})
            if (Refused(CostNumberRefusal(*caption, k, cells[column]), messages))
                return false;
        const auto number = [&cells](int column) { return static_cast<float>(*FieldNumber(cells[column])); };
        rows[k] = ShaftCostRow{};
        rows[k].sDesignation = cells[kDesignation];
        rows[k].sDescription = cells[kDescription];
        rows[k].rCostDiameter = number(kDiameter);
        rows[k].bCasing = CasingFlag(cells[kCasing]);
        rows[k].sSubsurfaceCondn = cells[kSubsurface];
        rows[k].sUnit = cells[kUnit];
        rows[k].rUnitCost = number(kUnitCost);
    }
    costs.iNumCostRows = count;
    costs.udtCostRows = std::move(rows);
    costs.bUnitCostsEntered = -1;
    return true;
}

}  // namespace fundara
