// The map form: opened from the main menu after a run with the border question answered, the
// three map types with their information box, labels, title and inversion, node information on
// a click, zooming by dragging, saving the picture, printing and returning.
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <tuple>

#include "gui_fixture.h"
#include "locavant/exchange/forms/exchange_form.h"
#include "locavant/maps/forms/map_form.h"
#include "locavant/maps/solution_map.h"
#include "ui/chart_view.h"
#include "ui/gauge.h"
#include "ui/plot/chart_painter.h"
#include "ui/radio_group.h"

using enum gui_test::Model;

namespace {

// Opens the map form the way a user would: the island sample at coverage distance 30 and cost 1, a
// median run for five facilities, then Map Results with the border question answered. The log is
// cleared before the click, so each test sees only what the map form said.
struct Mapped_Program : gui_test::TestProgram {
  Mapped_Program() {
    main.show();
    Load_Computed(gui_test::Sample("island36.euc"));
    SetParameters("30", "1");
    forms.ParameterForm->DoneAndRun->click();
    Choose(kMedian, 0);
    gui_test::Enter(run.NumbInput, "5");
    run.Execute->click();
    dialogs.log.clear();
    // "Do you want to read a border file?" Yes, the file, "Should I ask again?" No.
    dialogs.answers = {true, false};
    dialogs.file_names.push_back(gui_test::Sample("island36.brd"));
    main.MapResults->click();
  }
  // Bound when the object is built, after the base has made the forms and before the constructor
  // body runs.
  locavant::TMap& map = *forms.Map;

  // The series named `name` as the chart view holds it after its latest redraw; each check reads
  // it again after a click because a redraw rebuilds the chart.
  const suite::ChartSeries& Series(const char* name) const {
    return *map.SolnGraph->Chart().Find(name);
  }
};

// A file in the system temporary folder with a fixed prefix, e.g. Temp("map.png") gives
// "<temp>/locavant_map_form_map.png".
QString Temp(const char* name) {
  return QDir::temp().filePath(QStringLiteral("locavant_map_form_") + QLatin1String(name));
}

}  // namespace

class MapFormTest : public QObject {
  Q_OBJECT

 private slots:
  void MapResultsDrawsTheSolutionOverTheBorder() {
    Mapped_Program p;
    QVERIFY(p.map.isVisible());
    QVERIFY(!p.main.isVisible());
    // The border file was read because of the Yes, and the No to asking again clears the ask flag.
    QVERIFY(p.problem.BORDER_LOADED);
    QVERIFY(!p.problem.ASK_ABOUT_BORDER);
    const QStringList info = gui_test::Lines(p.map.SolutionBox);
    QCOMPARE(info.at(0), QStringLiteral("MEDIAN OBJECTIVE"));
    QVERIFY(info.contains(QStringLiteral("# Facilities = 5")));
    QVERIFY(info.contains(QStringLiteral("BORD. FILE = island36.brd")));
    // Three outlines of 121, 29 and 21 points.
    QCOMPARE(p.Series(locavant::kBorderSeries).segments.size(), size_t(120 + 28 + 20));
    // Each of the 36 demand nodes except the 5 facilities draws one segment to its facility.
    QCOMPARE(p.Series(locavant::kAssignmentSeries).segments.size(), size_t(36 - 5));
    QCOMPARE(p.Series(locavant::kSiteSeries).points.size(), size_t(5));
    QCOMPARE(p.map.MapTypeRadio->Item_Index(), 0);
    QCOMPARE(p.map.DemNamesGroup->Count(), 5);
    QVERIFY(p.map.ShowDefining->isHidden());
    QVERIFY(p.map.PctCompleteGauge->isHidden());

    // Returning hides the map and brings the main window back.
    p.map.ReturnButton->click();
    QVERIFY(!p.map.isVisible());
    QVERIFY(p.main.isVisible());
  }

  void LabelsTitleAndInversionRedraw() {
    Mapped_Program p;
    p.map.DemNamesGroup->Item(locavant::kDemAllNames)->click();
    p.map.FacNamesGroup->Item(locavant::kFacNumbers)->click();
    int named = 0;
    // The bool adds 0 or 1, so this counts the points whose label is longer than one character.
    for (const auto& pt : p.Series(locavant::kDemandSeries).points) named += pt.label.size() > 1;
    QCOMPARE(named, 36 - 5);  // every demand node that is not a facility
    const auto& site = p.Series(locavant::kSiteSeries).points.front();
    // OPEN_SITES is read from index 1, so this is the first open site, labelled by its number.
    QCOMPARE(site.label, std::to_string(p.problem.OPEN_SITES[1]));

    p.map.TitleEditBox->setText(QStringLiteral("Isle of Marrow"));
    // setText alone does not emit editingFinished, so the signal is sent by hand to make the form
    // take the title.
    emit p.map.TitleEditBox->editingFinished();
    QCOMPARE(p.map.SolnGraph->Chart().title, (std::vector<std::string>{"", "Isle of Marrow"}));

    const double x = p.Series(locavant::kDemandSeries).points.front().x;
    p.map.InvertMapCheckBox->click();
    // Inversion negates every x coordinate and is held in the map state as a factor of -1.
    QCOMPARE(p.Series(locavant::kDemandSeries).points.front().x, -x);
    QCOMPARE(p.map.state.Map_X_Factor, -1);
  }

