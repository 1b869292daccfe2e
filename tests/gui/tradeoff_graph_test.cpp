// The tradeoff graphs: opened in stairs, the stair boxes, switching between the line and bar
// charts, clicks on a point, saving, and closing back to the results menu.
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QtTest>

#include "gui_fixture.h"
#include "locavant/maps/forms/map_form.h"
#include "locavant/problem/model_table.h"
#include "locavant/reports/forms/show_results_form.h"
#include "locavant/tradeoff/forms/tradeoff_bar_form.h"
#include "locavant/tradeoff/forms/tradeoff_curves_form.h"
#include "ui/chart_view.h"

namespace {

// A p-median problem with three curve values, marked solved, with the tradeoff graph step opened
// on it. The tests below use it for the graph itself, without any map data.
struct Curve_Program : gui_test::TestProgram {
  Curve_Program() {
    // The chosen model and the solved model are both p-median. The line chart is then titled
    // "Median Tradeoff Curve", as the first test expects.
    problem.MODEL_CODE = problem.SOLVED_MODEL = locavant::kPMedian;
    problem.NUMB_OPEN = 3;
    // Curve values are stored from index 1 up to NUMB_OPEN. With NUMB_OPEN at 3, the line chart
    // shows three points.
    problem.CURVE_VALUE[1] = 30;
    problem.CURVE_VALUE[2] = 20;
    problem.CURVE_VALUE[3] = 12.5L;
    problem.SOLUTION_READY = true;
    // The step is opened only after the problem is filled, so the forms build their charts from
    // these values.
    forms.Open(locavant::Step::TradeoffGraph);
  }
  // Default member initialisers run before the constructor body. These references are therefore
  // bound before forms.Open is called, and they dereference forms.Trades and forms.TradesBar as
  // the base TestProgram left them.
  locavant::TTrades& line = *forms.Trades;
  locavant::TTradesBar& bars = *forms.TradesBar;
};

// The town sample with a covering-median curve of two solutions (sites 1-3 and sites 4-6) as
// the results menu shows it.
struct Covering_Median_Program : gui_test::CityProgram {
  // The site vectors and the curve list are built from the city sample's node count and total
  // demand, so this program needs the base CityProgram's data already loaded.
  Covering_Median_Program() {
    problem.MODEL_CODE = problem.SOLVED_MODEL = locavant::kCoveringMedianTradeoff;
    problem.NUMB_OPEN = 3;
    // Each vector holds Numbnodes + 1 entries so it can be indexed by node number from 1. `second`
    // is copied from `first` while first is still all zero.
    decltype(locavant::TRADEOFF_POINT::located) first(problem.Numbnodes + 1u, 0), second = first;
    first[1] = first[2] = first[3] = 1;
    second[4] = second[5] = second[6] = 1;
    const auto total = problem.TOTAL_DEMAND;
    // Dividing by the total demand turns 7·total into 7 and total/4 into a quarter. The test
    // expects the second entry as the chart's first point at (7, 25), ahead of the first entry at
    // 9.
    problem.TRADEOFF_LIST = {{9 * total, total / 2, 0, first}, {7 * total, total / 4, 3, second}};
    problem.SOLUTION_READY = true;
    forms.Open(locavant::Step::TradeoffGraph);
  }
  locavant::TTrades& line = *forms.Trades;
  // The map form is where a click on a covering-median point leads.
  locavant::TMap& map = *forms.Map;
};

}  // namespace

// Each slot builds its own program, so forms, dialogs and problem state never carry from one test
// to the next.
class TradeoffGraphTest : public QObject {
  Q_OBJECT

 private slots:
  void OpensInStairsAndSwitchesBetweenCharts() {
    Curve_Program p;
    QVERIFY(p.line.isVisible());
    QVERIFY(p.line.Blocked->isChecked());
    QVERIFY(!p.line.Inverted->isChecked());
    // The front series is the curve itself. It starts with stairs drawn, matching the checked
    // Blocked box and the unchecked Inverted box.
    const auto& series = p.line.TradeoffGraph->Chart().series.front();
    QCOMPARE(series.stairs, suite::Stairs::Stairs);
    QCOMPARE(series.points.size(), size_t(3));
    QCOMPARE(p.line.TradeoffGraph->Chart().title,
             std::vector<std::string>{"Median Tradeoff Curve"});

    p.line.Inverted->click();  // checks "&Blocked" too
    // With both boxes checked, the stairs turn inverted.
    QCOMPARE(p.line.TradeoffGraph->Chart().series.front().stairs, suite::Stairs::Inverted);
    p.line.Blocked->click();  // unchecking it unchecks the inverted box
    QVERIFY(!p.line.Inverted->isChecked());
    // With neither box checked, the curve is drawn without stairs.
    QCOMPARE(p.line.TradeoffGraph->Chart().series.front().stairs, suite::Stairs::None);
    // Data labels start shown, so one click hides them.
    p.line.ShowDataValues->click();
    QVERIFY(!p.line.TradeoffGraph->Chart().series.front().show_labels);

    // The switch button replaces the line form with the bar form. Only one of the two is visible
    // at a time.
    p.line.SwithButton->click();
    QVERIFY(!p.line.isVisible());
    QVERIFY(p.bars.isVisible());
    QCOMPARE(p.bars.BarTradeoffGraph->Chart().series.front().kind, suite::SeriesKind::Bars);
    p.bars.ShowLineChart->click();
    QVERIFY(p.line.isVisible());
    // Closing the line form goes back to the results menu, not to the main menu.
    p.line.Close_Button->click();
    QVERIFY(!p.line.isVisible());
    QVERIFY(p.forms.ShowResultsForm->isVisible());
  }

