// The integrated model's forms: the cost form (fields, plants, restore, quit), its settings form
// and settings report, and a run through the forms with the search progress form and its cost
// summary in the report ring.
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include "gui_fixture.h"
#include "locavant/lagrangian/forms/ilm_parameter_form.h"
#include "locavant/lagrangian/forms/ilm_search_progress_form.h"
#include "locavant/lagrangian/forms/ilm_settings_form.h"
#include "locavant/lagrangian/forms/ilm_settings_report_form.h"
#include "locavant/reports/forms/ilm_costs_form.h"
#include "locavant/reports/forms/show_results_form.h"

using enum gui_test::Model;

using gui_test::CityProgram;

class IlmFormsTest : public QObject {
  Q_OBJECT

 private slots:
  // Choosing the model opens the cost form; a value out of range is refused with the bounds in
  // fixed notation; plants are chosen and listed; Quit derives the scaled demands.
  void CostFormChecksFieldsAndChoosesPlants() {
    CityProgram p;
    p.Choose(kIlm);
    locavant::TKovaParamForm& ilm = *p.forms.KovaParamForm;
    QVERIFY(ilm.isVisible());
    QCOMPARE(ilm.Field("LEAD_TIME")->text(), QString("5.000000000"));
    ilm.Enter("LEAD_TIME", "121");
    QVERIFY(p.dialogs.Saw("Invalid Parameter Value.  Must have 0.0000 <= X <= 120.0000"));
    QCOMPARE(p.problem.SETTINGS.LEAD_TIME, 5.0);
    ilm.Enter("DEMAND_PER_POP", "0.01");
    QCOMPARE(p.problem.SETTINGS.DEMAND_PER_POP, 0.01);
    QCOMPARE(ilm.PlantWarning->text(),
             QString("No Cities Selected Yet... Mileage Related Costs above will be ignored... "
                     "Warning"));

    p.dialogs.log.clear();
    ilm.CityBox->setCurrentRow(-1);
    ilm.CityBox->clearSelection();
    ilm.SelectCity->click();
    QVERIFY(p.dialogs.Saw("You must select a node"));
    ilm.CityBox->item(2)->setSelected(true);
    ilm.CityBox->item(6)->setSelected(true);
    ilm.CityBox->setCurrentRow(6, QItemSelectionModel::NoUpdate);
    ilm.SelectCity->click();
    QVERIFY(p.problem.NODE[3].PLANT_SELECTED && p.problem.NODE[7].PLANT_SELECTED);
    QCOMPARE(ilm.CityBox->item(2)->text(), QString("   3       SELECTED    Cobham"));
    QCOMPARE(ilm.SelectedCities->text(), QString("   2 SELECTED Cities"));
    QCOMPARE(ilm.CityBoxDisplay->count(), 2);
    ilm.SelectCity->click();  // both again
    QVERIFY(p.dialogs.Saw("Node 3 already selected... Request Ignored"));
    QVERIFY(p.dialogs.Saw("Node 7 already selected... Request Ignored"));

    ilm.QuitButton->click();
    QVERIFY(ilm.isHidden());
    QCOMPARE(p.problem.NODE[1].DEMAND, p.problem.NODE[1].ORIG_DEMAND * 0.01);
    QVERIFY(p.problem.NODE[3].SHIP_FIXED == p.problem.SETTINGS.SHIP_CONST);  // mileage 0

    // Back from the run form, restore brings every input and plant back.
    p.run.ReturnButton->click();
    QVERIFY(ilm.isVisible());
    ilm.RestoreDefaults->click();
    QCOMPARE(p.problem.SETTINGS.DEMAND_PER_POP, 3e-6);
    QVERIFY(!p.problem.NODE[3].PLANT_SELECTED);
  }

