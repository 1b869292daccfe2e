// GIS layers through the forms: demand nodes and candidate sites from GeoPackage and CSV layers
// (written here through GDAL) load as the node file they came from; unknown field names bring
// the field-mapping form, whose choice loads; bad layers leave the load form usable; the results
// menu exports layers that GDAL reads back.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <map>

#include "gui_fixture.h"
#include "locavant/problem/forms/field_mapping_form.h"
#include "locavant/reports/forms/show_results_form.h"
#include "tests/support/gis_fixture.h"

namespace {

using test_support::Coordinates;
using test_support::Row;

// Index of the exchange algorithm in the run form's algorithm list. Solve passes it to Choose,
// which clicks that item of the run form's algorithm buttons.
enum Algorithm { kExchange = 1 };

// Shows the main form on construction so that the forms opened from its menu buttons can become
// visible. `load` is the load form, reached through the inherited form registry.
struct Program : gui_test::TestProgram {
  locavant::TLoadDataForm& load = *forms.LoadDataForm;

  Program() { main.show(); }

  // "&Display Results" after an exchange run of the P-median locating `number` facilities.
  void Solve(const char* number) {
    // Coverage 20 and cost 1, then "Done and Run" opens the run form. The P-median is chosen with
    // exchange, the facility count is typed and the model is executed. Clearing the log afterwards
    // means later checks see only the messages that follow, such as the single message of an
    // export.
    SetParameters("20", "1");
    forms.ParameterForm->DoneAndRun->click();
    Choose(gui_test::kMedian, kExchange);
    gui_test::Enter(run.NumbInput, number);
    run.Execute->click();
    dialogs.log.clear();
    main.DisplayResultsClick();
  }
};

// The node data and distances of two loads.
void Compare_Problems(const locavant::Problem& a, const locavant::Problem& b) {
  // Problems loaded from a node file and from a layer must agree on sizes, metric, names, every
  // node's fields and every pairwise distance. A failed check returns from this helper only.
  QCOMPARE(b.Numbnodes, a.Numbnodes);
  QCOMPARE(b.NUMB_DEMANDS, a.NUMB_DEMANDS);
  QCOMPARE(b.METRIC, a.METRIC);
  QCOMPARE(b.NAMES_PRESENT, a.NAMES_PRESENT);
  for (int i = 1; i <= a.Numbnodes; ++i) {
    QCOMPARE(b.NODE[i].X_COORD, a.NODE[i].X_COORD);
    QCOMPARE(b.NODE[i].Y_COORD, a.NODE[i].Y_COORD);
    QVERIFY(b.NODE[i].DEMAND == a.NODE[i].DEMAND);
    QVERIFY(b.NODE[i].FIXED_COST == a.NODE[i].FIXED_COST);
    QCOMPARE(b.NODE[i].NAME, a.NODE[i].NAME);
    for (int j = 1; j <= a.Numbnodes; ++j) QCOMPARE(b.DIST[i][j], a.DIST[i][j]);
  }
}

// A second point layer "depots" added to a GeoPackage.
void Add_Depots(const std::string& path) {
  // Drivers are registered before opening, and the file is opened for update so a layer can be
  // added. The extra layer gets a single point, which gives the file two layers for the mapping
  // form's layer choice.
  GDALAllRegister();
  GDALDataset* data = GDALDataset::Open(path.c_str(), GDAL_OF_VECTOR | GDAL_OF_UPDATE);
  QVERIFY(data != nullptr);
  OGRLayer* layer = data->CreateLayer("depots", nullptr, wkbPoint, nullptr);
  QVERIFY(layer != nullptr);
  OGRFeature f(layer->GetLayerDefn());
  f.SetGeometry(std::make_unique<OGRPoint>(1.0, 2.0).get());
  QCOMPARE(layer->CreateFeature(&f), OGRERR_NONE);
  // The dataset is closed here, before any form opens the same file.
  GDALClose(data);
}

// Feature count of every layer of a vector file, as GDAL reads it.
std::map<std::string, long long> Feature_Counts(const std::string& path) {
  std::map<std::string, long long> counts;
  GDALAllRegister();
  GDALDataset* data = GDALDataset::Open(path.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY);
  // An unreadable file gives an empty map, so a comparison with the expected counts fails instead
  // of crashing.
  if (!data) return counts;
  for (OGRLayer* layer : data->GetLayers()) counts[layer->GetName()] = layer->GetFeatureCount();
  GDALClose(data);
  return counts;
}

// Answers the field-mapping form when it opens: `answer` sets its controls, then OK or Cancel.
void Answer_Mapping_Form(bool* shown, std::function<void(locavant::TFieldMappingForm&)> answer,
                         bool ok) {
  // The mapping form is modal, so the click that opens it does not return until it closes. This
  // timer polls every 5 ms inside that modal loop and must be started before the click. Each tick
  // without an active mapping form simply returns. The first tick that finds one stops and deletes
  // the timer, marks `shown`, lets `answer` set the controls and presses OK or Cancel as `ok`
  // says.
  auto* wait = new QTimer;
  wait->setInterval(5);
  QObject::connect(wait, &QTimer::timeout, [=] {
    auto* form = qobject_cast<locavant::TFieldMappingForm*>(QApplication::activeModalWidget());
    if (!form) return;
    wait->stop();
    wait->deleteLater();
    *shown = true;
    answer(*form);
    (ok ? form->OkButton : form->CancelButton)->click();
  });
  wait->start();
}

}  // namespace

