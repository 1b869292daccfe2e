/*
 * Loads the matrix from the load form's choices. The three selection steps only add matrifix's
 * node limit to the shared steps. Load_Matrix reads the demand file and the optional extra-site
 * file into one point list, sizes the matrix to their count, and then either computes the
 * distances with the metric or reads them from the distance file. Offer_To_Save_Loaded writes the
 * result under a name the user picks.
 */
#include "matrifix/matrix_loading.h"

#include <vector>

#include "common/distance.h"
#include "common/distance_file.h"
#include "common/distance_matrix.h"
#include "common/node_file.h"
#include "common/text_file.h"
#include "matrifix/matrix_file.h"

namespace matrifix {

SelectStatus Select_Demand_File(LoadChoices& c, const std::string& path, suite::Dialogs& dialogs) {
  return suite::Select_Demand_File(c, path, dialogs, kMaxMatrixNodes);
}

SelectStatus Select_Extra_File(LoadChoices& c, const std::string& path, suite::Dialogs& dialogs) {
  return suite::Select_Extra_File(c, path, dialogs, kMaxMatrixNodes);
}

SelectStatus Select_Distance_File(LoadChoices& c, const std::string& path,
                                  suite::Dialogs& dialogs) {
  return suite::Select_Distance_File(c, path, dialogs, kMaxMatrixNodes);
}

LoadStatus Load_Matrix(MatrixState& s, const LoadChoices& c, suite::Dialogs& dialogs) {
  // The old matrix is released first, so a failure while reading the node files leaves no matrix
  // held.
  Free_Matrix(s);
  const suite::FileKind* kind = suite::Find_File_Kind(c.metric);
  if (!kind || !suite::Ready_To_Load(c)) {
    dialogs.Error("The data to load are not fully specified");
    return LoadStatus::Failed;
  }
  s.METRIC = c.metric;
  s.DATA_EXT = kind->data_ext;
  s.COMPUTE_DISTANCES = c.compute_distances;
  s.MAIN_FILE_NAME = suite::Base_Name(c.demand.path);
  s.EXTRA_FILE_NAME = c.extra ? suite::Base_Name(c.extra->path) : std::string();
  s.DIST_FILE_NAME = c.compute_distances ? std::string() : c.distance_file;
  const bool names = c.demand.names && (!c.extra || c.extra->names);

  // Slot 0 is a placeholder, so points[i] is node i, numbered from 1 like the matrix rows.
  std::vector<suite::NodePoint> points(1);
  const auto add = [&points](const suite::NodeValues& v) { points.push_back({v.x, v.y}); };
  // Evaluated again before the extra-site file, so demand nodes and extra sites share the
  // kMaxMatrixNodes limit: 650 demand nodes leave room for 50.
  const auto room = [&points] { return kMaxMatrixNodes - static_cast<long>(points.size() - 1); };
  if (!suite::Read_Node_Lines(c.demand.path, s.MAIN_FILE_NAME,
                              {suite::NodeKind::Demand, c.weight, names, room(), c.metric}, dialogs,
                              add))
    return LoadStatus::Failed;
  // Node numbers above this count are extra sites.
  const long demands = static_cast<long>(points.size() - 1);
  if (c.extra && !suite::Read_Node_Lines(
                     c.extra->path, s.EXTRA_FILE_NAME,
                     {suite::NodeKind::ExtraSite, c.weight, names, room(), c.metric}, dialogs, add))
    return LoadStatus::Failed;

  Resize_Matrix(s, static_cast<int>(points.size() - 1));
  s.MATRIX_SAVED = true;
  if (c.compute_distances) {
    const auto overflow = suite::Compute_Distance_Matrix(Matrix_Rows(s), points, s.Numbnodes,
                                                         s.METRIC, suite::kEarthDiameterMiles);
    if (!overflow) return LoadStatus::Loaded;
    const auto place = [&](int i) {
      return i <= demands
                 ? "line " + std::to_string(i) + " of file [" + s.MAIN_FILE_NAME + "]"
                 : "line " + std::to_string(i - demands) + " of file [" + s.EXTRA_FILE_NAME + "]";
    };
    dialogs.Error(
        suite::Distance_Overflow_Message(*overflow, place(overflow->from), place(overflow->to)));
    return LoadStatus::Failed;
  }
  const suite::DistanceReadResult read = suite::Read_Distance_Matrix(
      c.distance_file, suite::Base_Name(c.distance_file), Matrix_Rows(s), s.Numbnodes, dialogs);
  // An incomplete distance read keeps the partly filled matrix and reports Stopped, not Failed.
  return read.complete ? LoadStatus::Loaded : LoadStatus::Stopped;
}

bool Offer_To_Save_Loaded(MatrixState& s, suite::Dialogs& dialogs) {
  const std::string name =
      suite::Ask_Distance_File_Name(dialogs, suite::Distance_Save_Request(s.METRIC));
  // An empty name means the user declined. That counts as success and nothing is written.
  if (name.empty()) return true;
  if (Write_Matrix_File(s, name)) {
    s.DIST_FILE_NAME = name;
    return true;
  }
  dialogs.Warning(Write_Failed_Message(name));
  return false;
}

}  // namespace matrifix
