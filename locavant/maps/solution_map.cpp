/*
 * Builds the normal solution map with its information box, and supplies the pieces the other map
 * views share: the empty six-series chart, the horizontal sign factor, label item lists, file
 * lines and node labels. Normal_Map writes the box head first. For a tradeoff run with no valid
 * choice it then returns a prompt chart. Otherwise it writes the box tail, stores the x factor in
 * MapState, draws the border, and calls Draw_Demand and Draw_Facilities, which classify nodes
 * against the coverage distance through Classify. Choose_Tradeoff_Solution rewrites the Problem's
 * located, assignment and cover fields from one tradeoff point, so the next Normal_Map draws that
 * point.
 */
#include "locavant/maps/solution_map.h"

#include <algorithm>
#include <cmath>

#include "common/format.h"
#include "common/text_file.h"
#include "locavant/heuristics/fixed_charge.h"
#include "locavant/maps/border_file.h"
#include "locavant/problem/coverage.h"
#include "locavant/problem/ilm_model.h"
#include "locavant/problem/model_table.h"
#include "locavant/tradeoff/tradeoff_graph.h"

namespace locavant {

namespace {

namespace colors = suite::chart_colors;

// Sets only name, legend title, kind and colour; widths and markers are set by the caller
// afterwards.
suite::ChartSeries Series(const char* name, const char* title, suite::SeriesKind kind,
                          suite::ChartColor color) {
  suite::ChartSeries s;
  s.name = name;
  s.title = title;
  s.kind = kind;
  s.color = color;
  return s;
}

// Passes 18 and 2 as Format_Number's layout arguments, the form the information box uses for its
// values.
std::string Number2(Extended v) {
  return suite::Format_Number(v, 18, 2);
}

// How a demand node stands to the coverage distance on the normal map.
struct NodeClass {
  bool beyond = false;    // its distance exceeds the coverage distance
  bool out = false;       // drawn as not covered
  bool defining = false;  // its distance (or weighted distance) equals the coverage distance
};

// With a stored coverage distance of 50000, a node at distance 5 is at_dc, and demand 2 at
// distance 2.5 gives the same weighted value. Out extends beyond only for weighted partial
// p-center runs whose weighted value passes the bound. Defining is never set for partial p-center
// while ShowDefining is kDefBlankOut.
NodeClass Classify(const Problem& p, const MapState& state, int i) {
  const NODE_RECORD& n = p.NODE[i];
  const Int64 dc = p.COVERAGE_DISTANCE;
  const char model = p.SOLVED_MODEL;
  const Extended weighted = n.DEMAND * static_cast<Extended>(n.ASSIGNED_DIST) * 10000;
  const bool at_dc = static_cast<Int64>(n.ASSIGNED_DIST) * 10000 == dc;
  NodeClass c;
  c.beyond = !Within_Coverage(dc, n.ASSIGNED_DIST);
  c.out = c.beyond ||
          (model == kPartialPCenter && p.DO_WEIGHTED && weighted > static_cast<Extended>(dc));
  c.defining = (model == kPCenter && at_dc) ||
               (model == kPartialPCenter && state.ShowDefining != kDefBlankOut &&
                (p.DO_WEIGHTED ? weighted == static_cast<Extended>(dc) : at_dc));
  return c;
}

void Add_Point(suite::ChartSeries& s, double x, double y, std::string label,
               std::optional<suite::ChartColor> color = std::nullopt) {
  s.points.push_back({x, y, std::move(label), color});
}

}  // namespace

// Callers dereference Find's result for each of these six names, so none may be left out.
suite::Chart Empty_Map(char metric) {
  using suite::SeriesKind;
  suite::Chart chart;
  chart.equal_scale = true;
  // Any metric other than 'G' gets plain X and Y axis names.
  chart.bottom.title = metric == 'G' ? "Longitude" : "X";
  chart.left.title = metric == 'G' ? "Latitude" : "Y";
  chart.series.push_back(
      Series(kBorderSeries, "Border", SeriesKind::Segments, suite::ChartColor{96, 104, 118}));
  chart.series.back().line_width = 1.3;
  chart.series.push_back(
      Series(kAssignmentSeries, "Assignments", SeriesKind::Segments, colors::kRed));
  chart.series.back().line_width = 1.2;
  chart.series.push_back(Series(kDemandSeries, "Demand nodes", SeriesKind::Points, colors::kRed));
  chart.series.back().marker_size = 7;
  chart.series.push_back(
      Series(kSiteSeries, "Facilities", SeriesKind::Points, suite::ChartColor{20, 24, 32}));
  chart.series.back().marker = suite::MarkerShape::Square;
  chart.series.back().marker_size = 11;
  chart.series.push_back(
      Series(kPlantAssignments, "Plant assignments", SeriesKind::Segments, colors::kTeal));
  chart.series.back().line_width = 2;
  chart.series.push_back(Series(kPlantsSeries, "Plants", SeriesKind::Points, colors::kTeal));
  chart.series.back().marker = suite::MarkerShape::Triangle;
  chart.series.back().marker_size = 13;
  return chart;
}

int Map_X_Factor(const Problem& p, bool invert) {
  // Bounds start at opposite extremes so the first node sets them; with no nodes they stay there,
  // and the Numbnodes test keeps the factor at +1.
  double lat_lo = 1e300, lat_hi = -1e300, lon_lo = 1e300, lon_hi = -1e300;
  for (int i = 1; i <= p.Numbnodes; ++i) {
    lat_lo = std::min(lat_lo, p.NODE[i].Y_COORD);
    lat_hi = std::max(lat_hi, p.NODE[i].Y_COORD);
    lon_lo = std::min(lon_lo, p.NODE[i].X_COORD);
    lon_hi = std::max(lon_hi, p.NODE[i].X_COORD);
  }
  auto within = [&](double la0, double la1, double lo0, double lo1) {
    return lat_lo >= la0 && lat_hi <= la1 && lon_lo >= lo0 && lon_hi <= lo1;
  };
  // Example: nodes within latitudes 35..45 and longitudes 70..120 fit the first box, so the factor
  // is -1, or +1 when inverted.
  const bool west_positive =
      p.METRIC == 'G' && p.Numbnodes > 0 && (within(-4, 78, 49, 174) || within(28, 62, -25, 17));
  const int factor = west_positive ? -1 : 1;
  return invert ? -factor : factor;
}

std::vector<std::string> Demand_Name_Items(const Problem& p) {
  const bool center = p.SOLVED_MODEL == kPCenter;
  // The third item names defining nodes under p-center and uncovered nodes otherwise; the list has
  // 3 items, or 5 with names.
  std::vector<std::string> items{"&Blank", "Show all &Numbers",
                                 center ? "Show De&Fining Nos." : "Show Un&Covered Nos."};
  if (p.NAMES_PRESENT) {
    items.emplace_back("&Show all names");
    items.emplace_back(center ? "Show &Defining names" : "Show &Uncovered names");
  }
  return items;
}

std::vector<std::string> Facility_Name_Items(const Problem& p) {
  // Two items, or three when node names are present.
  std::vector<std::string> items{"&0 Blank", "&1 Show numbers"};
  if (p.NAMES_PRESENT) items.emplace_back("&2 Show names");
  return items;
}

std::string Map_Model_Name(char model) {
  return Progress_Caption_Suffix(model);
}

std::vector<std::string> Map_File_Lines(const Problem& p, bool main_file) {
  std::vector<std::string> lines;
  // The coverage map passes false and writes its own main-file line.
  if (main_file) lines.push_back("MAIN FILE = " + p.MAIN_FILE_NAME);
  lines.push_back(p.COMPUTE_DISTANCES ? std::string("DIST. FILE = computed")
                                      : "DIST. FILE = " + p.DIST_FILE_NAME);
  // Extra and border lines appear only when such a file is in use; the border is shown by its base
  // name.
  if (!p.EXTRA_FILE_NAME.empty()) lines.push_back("EXTRA FILE = " + p.EXTRA_FILE_NAME);
  if (p.BORDER_LOADED) lines.push_back("BORD. FILE = " + suite::Base_Name(p.BORDER_FILE_NAME));
  return lines;
}

std::string Node_Label(const Problem& p, int i, bool name) {
  // The number label is the index i itself.
  return name ? p.NODE[i].NAME : std::to_string(i);
}

namespace {

// The lines of the information box that list the covering-median solutions.
void Tradeoff_Lines(const Problem& p, std::vector<std::string>& info) {
  // Solutions are numbered from 1 in list order, the numbering Choose_Tradeoff_Solution takes as
  // its line. Each line shows percent covered, average distance and weight, with 5, 3 and 1
  // decimals.
  int k = 0;
  for (const TRADEOFF_POINT& s : p.TRADEOFF_LIST)
    info.push_back(suite::Int_Pad(++k, 4) + "  " +
                   suite::Format_Number(Tradeoff_Percent_Covered(p, s), 10, 5) + "  /  " +
                   suite::Format_Number(Tradeoff_Average_Distance(p, s), 10, 3) + "  /  " +
                   suite::Format_Number(s.weight, 10, 1));
}

// The second title line of the normal map.
std::string Model_Title(const Problem& p, const MapState& state) {
  // For the tradeoff, the percentage comes from Solution_Covered, set when the solution was
  // chosen: 750 covered of 1000 gives 75.00.
  if (p.SOLVED_MODEL != kCoveringMedianTradeoff) return Map_Model_Name(p.SOLVED_MODEL);
  return "COVERING MEDIAN TRADEOFF w/ Avg. = " +
         suite::Format_Fixed(p.WEIGHTED_DISTANCE / p.TOTAL_DEMAND, 18, 2) +
         "   % Cov. = " + suite::Format_Fixed(100 * state.Solution_Covered / p.TOTAL_DEMAND, 18, 2);
}

// The plants of the integrated model's solution and the line from every open site to its
// nearest plant (the first plant on ties).
void Draw_Plants(const Problem& p, const MapState& state, suite::Chart& chart) {
  std::vector<int> plants;
  // Plants are sought among demand nodes only, since Map_Plant rejects higher indices.
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i)
    if (Map_Plant(p, i)) plants.push_back(i);
  // Returning here also keeps plants.front() below from running on an empty list.
  if (plants.empty()) return;
  const double fx = state.Map_X_Factor;
  suite::ChartSeries& links = *chart.Find(kPlantAssignments);
  for (int s = 1; s <= p.Numbnodes; ++s) {
    if (!p.NODE[s].LOCATED) continue;
    int nearest = plants.front();
    for (const int k : plants)
      if (p.DIST[k][s] < p.DIST[nearest][s]) nearest = k;
    const NODE_RECORD& a = p.NODE[s];
    const NODE_RECORD& b = p.NODE[nearest];
    links.segments.push_back(
        {fx * a.X_COORD, a.Y_COORD, fx * b.X_COORD, b.Y_COORD, suite::chart_colors::kTeal});
  }
  suite::ChartSeries& marks = *chart.Find(kPlantsSeries);
  // Plant labels are framed whenever a facility label kind other than blank is chosen.
  marks.framed_labels = state.FacNames != kFacBlank;
  for (const int k : plants) {
    const NODE_RECORD& n = p.NODE[k];
    const std::string label = state.FacNames == kFacNames     ? Node_Label(p, k, true)
                              : state.FacNames == kFacNumbers ? Node_Label(p, k, false)
                                                              : std::string(" ");
    Add_Point(marks, fx * n.X_COORD, n.Y_COORD, label);
  }
}

// The objective of the held solution in the units the exact run's bound has: average distance
// for the median model, total cost for the fixed-charge and integrated models.
Extended Own_Objective(const Problem& p) {
  switch (p.SOLVED_MODEL) {
    case kPMedian:
      // Zero total demand yields 0 rather than a division.
      return p.TOTAL_DEMAND > 0 ? p.WEIGHTED_DISTANCE / p.TOTAL_DEMAND : 0;
    case kFixedCharge:
      return fixed_total_cost(p);
    case kIlm:
      return ILM_Cost_Breakdown(p).total_by_category;
    default:
      return 0;
  }
}

}  // namespace

