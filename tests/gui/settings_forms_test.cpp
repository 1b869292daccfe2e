// The Lagrangian and genetic settings forms: opened from the run form for the chosen model,
// fields stored with the table's range check (or refused with its message), the activation
// rules of each form, defaults restored, and the changed settings used by the next run.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "common/format.h"
#include "gui_fixture.h"
#include "locavant/genetic/forms/ga_inputs_form.h"
#include "locavant/genetic/forms/ga_progress_form.h"
#include "locavant/genetic/forms/ga_settings_form.h"
#include "locavant/lagrangian/forms/covering_lagrangian_form.h"
#include "locavant/lagrangian/forms/covering_lagrangian_report_form.h"
#include "locavant/lagrangian/forms/fixed_charge_lagrangian_form.h"
#include "locavant/lagrangian/forms/fixed_charge_lagrangian_report_form.h"
#include "locavant/lagrangian/forms/median_lagrangian_form.h"
#include "locavant/lagrangian/forms/median_lagrangian_report_form.h"
#include "ui/gauge.h"

using enum gui_test::Model;

using gui_test::CityProgram;

class SettingsFormsTest : public QObject {
  Q_OBJECT

 private slots:
  // "&View and Set Lagrangian Options" opens the form of the chosen model.
  void RunFormOpensTheModelsForm() {
    CityProgram p;
    p.Choose(kCovering, 2);
    p.run.ViewLag->click();
    QVERIFY(p.forms.LagCovSetting->isVisible());
    QCOMPARE(p.forms.LagCovSetting->objectName(), QString("TLagCovSetting"));
    p.forms.LagCovSetting->QuitButton->click();
    QVERIFY(p.forms.LagCovSetting->isHidden());
    p.run.Close_Button->click();
    p.Choose(kMedian, 3);
    p.run.ViewLag->click();
    QVERIFY(p.forms.MedCovSetting->isVisible());
    p.forms.MedCovSetting->hide();
    p.run.Close_Button->click();
    p.Choose(kFixed, 4);
    p.run.ViewLag->click();
    QVERIFY(p.forms.FixCovSetting->isVisible());
  }

  // A field out of its range keeps the old value after the table's message; a valid one is
  // stored; the bounds follow other settings; "Restore Default &Values" puts the defaults back.
  void FieldsAreCheckedAndDefaultsRestored() {
    CityProgram p;
    locavant::TLagCovSetting& form = *p.forms.LagCovSetting;
    form.show();
    gui_test::Enter(form.Field("MAX_ITER"), "30000");
    QCOMPARE(p.dialogs.Texts().back(),
             std::string("Invalid Parameter Value.  Must have 10 <= X <= 25000"));
    QCOMPARE(p.problem.SETTINGS.MAX_ITER, 400);
    QCOMPARE(form.Field("MAX_ITER")->text(), QString("400"));
    gui_test::Enter(form.Field("MAX_ITER"), "50");
    QCOMPARE(p.problem.SETTINGS.MAX_ITER, 50);
    gui_test::Enter(form.Field("MAX_FAIL"), "52");
    QCOMPARE(p.dialogs.Texts().back(),
             std::string("Invalid Parameter Value.  Must have 1 <= X <= 51"));
    gui_test::Enter(form.Field("DAMPING"), "1.5");
    QCOMPARE(p.dialogs.Texts().back(),
             std::string("Invalid Parameter Value.  Must have 0.00 <= X <= 1.00"));
    // Branching off hides the depth and allows fewer iterations.
    QVERIFY(form.Row_Visible("MAX_DEPTH"));
    form.Check("DO_BRANCH")->click();
    QVERIFY(!p.problem.SETTINGS.DO_BRANCH);
    QVERIFY(!form.Row_Visible("MAX_DEPTH"));
    gui_test::Enter(form.Field("MAX_ITER"), "5");
    QCOMPARE(p.problem.SETTINGS.MAX_ITER, 5);
    form.RestoreDefaults->click();
    QCOMPARE(p.problem.SETTINGS.MAX_ITER, 400);
    QVERIFY(p.problem.SETTINGS.DO_BRANCH);
    QVERIFY(form.Row_Visible("MAX_DEPTH"));
  }

