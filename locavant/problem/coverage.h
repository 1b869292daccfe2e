#pragma once
// Coverage lists, cover counts and the domination pass.
#include <span>

#include "common/interaction.h"
#include "locavant/problem/problem.h"

namespace locavant {

// Rebuilds COVER_LIST, NCOVER and COVERERS of every node for COVERAGE_DISTANCE and counts
// NUMB_COVER_PAIRS; stops early when STOP_RUN is set.
void Build_Cover_Lists(Problem& p);
// As Build_Cover_Lists with demand node i covered when d(i,j) * factor[i] is within the
// coverage distance (factor indexed 1..NUMB_DEMANDS).
void Build_Weighted_Cover_Lists(Problem& p, std::span<const Extended> factor);
void Sum_Cover_Weights(Problem& p);
// Build_Cover_Lists, then (unless STOP_RUN) Sum_Cover_Weights and the built/stale flags.
void Prepare_Coverage(Problem& p);
// Adds ('+') or removes ('-') one cover of every demand node in the site's COVER_LIST,
// warning through `dialogs` about out-of-range members and impossible counts.
void Update_Cover_Times(Problem& p, char op, int site, suite::Dialogs& dialogs);
// NTIMES rebuilt from LOCATED: cleared, then one cover added for every located site in node
// order.
void Recount_Cover_Times(Problem& p, suite::Dialogs& dialogs);
void Compute_New_Cover(Problem& p);
bool Site_Covers_Node(const Problem& p, int site, int node);
// Rebuilds OPEN_SITES (ascending) and NUMB_OPEN from LOCATED.
void List_Open_Sites(Problem& p);
// The domination pass: sets EXCLUDED and DOMINATED, clears DOMINATION_STALE.
void Find_Dominated_Sites(Problem& p);

}  // namespace locavant