  // The legend shows what the map draws in the colours drawn, with or without a coverage
  // distance that parts the assignments in two colours.
  void LegendMatchesTheDrawnColours_data() {
    QTest::addColumn<QString>("coverage");
    QTest::newRow("coverage 30") << "30";
    QTest::newRow("all beyond coverage") << "0.0001";
  }
  // Runs the model itself and builds the normal map from a fresh MapState, so the map form is
  // never opened here.
  void LegendMatchesTheDrawnColours() {
    QFETCH(QString, coverage);
    gui_test::TestProgram p;
    p.main.show();
    p.Load_Computed(gui_test::Sample("island36.euc"));
    p.SetParameters(coverage.toLatin1().constData(), "1");
    p.forms.ParameterForm->DoneAndRun->click();
    p.Choose(kMedian, 0);
    gui_test::Enter(p.run.NumbInput, "5");
    p.run.Execute->click();
    locavant::MapState state;
    const suite::Chart chart = locavant::Normal_Map(p.problem, state).chart;
    const auto legend = ui::plot::Legend_Items(chart);
    QVERIFY(!legend.empty());
    for (std::size_t si = 0; si < chart.series.size(); ++si) {
      const suite::ChartSeries& s = chart.series[si];
      std::vector<std::tuple<int, int, int>> drawn, named;
      // Keeps each colour once, in the order first seen; both lists are sorted before the
      // comparison, so order does not matter.
      const auto add = [](auto& set, const suite::ChartColor& c) {
        const std::tuple<int, int, int> t{c.r, c.g, c.b};
        if (std::find(set.begin(), set.end(), t) == set.end()) set.push_back(t);
      };
      // A point or segment without its own colour is drawn in its series' colour.
      for (const auto& pt : s.points) add(drawn, pt.color.value_or(s.color));
      for (const auto& g : s.segments) add(drawn, g.color.value_or(s.color));
      for (const auto& item : legend)
        if (item.series == static_cast<int>(si)) add(named, item.color);
      if (named.empty()) continue;  // not in the legend
      std::sort(drawn.begin(), drawn.end());
      std::sort(named.begin(), named.end());
      QCOMPARE(named, drawn);
    }
  }

  // Town names avoid each other and stay inside the plot; "show names" off shows none.
  void MapNamesDoNotOverlap() {
    Mapped_Program p;
    p.map.DemNamesGroup->Item(locavant::kDemAllNames)->click();
    const suite::Chart& chart = p.map.SolnGraph->Chart();
    // Labels are laid out in a fixed 1200 by 900 frame, so the result does not hang on the
    // widget's size on screen.
    const ui::plot::ChartFrame frame(chart, QRectF(0, 0, 1200, 900));
    const auto labels = ui::plot::Layout_Labels(frame, chart);
    QVERIFY(labels.size() >= 25);
    for (std::size_t a = 0; a < labels.size(); ++a) {
      QVERIFY(frame.Plot().contains(labels[a].box));
      // Starting at a + 1 checks each pair of labels once.
      for (std::size_t b = a + 1; b < labels.size(); ++b)
        QVERIFY(!labels[a].box.intersects(labels[b].box));
    }
    p.map.DemNamesGroup->Item(locavant::kDemBlank)->click();
    p.map.FacNamesGroup->Item(0)->click();
    // With these two choices the layout places no label at all.
    QVERIFY(ui::plot::Layout_Labels(frame, p.map.SolnGraph->Chart()).empty());
  }

  void DemandAndCoverageMaps() {
    Mapped_Program p;
    p.map.MapTypeRadio->Item(locavant::kDemandMap)->click();
    QCOMPARE(p.map.SolutionBox->item(0)->text(), QStringLiteral("Map of the Relative Demands"));
    QCOMPARE(p.Series(locavant::kAssignmentSeries).segments.size(), size_t(36));
    QVERIFY(p.map.PctCompleteGauge->isHidden());
    p.map.MapTypeRadio->Item(locavant::kCoverageMap)->click();
    QVERIFY(p.map.PctCompleteGauge->isVisible());
    // On the coverage map the gauge is shown and reads 100 for this solution.
    QCOMPARE(p.map.PctCompleteGauge->Percent(), 100);
    const QString last = p.map.SolutionBox->item(p.map.SolutionBox->count() - 1)->text();
    // The last line of the information box counts the coverage links, one per drawn assignment
    // segment.
    QCOMPARE(last, QStringLiteral("%1 1-way Coverage Links")
                       .arg(p.Series(locavant::kAssignmentSeries).segments.size()));
    QCOMPARE(p.map.state.Map_Type, locavant::kCoverageMap);
    // A line of the information box without a tradeoff curve: the chart asks for a solution.
    p.map.SolutionBoxClick(1);
    QCOMPARE(p.map.SolnGraph->Chart().title, std::vector<std::string>{locavant::kSelectSolution});
    QVERIFY(p.Series(locavant::kAssignmentSeries).segments.empty());
  }