bool Map_Plant(const Problem& p, int i) {
  // False for every other model and for indices outside the demand nodes.
  return p.SOLVED_MODEL == kIlm && i >= 1 && i <= p.NUMB_DEMANDS && p.NODE[i].PLANT_SELECTED;
}

bool Map_Site_Mark(const Problem& p, int i) {
  if (p.SOLVED_MODEL == kIlm && i <= p.NUMB_DEMANDS) return p.NODE[i].PLANT_SELECTED;
  return p.NODE[i].LOCATED;
}

namespace {

// The information box's head: the model, its objective and the number of facilities, with the
// file lines. The bounds are those of an exact run; after a heuristic run or a change by hand
// they would be an earlier run's, so the solution's own value stands there.
void Information_Head(const Problem& p, std::vector<std::string>& info) {
  const char model = p.SOLVED_MODEL;
  // The stored value over 10000; for the center models this is the objective, so a stored 125000
  // shows as 12.5.
  const Extended dc = static_cast<Extended>(p.COVERAGE_DISTANCE) / 10000;
  // Exact runs show the solver's bound; any other class shows a value recomputed from the held
  // solution.
  const bool exact = p.RUN_ALG_CLASS == kExactClass;
  info.push_back(Map_Model_Name(model));
  switch (model) {
    case kMaxCovering:
      info.push_back("O.F. = " + Number2(exact ? p.BEST_UB : Covered_Demand(p)));
      break;
    case kPartialPCenter:
    case kPCenter:
      info.push_back("O.F. = " + Number2(dc));
      break;
    case kPartialSetCovering:
    case kSetCovering:
      // The set covering models' objective is the number of open facilities.
      info.push_back("O.F. = " + Number2(p.NUMB_OPEN));
      break;
    case kFixedCharge:
    case kPMedian:
    case kIlm:
      info.push_back("O.F. = " + Number2(exact ? p.BEST_LB : Own_Objective(p)));
      break;
    case kCoveringMedianTradeoff:
      // The tradeoff has no single objective; its solution list stands here instead.
      Tradeoff_Lines(p, info);
      break;
    default:
      break;
  }
  info.push_back("# Facilities = " + std::to_string(p.NUMB_OPEN));
  for (std::string& line : Map_File_Lines(p)) info.push_back(std::move(line));
}

// The information box's tail: average distance, coverage distance and the share covered.
void Information_Tail(const Problem& p, std::vector<std::string>& info) {
  const Extended dc = static_cast<Extended>(p.COVERAGE_DISTANCE) / 10000;
  const Extended covered = Covered_Demand(p);
  info.push_back("AVG DIST = " + Number2(p.WEIGHTED_DISTANCE / p.TOTAL_DEMAND));
  info.push_back("COV DIST = " + Number2(dc));
  // Three decimals and a percent sign: 750 covered of 1000 shows as 75.000%.
  info.push_back("% COVERED = " + suite::Format_Fixed(100 * covered / p.TOTAL_DEMAND, 18, 3) + "%");
}

// The demand layer: every demand node's assignment line and its mark, coloured by coverage.
void Draw_Demand(const Problem& p, const MapState& state, suite::Chart& chart) {
  const char model = p.SOLVED_MODEL;
  const double fx = state.Map_X_Factor;
  suite::ChartSeries& lines = *chart.Find(kAssignmentSeries);
  suite::ChartSeries& demand = *chart.Find(kDemandSeries);
  const int c = state.DemNames;
  const int sd = state.ShowDefining;
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
    const NODE_RECORD& n = p.NODE[i];
    const NodeClass k = Classify(p, state, i);
    // Plain nodes are neither out nor defining and take the short path below.
    const bool plain = !k.out && !k.defining;
    const int to = n.ASSIGNED_TO;
    // A node whose ASSIGNED_TO is 0 or out of range gets no line, but still gets its mark.
    if (to >= 1 && to <= p.Numbnodes) {
      const NODE_RECORD& f = p.NODE[to];
      auto segment = [&](suite::ChartColor color) {
        lines.segments.push_back({fx * n.X_COORD, n.Y_COORD, fx * f.X_COORD, f.Y_COORD, color});
      };
      // A plain node assigned to itself would have a zero-length line, so it gets none.
      if (plain && to != i) segment(suite::chart_colors::kRed);
      // A node both out and defining gets two lines, the green one pushed after the blue.
      if (k.out) segment(suite::chart_colors::kBlue);
      if (k.defining) segment(suite::chart_colors::kGreen);
    }
    const bool mark = Map_Site_Mark(p, i);
    const double x = fx * n.X_COORD;
    // The mark colour follows only beyond, so a node out only by the weighted test has a blue line
    // but a red mark.
    const suite::ChartColor color =
        k.beyond ? suite::chart_colors::kBlue : suite::chart_colors::kRed;
    if (plain) {
      // A plain node gets exactly one point: a label when unmarked with an "all" choice set,
      // otherwise a blank point.
      if (!mark && c == kDemAllNames)
        Add_Point(demand, x, n.Y_COORD, Node_Label(p, i, true), color);
      else if (!mark && c == kDemAllNumbers)
        Add_Point(demand, x, n.Y_COORD, Node_Label(p, i, false), color);
      else
        Add_Point(demand, x, n.Y_COORD, " ", color);
      continue;
    }
    // Only unmarked partial p-center defining nodes take ShowDefining's label choice.
    const bool partial_defining = model == kPartialPCenter && k.defining && !mark;
    if ((!mark && (c == kDemAllNames || c == kDemUncoveredNames)) ||
        (partial_defining && sd == kDefNames))
      Add_Point(demand, x, n.Y_COORD, Node_Label(p, i, true), color);
    if ((!mark && (c == kDemAllNumbers || c == kDemUncoveredNumbers)) ||
        (partial_defining && sd == kDefNumbers))
      Add_Point(demand, x, n.Y_COORD, Node_Label(p, i, false), color);
    // Non-plain nodes can get several points, such as a blank one beside a label when ShowDefining
    // is kDefBlankOut.
    if (c == kDemBlank || sd == kDefBlankOut || mark) Add_Point(demand, x, n.Y_COORD, " ", color);
  }
  // The legend names what each colour means.
  suite::Legend_By_Colour(lines,
                          {{"Assignments within coverage", suite::chart_colors::kRed},
                           {"Assignments beyond coverage", suite::chart_colors::kBlue},
                           {"Assignments at the coverage distance", suite::chart_colors::kGreen}});
  suite::Legend_By_Colour(demand, {{"Demand within coverage", suite::chart_colors::kRed},
                                   {"Demand beyond coverage", suite::chart_colors::kBlue}});
}