class GisLayersTest : public QObject {
  Q_OBJECT

 private slots:
  // The island's towns as a GeoPackage and as CSV columns: the same problem as the node file,
  // and the problem named for the layer's file.
  void LayerLoadsAsItsNodeFile_data() {
    // Each row gives the layer's file name, the GDAL driver that writes it and how coordinates are
    // stored, held as an int of `Coordinates`.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("driver");
    QTest::addColumn<int>("how");
    QTest::newRow("GeoPackage") << "towns.gpkg"
                                << "GPKG" << int(Coordinates::Geometry);
    QTest::newRow("CSV x/y") << "towns.csv"
                             << "CSV" << int(Coordinates::XyColumns);
    QTest::newRow("CSV WKT") << "towns_wkt.csv"
                             << "CSV" << int(Coordinates::Wkt);
  }
  void LayerLoadsAsItsNodeFile() {
    QFETCH(QString, file);
    QFETCH(QString, driver);
    QFETCH(int, how);
    QTemporaryDir dir;
    // The island node file is turned into rows and written as a layer. An empty string back from
    // the writer means it succeeded.
    const std::string text = gui_test::Sample("island36.euc");
    const std::string layer = dir.filePath(file).toStdString();
    QCOMPARE(
        test_support::Write_Point_Layer(layer, driver.toLatin1().constData(),
                                        test_support::Node_Rows(text), false, Coordinates(how)),
        std::string());
    // `expected` loads the node file and `p` loads the layer. Their messages and problems must
    // match, and the problem keeps the layer's bare file name without its directory.
    Program expected, p;
    expected.Load_Computed(text);
    p.Load_Computed(layer);
    QCOMPARE(p.dialogs.Texts(), expected.dialogs.Texts());
    Compare_Problems(expected.problem, p.problem);
    QCOMPARE(p.problem.MAIN_FILE_NAME, file.toStdString());
    QVERIFY(!p.load.isVisible());
  }

  // Candidate sites from a layer beside a demand node file.
  void CandidateSitesFromALayer() {
    QTemporaryDir dir;
    const std::string sites = dir.filePath("sites.gpkg").toStdString();
    // The fifth value of each row is the one the load turns into the node's fixed cost: Depot B's
    // 250 is checked below.
    const std::vector<Row> rows = {{5, 5, 0, 0, 100, "Depot A"}, {20, 30, 0, 0, 250, "Depot B"}};
    QCOMPARE(test_support::Write_Point_Layer(sites, "GPKG", rows, false, Coordinates::Geometry),
             std::string());
    Program p;
    p.main.LoadDataClick();
    p.load.MetricButtons->button(0)->click();
    // The two names are taken in order: the first by "Specify Demand", the second by the
    // extra-sites button.
    p.dialogs.file_names = {gui_test::Sample("island36.euc"), sites};
    p.load.SpecifyDemand->click();
    p.load.ExtraSites->click();
    QCOMPARE(p.load.ExtraCountLabel->text(), QString("2 Nodes in file with names"));
    QVERIFY(p.load.ExtraFileLabel->text().endsWith("sites.gpkg"));
    p.load.ComputeDistances->click();
    p.dialogs.answers.push_back(false);
    p.load.ExitAndLoadData->click();
    // The sites follow the demand nodes, so the last node is the layer's second row, Depot B.
    QCOMPARE(p.problem.Numbnodes, p.problem.NUMB_DEMANDS + 2);
    QCOMPARE(p.problem.NODE[p.problem.Numbnodes].NAME, std::string("Depot B"));
    QVERIFY(p.problem.NODE[p.problem.Numbnodes].FIXED_COST == 250);
    QCOMPARE(p.problem.EXTRA_FILE_NAME, std::string("sites.gpkg"));
  }

