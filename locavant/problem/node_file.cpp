/*
 * Fills the problem's node table. Read_Node_File appends each converted line of a node file, and
 * Add_Circle_Points appends generated candidate sites after the demand nodes. Both clear the next
 * slot with Clear_Node and raise Numbnodes one node at a time. Circle_Point_Bound and
 * Circle_Points_Offered size the generated set beforehand, so the load can reserve room for it.
 */
#include "locavant/problem/node_file.h"

#include "common/distance.h"
#include "common/format.h"

namespace locavant {

bool Read_Node_File(Problem& p, const std::string& path, const std::string& file_name,
                    NodeKind kind, bool with_names, suite::Dialogs& dialogs) {
  // The line limit is the room left, so an extra-site file shares MAX_NODES with the demand nodes
  // and circle points already held.
  const suite::NodeFileRead how{kind, p.DEMAND_WEIGHT, with_names, p.MAX_NODES - p.Numbnodes,
                                p.METRIC};
  return suite::Read_Node_Lines(path, file_name, how, dialogs, [&p](const NodeValues& v) {
    const int i = p.Numbnodes + 1;
    Clear_Node(p, i);
    NODE_RECORD& node = p.NODE[i];
    node.X_COORD = v.x;
    node.Y_COORD = v.y;
    // ORIG_DEMAND keeps the file value; ILM_Derive_Costs later rescales DEMAND from it.
    node.DEMAND = node.ORIG_DEMAND = v.demand;
    node.FIXED_COST = v.fixed_cost;
    node.NAME = v.name;
    // Raised only after every field is stored, so Numbnodes counts complete nodes only.
    p.Numbnodes = static_cast<Word>(i);
  });
}

long Circle_Point_Bound(long n) {
  if (n <= 0) return 0;
  // n + C(n,2) + C(n,3): 12 nodes give 12 + 66 + 220 = 298, within 300, while 13 give 377.
  return n + n * (n - 1) / 2 + n * (n - 1) * (n - 2) / 6;
}

bool Circle_Points_Offered(char metric, long demand_nodes, long extra_nodes, long max_nodes) {
  if (metric != 'E' || demand_nodes <= 0 || demand_nodes > max_nodes) return false;
  return Circle_Point_Bound(demand_nodes) + extra_nodes <= max_nodes;
}

namespace {

void Add_Circle_Point(Problem& p, double x, double y, std::string name) {
  const int i = p.Numbnodes + 1;
  Clear_Node(p, i);
  p.NODE[i].X_COORD = x;
  p.NODE[i].Y_COORD = y;
  if (name.size() > kMaxNameLength) name.resize(kMaxNameLength);
  p.NODE[i].NAME = std::move(name);
  p.Numbnodes = static_cast<Word>(i);
}

std::string Radius_Text(double r) {
  return " D " + suite::Format_Number(r, 8, 2);
}

}  // namespace

void Add_Circle_Points(Problem& p) {
  const int n = p.NUMB_DEMANDS;
  const auto& node = p.NODE;
  for (int i = 1; i <= n; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      // Checked before each point, so generation stops outright at the limit, possibly partway
      // through the pairs.
      if (p.Numbnodes >= p.MAX_NODES) return;
      const double mx =
          static_cast<double>((static_cast<Extended>(node[i].X_COORD) + node[j].X_COORD) / 2);
      const double my =
          static_cast<double>((static_cast<Extended>(node[i].Y_COORD) + node[j].Y_COORD) / 2);
      // The pair circle's radius is half the pair's distance, measured from the midpoint to either
      // end.
      const double r = suite::Euclidean(mx, my, node[i].X_COORD, node[i].Y_COORD);
      Add_Circle_Point(p, mx, my,
                       "P " + suite::Int_Pad(i, 3) + suite::Int_Pad(j, 3) + Radius_Text(r));
    }
  }
  for (int i = 1; i <= n; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      for (int k = j + 1; k <= n; ++k) {
        if (p.Numbnodes >= p.MAX_NODES) return;
        const double xa = node[i].X_COORD, ya = node[i].Y_COORD;
        const double xb = node[j].X_COORD, yb = node[j].Y_COORD;
        const double xc = node[k].X_COORD, yc = node[k].Y_COORD;
        // Equal squared distances from the centre to a, b and c give A x + B y = e and C x + D y =
        // f, solved below by Cramer's rule.
        const double A = 2 * (xb - xa), B = 2 * (yb - ya);
        const double C = 2 * (xc - xa), D = 2 * (yc - ya);
        // e and f are formed left to right in extended precision and stored as doubles.
        const auto sq = [](double v) { return static_cast<Extended>(v) * v; };
        const double e = static_cast<double>(sq(xb) + sq(yb) - sq(xa) - sq(ya));
        const double f = static_cast<double>(sq(xc) + sq(yc) - sq(xa) - sq(ya));
        const double ad = A * D;
        const double bc = B * C;
        const double det = ad - bc;
        // Only an exactly zero determinant is skipped, and no node is added for it.
        if (det == 0) continue;  // collinear
        // Example: a (0,0), b (2,0), c (0,2) give A = D = 4, B = C = 0, e = f = 4 and det 16, so
        // the centre is (1,1) with radius sqrt 2.
        const double cx = static_cast<double>(
            (static_cast<Extended>(D) * e - static_cast<Extended>(B) * f) / det);
        const double cy = static_cast<double>(
            (static_cast<Extended>(A) * f - static_cast<Extended>(C) * e) / det);
        const double r = suite::Euclidean(cx, cy, xa, ya);
        Add_Circle_Point(p, cx, cy,
                         "T " + suite::Int_Pad(i, 3) + suite::Int_Pad(j, 3) + suite::Int_Pad(k, 3) +
                             Radius_Text(r));
      }
    }
  }
}

}  // namespace locavant
