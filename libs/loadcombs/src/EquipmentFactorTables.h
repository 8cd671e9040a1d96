#pragma once
// Factors of the equipment foundations (heat exchangers and towers): a
// condition alone, and per lateral load one or two rows, each with the factor
// on the weights of the condition and the factor on the lateral load.

#include "CombinationPlan.h"

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace fundara::loadcombs {

struct LateralRow {
    float weight;
    float lateral;
};

struct EquipmentFactorSet {
    float alone;
    LateralRow windFirst;
    std::optional<LateralRow> windSecond;
    LateralRow quakeFirst;
    std::optional<LateralRow> quakeSecond;

    std::vector<LateralRow> WindRows() const;
    std::vector<LateralRow> QuakeRows() const;
};

const EquipmentFactorSet& EquipmentFactorsFor(DesignCode code, CombKind kind);

// A weight of the condition; share scales the row's weight for a companion load.
struct ConditionWeight {
    std::string_view pattern;
    float share = 1.0f;
};

// For each direction and each row: the condition's weights, then the
// direction's lateral load (scaled by lateralShare).
void AppendLateralRows(CombinationPlan& plan, std::initializer_list<ConditionWeight> condition,
                       std::initializer_list<std::string_view> directions, std::span<const LateralRow> rows,
                       float lateralShare = 1.0f);

}  // namespace fundara::loadcombs
