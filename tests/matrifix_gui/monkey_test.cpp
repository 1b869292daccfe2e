// The monkey on matrifix: random use of every window from a loaded sample. After every step the
// matrix must be square with the node count and hold no negative distance.
// MONKEY_SECONDS and MONKEY_SEED run a longer campaign.
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

#include "program_fixture.h"
#include "tests/support/monkey.h"

namespace {

// Returns an empty string when the state is sound, otherwise the first problem found. Sizes are
// checked before indexing, so a short DIST is reported instead of read out of range. Row 0 and
// column 0 are not checked.
std::string Check_State(const matrifix::MatrixState& s) {
  if (s.Numbnodes < 0 || static_cast<int>(s.DIST.size()) < s.Numbnodes + 1)
    return "the matrix has fewer rows than nodes";
  for (int r = 1; r <= s.Numbnodes; ++r) {
    if (static_cast<int>(s.DIST[static_cast<std::size_t>(r)].size()) < s.Numbnodes + 1)
      return "row " + std::to_string(r) + " is shorter than the node count";
    for (int c = 1; c <= s.Numbnodes; ++c)
      if (s.DIST[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] < 0)
        return "cell " + std::to_string(r) + "," + std::to_string(c) + " is negative";
  }
  return {};
}

}  // namespace

class MatrifixMonkeyTest : public QObject {
  Q_OBJECT

 private slots:
  void RandomUseKeepsTheMatrixSound() {
    QTemporaryDir out;
    matrifix_test::Program p;
    monkey::Options o;
    // The monkey works on copies in a temporary folder, so its saves never overwrite the samples.
    o.files = monkey::Copies(
        QString::fromStdString(matrifix_test::kSamples),
        {"roads8.net", "roads8.ned", "city25.euc", "plains15.grt", "pipes.nde"}, out.path());
    p.main.show();
    p.main.LoadDataClick();
    // The network metric with the roads8 demand and distance copies is loaded first, so the monkey
    // starts from a full matrix.
    p.load.MetricButtons->button(3)->click();
    p.dialogs.file_names.push_back(o.files[0]);
    p.load.SpecifyDemand->click();
    p.dialogs.file_names.push_back(o.files[1]);
    p.load.SpecifyDistanceFile->click();
    p.load.ExitAndLoadData->click();
    // The seed is fixed so that a failing run can be repeated step for step.
    o.seed = 20261213;
    o.seconds = 15;
    o.steps = 6000;
    // ExitMatrifix is skipped so the monkey cannot end the program partway through the run.
    o.skip = {"ExitMatrifix"};
    // The extra names are a new writable file, a file in a folder that does not exist, and the
    // folder itself, so saves can also fail.
    for (const char* f : {"out.dis", "missing/out.dis"})
      o.files.push_back(out.filePath(f).toStdString());
    o.files.push_back(out.path().toStdString());
    monkey::Monkey m(p.dialogs, monkey::With_Environment(o));
    const std::string failure = m.Run([&] { return Check_State(p.state); });
    if (!failure.empty()) std::fprintf(stderr, "%s\n", failure.c_str());
    QVERIFY2(failure.empty(), "the monkey found a fault (steps above)");
    // The number of steps actually taken is reported, because the time or step limit may end the
    // run first.
    qInfo("%d steps", m.Steps_Taken());
  }
};

QTEST_MAIN(MatrifixMonkeyTest)
#include "monkey_test.moc"
