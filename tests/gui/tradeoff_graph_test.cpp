// The tradeoff graphs: opened in stairs, the stair boxes, switching between the line and bar
// charts, clicks on a point, saving, and closing back to the results menu.
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QtTest>

#include "gui_fixture.h"
#include "locavant/problem/model_table.h"
#include "locavant/reports/forms/TShowResultsForm.h"
#include "locavant/tradeoff/forms/tradeoff_graphs.h"
#include "ui/chart_view.h"

namespace {

struct CurveProgram : gui_test::TestProgram {
  CurveProgram() {
    problem.MODEL_CODE = problem.SOLVED_MODEL = locavant::kPMedian;
    problem.NUMB_OPEN = 3;
    problem.CURVE_VALUE[1] = 30;
    problem.CURVE_VALUE[2] = 20;
    problem.CURVE_VALUE[3] = 12.5L;
    problem.SOLUTION_READY = true;
    forms.Open(locavant::Step::TradeoffGraph);
  }
  locavant::TTrades& line = *forms.Trades;
  locavant::TTradesBar& bars = *forms.TradesBar;
};

}  // namespace

class TradeoffGraphTest : public QObject {
  Q_OBJECT

 private slots:
  void OpensInStairsAndSwitchesBetweenCharts() {
    CurveProgram p;
    QVERIFY(p.line.isVisible());
    QVERIFY(p.line.Blocked->isChecked());
    QVERIFY(!p.line.Inverted->isChecked());
    const auto& series = p.line.TradeoffGraph->Chart().series.front();
    QCOMPARE(series.stairs, suite::Stairs::Stairs);
    QCOMPARE(series.points.size(), size_t(3));
    QCOMPARE(p.line.TradeoffGraph->Chart().title,
             std::vector<std::string>{"Median Tradeoff Curve"});

    p.line.Inverted->click();  // checks "&Blocked" too
    QCOMPARE(p.line.TradeoffGraph->Chart().series.front().stairs, suite::Stairs::Inverted);
    p.line.Blocked->click();  // unchecking it unchecks the inverted box
    QVERIFY(!p.line.Inverted->isChecked());
    QCOMPARE(p.line.TradeoffGraph->Chart().series.front().stairs, suite::Stairs::None);
    p.line.ShowDataValues->click();
    QVERIFY(!p.line.TradeoffGraph->Chart().series.front().show_labels);

    p.line.SwithButton->click();
    QVERIFY(!p.line.isVisible());
    QVERIFY(p.bars.isVisible());
    QCOMPARE(p.bars.BarTradeoffGraph->Chart().series.front().kind, suite::SeriesKind::Bars);
    p.bars.ShowLineChart->click();
    QVERIFY(p.line.isVisible());
    p.line.CloseButton->click();
    QVERIFY(!p.line.isVisible());
    QVERIFY(p.forms.ShowResultsForm->isVisible());
  }

  void PointClicksSayWhyThereIsNoMap() {
    CurveProgram p;
    p.line.TradeoffGraphClickSeries(0, 1);
    QCOMPARE(p.dialogs.Texts().back(),
             std::string("Unable to show map of solution from this graph.\r\rMap the solution "
                         "from the Main Menu"));
    p.problem.METRIC = 'N';
    p.line.TradeoffGraphClickSeries(0, 1);
    QCOMPARE(p.dialogs.Texts().back(),
             std::string("Unable to plot solution with Network distance metric\rSorry...."));
  }

  void SavesThePictureByItsEnding() {
    CurveProgram p;
    const QString svg = QDir::temp().filePath(QStringLiteral("locavant_tradeoff_graph.SVG"));
    QFile::remove(svg);
    p.dialogs.file_names.push_back(svg.toStdString());
    p.bars.show();
    p.bars.SaveBMP->click();
    QCOMPARE(p.dialogs.Texts().back(), "File saved as <" + svg.toStdString() + ">");
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("TradeoffBars"));
    QFile::remove(svg);
  }
};

QTEST_MAIN(TradeoffGraphTest)
#include "tradeoff_graph_test.moc"
