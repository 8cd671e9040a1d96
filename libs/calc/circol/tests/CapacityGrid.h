#pragma once
// A grid of sections, codes and eccentricities that covers the capacity
// point from axial tension through pure bending to a concentric load, and a
// digest of every field an evaluation hands back. Each arrangement is
// evaluated on one object, eccentricity after eccentricity, as the bar design
// does, so a pattern the library turned carries over to the next call.

#include "circol/CircColCapacity.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace fundara::grid {

inline constexpr std::array<const char*, 7> kCodes{"ACI 318 - 1999", "ACI 318 - 2005", "IBC - 2000",
                                                   "CSA A23.3 - 94", "EURO 2 - 2004",  "IS 456 - 2000",
                                                   "BSI 8110 - 1985"};

struct Arrangement {
    float diameter, cover, barSize, barArea;  // m, m, m, m2
    int32_t bars;
    float fy, fc;  // kPa
};

inline constexpr std::array<Arrangement, 8> kArrangements{{
    {0.6f, 0.05f, 0.02f, 3.14e-4f, 4, 420000, 25000},
    {0.6f, 0.05f, 0.02f, 3.14e-4f, 7, 420000, 25000},
    {0.6f, 0.05f, 0.02f, 3.14e-4f, 10, 420000, 25000},
    {1.2f, 0.09f, 0.032f, 8.04e-4f, 12, 500000, 28000},
    {1.2f, 0.09f, 0.032f, 8.04e-4f, 20, 500000, 28000},
    {1.2f, 0.09f, 0.032f, 8.04e-4f, 30, 500000, 28000},
    {2.4f, 0.1f, 0.04f, 1.257e-3f, 24, 420000, 40000},
    {2.4f, 0.1f, 0.04f, 1.257e-3f, 48, 420000, 40000},
}};

// m: concentric, on the axis, small to large in compression, tension, pure moment.
inline constexpr std::array<float, 16> kEccentricities{0.0f,  1e-4f, 0.005f, 0.03f, 0.1f,  0.25f, 0.45f, 0.8f,
                                                       1.5f,  4.0f,  100.0f, 1e4f,  -1e-4f, -0.05f, -0.6f, -1e4f};

// FNV-1a over the bits of every field, the status and the orientation after the call.
class Digest {
public:
    template <class T>
    void Add(T value)
    {
        using Bits = std::conditional_t<sizeof(T) == 4, uint32_t, uint16_t>;
        const Bits bits = std::bit_cast<Bits>(value);
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            hash_ = (hash_ ^ ((bits >> (8 * i)) & 0xffu)) * 0x100000001b3ull;
        }
    }
    uint64_t Value() const { return hash_; }

private:
    uint64_t hash_ = 0xcbf29ce484222325ull;
};

inline uint64_t DigestOf(const CircColumnResults& r, int16_t status, int16_t orientation)
{
    Digest d;
    for (float v : {r.rBalancedNA, r.rEffectiveDepth, r.rConcBlockAngle, r.rConcBlockArea, r.rConcBlockFirstMoment,
                    r.rConcBlockMomentOfInertia, r.rConcBlockForceCc, r.rConcBlockForceLocationX,
                    r.rBalancedEccentricity, r.rBalancedForcePn, r.rBalancedMomentMn, r.rNominalNA,
                    r.rNominalForcePn, r.rNominalMomentMn, r.rNominalEccentricityE, r.rMaxAxialCapacity, r.rPhi}) {
        d.Add(v);
    }
    for (int16_t v : {r.iFarthestTensionBarID, r.iFarthestCompBarID, r.bOnAxis, status, orientation}) {
        d.Add(v);
    }
    return d.Value();
}

// One line per evaluation: code, arrangement and eccentricity numbers, the
// digest, and the design strengths φPn (kN) and φMn (kN·m) as nine digits.
inline std::vector<std::string> EvaluateGrid()
{
    std::vector<std::string> lines;
    for (std::size_t c = 0; c < kCodes.size(); ++c) {
        for (std::size_t a = 0; a < kArrangements.size(); ++a) {
            const Arrangement& in = kArrangements[a];
            CircColCapacity column;
            int16_t iErr = 0;
            column.SetCode(kCodes[c]);
            column.SetColDiameter(iErr, in.diameter);
            column.SetConcCover(in.cover);
            column.SetConcCompStrenth(iErr, in.fc);
            column.SetModElasSteel(iErr, 200e6);
            column.SetYieldStrSteel(iErr, in.fy);
            column.SetBarSize(iErr, in.barSize);
            column.SetBarArea(iErr, in.barArea);
            column.SetTotalNumBars(iErr, in.bars);
            column.SetBarOrientation(0);
            for (std::size_t e = 0; e < kEccentricities.size(); ++e) {
                column.SetColEccentricity(kEccentricities[e]);
                CircColumnResults r;
                const int16_t status = column.GetColumnCapacity(r);
                char line[128];
                std::snprintf(line, sizeof line, "%zu %zu %zu %016llx %.9g %.9g", c, a, e,
                              static_cast<unsigned long long>(DigestOf(r, status, column.BarOrientation())),
                              r.rNominalForcePn, r.rNominalMomentMn);
                lines.emplace_back(line);
            }
        }
    }
    return lines;
}

}  // namespace fundara::grid
