#pragma once
// Values derived from a design's geometry: the two lengths that the shaft
// geometry stores from the entered ones, and the concrete volumes of the
// design sketch's take-off (computed on the SI working copy).

#include "model/ShaftBody.h"
#include "model/ShaftRecord.h"

#include <cstdint>

namespace fundara {

// rLenShaft = neglected zone + height above grade + length below the zone
// - bell height; rTotalLength = length below the zone + height above grade
// + neglected zone. A sum beyond single precision throws RuntimeError(Overflow)
// and changes neither length.
void DeriveShaftLengths(ShaftRecord& design);

// Concrete volumes of the SI working copy `siDesign` (lengths in metres) into
// its udtQuantities: the straight shaft below the bell and the bell of the
// shaft's body (a frustum, model/ShaftBody.h), and their total rounded half
// to even to iDecimalDisplay decimals.
// The volumes are in cubic yards for English output (iOutUnits), in cubic
// metres otherwise. A volume beyond single precision throws
// RuntimeError(Overflow).
void ComputeConcreteVolumes(ShaftRecord& siDesign);

}  // namespace fundara
