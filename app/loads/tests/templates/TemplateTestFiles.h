/*
 * Byte-exact file helpers let a test compare a written template with expected text, line endings
 * included. The design builder turns zero-based vectors into the one-based arrays of a
 * ShaftRecord, load cases first because their count sizes each factor list. The worked example
 * pairs such a design with its template text.
 */
#pragma once
// Files and designs the load template tests share.

#include "model/ShaftRecord.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace fundara::testing {

inline std::string ReadBytes(const std::filesystem::path& path)
{
    // Binary mode keeps each "\r\n" as two characters, where text mode on Windows would fold it
    // into one.
    std::ifstream file(path, std::ios::binary);
    // A file that could not be opened yields an empty string, not an error.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
{
    // The temporary stream closes at the end of this statement, so the bytes are flushed before a
    // caller reopens the file. Existing content is replaced.
    std::ofstream(path, std::ios::binary) << bytes;
}

// A design with these load cases and, per combination, one factor per case.
inline ShaftRecord DesignWith(const std::vector<std::string>& cases,
                              const std::vector<std::vector<float>>& allowable,
                              const std::vector<std::vector<float>>& ultimate)
{
    ShaftRecord design;
    design.iNumLoadCase = static_cast<int16_t>(cases.size());
    design.udtLoads.Redim(design.iNumLoadCase);
    for (int16_t i = 1; i <= design.iNumLoadCase; ++i) {
        design.udtLoads[i].sCase = cases[static_cast<std::size_t>(i - 1)];
        // Each case gets a different load: 10 for the first, 20 for the second.
        design.udtLoads[i].rAxialload = 10.0f * i;
    }
    // The count is taken by reference so that the design's own field is set. Each row needs at
    // least iNumLoadCase factors, as the vector index is unchecked.
    auto fill = [&](auto& records, int16_t& count, const std::vector<std::vector<float>>& factors) {
        count = static_cast<int16_t>(factors.size());
        records.Redim(count);
        for (int16_t j = 1; j <= count; ++j) {
            records[j].rAllFactors.Redim(design.iNumLoadCase);
            for (int16_t k = 1; k <= design.iNumLoadCase; ++k)
                records[j].rAllFactors[k] = factors[static_cast<std::size_t>(j - 1)][static_cast<std::size_t>(k - 1)];
        }
    };
    // For the worked example this stores one combination with factors 1 and 1; the next call
    // stores 1.2 and 1.6.
    fill(design.udtAllLoadCombs, design.iNumAllLoadComb, allowable);
    fill(design.udtUltLoadCombs, design.iNumUltLoadComb, ultimate);
    return design;
}

// Load cases "Dead" and "Live", Dead + Live unfactored, 1.2Dead + 1.6Live factored.
inline ShaftRecord WorkedExampleDesign() { return DesignWith({"Dead", "Live"}, {{1, 1}}, {{1.2f, 1.6f}}); }

// The worked example's template as the program writes it, typed line by line.
inline const std::string kWorkedExampleFile =
    "<LoadInformation>\r\n"
    "\t<UnitSystem>English</UnitSystem>\r\n"
    "\t<LoadCases>\r\n"
    "\t\t<LoadCase>\r\n"
    "\t\t\t<LoadCaseName>Dead</LoadCaseName></LoadCase>\r\n"
    "\t\r\n"
    "\t\t<LoadCase>\r\n"
    "\t\t\t<LoadCaseName>Live</LoadCaseName></LoadCase>\r\n"
    "\t</LoadCases>\r\n"
    "\r\n"
    "\t<AllowableLoadCombinations>\r\n"
    "\t\t<AllowableLoadCombination>\r\n"
    "\t\t\t<AllowableLoadCombinationName>Dead  +  Live</AllowableLoadCombinationName></AllowableLoadCombination>\r\n"
    "\t</AllowableLoadCombinations>\r\n"
    "\r\n"
    "\t<UltimateLoadCombinations>\r\n"
    "\t\t<UltimateLoadCombination>\r\n"
    "\t\t\t<UltimateLoadCombinationName>1.2Dead  +  1.6Live</UltimateLoadCombinationName></UltimateLoadCombination>\r\n"
    "\t</UltimateLoadCombinations>\r\n"
    "</LoadInformation>";

}  // namespace fundara::testing
