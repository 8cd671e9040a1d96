#pragma once
// Every value a project file stores, as "path=value" lines in file order, each
// single at the seven significant digits it holds: two projects whose lines
// are equal hold the same input as the engineer typed it and the same results.

#include "ProjectFileItems.h"
#include "RecordWalk.h"
#include "model/SpareFields.h"

#include <charconv>
#include <string>
#include <vector>

namespace fundara::testing {

class StoredValues : public RecordWalk<StoredValues> {
public:
    std::vector<std::string> lines;

    void Value(int16_t v) { Line(std::to_string(v)); }
    void Value(int32_t v) { Line(std::to_string(v)); }
    void Value(float v)
    {
        char text[32];
        const auto end = std::to_chars(text, text + sizeof text, v, std::chars_format::general, 7).ptr;
        Line(std::string(text, end));
    }
    void Value(const std::string& text) { Line('"' + text + '"'); }
    void Value(const SpareVariant& v) { Line("variant " + std::to_string(v.iTypeCode)); }
    template <std::size_t N>
    void Value(const std::array<uint8_t, N>&) { Line("bytes"); }
    void FixedValue(const std::string& text, std::size_t) { Value(text); }
    template <class Array>
    void ArrayHeader(const Array& a)
    {
        Line(a.IsAllocated() ? "allocated" : "-");
    }

private:
    void Line(const std::string& value) { lines.push_back(PathText() + "=" + value); }
};

inline std::vector<std::string> StoredValuesOf(const ProjectState& project)
{
    StoredValues values;
    VisitFileItems(values, project, kProgramFileVersion);
    return values.lines;
}

}  // namespace fundara::testing