// The facility layer: every open site's mark and label, then the integrated model's plants.
void Draw_Facilities(const Problem& p, const MapState& state, suite::Chart& chart) {
  const char model = p.SOLVED_MODEL;
  const double fx = state.Map_X_Factor;
  const int c = state.DemNames;
  suite::ChartSeries& sites = *chart.Find(kSiteSeries);
  // Under p-center the third demand items mean defining nodes, so sites get no uncovered labels.
  const bool uncovered_items = model != kPCenter;
  for (int s = 1; s <= p.Numbnodes; ++s) {
    const NODE_RECORD& n = p.NODE[s];
    if (!n.LOCATED) continue;
    // The site's own assigned distance decides whether the "uncovered" choices label it.
    const bool beyond = !Within_Coverage(p.COVERAGE_DISTANCE, n.ASSIGNED_DIST);
    const bool plant = Map_Plant(p, s);
    const double x = fx * n.X_COORD;
    if ((state.FacNames == kFacNames && !plant) ||
        (uncovered_items && c == kDemUncoveredNames && beyond))
      Add_Point(sites, x, n.Y_COORD, Node_Label(p, s, true));
    if ((state.FacNames == kFacNumbers && !plant) ||
        (uncovered_items && c == kDemUncoveredNumbers && beyond))
      Add_Point(sites, x, n.Y_COORD, Node_Label(p, s, false));
    // Plant sites get only a blank point here because Draw_Plants labels them in the plant series.
    if (state.FacNames == kFacBlank || plant) Add_Point(sites, x, n.Y_COORD, " ");
  }
  if (model == kIlm) Draw_Plants(p, state, chart);
}

}  // namespace

