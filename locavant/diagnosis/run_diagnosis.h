#pragma once
// The diagnosis of a locavant run that failed for its data: called by the run form and the
// command-line tool after "Fatal Error in execution of algorithm.", reading the problem as the
// run left it (the node statuses from before the run, the model inputs) and changing nothing.
#include "common/diagnosis.h"
#include "locavant/problem/problem.h"

namespace locavant {

suite::Diagnosis Diagnose_Run(const Problem& p);

// A partial set covering run reports success even when its cover falls short of the required
// demand (after "IMPOSSIBLE TO COVER SUFFICIENT DEMAND ..."): true for such a held solution, so
// the callers show the diagnosis then too.
bool Partial_Cover_Short(const Problem& p);

// The node statuses the run started from: the exact solvers save them before branching (the
// partial set covering run leaves the branching statuses behind).
std::vector<int> Run_Statuses(const Problem& p);

// Entries about the number to locate against the forced and excluded sites.
suite::Diagnosis Diagnose_Number(const Problem& p, const std::vector<int>& status, int P,
                                 bool minus_one_allowed);

// Entries for the P-center and partial P-center runs: the number checks, then the smallest
// radius P facilities need.
suite::Diagnosis Diagnose_Center(const Problem& p, const std::vector<int>& status, bool partial);

// Entries for the integrated model: plants that are not demand nodes, site costs that no
// solution can pay, demands that cannot be priced.
suite::Diagnosis Diagnose_Ilm(const Problem& p, const std::vector<int>& status);

}  // namespace locavant
