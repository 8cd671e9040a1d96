#pragma once
// Strain compatibility of the circular section at one neutral-axis depth c,
// measured from the compression face (x = +D/2): linear strain with
// epsilon_cu at the face, bars on the code's design stress-strain curve
// (DesignBarStress.h), and a uniform block of the design block stress over the circular
// segment of depth (block depth factor) x c.

#include "circol/CodeParameters.h"
#include "circol/ColumnRecords.h"

#include <optional>

namespace fundara {

struct SectionProperties {
    double rColDiameter = 0;
    double rModElasSteel = 0;
    double rBarArea = 0;
    bool operator==(const SectionProperties&) const = default;
};

struct ConcreteSegment {
    double rAngle = 0;        // half-angle theta of the segment
    double rArea = 0;
    double rFirstMoment = 0;  // about the centre
    double rForce = 0;        // block stress x area
    double rLocationX = 0;    // first moment / area
};

// Axial force (compression positive) and moment about the centre of the section.
struct SectionResultant {
    double rAxialForce = 0;
    double rMoment = 0;
};

// Strain, stress and force of every bar. A bar inside the block gives back the
// concrete it displaces at the block stress. False when a value does not fit
// the bar record.
bool CalcBarForcesAtDepth(GroupBarInfo& group, const SectionProperties& section, const CodeParameters& code,
                          double c);

// The compressed segment; once the block reaches past the far face the whole
// section is compressed. nullopt when the depth gives no compressed area.
std::optional<ConcreteSegment> CalcConcreteSegment(const SectionProperties& section, const CodeParameters& code,
                                                   double c);

SectionResultant SumSectionForces(const GroupBarInfo& group, const ConcreteSegment& block);

}  // namespace fundara