MapDrawing Normal_Map(const Problem& p, MapState& state) {
  MapDrawing d;
  const bool tradeoff = p.SOLVED_MODEL == kCoveringMedianTradeoff;
  // The head comes first so the prompt chart still has a box listing the tradeoff solutions to
  // choose from.
  Information_Head(p, d.info);
  const int points = static_cast<int>(p.TRADEOFF_LIST.size());
  // Map_Solution outside 1..list size means no usable choice; the x factor is still stored before
  // the prompt is returned.
  if (tradeoff && (state.Map_Solution < 1 || state.Map_Solution > points)) {
    state.Map_X_Factor = Map_X_Factor(p, state.Invert_Map);
    d.chart = Prompt_Map(p, state);
    return d;
  }
  Information_Tail(p, d.info);

  // The map.
  state.Map_X_Factor = Map_X_Factor(p, state.Invert_Map);
  d.chart = Empty_Map(p.METRIC);
  const std::string heading =
      tradeoff ? "Map of Solution " + std::to_string(state.Map_Solution) : "Map of Solution";
  d.chart.title = state.Map_Title.empty() ? std::vector<std::string>{heading, Model_Title(p, state)}
                                          : std::vector<std::string>{"", state.Map_Title};
  d.chart.title_color = suite::chart_colors::kBlue;
  d.chart.title_size = 10;
  Draw_Border(p, state.Map_X_Factor, *d.chart.Find(kBorderSeries));
  Draw_Demand(p, state, d.chart);
  Draw_Facilities(p, state, d.chart);
  return d;
}

