// The monkey on locavant: random clicks, typing, choices and keys on every window it reaches,
// with random dialog answers and files, from loaded sample data. After every step the held
// solution must agree with LOCATED and every status must be one of the three.
// MONKEY_SECONDS and MONKEY_SEED run a longer campaign.
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

#include "gui_fixture.h"
#include "tests/support/monkey.h"

namespace {

std::string Check_State(const gui_test::TestProgram& p) {
  const locavant::Problem& q = p.problem;
  for (int i = 1; i <= q.Numbnodes; ++i)
    if (q.NODE[i].STATUS < -1 || q.NODE[i].STATUS > 1)
      return "node " + std::to_string(i) + " has status " + std::to_string(q.NODE[i].STATUS);
  if (!p.main.DisplayResults->isEnabled()) return {};
  bool any = false;
  for (int i = 1; i <= q.Numbnodes; ++i) any = any || q.NODE[i].LOCATED;
  if (!any) return "results are offered but no facility is located";
  for (int i = 1; i <= q.NUMB_DEMANDS; ++i) {
    const int to = q.NODE[i].ASSIGNED_TO;
    if (to < 1 || to > q.Numbnodes || !q.NODE[to].LOCATED)
      return "demand node " + std::to_string(i) + " is assigned to " + std::to_string(to) +
             ", which is not an open facility";
  }
  return {};
}

}  // namespace

class MonkeyTest : public QObject {
  Q_OBJECT

 private slots:
  void RandomUseKeepsTheProgramConsistent() {
    QTemporaryDir out;
    gui_test::TestProgram p;
    monkey::Options o;
    o.files = monkey::Copies(SUITE_SAMPLES_DIR,
                             {"city25.euc", "plains15.grt", "roads8.net", "roads8.ned",
                              "circle10.euc", "pipes.lin", "island36.euc", "island36.brd"},
                             out.path());
    p.main.show();
    p.Load_Computed(o.files[0]);
    o.seed = 20261213;
    o.seconds = 25;
    o.skip = {"ExitLocavant"};
    for (const char* f : {"out.sol", "out.for", "out.ass", "out.euc", "out.eud", "missing/x.sol"})
      o.files.push_back(out.filePath(f).toStdString());
    o.files.push_back(out.path().toStdString());  // a folder where a file is expected
    monkey::Monkey m(p.dialogs, monkey::With_Environment(o));
    const std::string failure = m.Run([&] { return Check_State(p); });
    if (!failure.empty()) std::fprintf(stderr, "%s\n", failure.c_str());
    QVERIFY2(failure.empty(), "the monkey found a fault (steps above)");
    qInfo("%d steps", m.Steps_Taken());
  }
};

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
