#pragma once

#include "rebarinfo/RebarData.h"

#include <cstdint>
#include <string>

namespace fundara {

// One reinforcing bar of a bar table.
class cRebars {
public:
    const std::string& Key() const { return key_; }
    void SetKey(const std::string& value) { key_ = value; }
    int16_t Id() const { return id_; }
    void SetId(int16_t value) { id_ = value; }
    int16_t Size() const { return size_; }
    void SetSize(int16_t value) { size_ = value; }
    float Diameter() const { return diameter_; }
    void SetDiameter(float value) { diameter_ = value; }
    float Area() const { return area_; }
    void SetArea(float value) { area_ = value; }
    float Weight() const { return weight_; }
    void SetWeight(float value) { weight_ = value; }

    // Copies the bar into the record (the key has no field there).
    void GetRebarParameters(RebarData& udtRebarResults) const;

private:
    std::string key_;
    int16_t id_ = 0;
    int16_t size_ = 0;
    float diameter_ = 0;
    float area_ = 0;
    float weight_ = 0;
};

}  // namespace fundara
