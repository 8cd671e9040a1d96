#pragma once
// The explorer image of results whose design fails, beside the images of
// ExplorerNodes.h: a run that completed, so the results are current, but
// whose design does not carry its loads, so the Results branch has no check.

#include <cstdint>

namespace fundara::explorer_image {

inline constexpr int16_t kResultsFailed = 9;
inline constexpr int kImageCount = 10;  // the images of ExplorerNodes.h and this one

}  // namespace fundara::explorer_image
