/*
 * Builds two extra map views: a demand map with a vertical bar at each demand node, and a coverage
 * map with a segment for each entry of every node's cover list. Both start from Start_Map, which
 * recolours the shared empty chart, stores the horizontal sign factor in MapState and draws the
 * border. Every later x coordinate is multiplied by that factor, so Start_Map must run first. Both
 * views then end by labelling nodes through Label_Node and open sites through Label_Sites.
 */
#include "locavant/maps/relation_maps.h"

#include <algorithm>
#include <cmath>

#include "common/format.h"
#include "locavant/maps/border_file.h"
#include "locavant/problem/model_table.h"

namespace locavant {

namespace {

// The map's series with the demand and coverage maps' look.
MapDrawing Start_Map(const Problem& p, MapState& state, const char* links) {
  MapDrawing d;
  d.chart = Empty_Map(p.METRIC);
  // The factor is stored before the border is drawn because Draw_Border and all the segments and
  // points below read it from the state.
  state.Map_X_Factor = Map_X_Factor(p, state.Invert_Map);
  // The assignment series is reused for the view's own lines, renamed to the caller's text.
  suite::ChartSeries& lines = *d.chart.Find(kAssignmentSeries);
  lines.title = links;
  lines.color = suite::chart_colors::kPurple;
  suite::ChartSeries& demand = *d.chart.Find(kDemandSeries);
  demand.color = suite::chart_colors::kBlue;
  demand.label_color = suite::chart_colors::kBlue;
  demand.label_size = 8;
  Draw_Border(p, state.Map_X_Factor, *d.chart.Find(kBorderSeries));
  return d;
}

// The label rule: the points of node i in the demand series.
void Label_Node(const Problem& p, const MapState& state, int i, suite::ChartSeries& demand) {
  const NODE_RECORD& n = p.NODE[i];
  const bool mark = Map_Site_Mark(p, i);
  const Int64 dc = p.COVERAGE_DISTANCE;
  // COVERAGE_DISTANCE is held in ten-thousandths, so a node at distance 5 matches a stored 50000.
  const bool at_dc = static_cast<Int64>(n.ASSIGNED_DIST) * 10000 == dc;
  // The weighted test scales demand times distance the same way: demand 2 at distance 2.5 gives
  // 50000.
  const bool weighted_at_dc =
      n.DEMAND * static_cast<Extended>(n.ASSIGNED_DIST) * 10000 == static_cast<Extended>(dc);
  const bool center = p.SOLVED_MODEL == kPCenter;
  const bool partial_defining =
      p.SOLVED_MODEL == kPartialPCenter && (p.DO_WEIGHTED ? weighted_at_dc : at_dc);
  // A label kind is shown for the "all" choice on unmarked nodes, for the "uncovered" choice on
  // nodes with NTIMES 0 or, under p-center, at the coverage distance, and for partial p-center
  // defining nodes when ShowDefining picks that kind.
  auto shown = [&](int all_item, int chosen_item, int defining_item) {
    const int c = state.DemNames;
    return (c == all_item && !mark) || (c == chosen_item && n.NTIMES == 0) ||
           (c == chosen_item && center && at_dc) ||
           (partial_defining && state.ShowDefining == defining_item);
  };
  const double x = state.Map_X_Factor * n.X_COORD;
  const auto blue = suite::chart_colors::kBlue;
  if (shown(kDemAllNames, kDemUncoveredNames, kDefNames))
    demand.points.push_back({x, n.Y_COORD, Node_Label(p, i, true), blue});
  if (shown(kDemAllNumbers, kDemUncoveredNumbers, kDefNumbers))
    demand.points.push_back({x, n.Y_COORD, Node_Label(p, i, false), blue});
  // The blank point keeps a marker for nodes without a label; it can sit beside a label point
  // added above.
  if (state.DemNames == kDemBlank || mark) demand.points.push_back({x, n.Y_COORD, " ", blue});
}

// Site labels: every open site, labelled by the facility group's choice.
void Label_Sites(const Problem& p, const MapState& state, suite::ChartSeries& sites) {
  // Sites are searched over all nodes, not only demand nodes; the null colour leaves the series'
  // own colour.
  for (int s = 1; s <= p.Numbnodes; ++s) {
    const NODE_RECORD& n = p.NODE[s];
    if (!n.LOCATED) continue;
    const std::string label = state.FacNames == kFacNames     ? Node_Label(p, s, true)
                              : state.FacNames == kFacNumbers ? Node_Label(p, s, false)
                                                              : std::string(" ");
    sites.points.push_back({state.Map_X_Factor * n.X_COORD, n.Y_COORD, label, std::nullopt});
  }
}

std::string Coverage_Text(const Problem& p) {
  // A stored 125000 becomes 12.5, passed to Format_Number with 10 and 2 as layout arguments.
  return suite::Format_Number(static_cast<Extended>(p.COVERAGE_DISTANCE) / 10000, 10, 2);
}

}  // namespace

MapDrawing Demand_Map(const Problem& p, MapState& state) {
  MapDrawing d = Start_Map(p, state, "Demand");
  d.info.push_back("Map of the Relative Demands");
  for (std::string& line : Map_File_Lines(p)) d.info.push_back(std::move(line));
  d.chart.title = {
      state.Map_Title.empty() ? std::string("Map of Relative Demands") : state.Map_Title, ""};
  // Demand and vertical extent are taken over demand nodes only; node 1 seeds ymin and ymax so
  // their zero start does not widen the range.
  Extended hmax = 0;
  double ymin = 0, ymax = 0;
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
    hmax = std::max(hmax, p.NODE[i].DEMAND);
    ymin = i == 1 ? p.NODE[i].Y_COORD : std::min(ymin, p.NODE[i].Y_COORD);
    ymax = i == 1 ? p.NODE[i].Y_COORD : std::max(ymax, p.NODE[i].Y_COORD);
  }
  // The tallest bar is two thirds of the vertical extent: with Y from 0 to 30 the span is 20, so
  // demand 50 under a maximum of 200 gives a bar of height 5.
  const double span = (ymax - ymin) / 1.5;
  suite::ChartSeries& bars = *d.chart.Find(kAssignmentSeries);
  bars.line_width = 4;
  suite::ChartSeries& demand = *d.chart.Find(kDemandSeries);
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
    const NODE_RECORD& n = p.NODE[i];
    const double x = state.Map_X_Factor * n.X_COORD;
    // The hmax test keeps all-zero demands from dividing by zero; every bar then has zero height.
    const double height = hmax > 0 ? static_cast<double>(n.DEMAND / hmax) * span : 0.0;
    bars.segments.push_back({x, n.Y_COORD, x, n.Y_COORD + height, std::nullopt});
    Label_Node(p, state, i, demand);
  }
  Label_Sites(p, state, *d.chart.Find(kSiteSeries));
  return d;
}

