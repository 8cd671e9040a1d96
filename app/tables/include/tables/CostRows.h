#pragma once
// The shaft cost table of the unit-length cost method: the rows of the cost
// grid, each a kind of shaft with its cost per unit length, in the design's
// input units. A row is known by its designation, so designations are unique
// (compared exactly, letter case counts): a table with two equal designations
// never enters the project, whichever way it comes (grid, Apply, template).

#include "core/BoundedArray.h"
#include "model/MessageService.h"
#include "model/ProjectRecords.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fundara {

inline constexpr int16_t kMaxCostRows = 499;  // data rows of the cost grid
inline constexpr int kCostColumns = 7;

// The texts of the grid's data rows; element 0 is data row 1. Columns:
// designation, description, diameter, casing ("Y"/"N"), subsurface condition,
// unit ("LF"/"LM"), unit cost.
using CostGridTexts = std::vector<std::array<std::string, kCostColumns>>;

// The table runs from data row 1 to the row before the first empty
// designation; every data row when none is empty.
int16_t CountCostRows(const CostGridTexts& grid);

// The message for the first two equal non-empty designations (smallest j, then
// smallest k; rows counted from 1), nothing when all differ.
std::optional<std::string> DuplicateDesignation(const std::vector<std::string>& designations);
std::vector<std::string> DesignationsOf(const BoundedArray<ShaftCostRow>& rows, int16_t count);

// The table's count refused as a message, nothing when it lies in 0..499.
std::optional<std::string> CostRowCountFault(long count);

// A cell edit: recounts the table and takes the grid's rows into `costs`
// (an empty cell keeps the field's value, an empty unit becomes "LF" for
// English input units and "LM" for Metric or SI). Duplicate designations are
// refused with their message and leave `costs` as it was. False when refused.
bool ReadCostGridChange(const CostGridTexts& grid, int16_t inpUnits, CostOptionsRecord& costs,
                        MessageService& messages);

// The captions of the grid's two number columns, as the grid heads them.
struct CostNumberCaptions {
    std::string diameter;
    std::string unitCost;
};

// Why the text of a number cell (the shaft diameter or the unit cost) of data
// row `row` (from 1) under `caption` cannot be stored, by the rule of every
// numeric box; nothing when it can. Neither a diameter nor a cost is negative.
std::optional<std::string> CostNumberRefusal(std::string_view caption, int row, std::string_view text);

// Apply of the unit-length method: the rows anew, exactly as the grid holds
// them (empty numbers 0, an empty unit empty), and bUnitCostsEntered. A
// duplicate designation or a number cell that holds no value is refused with
// one message and changes nothing. False when refused.
bool StoreCostGrid(const CostGridTexts& grid, const CostNumberCaptions& captions, CostOptionsRecord& costs,
                   MessageService& messages);

// "Y" exactly (upper case) includes the casing.
inline int16_t CasingFlag(const std::string& cell) { return cell == "Y" ? int16_t{-1} : int16_t{0}; }

}  // namespace fundara