bool Choose_Tradeoff_Solution(Problem& p, MapState& state, int line, suite::Dialogs& dialogs) {
  // Map_Solution is stored even for an invalid line, so the next Normal_Map shows the prompt.
  state.Map_Solution = line;
  if (line < 1 || line > static_cast<int>(p.TRADEOFF_LIST.size())) return false;
  const TRADEOFF_POINT& point = p.TRADEOFF_LIST[static_cast<std::size_t>(line - 1)];
  for (int i = 1; i <= p.Numbnodes; ++i)
    p.NODE[i].LOCATED =
        static_cast<std::size_t>(i) < point.located.size() && point.located[std::size_t(i)] != 0;
  for (int j = 1; j <= p.NUMB_DEMANDS; ++j) {
    p.NODE[j].ASSIGNED_TO = 0;
    // The largest 32-bit signed value is the starting distance, so the first open site's distance
    // replaces it.
    p.NODE[j].ASSIGNED_DIST = 2147483647;
    p.NODE[j].NTIMES = 0;
  }
  // Cover lists are rebuilt before each open site's cover counts are added back with '+'.
  Build_Cover_Lists(p);
  for (int s = 1; s <= p.Numbnodes; ++s) {
    if (!p.NODE[s].LOCATED) continue;
    Update_Cover_Times(p, '+', s, dialogs);
    for (int j = 1; j <= p.NUMB_DEMANDS; ++j)
      if (p.DIST[j][s] < p.NODE[j].ASSIGNED_DIST) {
        p.NODE[j].ASSIGNED_DIST = p.DIST[j][s];
        p.NODE[j].ASSIGNED_TO = static_cast<Word>(s);
      }
  }
  List_Open_Sites(p);
  // Both values feed Model_Title's average and percentage.
  p.WEIGHTED_DISTANCE = Median_Objective(p);
  state.Solution_Covered = Covered_Demand(p);
  return true;
}