  // The settings form: activation rules, the failure limit that follows the root iterations and
  // the weight rule on Quit; the settings report shows the same rows read-only.
  void SettingsFormAndReport() {
    CityProgram p;
    p.Choose(kIlm);
    p.forms.KovaParamForm->QuitButton->click();
    p.problem.SETTINGS.KOVEX_ROOT_ITER = 1;
    p.problem.SETTINGS.FIX_AVG_MULT = 3;
    p.run.ViewLag->click();
    locavant::TKovexCovSetting& set = *p.forms.KovexCovSetting;
    QVERIFY(set.isVisible());
    QCOMPARE(p.problem.SETTINGS.KOVEX_ROOT_ITER, 10);
    QCOMPARE(p.problem.SETTINGS.FIX_AVG_MULT, 10.0L);
    set.Enter("KOVEX_ROOT_MAX_FAIL", "11");
    QCOMPARE(p.problem.SETTINGS.KOVEX_ROOT_MAX_FAIL, 11);
    set.Enter("KOVEX_ROOT_MAX_FAIL", "12");
    QVERIFY(p.dialogs.Saw("Invalid Parameter Value.  Must have 1 <= X <= 11"));
    set.Terminal[2]->click();
    QCOMPARE(p.problem.SETTINGS.FIXED_TERMINAL_ALG, 'N');
    set.Terminal[0]->click();
    QVERIFY(!p.problem.SETTINGS.SUBSTITUTE_AT_END);
    set.RestoreDefaults->click();
    QVERIFY(set.Terminal[1]->isChecked());
    QVERIFY(p.problem.SETTINGS.SUBSTITUTE_AT_END);
    set.Enter("DIST_WEIGHT", "5");
    set.QuitButton->click();
    QVERIFY(!p.problem.SETTINGS.SUBSTITUTE_AT_END);
    QVERIFY(!p.problem.SETTINGS.NEIGH_ON_IMPROVE);

    locavant::TShowKovexLagSettings& shown = *p.forms.ShowKovexLagSettings;
    shown.show();
    QVERIFY(shown.UpperBounding->isChecked());
    QVERIFY(p.problem.SETTINGS.SUBSTITUTE_AT_END);  // the report's activation turns it on
    QCOMPARE(shown.findChild<QLabel*>("RootNodeValue")->text(), QString("1200"));  // restored
  }

  // A run through the forms: cost form closed, number entered, settings with the search
  // progress shown; the run completes and the search form is hidden again.
  void RunThroughTheForms() {
    CityProgram p;
    p.Choose(kIlm);
    locavant::TKovaParamForm& ilm = *p.forms.KovaParamForm;
    ilm.Enter("DEMAND_PER_POP", "0.01");
    ilm.Enter("DELIVERY_RATE", "0.1");
    ilm.CityBoxClick(0);
    ilm.QuitButton->click();
    p.problem.SETTINGS.SHOW_EXCHANGE_PROGRESS = true;
    p.problem.SETTINGS.KOVEX_ROOT_ITER = 20;
    p.problem.SHOW_LAG_PROGRESS = false;
    gui_test::Enter(p.run.NumbInput, "-1");
    QVERIFY(p.run.Execute->isEnabled());
    p.run.Execute->click();
    QVERIFY(p.dialogs.Saw("Execution Completed Satisfactorily"));
    QVERIFY(p.problem.NUMB_TO_LOCATE >= 1);
    QVERIFY(p.forms.SearchProgressForm->isHidden());

    // The results: the basic report's hidden report is the two-panel cost summary, which
    // steps on to the parameter report and back, and cancels to the results menu.
    p.main.DisplayResultsClick();
    locavant::TShowResultsForm& menu = *p.forms.ShowResultsForm;
    locavant::TKovexReport& costs = *p.forms.KovexReport;
    QCOMPARE(p.forms.Report_Form("TKovexReport"), static_cast<QWidget*>(&costs));
    menu.BasicSummary->click();
    QWidget& basic = *p.forms.Report_Form("TBasicResultsForm");
    basic.findChild<QPushButton*>("NextReport")->click();
    QVERIFY(costs.isVisible());
    QVERIFY(!basic.isVisible());
    QCOMPARE(costs.LeftLabels[9]->text(), QString("Total Cost from Algorithm"));
    QVERIFY(!costs.LeftFields[9]->text().isEmpty());
    QCOMPARE(costs.LeftFields[9]->text(), costs.RightFields[5]->text());
    costs.NextReport->click();
    QVERIFY(!costs.isVisible());
    QVERIFY(p.forms.Report_Form("TkovaParamReport")->isVisible());
    p.forms.Report_Form("TkovaParamReport")->findChild<QPushButton*>("LastReport")->click();
    QVERIFY(costs.isVisible());
    costs.LastReport->click();
    QVERIFY(basic.isVisible());
    QVERIFY(!costs.isVisible());
    basic.findChild<QPushButton*>("NextReport")->click();
    costs.CancelButton->click();
    QVERIFY(!costs.isVisible());
    QVERIFY(menu.isVisible());
  }
};

QTEST_MAIN(IlmFormsTest)
#include "ilm_forms_test.moc"