  void ClickShowsNodeInformationAndDraggingZooms() {
    Mapped_Program p;
    // A fixed size and the pending events processed before To_Pixel, so the pixel of the site is
    // where the view will take the click.
    p.map.resize(1200, 800);
    QApplication::processEvents();
    ui::ChartView* view = p.map.SolnGraph;
    const int site = p.problem.OPEN_SITES[1];
    const QPointF at = view->To_Pixel(p.problem.NODE[site].X_COORD, p.problem.NODE[site].Y_COORD);
    const std::size_t before = p.dialogs.log.size();
    QTest::mouseClick(view, Qt::LeftButton, {}, at.toPoint());
    // Clicking a site adds exactly one message, which starts with the node's number.
    QCOMPARE(p.dialogs.log.size(), before + 1);
    QVERIFY(p.dialogs.log.back().text.rfind("Node " + std::to_string(site) + "\r", 0) == 0);
    QVERIFY(p.dialogs.Saw("Demand node FACILITY "));
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(3, 3));  // nothing there
    QCOMPARE(p.dialogs.log.size(), before + 1);
    // A point of the border is no node.
    const auto& border = p.Series(locavant::kBorderSeries).segments.front();
    QTest::mouseClick(view, Qt::LeftButton, {}, view->To_Pixel(border.x0, border.y0).toPoint());
    QCOMPARE(p.dialogs.Texts().back(), std::string(locavant::kNodeNotFound));

    // A drag from upper left to lower right sets a zoom; the same drag backwards clears it again.
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(200, 150));
    QTest::mouseMove(view, QPoint(400, 350));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(400, 350));
    QVERIFY(view->Zoom().has_value());
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(400, 350));
    QTest::mouseMove(view, QPoint(200, 150));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(200, 150));
    QVERIFY(!view->Zoom().has_value());
  }

  void SavingAndPrinting() {
    Mapped_Program p;
    const QString png = Temp("map.png");
    QFile::remove(png);
    p.dialogs.file_names.push_back(png.toStdString());
    p.map.SaveBMP->click();
    // The picture is written under the name given even though the dialog's default extension is
    // bmp.
    QCOMPARE(p.dialogs.Texts().back(), "File saved as <" + png.toStdString() + ">");
    QVERIFY(QImage(png).width() > 100);
    QCOMPARE(p.dialogs.file_requests.back().default_ext, std::string("bmp"));

    // A name with an extension the form does not save is refused with a message.
    p.dialogs.file_names.push_back("map.jpg");
    p.map.SaveBMP->click();
    QCOMPARE(p.dialogs.Texts().back(),
             std::string("File not saved ... invalid extension on file name <map.jpg>"));

    const QString pdf = Temp("map.pdf");
    QFile::remove(pdf);
    // Printing goes to a PDF file, so its pages can be read back.
    p.forms.services.printer.Set_Pdf_Output(pdf.toStdString());
    p.map.PrintLandsape->click();
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    QVERIFY(bytes.contains("/Count 2"));  // the summary page and the map
    // Both files are removed after the checks as well as before, so a later run starts without
    // them.
    QFile::remove(png);
    QFile::remove(pdf);
  }
  void ExchangesRedrawTheShownMap() {
    Mapped_Program p;
    p.main.ExchangeSites->click();
    locavant::TExchangeForm& exchange = *p.forms.ExchangeForm;
    QVERIFY(exchange.isVisible());
    QVERIFY(p.map.isVisible());
    int n = 1;
    while (p.problem.NODE[n].LOCATED) ++n;
    exchange.Select_Node(n);
    exchange.AddSiteButton->click();
    QVERIFY(p.problem.NODE[n].LOCATED);
    const auto& sites = p.Series(locavant::kSiteSeries).points;
    // Adding the site redraws the shown map at once: six site points, one at the new node.
    QCOMPARE(sites.size(), size_t(6));
    QVERIFY(std::any_of(sites.begin(), sites.end(), [&](const suite::ChartPoint& pt) {
      return pt.x == p.problem.NODE[n].X_COORD && pt.y == p.problem.NODE[n].Y_COORD;
    }));
    QVERIFY(gui_test::Lines(p.map.SolutionBox).contains(QStringLiteral("# Facilities = 6")));
  }
};

QTEST_MAIN(MapFormTest)
#include "map_form_test.moc"
