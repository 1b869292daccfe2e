// The exchange form: opened from the main menu after a run, a facility added and deleted by
// hand with the message area saying what changed, a hand exchange picked in two steps, the best
// exchange offered, the limit field checked, and closing leaves a manual solution.
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "gui_fixture.h"
#include "locavant/exchange/forms/exchange_form.h"
#include "locavant/problem/model_table.h"
#include "ui/numeric_edit.h"

using enum gui_test::Model;

namespace {

struct Solved_Program : gui_test::CityProgram {
  explicit Solved_Program(int model) {
    Choose(model, 0);
    gui_test::Enter(run.NumbInput, "3");
    run.Execute->click();
    dialogs.log.clear();
  }
  locavant::TExchangeForm& form = *forms.ExchangeForm;

  int First(bool located) const {
    for (int n = 1; n <= problem.Numbnodes; ++n)
      if (problem.NODE[n].LOCATED == located) return n;
    return 0;
  }
};

}  // namespace

class ExchangeFormTest : public QObject {
  Q_OBJECT

 private slots:
  void HandChangesShowTheirEffectAndCloseAsManual() {
    Solved_Program p(kMedian);
    QVERIFY(p.main.ExchangeSites->isEnabled());
    p.main.ExchangeSites->click();
    locavant::TExchangeForm& form = p.form;
    QVERIFY(form.isVisible());
    QCOMPARE(form.FacilitiesList->count(), p.problem.Numbnodes);
    QVERIFY(form.FindGoodButton->isVisible());
    QVERIFY(form.AddNodeButton->isHidden());

    // Add with nothing selected, then at a closed node.
    form.AddSiteButton->click();
    QCOMPARE(p.dialogs.Texts().back(), std::string("You must select a node"));
    const int n = p.First(false);
    form.Select_Node(n);
    form.AddSiteButton->click();
    QVERIFY(p.problem.NODE[n].LOCATED);
    QCOMPARE(form.MessageArea->count(), 5);
    QVERIFY(form.MessageArea->item(0)->text().startsWith(
        QString("Adding node %1 increases coverage to ").arg(n)));
    QVERIFY(form.FacilitiesList->currentItem()->text().contains("LOCATION"));
    form.DeleteButton->click();
    QVERIFY(!p.problem.NODE[n].LOCATED);
    QVERIFY(form.MessageArea->item(0)->text().startsWith(QString("Deleting node %1").arg(n)));

    // A hand exchange: closed nodes listed first, then the open ones; declined, nothing moves.
    form.ExchangeSites->click();
    QVERIFY(!form.Close_Button->isEnabled());
    QCOMPARE(form.FacilitiesList->count(), p.problem.Numbnodes - 3);
    form.Select_Node(n);
    form.AddNodeButton->click();
    QCOMPARE(form.FacilitiesList->count(), 3);
    QVERIFY(form.DropNodeButton->isEnabled());
    const int drop = form.Listed_Nodes().front();
    form.Select_Node(drop);
    p.dialogs.answers.push_back(false);
    form.DropNodeButton->click();
    QCOMPARE(p.dialogs.Texts().back(), std::string("Do you want to make this change?"));
    QVERIFY(form.MessageArea->item(0)->text() == QString("REMOVING   node %1").arg(drop));
    QVERIFY(p.problem.NODE[drop].LOCATED);
    QVERIFY(form.Close_Button->isEnabled());

    // The limit field: out of range, then the limited search runs.
    form.LimitedButton->click();
    QVERIFY(!form.Close_Button->isEnabled());
    gui_test::Enter(form.NoToExchange, "9");
    QCOMPARE(p.dialogs.Texts().back(),
             std::string("Invalid number of facilities to exchange.  Must have 0 <= X <= 3"));
    QVERIFY(form.NoToExchange->isHidden());
    QVERIFY(form.Close_Button->isEnabled());

    form.Close_Button->click();
    QVERIFY(form.isHidden());
    QVERIFY(p.main.isVisible());
    QCOMPARE(p.problem.RUN_ALG_CLASS, locavant::kManualClass);
  }

  void OtherModelsOfferOnlyTheHandChanges() {
    Solved_Program p(kMedian);
    p.problem.SOLVED_MODEL = locavant::kPCenter;
    p.main.ExchangeSites->click();
    QVERIFY(p.form.isVisible());
    QVERIFY(p.form.FindGoodButton->isHidden());
    QVERIFY(p.form.TryAllButton->isHidden());
    QVERIFY(p.form.LimitedButton->isHidden());
    QVERIFY(p.form.AddSiteButton->isVisible());
  }
};

QTEST_MAIN(ExchangeFormTest)
#include "exchange_form_test.moc"
