#pragma once
// Where the text labels of a drawing go so that none covers another: a greedy placement that
// tries a few positions around each label's point, in the order of the labels' priority, and
// leaves out a label for which no position is free. Plain geometry, for charts and maps alike.
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <optional>
#include <vector>

namespace ui::plot {

// The positions tried around a point, in order of preference.
enum class LabelSide { Right, Left, Above, Below, AboveRight, BelowRight, AboveLeft, BelowLeft };

struct LabelRequest {
  QPointF at;                    // the point the label names
  QSizeF size;                   // the label's box
  double gap = 2;                // between the point and the box
  std::vector<LabelSide> sides;  // positions to try, preferred first
  int priority = 0;              // higher places first; equal priorities keep their order
};

// The box of a label on `side` of its point.
QRectF Label_Box(const LabelRequest& label, LabelSide side);

// One box for each request, or nothing for a label left out: every box lies inside `bounds`
// and overlaps no other placed box.
std::vector<std::optional<QRectF>> Place_Labels(const std::vector<LabelRequest>& labels,
                                                const QRectF& bounds);

}  // namespace ui::plot