  // Unknown names: the mapping form opens with what the common names found, and its choice
  // loads; Cancel leaves the form ready for another file.
  void UnknownNamesAskForTheFields_data() {
    // In "people" the demand field has a name the load does not pick itself. In "depots" the field
    // keeps the name "population", but the file gets a second layer, so the form must ask which
    // one.
    QTest::addColumn<QString>("case_name");
    QTest::newRow("demand field") << "people";
    QTest::newRow("two layers") << "depots";
  }
  void UnknownNamesAskForTheFields() {
    QFETCH(QString, case_name);
    const bool two_layers = case_name == "depots";
    QTemporaryDir dir;
    const std::string text = gui_test::Sample("island36.euc");
    const std::string layer = dir.filePath("odd.gpkg").toStdString();
    QCOMPARE(test_support::Write_Point_Layer(layer, "GPKG", test_support::Node_Rows(text), false,
                                             Coordinates::Geometry, "towns",
                                             two_layers ? "population" : "people"),
             std::string());
    if (two_layers) Add_Depots(layer);
    Program expected, p;
    expected.Load_Computed(text);

    // First round: the mapping form opens and is cancelled. The load form stays as before, with
    // demand still to specify, extra sites disabled and no message.
    bool shown = false;
    Answer_Mapping_Form(
        &shown, [](locavant::TFieldMappingForm&) {}, false);
    p.main.LoadDataClick();
    p.load.MetricButtons->button(0)->click();
    p.dialogs.file_names.push_back(layer);
    p.load.SpecifyDemand->click();
    QVERIFY(shown);
    QVERIFY(p.load.SpecifyDemand->isEnabled());
    QVERIFY(!p.load.ExtraSites->isEnabled());
    QVERIFY(p.dialogs.log.empty());

    shown = false;
    // Second round: the form's preselected fields are checked, then the towns layer or the
    // "people" field is chosen and OK is pressed. The resulting load must equal the node-file
    // problem.
    Answer_Mapping_Form(
        &shown,
        [two_layers](locavant::TFieldMappingForm& form) {
          // The layer's own fields are offered; the common names are chosen already.
          QCOMPARE(form.NameField->currentText(), QString("name"));
          QCOMPARE(form.CostField->currentText(), QString("cost"));
          // The X field is disabled because this layer stores its coordinates as geometry.
          QVERIFY(!form.XField->isEnabled());
          if (two_layers) {
            QCOMPARE(form.LayerBox->count(), 2);
            form.LayerBox->setCurrentIndex(form.LayerBox->findText("towns"));
          } else {
            QCOMPARE(form.Demand1Field->currentText(), QString("(none)"));
            form.Demand1Field->setCurrentIndex(form.Demand1Field->findText("people"));
          }
        },
        true);
    p.dialogs.file_names.push_back(layer);
    p.load.SpecifyDemand->click();
    QVERIFY(shown);
    p.load.ComputeDistances->click();
    p.dialogs.answers.push_back(false);
    p.load.ExitAndLoadData->click();
    Compare_Problems(expected.problem, p.problem);
  }

