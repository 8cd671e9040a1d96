#include "EquipmentFactorTables.h"

#include <array>
#include <string>

namespace fundara::loadcombs {
namespace {

// Unfactored: every factor 1.0, one row per direction.
constexpr EquipmentFactorSet kService{1.0f, {1.0f, 1.0f}, std::nullopt, {1.0f, 1.0f}, std::nullopt};

struct CodeFactors {
    DesignCode code;
    EquipmentFactorSet factors;
};

// Factored: per lateral load a first row (weight / lateral) and, where the code
// has one, a second row.
constexpr std::array<CodeFactors, kDesignCodeCount> kFactored{{
    //                  alone   wind first       wind second              EQ first          EQ second
    {DesignCode::Aci99, {1.4f,  {1.05f, 1.275f}, LateralRow{0.9f, 1.3f},  {1.05f, 1.4025f}, LateralRow{0.9f, 1.43f}}},
    {DesignCode::Aci02, {1.4f,  {1.2f, 1.6f},    LateralRow{0.9f, 1.6f},  {1.2f, 1.0f},     LateralRow{0.9f, 1.0f}}},
    {DesignCode::Bs,    {1.4f,  {1.2f, 1.2f},    LateralRow{1.0f, 1.4f},  {1.2f, 1.2f},     LateralRow{1.0f, 1.4f}}},
    {DesignCode::Csa,   {1.25f, {1.25f, 1.5f},   LateralRow{0.85f, 1.5f}, {1.0f, 1.0f},     std::nullopt}},
    {DesignCode::Euro,  {1.35f, {1.35f, 1.35f},  LateralRow{1.0f, 1.35f}, {1.35f, 1.5f},    LateralRow{1.0f, 1.5f}}},
    {DesignCode::Is,    {1.5f,  {1.2f, 1.5f},    LateralRow{1.5f, 1.2f},  {1.2f, 1.5f},     LateralRow{1.5f, 1.2f}}},
    {DesignCode::Cp,    {1.4f,  {1.2f, 1.2f},    LateralRow{1.0f, 1.4f},  {1.2f, 1.2f},     LateralRow{1.0f, 1.4f}}},
}};

static_assert(InDesignCodeOrder(kFactored));

std::vector<LateralRow> Rows(const LateralRow& first, const std::optional<LateralRow>& second)
{
    std::vector<LateralRow> rows{first};
    if (second) rows.push_back(*second);
    return rows;
}

}  // namespace

std::vector<LateralRow> EquipmentFactorSet::WindRows() const { return Rows(windFirst, windSecond); }
std::vector<LateralRow> EquipmentFactorSet::QuakeRows() const { return Rows(quakeFirst, quakeSecond); }

const EquipmentFactorSet& EquipmentFactorsFor(DesignCode code, CombKind kind)
{
    return kind == CombKind::Service ? kService : kFactored[static_cast<std::size_t>(code)].factors;
}

void AppendLateralRows(CombinationPlan& plan, std::initializer_list<ConditionWeight> condition,
                       std::initializer_list<std::string_view> directions, std::span<const LateralRow> rows,
                       float lateralShare)
{
    for (std::string_view direction : directions) {
        for (const LateralRow& row : rows) {
            std::vector<NamedFactor> factors;
            for (const ConditionWeight& weight : condition) {
                factors.push_back({std::string(weight.pattern), row.weight * weight.share});
            }
            factors.push_back({std::string(direction), row.lateral * lateralShare});
            plan.Add(std::move(factors));
        }
    }
}

}  // namespace fundara::loadcombs
