/*
 * Binds the shared load steps to a node limit and carries out a load. Load_Data resets the problem
 * and copies the choices into it. It then sizes the node tables, reads the demand file, appends
 * circle points and reads the extra sites. Last it computes or reads the distances and builds
 * NEAREST_SITES. A node-file or overflow failure returns Failed with STOP_RUN set; STOP_RUN set by
 * the end of the load returns Stopped. The two save functions keep DIST_FILE_NAME and
 * DIST_FILE_PATH empty unless a file was written.
 */
#include "locavant/problem/loading.h"

#include <algorithm>

#include "common/distance.h"
#include "common/text_file.h"
#include "locavant/problem/distance_file.h"
#include "locavant/problem/node_file.h"

namespace locavant {

SelectStatus Select_Demand_File(LoadChoices& c, const std::string& path, suite::Dialogs& dialogs,
                                int max_nodes) {
  return suite::Select_Demand_File(c, path, dialogs, max_nodes);
}

SelectStatus Select_Extra_File(LoadChoices& c, const std::string& path, suite::Dialogs& dialogs,
                               int max_nodes) {
  return suite::Select_Extra_File(c, path, dialogs, max_nodes);
}

SelectStatus Select_Distance_File(LoadChoices& c, const std::string& path, suite::Dialogs& dialogs,
                                  int max_nodes) {
  return suite::Select_Distance_File(c, path, dialogs, max_nodes);
}

bool Circle_Points_Offered(const LoadChoices& c, int max_nodes) {
  // With no extra file the extra sites count as 0 lines.
  return Circle_Points_Offered(c.metric, c.demand.lines, c.extra ? c.extra->lines : 0, max_nodes);
}

namespace {

// The nodes these choices will hold, within the node limit.
int Nodes_To_Load(const Problem& p, const LoadChoices& c) {
  long n = c.demand.lines + (c.extra ? c.extra->lines : 0);
  // Reads p.CIRCLE_POINTS, so Load_Data sets it first. Example: 5 demand lines give
  // Circle_Point_Bound 25, adding 20; with 3 extra lines that is 28, capped at MAX_NODES.
  if (p.CIRCLE_POINTS) n += Circle_Point_Bound(c.demand.lines) - c.demand.lines;
  return static_cast<int>(std::min<long>(n, p.MAX_NODES));
}

}  // namespace

bool Save_Computed_Distances(Problem& p, const std::string& path, suite::Dialogs& dialogs) {
  if (!Write_Distance_File(p, path, dialogs)) {
    // Both names are cleared on a failed write so that no unwritten file is recorded.
    p.DIST_FILE_NAME.clear();
    p.DIST_FILE_PATH.clear();
    return false;
  }
  // The full path is stored in DIST_FILE_NAME here, while Load_Data stores a base name for a read
  // file.
  p.DIST_FILE_NAME = path;
  p.DIST_FILE_PATH = path;
  return true;
}

bool Offer_To_Save_Distances(Problem& p, suite::Dialogs& dialogs) {
  const std::string name = suite::Ask_Distance_File_Name(dialogs, Distance_Save_Request(p.METRIC));
  p.DIST_FILE_NAME.clear();
  p.DIST_FILE_PATH.clear();
  // An empty name means the user declined; that counts as success with nothing recorded.
  if (name.empty()) return true;
  return Save_Computed_Distances(p, name, dialogs);
}

LoadStatus Load_Data(Problem& p, const LoadChoices& c, suite::Dialogs& dialogs) {
  // Reset first, so even a failed load leaves no data from an earlier problem.
  Reset_Problem(p);
  const FileKind* kind = Find_File_Kind(c.metric);
  if (!kind || !Ready_To_Load(c)) {
    dialogs.Error("The data to load are not fully specified");
    p.STOP_RUN = true;
    return LoadStatus::Failed;
  }
  p.METRIC = c.metric;
  p.DATA_EXT = kind->data_ext;
  p.COMPUTE_DISTANCES = c.compute_distances;
  // Kilometres apply only to great-circle distances computed here; a distance file's values are
  // used as read.
  p.USE_KILOMETERS = c.kilometers && c.metric == 'G' && c.compute_distances;
  p.EARTH_DIAMETER = p.USE_KILOMETERS ? suite::kEarthDiameterKm : suite::kEarthDiameterMiles;
  p.DEMAND_WEIGHT = c.weight;
  p.EXTRA_NAMES_PRESENT = c.extra && c.extra->names;
  p.NAMES_PRESENT = c.demand.names && (!c.extra || c.extra->names);
  p.MAIN_FILE_NAME = suite::Base_Name(c.demand.path);
  p.EXTRA_FILE_NAME = c.extra ? suite::Base_Name(c.extra->path) : std::string();
  p.DIST_FILE_NAME = c.compute_distances ? std::string() : suite::Base_Name(c.distance_file);
  p.DIST_FILE_PATH = c.compute_distances ? std::string() : c.distance_file;
  p.COST_PER_MILE_SET = false;
  // The choice is checked again against this problem's MAX_NODES before the tables are sized.
  p.CIRCLE_POINTS = c.circle_points && Circle_Points_Offered(c, p.MAX_NODES);
  Set_Node_Capacity(p, Nodes_To_Load(p, c));

  const bool demand_ok = Read_Node_File(p, c.demand.path, p.MAIN_FILE_NAME, NodeKind::Demand,
                                        p.NAMES_PRESENT, dialogs);
  // Set before the failure check, so after Failed NUMB_DEMANDS and TOTAL_DEMAND still describe the
  // complete nodes read.
  p.NUMB_DEMANDS = p.Numbnodes;
  p.TOTAL_DEMAND = 0;
  for (int i = 1; i <= p.Numbnodes; ++i) p.TOTAL_DEMAND += p.NODE[i].DEMAND;
  if (!demand_ok) {
    p.STOP_RUN = true;
    return LoadStatus::Failed;
  }
  if (p.CIRCLE_POINTS) Add_Circle_Points(p);
  // Recorded after the circle points so the overflow message can tell circle points from extra
  // sites.
  const int first_extra = p.Numbnodes + 1;
  if (c.extra && !Read_Node_File(p, c.extra->path, p.EXTRA_FILE_NAME, NodeKind::ExtraSite,
                                 p.NAMES_PRESENT, dialogs)) {
    p.STOP_RUN = true;
    return LoadStatus::Failed;
  }

  if (c.compute_distances) {
    if (const auto overflow = Compute_Distances(p)) {
      const auto place = [&](int i) {
        if (i <= p.NUMB_DEMANDS)
          return "line " + std::to_string(i) + " of file [" + p.MAIN_FILE_NAME + "]";
        if (i < first_extra) return std::string("a circle point");
        return "line " + std::to_string(i - first_extra + 1) + " of file [" + p.EXTRA_FILE_NAME +
               "]";
      };
      dialogs.Error(
          suite::Distance_Overflow_Message(*overflow, place(overflow->from), place(overflow->to)));
      p.STOP_RUN = true;
      return LoadStatus::Failed;
    }
  } else {
    Read_Distance_File(p, c.distance_file, dialogs);
  }
  // Needs the full distance matrix, whether computed or read.
  Build_Nearest_Sites(p);
  // Only computed distances are offered for saving; the result does not change the load status.
  if (c.compute_distances) Offer_To_Save_Distances(p, dialogs);
  dialogs.Message(suite::MessageKind::Plain,
                  "Largest distance = " + std::to_string(Largest_Distance(p)));
  return p.STOP_RUN ? LoadStatus::Stopped : LoadStatus::Loaded;
}

}  // namespace locavant
