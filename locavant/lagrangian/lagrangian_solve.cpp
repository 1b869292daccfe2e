#include "locavant/lagrangian/lagrangian_solve.h"

namespace locavant {

bool Solve_Lagrangian(Problem&, RunContext&) { return false; }

}  // namespace locavant
