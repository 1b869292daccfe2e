/*
 * Provides the chart model's helpers: series lookup by name, pruning of legend rows to the colours
 * a series actually draws, an automatic plot extent, evenly stepped tick values and the picture
 * format chosen from a file name. Auto_Extent gathers finite segment and point coordinates into
 * ranges per axis. Resolve then turns each range into axis bounds with a 5% margin, letting any
 * fixed min or max on the axis override them and widening a collapsed range to one unit.
 * Nice_Ticks works independently from any lo/hi pair.
 */
#include "common/chart.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/format.h"

namespace suite {

// A linear search that returns the first series with that name, or nullptr when there is none.
ChartSeries* Chart::Find(const std::string& name) {
  for (ChartSeries& s : series)
    if (s.name == name) return &s;
  return nullptr;
}

// A point or segment without its own colour counts as drawn in the series colour. A row is kept
// only if some item uses its colour, and when fewer than two rows survive, the series gets no
// colour rows at all.
void Legend_By_Colour(ChartSeries& series, const std::vector<LegendRow>& rows) {
  auto used = [&](const ChartColor& c) {
    for (const ChartPoint& pt : series.points)
      if (pt.color.value_or(series.color) == c) return true;
    for (const ChartSegment& sg : series.segments)
      if (sg.color.value_or(series.color) == c) return true;
    return false;
  };
  series.legend_rows.clear();
  for (const LegendRow& row : rows)
    if (used(row.color)) series.legend_rows.push_back(row);
  if (series.legend_rows.size() < 2) series.legend_rows.clear();
  // Drawn in one colour: the title row shows that colour, whatever the series' own.
  std::optional<ChartColor> only;
  bool several = false;
  auto note = [&](const ChartColor& c) {
    if (!only)
      only = c;
    else if (!(*only == c))
      several = true;
  };
  for (const ChartPoint& pt : series.points) note(pt.color.value_or(series.color));
  for (const ChartSegment& sg : series.segments) note(sg.color.value_or(series.color));
  // When every item has the same effective colour, the per-item colours are dropped and that
  // colour becomes the series colour. A series with no items is left unchanged.
  if (only && !several) {
    for (ChartPoint& pt : series.points) pt.color.reset();
    for (ChartSegment& sg : series.segments) sg.color.reset();
    series.color = *only;
  }
}

// The const overload reuses the non-const search and hands the pointer back as const.
const ChartSeries* Chart::Find(const std::string& name) const {
  return const_cast<Chart*>(this)->Find(name);
}

namespace {

// A new Range starts empty, with lo above hi. Non-finite values are ignored, so Empty stays true
// until a finite value arrives.
struct Range {
  double lo = std::numeric_limits<double>::infinity();
  double hi = -std::numeric_limits<double>::infinity();
  void Add(double v) {
    if (!std::isfinite(v)) return;
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  bool Empty() const { return lo > hi; }
};

// The least distance between two different x of a bar series (1 with fewer than two).
double Bar_Spacing(const ChartSeries& s) {
  std::vector<double> xs;
  for (const ChartPoint& p : s.points) xs.push_back(p.x);
  // After sorting, equal neighbours are skipped, so x = 1, 3, 3, 4 gives a spacing of 1.
  std::sort(xs.begin(), xs.end());
  double spacing = std::numeric_limits<double>::infinity();
  for (std::size_t i = 1; i < xs.size(); ++i)
    if (xs[i] > xs[i - 1]) spacing = std::min(spacing, xs[i] - xs[i - 1]);
  return std::isfinite(spacing) ? spacing : 1.0;
}

void Resolve(Range r, const ChartAxis& axis, double& lo, double& hi) {
  // An axis with no data gets the range 0..1.
  if (r.Empty()) r = Range{0, 1};
  const double margin = (r.hi - r.lo) * 0.05;
  lo = axis.min.value_or(r.lo - margin);
  hi = axis.max.value_or(r.hi + margin);
  // A collapsed or inverted result is widened to one unit. With only min fixed, the width goes
  // above it; with only max fixed, below it; otherwise it spreads around the middle. A single
  // value of 5 with no fixed bounds becomes 4.5..5.5.
  if (!(hi > lo)) {
    if (axis.min && !axis.max) {
      hi = lo + 1;
    } else if (axis.max && !axis.min) {
      lo = hi - 1;
    } else {
      const double mid = (lo + hi) / 2;
      lo = mid - 0.5;
      hi = mid + 0.5;
    }
  }
}

}  // namespace

ChartExtent Auto_Extent(const Chart& chart) {
  Range x, y;
  for (const ChartSeries& s : chart.series) {
    for (const ChartSegment& g : s.segments) {
      x.Add(g.x0);
      x.Add(g.x1);
      y.Add(g.y0);
      y.Add(g.y1);
    }
    // Bars widen the x range by half the spacing on each side and include y = 0. Bars at x = 1, 2
    // and 3 therefore span 0.5..3.5.
    const double half = s.kind == SeriesKind::Bars ? Bar_Spacing(s) / 2 : 0;
    for (const ChartPoint& p : s.points) {
      x.Add(p.x - half);
      x.Add(p.x + half);
      y.Add(p.y);
      if (s.kind == SeriesKind::Bars) y.Add(0);
    }
  }
  ChartExtent e;
  Resolve(x, chart.bottom, e.x0, e.x1);
  Resolve(y, chart.left, e.y0, e.y1);
  return e;
}

std::vector<double> Nice_Ticks(double lo, double hi, int count, double& step) {
  std::vector<double> ticks;
  step = 1;
  // Invalid input returns no ticks and leaves the step at 1.
  if (!(hi > lo) || !std::isfinite(lo) || !std::isfinite(hi) || count < 1) return ticks;
  const double raw = (hi - lo) / count;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  const double f = raw / power;
  // The raw step is rounded to 1, 2, 5 or 10 times a power of ten. For lo = 0, hi = 97 and count =
  // 5, the raw step is 19.4, the power is 10, f is 1.94, so the step is 20 and the ticks are 0,
  // 20, 40, 60 and 80.
  step = (f < 1.5 ? 1 : f < 3.5 ? 2 : f < 7.5 ? 5 : 10) * power;
  // The small tolerances keep a bound lying exactly on a multiple despite rounding, and snap
  // values near zero to exactly 0. The list never exceeds 1000 ticks.
  const double first = std::ceil(lo / step - 1e-9) * step;
  for (double t = first; t <= hi + step * 1e-9 && ticks.size() < 1000; t += step)
    ticks.push_back(std::abs(t) < step * 1e-9 ? 0.0 : t);
  return ticks;
}

std::optional<PictureFormat> Picture_Format_Of(const std::string& name) {
  // Ext_Of's result is compared against four upper-case extensions, and any other value gives no
  // format.
  const std::string ext = Ext_Of(name);
  if (ext == "BMP") return PictureFormat::Bmp;
  if (ext == "PNG") return PictureFormat::Png;
  if (ext == "SVG") return PictureFormat::Svg;
  if (ext == "PDF") return PictureFormat::Pdf;
  return std::nullopt;
}

}  // namespace suite