suite::Chart Prompt_Map(const Problem& p, const MapState& state) {
  suite::Chart chart = Empty_Map(p.METRIC);
  // With no custom title the single line is kSelectSolution.
  chart.title = {state.Map_Title.empty() ? std::string(kSelectSolution) : state.Map_Title};
  chart.title_color = suite::chart_colors::kRed;
  chart.title_size = 16;
  return chart;
}

std::optional<std::string> Node_Information(const Problem& p, double x, double y) {
  for (int i = 1; i <= p.Numbnodes; ++i) {
    const NODE_RECORD& n = p.NODE[i];
    // Absolute values are compared because the drawn x is X_COORD times Map_X_Factor, which can be
    // -1, so a clicked value of either sign matches. The first matching node wins.
    if (std::abs(n.X_COORD) != std::abs(x) || std::abs(n.Y_COORD) != std::abs(y)) continue;
    // Lines are separated by carriage returns; the name line is empty when the data has no names.
    std::string t = "Node " + std::to_string(i) + "\r" + (p.NAMES_PRESENT ? n.NAME : "") + "\r\r";
    t += "Longitude = " + suite::Format_Fixed(n.X_COORD, 18, 3) + "\r";
    t += "Latitude = " + suite::Format_Fixed(n.Y_COORD, 18, 3) + "\r\r";
    t += "Demand = " + suite::Format_Fixed(n.DEMAND, 18, 3) + "\r\r";
    t += std::string(n.NTIMES > 0 ? "Covered" : "Not covered") + "\r\r";
    t += std::string("Demand node ") + (n.LOCATED ? "FACILITY " : "") + "\r";
    if (n.LOCATED) t += "Fixed cost = " + suite::Format_Fixed(n.FIXED_COST, 18, 2) + "\r";
    t += "\r";
    const int to = n.ASSIGNED_TO;
    // An unassigned node shows facility 0 with no name.
    const std::string to_name = to >= 1 && to <= p.Numbnodes ? p.NODE[to].NAME : "";
    t += "Assigned to facility " + std::to_string(to) + "  " + to_name + "\r";
    t += "At a distance of " + suite::Format_Fixed(n.ASSIGNED_DIST, 18, 2);
    return t;
  }
  return std::nullopt;
}

}  // namespace locavant