  void PointClicksSayWhyThereIsNoMap() {
    Curve_Program p;
    // The arguments are the series index and then the point index. A p-median curve has no
    // per-point solutions to map, so any click only shows this message.
    p.line.TradeoffGraphClickSeries(0, 1);
    QCOMPARE(p.dialogs.Texts().back(),
             std::string("Unable to show map of solution from this graph.\r\rMap the solution "
                         "from the Main Menu"));
    // A network metric is checked first: even on this curve, the network message replaces the one
    // above.
    p.problem.METRIC = 'N';
    p.line.TradeoffGraphClickSeries(0, 1);
    QCOMPARE(p.dialogs.Texts().back(),
             std::string("Unable to plot solution with Network distance metric\rSorry...."));
  }

  void SavesThePictureByItsEnding() {
    Curve_Program p;
    // The upper-case ending checks that the picture format is taken from the file name's ending
    // regardless of its case.
    const QString svg = QDir::temp().filePath(QStringLiteral("locavant_tradeoff_graph.SVG"));
    // Any file left by an earlier run is removed, so the read below can only see what this save
    // wrote.
    QFile::remove(svg);
    // The scripted dialogs hand out this name to the next save-file request.
    p.dialogs.file_names.push_back(svg.toStdString());
    // The bar form must be shown for its save button to act on it. The saved SVG then names the
    // bar series "TradeoffBars".
    p.bars.show();
    p.bars.SaveBMP->click();
    QCOMPARE(p.dialogs.Texts().back(), "File saved as <" + svg.toStdString() + ">");
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("TradeoffBars"));
    QFile::remove(svg);
  }
  // This test covers the full round trip: covering-median point, map of that solution, and back to
  // the graph.
  void CoveringMedianPointOpensItsMapAndReturns() {
    Covering_Median_Program p;
    QVERIFY(p.line.isVisible());
    const auto& points = p.line.TradeoffGraph->Chart().series.front().points;
    QCOMPARE(points.size(), size_t(2));
    QCOMPARE(points.front().x, 7.0);  // the second solution, by its average distance
    QCOMPARE(points.front().y, 25.0);
    // A click on that point: border question answered No, the map of solution 2.
    const QPointF at = p.line.TradeoffGraph->To_Pixel(points.front().x, points.front().y);
    QTest::mouseClick(p.line.TradeoffGraph, Qt::LeftButton, {}, at.toPoint());
    QVERIFY(!p.line.isVisible());
    QVERIFY(p.map.isVisible());
    // The map remembers that it was opened from the graph. That is why its return button reads
    // "Return to Tradeoff Graph" and leads back there.
    QVERIFY(p.map.state.From_Tradeoff_Graph);
    QCOMPARE(p.map.state.Map_Solution, 2);
    // Row 0 of the solution list is the "select a solution" line, so solution 2 sits at row 2.
    QCOMPARE(p.map.SolutionBox->currentRow(), 2);
    QVERIFY(p.map.SolutionBox->item(2)->text().startsWith(QStringLiteral("   2  25.00000  /")));
    QCOMPARE(p.map.SolnGraph->Chart().title.front(), std::string("Map of Solution 2"));
    // Opening the map copies solution 2's located flags into the nodes: sites 4-6 open, sites 1-3
    // closed. The site series therefore has three points.
    QVERIFY(p.problem.NODE[4].LOCATED && !p.problem.NODE[1].LOCATED);
    QCOMPARE(p.map.SolnGraph->Chart().Find(locavant::kSiteSeries)->points.size(), size_t(3));
    QCOMPARE(p.map.ReturnButton->text(), QStringLiteral("&Return to Tradeoff Graph"));

    // The first line asks for a solution again; the return brings the line chart back.
    p.map.Choose_Solution_Line(0);
    QCOMPARE(p.map.SolnGraph->Chart().title.front(), std::string(locavant::kSelectSolution));
    p.map.ReturnButton->click();
    QVERIFY(!p.map.isVisible());
    QVERIFY(p.line.isVisible());
    QCOMPARE(p.line.TradeoffGraph->Chart().title.front(),
             std::string("Covering Median Tradeoff Curve"));

    // The curve has only two points, so index 5 finds nothing. The message is shown and the graph
    // stays open.
    p.line.TradeoffGraphClickSeries(0, 5);  // no such point
    QCOMPARE(p.dialogs.Texts().back(),
             std::string("Unable to find indicated point ... try again ..."));
    QVERIFY(p.line.isVisible());
    // The network metric blocks the map for a point that exists too. The graph stays up in every
    // case.
    p.problem.METRIC = 'N';  // no map of network data, whatever point
    p.line.TradeoffGraphClickSeries(0, 0);
    QCOMPARE(p.dialogs.Texts().back(),
             std::string("Unable to plot solution with Network distance metric\rSorry...."));
    QVERIFY(p.line.isVisible());
  }
};

QTEST_MAIN(TradeoffGraphTest)
#include "tradeoff_graph_test.moc"
