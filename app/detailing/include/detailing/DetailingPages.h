#pragma once
// The detailing pages register with the document here.

#include "detailing/frmUltCapacity.h"

namespace fundara {

class DesignPages;

// `run` gives the design run's state that the capacity checks read.
void RegisterDetailingPages(DesignPages& pages, RunStateAccess run);

}  // namespace fundara
