#pragma once
// Where a visitor stands in the records, as text for messages:
// "udtShafts.udtShaft(1).udtLoads(2).sCase"; or apart, as the field names
// ("udtShafts.udtShaft.udtLoads.sCase") and the subscripts ({1, 2}).

#include <cstdint>
#include <string>
#include <vector>

namespace fundara {

class FieldPath {
public:
    void Push(const char* name) { segments_.push_back({name, 0, 0, 0}); }
    void PushIndex(int32_t i) { segments_.push_back({nullptr, i, 0, 1}); }
    void PushIndex(int32_t i, int32_t j) { segments_.push_back({nullptr, i, j, 2}); }
    void Pop() { segments_.pop_back(); }

    std::string Text() const
    {
        std::string text;
        for (const Segment& s : segments_) {
            if (s.rank == 0) {
                if (!text.empty()) text += '.';
                text += s.name;
            } else {
                text += '(' + std::to_string(s.i);
                if (s.rank == 2) text += ", " + std::to_string(s.j);
                text += ')';
            }
        }
        return text;
    }

    std::string Names() const
    {
        std::string names;
        for (const Segment& s : segments_) {
            if (s.rank != 0) continue;
            if (!names.empty()) names += '.';
            names += s.name;
        }
        return names;
    }

    // The subscripts from the outermost list in; a two-dimensional element gives both.
    std::vector<int32_t> Indices() const
    {
        std::vector<int32_t> indices;
        for (const Segment& s : segments_) {
            if (s.rank >= 1) indices.push_back(s.i);
            if (s.rank == 2) indices.push_back(s.j);
        }
        return indices;
    }

private:
    struct Segment {
        const char* name;
        int32_t i;
        int32_t j;
        int rank;  // 0 a field name, 1 or 2 an element's subscripts
    };
    std::vector<Segment> segments_;
};

}  // namespace fundara
