#pragma once
// Loading the matrix: the shared load steps with the 700-node limit, and Load_Matrix that reads
// the node files and reads or computes the distances.
#include <string>

#include "common/interaction.h"
#include "common/load_steps.h"
#include "matrifix/matrix_state.h"

namespace matrifix {

using suite::LoadChoices;
using suite::SelectStatus;

// The load steps of the load form with the limit of kMaxMatrixNodes nodes (demand nodes and
// extra sites together; extra sites beyond it are refused with kTooManyTotalNodesMessage).
SelectStatus Select_Demand_File(LoadChoices& c, const std::string& path, suite::Dialogs& dialogs);
SelectStatus Select_Extra_File(LoadChoices& c, const std::string& path, suite::Dialogs& dialogs);
SelectStatus Select_Distance_File(LoadChoices& c, const std::string& path, suite::Dialogs& dialogs);

enum class LoadStatus {
  Loaded,   // everything read
  Stopped,  // the distance file failed during the load: the matrix holds what was read
  Failed,   // a node file could not be read: no matrix is held
};

// Reads the demand file and the extra-site file (up to kMaxMatrixNodes nodes), then the
// distance file or the distances computed by the metric. Needs suite::Ready_To_Load(c). The
// matrix counts as saved afterwards; nothing is written (see Offer_To_Save_Loaded).
LoadStatus Load_Matrix(MatrixState& s, const LoadChoices& c, suite::Dialogs& dialogs);

// After computed distances: the save question with the load form's dialog, then the matrix is
// written. False (after the write-failure message) when the write failed.
bool Offer_To_Save_Loaded(MatrixState& s, suite::Dialogs& dialogs);

}  // namespace matrifix
