#pragma once
// Builds a generator from a case list and reads its factor matrix back as rows
// of (case name, factor) pairs, so that expected combinations read like the
// code's tables.

#include "loadcombs/KorvanUltLoadCombs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fundara::testing {

using Term = std::pair<std::string, float>;
using Combination = std::vector<Term>;  // the cases a combination loads; all others hold 0

inline BoundedArray<std::string> CaseArray(const std::vector<std::string>& names)
{
    BoundedArray<std::string> cases(static_cast<int32_t>(names.size()));
    for (std::size_t i = 0; i < names.size(); ++i) cases[static_cast<int32_t>(i + 1)] = names[i];
    return cases;
}

inline KorvanUltLoadCombs Assigned(int16_t codeIndex, const std::optional<std::string>& version,
                                   const std::string& combType, const std::vector<std::string>& names)
{
    KorvanUltLoadCombs combs;
    combs.SetCodeIndex(codeIndex);
    if (version) combs.SetCodeVersion(*version);
    combs.SetCombType(combType);
    combs.SetNumCases(static_cast<int16_t>(names.size()));
    combs.SetLoadCases(CaseArray(names));
    EXPECT_EQ(combs.AssignToStructure(), 0);
    return combs;
}

// The handed-out matrix as rows 1..n of non-zero terms, after checking that it
// spans (0..NumCombs, 0..cases) and that row 0 and column 0 hold 0.
inline std::vector<Combination> HandedOut(const KorvanUltLoadCombs& combs, const std::vector<std::string>& names)
{
    BoundedArray2D<float> matrix;
    EXPECT_EQ(combs.GetLoadCombMatrix(matrix), 0);
    EXPECT_EQ(matrix.UBound(1), combs.NumCombs());
    EXPECT_EQ(matrix.UBound(2), static_cast<int32_t>(names.size()));
    std::vector<Combination> rows;
    for (int32_t c = 0; c <= matrix.UBound(1); ++c) {
        Combination row;
        for (int32_t i = 0; i <= matrix.UBound(2); ++i) {
            const float factor = matrix(c, i);
            if (c == 0 || i == 0) {
                EXPECT_EQ(factor, 0.0f) << "cell (" << c << ", " << i << ")";
            } else if (factor != 0.0f) {
                row.emplace_back(names[static_cast<std::size_t>(i - 1)], factor);
            }
        }
        if (c > 0) rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace fundara::testing