  // The three forms keep the percentage difference at least 50 / total demand when any field is
  // left, and state the rule on the form.
  void PercentDifferenceRuleIsKeptAndStated_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("iterations");
    QTest::addColumn<bool>("raised");
    QTest::newRow("covering") << 0 << "MAX_ITER" << true;
    QTest::newRow("median") << 1 << "MAX_ITER" << true;
    QTest::newRow("fixed charge") << 2 << "FIX_MAX_ITER" << true;
  }
  void PercentDifferenceRuleIsKeptAndStated() {
    QFETCH(int, form);
    QFETCH(QString, iterations);
    QFETCH(bool, raised);
    CityProgram p;
    locavant::LagrangianSettingsForm* forms[] = {
        p.forms.LagCovSetting.get(), p.forms.MedCovSetting.get(), p.forms.FixCovSetting.get()};
    locavant::LagrangianSettingsForm& f = *forms[form];
    f.show();
    p.dialogs.log.clear();
    gui_test::Enter(f.Field(iterations.toStdString()), "300");
    QCOMPARE(p.problem.SETTINGS.PCT_DIFF_COVER > 0, raised);
    QCOMPARE(p.dialogs.Saw("Minimum value for Percent Difference is "), raised);
    if (raised) {
      // The change is said on the form itself, under the field that caused it.
      QVERIFY2(f.Note().startsWith("Critical Percentage Difference raised from 0 to "),
               qPrintable(f.Note()));
      QVERIFY(f.PctDiffRule->text().contains(
          QString::fromStdString(suite::Format_Number(p.problem.SETTINGS.PCT_DIFF_COVER, 12, 10))));
      QVERIFY(qAbs(f.Field("PCT_DIFF_COVER")->text().toDouble() -
                   static_cast<double>(p.problem.SETTINGS.PCT_DIFF_COVER)) < 1e-8);
    } else {
      QCOMPARE(f.Field("PCT_DIFF_COVER")->text().toDouble(), 0.0);
    }
  }

  // A key a numeric field refuses beeps and is named on the form's note line, whether or not
  // hints are shown; the text typed around it stays, and the next showing starts without it.
  void RefusedKeyIsNotedOnTheForm_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("note");
    const QString digits = "this field takes digits only";
    const QString point = "this field takes digits and '.' only";
    const QString signed_real = "this field takes digits, '.' and '-' only";
    QTest::newRow("coverage minus") << 0 << "-5"
                                    << "5"
                                    << "'-' cannot be typed here: " + point;
    QTest::newRow("cost letter") << 1 << "1a"
                                 << "1"
                                 << "'a' cannot be typed here: " + point;
    QTest::newRow("facilities point") << 2 << "3.5"
                                      << "35"
                                      << "'.' cannot be typed here: " + digits;
    QTest::newRow("iterations letters")
        << 3 << "ab12"
        << "12"
        << "'b' cannot be typed here: this field takes digits and '-' only";
    QTest::newRow("damping letter") << 4 << ".5x"
                                    << ".5"
                                    << "'x' cannot be typed here: " + signed_real;
  }
  void RefusedKeyIsNotedOnTheForm() {
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(QString, note);
    CityProgram p;
    p.Choose(kMedian, 3);
    p.main.HintShow->click();  // hints off: the note does not depend on them
    QVERIFY(!p.forms.services.hints.Shown());
    locavant::LagrangianSettingsForm& settings = *p.forms.MedCovSetting;
    const std::pair<ui::StepForm*, ui::NumericEdit*> fields[] = {
        {p.forms.ParameterForm.get(), p.forms.ParameterForm->CovDist},
        {p.forms.ParameterForm.get(), p.forms.ParameterForm->CostPerMile},
        {&p.run, p.run.NumbInput},
        {&settings, settings.Field("MAX_ITER")},
        {&settings, settings.Field("DAMPING")},
    };
    auto [form, edit] = fields[field];
    form->show();
    edit->clear();
    edit->setFocus();
    p.dialogs.beeps = 0;
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), kept);
    QVERIFY(p.dialogs.beeps >= 1);
    QCOMPARE(form->Note(), note);
    QVERIFY(form->Note_Line()->isVisible());
    form->hide();
    form->show();
    QCOMPARE(form->Note(), QString());
  }

  // The weight rule of the median and fixed-charge forms.
  void WeightDisablesTheImprovementOptions() {
    CityProgram p;
    locavant::TFixCovSetting& form = *p.forms.FixCovSetting;
    form.show();
    QVERIFY(!form.Row_Visible("MULTIPLY_WEIGHT"));
    QVERIFY(p.problem.SETTINGS.NEIGH_ON_IMPROVE);
    gui_test::Enter(form.Field("DIST_WEIGHT"), "5");
    QCOMPARE(p.problem.DIST_WEIGHT, locavant::Extended(5));
    QVERIFY(form.Row_Visible("MULTIPLY_WEIGHT"));
    QVERIFY(!form.Check("NEIGH_ON_IMPROVE")->isEnabled());
    QVERIFY(!p.problem.SETTINGS.NEIGH_ON_IMPROVE);
    gui_test::Enter(form.Field("FIX_AVG_MULT"), "20");
    form.RestoreDefaults->click();
    QCOMPARE(p.problem.SETTINGS.FIX_AVG_MULT, locavant::Extended(20));  // kept
    QCOMPARE(p.problem.DIST_WEIGHT, locavant::Extended(0));
    QVERIFY(form.Check("NEIGH_ON_IMPROVE")->isEnabled());
  }

  // Each Lagrangian family's form changes the next exact run: branching off and three root
  // iterations at most.
  void LagrangianSettingsChangeTheNextRun_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("algorithm");
    QTest::addColumn<QString>("limit");
    QTest::newRow("covering") << int(kCovering) << 2 << "ROOT_ITER";
    QTest::newRow("median") << int(kMedian) << 3 << "ROOT_ITER";
    QTest::newRow("fixed charge") << int(kFixed) << 4 << "FIX_ROOT_ITER";
  }
  void LagrangianSettingsChangeTheNextRun() {
    QFETCH(int, model);
    QFETCH(int, algorithm);
    QFETCH(QString, limit);
    CityProgram p;
    auto run = [&](bool limited) {
      p.dialogs.answers.push_back(true);  // "You already have results..."
      p.Choose(model, algorithm);
      gui_test::Enter(p.run.NumbInput, "3");
      p.run.ViewLag->click();
      auto* form = qobject_cast<locavant::SettingsForm*>(QApplication::activeWindow());
      for (locavant::SettingsForm* f : std::initializer_list<locavant::SettingsForm*>{
               p.forms.LagCovSetting.get(), p.forms.MedCovSetting.get(),
               p.forms.FixCovSetting.get()})
        if (f->isVisible()) form = f;
      QVERIFY(form != nullptr);
      if (limited) {
        form->Check("DO_BRANCH")->click();
        gui_test::Enter(form->Field(limit.toStdString()), "3");
      }
      form->QuitButton->click();
      p.run.Execute->click();
    };
    run(false);
    const int unlimited = p.problem.TOTAL_LAG_ITER;
    QVERIFY(unlimited > 3);
    run(true);
    QVERIFY(!p.problem.SETTINGS.DO_BRANCH);
    QVERIFY(p.problem.TOTAL_LAG_ITER >= 1);
    QVERIFY(p.problem.TOTAL_LAG_ITER <= 3);
  }

  // The report forms show the values and take no edits.
  // Each form writes its own default labels (not always the table's default) and shows the
  // damping term, the GA probabilities and the GA target in their own formats.
  void DefaultLabelsAndFormatsFollowEachForm() {
    CityProgram p;
    struct Case {
      QWidget* form;
      const char* label;
      const char* text;
    };
    const Case cases[] = {
        {p.forms.LagCovSetting.get(), "PctDiffDef", "0.0000000"},
        {p.forms.LagCovSetting.get(), "MinAlphaDef", "0.0000000"},
        {p.forms.LagCovSetting.get(), "DampingTermDef", "0.3000000"},
        {p.forms.LagCovSetting.get(), "ConstantDef", "1.000000"},
        {p.forms.LagCovSetting.get(), "RootNodeValueDef", "1200"},
        {p.forms.MedCovSetting.get(), "MinAlphaDef", "1e-8"},
        {p.forms.MedCovSetting.get(), "AverageDef", "10"},
        {p.forms.FixCovSetting.get(), "RootNodeValueDef", "1200"},  // the default itself is 400
        {p.forms.FixCovSetting.get(), "FailuresDef", "12"},
    };
    for (const Case& c : cases)
      QCOMPARE(c.form->findChild<QLabel*>(c.label)->text(), QString(c.text));
    p.forms.LagCovSetting->show();
    QCOMPARE(p.forms.LagCovSetting->Field("DAMPING")->text(), QString("0.300000000"));
    p.forms.GAForm->show();
    QCOMPARE(p.forms.GAForm->Field("GA_mutation_prob")->text(), QString("0.250000"));
    gui_test::Enter(p.forms.GAForm->Field("GA_mutation_prob"), "0.4");
    QCOMPARE(p.problem.SETTINGS.GA_mutation_prob, locavant::Extended(0.4L));
    QCOMPARE(p.forms.GAForm->Field("GA_mutation_prob")->text(), QString("0.400000"));
    p.problem.SETTINGS.GA_use_target = true;
    p.forms.GAForm->Show_Values();
    QCOMPARE(p.forms.GAForm->Field("GA_target_value")->text(), QString("0.000"));
  }

  void ShowFormsAreReadOnly() {
    CityProgram p;
    p.problem.SETTINGS.MAX_ITER = 777;
    locavant::TShowLagCovSettings& show = *p.forms.ShowLagCovSettings;
    show.show();
    QCOMPARE(show.findChild<QLabel*>("NoIter")->text(), QString("777"));
    QVERIFY(show.Field("MAX_ITER") == nullptr);
    QVERIFY(show.RestoreDefaults == nullptr);
  }

  // The genetic form: population size rule, hidden rows, quit back to the run form; its
  // settings drive the next run, shown on the progress form.
  void GeneticFormDrivesTheNextRun() {
    CityProgram p;
    bool back = false;
    p.forms.StandIns[locavant::Step::BackToRunModels] = [&] { back = true; };
    p.Choose(kMedian, 4);
    locavant::TGAForm& form = *p.forms.GAForm;
    QVERIFY(form.isVisible());
    QVERIFY(!form.Row_Visible("GA_imp_type"));
    QVERIFY(!form.Row_Visible("GA_target_value"));
    gui_test::Enter(form.Field("GA_Pop_size"), "10");
    QCOMPARE(p.dialogs.Texts().back(),
             std::string("Invalid Parameter Value.  Must have 20 <= X <= 250"));
    gui_test::Enter(form.Field("GA_Pop_size"), "20");
    QCOMPARE(p.problem.SETTINGS.GA_mother_size, 4);
    QCOMPARE(form.Field("GA_mother_size")->text(), QString("4"));
    gui_test::Enter(form.Field("GA_no_2_improve"), "2");
    QVERIFY(form.Row_Visible("GA_imp_type"));
    form.Letters("GA_imp_type")->button(1)->click();
    QCOMPARE(p.problem.SETTINGS.GA_imp_type, 'E');
    gui_test::Enter(form.Field("max_GA_Iteration"), "4");
    form.QuitButton->click();
    QVERIFY(form.isHidden());
    QVERIFY(back);

    gui_test::Enter(p.run.NumbInput, "3");
    p.run.Execute->click();
    QCOMPARE(p.problem.GA_iteration, 4);
    locavant::TGAProgForm& prog = *p.forms.GAProgForm;
    QVERIFY(prog.isVisible());
    QCOMPARE(prog.GAProgBox->count(), 9);  // three lines for each of generations 2..4
    QVERIFY(prog.GAProgBox->item(6)->text().startsWith("GA Iter: 4 Fitness: "));
    QCOMPARE(prog.GAProgress->Percent(), 100);
    QVERIFY(!prog.BestGALabel->text().isEmpty());
    QCOMPARE(prog.EndLabel->text(), QString("Run ended at generation 4 of 4"));

    // A run that stops early still ends complete, and says why it stopped.
    p.problem.SETTINGS.max_GA_Iteration = 200;
    p.problem.SETTINGS.GA_gen_no_improvement = 1;
    p.dialogs.answers.push_back(true);  // "You already have results..."
    p.main.RunModelsClick();
    QVERIFY(p.run.isVisible());
    gui_test::Enter(p.run.NumbInput, "3");
    p.run.Execute->click();
    QVERIFY(p.problem.GA_iteration < 200);
    QCOMPARE(prog.GAProgress->Percent(), 100);
    QVERIFY(prog.EndLabel->text().endsWith(": no improvement in 1 generations"));

    locavant::TShowGAInputs& report = *p.forms.ShowGAInputs;
    report.show();
    QVERIFY(report.isVisible());
  }
};

QTEST_MAIN(SettingsFormsTest)
#include "settings_forms_test.moc"