MapDrawing Coverage_Map(const Problem& p, MapState& state,
                        const std::function<void(int percent)>& gauge) {
  MapDrawing d = Start_Map(p, state, "Coverage links");
  d.info.push_back("Map of Coverage Relationships");
  d.info.push_back("MAIN FILE = " + p.MAIN_FILE_NAME);
  d.info.push_back("COV DIST = " + Coverage_Text(p));
  for (std::string& line : Map_File_Lines(p, false)) d.info.push_back(std::move(line));
  if (state.Map_Title.empty())
    d.chart.title = {"Map of Coverage Relationships",
                     "COV DIST = " + Coverage_Text(p) + "   DIST. FILE = " +
                         (p.COMPUTE_DISTANCES ? std::string("computed") : p.DIST_FILE_NAME)};
  else
    d.chart.title = {"", state.Map_Title};
  suite::ChartSeries& links = *d.chart.Find(kAssignmentSeries);
  links.line_width = 1;
  suite::ChartSeries& demand = *d.chart.Find(kDemandSeries);
  // Each (node, covered node) pair counts once, so a pair in both nodes' cover lists adds two
  // one-way links.
  long long count = 0;
  for (int i = 1; i <= p.Numbnodes; ++i) {
    // Rounded percentage reported before each node: with 8 nodes, node 3 reports lround(37.5) =
    // 38, and the last node reports 100.
    if (gauge) gauge(static_cast<int>(std::lround(100.0 * i / p.Numbnodes)));
    const NODE_RECORD& n = p.NODE[i];
    for (Word j : n.COVER_LIST) {
      const NODE_RECORD& m = p.NODE[j];
      links.segments.push_back({state.Map_X_Factor * n.X_COORD, n.Y_COORD,
                                state.Map_X_Factor * m.X_COORD, m.Y_COORD, std::nullopt});
      ++count;
    }
    Label_Node(p, state, i, demand);
  }
  d.info.push_back(std::to_string(count) + " 1-way Coverage Links");
  Label_Sites(p, state, *d.chart.Find(kSiteSeries));
  return d;
}

}  // namespace locavant