  // A bad layer says what is wrong and the form stays usable: another file loads.
  void BadLayersKeepTheFormUsable_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("metric");
    QTest::addColumn<QString>("message");
    // Each row gives the bad file, the metric button index and the one message expected.
    QTest::newRow("not GIS data") << "png.gpkg" << 0
                                  << "File [png.gpkg] is not a vector data file GDAL can read";
    QTest::newRow("empty layer") << "empty.gpkg" << 0
                                 << "Layer [towns] of file [empty.gpkg] holds no features";
    QTest::newRow("planar for great circle")
        << "towns.gpkg" << 1
        << "Layer [towns] of file [towns.gpkg] holds planar coordinates: the great-circle metric "
           "needs longitudes and latitudes";
  }
  void BadLayersKeepTheFormUsable() {
    QFETCH(QString, file);
    QFETCH(int, metric);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const std::string path = dir.filePath(file).toStdString();
    const std::vector<Row> rows = {{1, 2, 10, 10, 0, "A"}, {4, 6, 30, 30, 0, "B"}};
    if (file == "png.gpkg") {
      QFile f(QString::fromStdString(path));
      QVERIFY(f.open(QIODevice::WriteOnly));
      // The length is given explicitly so that the embedded zero bytes are written too. These
      // bytes are not a GeoPackage.
      f.write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    } else {
      QCOMPARE(test_support::Write_Point_Layer(path, "GPKG",
                                               file == "empty.gpkg" ? std::vector<Row>{} : rows,
                                               false, Coordinates::Geometry),
               std::string());
    }
    // The good file is written with the flag set only for metric 1, so it loads under whichever
    // metric the row chose.
    const std::string good = dir.filePath("good.gpkg").toStdString();
    QCOMPARE(
        test_support::Write_Point_Layer(good, "GPKG", rows, metric == 1, Coordinates::Geometry),
        std::string());
    Program p;
    p.main.LoadDataClick();
    p.load.MetricButtons->button(metric)->click();
    // The bad file is offered first; the second "Specify Demand" click takes the good one.
    p.dialogs.file_names = {path, good};
    p.load.SpecifyDemand->click();
    QCOMPARE(p.dialogs.Texts(), std::vector<std::string>{message.toStdString()});
    QVERIFY(p.load.isVisible());
    QVERIFY(p.load.SpecifyDemand->isEnabled());
    // After a refusal nothing is loaded, so exiting with a load stays disabled.
    QVERIFY(!p.load.ExitAndLoadData->isEnabled());
    p.load.SpecifyDemand->click();
    QCOMPARE(p.load.DemandCountLabel->text(), QString("2 Nodes in file with names"));
    p.load.ComputeDistances->click();
    p.dialogs.answers.push_back(false);
    p.load.ExitAndLoadData->click();
    QCOMPARE(p.problem.Numbnodes, 2);
    QVERIFY(!p.load.isVisible());
  }

  // The results menu's export: the three layers in a GeoPackage or beside each other as CSV
  // files, GeoJSON refused for planar data without a coordinate system.
  void ExportWritesLayersGdalReads_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("written");
    // `written` is false only for GeoJSON, which must be refused for this planar data.
    QTest::newRow("GeoPackage") << "result.gpkg" << true;
    QTest::newRow("CSV") << "result.csv" << true;
    QTest::newRow("GeoJSON of planar data") << "result.geojson" << false;
  }
  void ExportWritesLayersGdalReads() {
    QFETCH(QString, file);
    QFETCH(bool, written);
    QTemporaryDir dir;
    Program p;
    p.Load_Computed(gui_test::Sample("island36.euc"));
    p.Solve("5");
    locavant::TShowResultsForm& menu = *p.forms.ShowResultsForm;
    QVERIFY(menu.isVisible());
    const std::string path = dir.filePath(file).toStdString();
    p.dialogs.file_names.push_back(path);
    menu.ExportLayersBitBtn->click();
    // The save dialog must offer these formats in this order.
    QCOMPARE(p.dialogs.file_requests.back().filter,
             std::string("GeoPackage|*.gpkg|Shapefile|*.shp|CSV (one file per layer)|*.csv|"
                         "GeoJSON (longitude/latitude)|*.geojson|All Files|*.*"));
    // Solve cleared the log, so this single message comes from the export: a success note or the
    // GeoJSON refusal.
    QCOMPARE(p.dialogs.log.size(), size_t(1));
    if (!written) {
      QVERIFY(QString::fromStdString(p.dialogs.Texts().front()).contains("GeoJSON"));
      QVERIFY(!QFile::exists(QString::fromStdString(path)));
      return;
    }
    // The assignments layer holds one feature per demand node served by some other node. A node
    // assigned to itself adds nothing to the count.
    const long long demands = p.problem.NUMB_DEMANDS;
    long long assigned_elsewhere = 0;
    for (int i = 1; i <= p.problem.NUMB_DEMANDS; ++i)
      assigned_elsewhere += p.problem.NODE[i].ASSIGNED_TO != i;
    const std::map<std::string, long long> want = {
        {"demand", demands}, {"facilities", 5}, {"assignments", assigned_elsewhere}};
    // A GeoPackage holds all three layers. For CSV, the demand layer goes to the chosen name and
    // the others to result_facilities.csv and result_assignments.csv. Each of these holds one
    // layer.
    if (file.endsWith(".gpkg")) {
      QVERIFY(Feature_Counts(path) == want);
    } else {
      for (const auto& [layer, count] : want) {
        const QString one =
            layer == "demand" ? file : "result_" + QString::fromStdString(layer) + ".csv";
        const auto counts = Feature_Counts(dir.filePath(one).toStdString());
        QCOMPARE(counts.size(), size_t(1));
        QCOMPARE(counts.begin()->second, count);
      }
    }
  }
};

// The moc include is needed because this Q_OBJECT class is declared in the .cpp file.
QTEST_MAIN(GisLayersTest)
#include "gis_layers_test.moc"
