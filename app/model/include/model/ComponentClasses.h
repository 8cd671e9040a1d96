#pragma once

namespace fundara {

// Registers, in the program's object map, the component classes that the
// program creates by identifier rather than by type. Called once at start-up.
void RegisterComponentClasses();

}  // namespace fundara
