// The chart painter on a map-sized load: 100,000 short segments in a few colours into a
// 1200 x 900 image, anti-aliased, with the axes and a legend (target: under 100 ms).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <cmath>

#include "common/chart.h"
#include "common/random.h"
#include "ui/plot/chart_painter.h"
#include "ui/plot/chart_picture.h"

namespace {

suite::Chart Segments(int count) {
  suite::Chart chart;
  chart.equal_scale = true;
  const suite::ChartColor colors[] = {suite::chart_colors::kRed, suite::chart_colors::kBlue,
                                      suite::chart_colors::kGreen};
  suite::Random random;
  random.seed = 12345;
  for (int k = 0; k < 3; ++k) {
    suite::ChartSeries s;
    s.name = "Series" + std::to_string(k);
    s.title = s.name;
    s.kind = suite::SeriesKind::Segments;
    s.color = colors[k];
    s.line_width = 1.2;
    chart.series.push_back(s);
  }
  for (int i = 0; i < count; ++i) {
    // Demand nodes to facilities: segments of a few percent of the map's width.
    const double x = 1000 * random.Real(), y = 750 * random.Real();
    const double a = 6.2831853 * random.Real(), r = 40 * random.Real();
    chart.series[static_cast<std::size_t>(i % 3)].segments.push_back(
        {x, y, x + r * std::cos(a), y + r * std::sin(a), std::nullopt});
  }
  return chart;
}

void BM_PaintSegments(benchmark::State& state) {
  const suite::Chart chart = Segments(static_cast<int>(state.range(0)));
  ui::plot::With_Gui_Application([&] {
    QImage image(1200, 900, QImage::Format_RGB32);
    for (auto _ : state) {
      QPainter painter(&image);
      ui::plot::Paint_Chart(painter, QRectF(0, 0, 1200, 900), chart);
      painter.end();
      benchmark::DoNotOptimize(image.constBits());
    }
  });
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PaintSegments)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
