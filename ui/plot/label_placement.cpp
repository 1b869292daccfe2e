/*
 * Places labels greedily. Label_Box computes the rectangle for each side of a point. Place_Labels
 * visits requests in priority order and keeps, for each, the first preferred side whose box lies
 * within the bounds and clears every box already taken.
 */
#include "ui/plot/label_placement.h"

#include <algorithm>
#include <numeric>

namespace ui::plot {

// Straight sides sit a full gap from the point, centred on the other axis; diagonal sides use half
// the gap on both axes. For a label at (10,10) of size 20×8 with gap 2, Right gives (12,6,20,8)
// and AboveLeft gives (-11,1,20,8).
QRectF Label_Box(const LabelRequest& label, LabelSide side) {
  const double w = label.size.width();
  const double h = label.size.height();
  const double g = label.gap;
  const QPointF p = label.at;
  switch (side) {
    case LabelSide::Right:
      return {p.x() + g, p.y() - h / 2, w, h};
    case LabelSide::Left:
      return {p.x() - g - w, p.y() - h / 2, w, h};
    case LabelSide::Above:
      return {p.x() - w / 2, p.y() - g - h, w, h};
    case LabelSide::Below:
      return {p.x() - w / 2, p.y() + g, w, h};
    case LabelSide::AboveRight:
      return {p.x() + g / 2, p.y() - g / 2 - h, w, h};
    case LabelSide::BelowRight:
      return {p.x() + g / 2, p.y() + g / 2, w, h};
    case LabelSide::AboveLeft:
      return {p.x() - g / 2 - w, p.y() - g / 2 - h, w, h};
    case LabelSide::BelowLeft:
      return {p.x() - g / 2 - w, p.y() + g / 2, w, h};
  }
  return {};
}

std::vector<std::optional<QRectF>> Place_Labels(const std::vector<LabelRequest>& labels,
                                                const QRectF& bounds) {
  std::vector<std::optional<QRectF>> placed(labels.size());
  std::vector<std::size_t> order(labels.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // The sort is stable, so requests of equal priority keep their input order.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return labels[a].priority > labels[b].priority;
  });
  std::vector<QRectF> taken;
  taken.reserve(labels.size());
  for (const std::size_t i : order) {
    for (const LabelSide side : labels[i].sides) {
      const QRectF box = Label_Box(labels[i], side);
      // The box must lie wholly within the bounds; one that sticks out is skipped like an occupied
      // one.
      if (!bounds.contains(box)) continue;
      const bool free = std::none_of(taken.begin(), taken.end(),
                                     [&](const QRectF& t) { return t.intersects(box); });
      if (!free) continue;
      // A request with no sides, or with none that fit, stays empty. Each check scans every box
      // taken so far.
      placed[i] = box;
      taken.push_back(box);
      break;
    }
  }
  return placed;
}

}  // namespace ui::plot
