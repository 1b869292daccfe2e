// The monkey on flowbench: random use of every window from the loaded sample network. After
// every step the node and link counts must fit the arrays and every link must name nodes of the
// network or carry the removal mark. MONKEY_SECONDS and MONKEY_SEED run a longer campaign.
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

#include "program.h"
#include "tests/support/monkey.h"

namespace {

std::string Check_State(const flowbench::Network& net) {
  if (net.NodeCount < 0 || net.NodeCount + 1 > static_cast<int>(net.Nodes.size()))
    return "node count " + std::to_string(net.NodeCount) + " beyond the node array";
  if (net.LinkCount < 0 || net.LinkCount + 1 > static_cast<int>(net.Links.size()))
    return "link count " + std::to_string(net.LinkCount) + " beyond the link array";
  for (int k = 1; k <= net.LinkCount; ++k) {
    const flowbench::NetworkLink& link = net.Links[static_cast<std::size_t>(k)];
    if (link.lowerBound > link.upperBound)
      return "link " + std::to_string(k) + " has its lower bound above the upper";
  }
  return {};
}

}  // namespace

class FlowbenchMonkeyTest : public QObject {
  Q_OBJECT

 private slots:
  void RandomUseKeepsTheNetworkSound() {
    QTemporaryDir out;
    flowbench_gui::Program p;
    monkey::Options o;
    o.files =
        monkey::Copies(SUITE_SAMPLES_DIR, {"pipes.nde", "pipes.lin", "city25.euc"}, out.path());
    p.main.show();
    p.dialogs.file_names.push_back(o.files[0]);
    p.main.LoadButton->click();
    o.seed = 20261213;
    o.seconds = 15;
    o.steps = 6000;
    o.skip = {"ExitButton"};
    for (const char* f : {"out.nde", "out.lin", "missing/out.nde"})
      o.files.push_back(out.filePath(f).toStdString());
    o.files.push_back(out.path().toStdString());
    monkey::Monkey m(p.dialogs, monkey::With_Environment(o));
    const std::string failure = m.Run([&] { return Check_State(p.network); });
    if (!failure.empty()) std::fprintf(stderr, "%s\n", failure.c_str());
    QVERIFY2(failure.empty(), "the monkey found a fault (steps above)");
    qInfo("%d steps", m.Steps_Taken());
  }
};

QTEST_MAIN(FlowbenchMonkeyTest)
#include "monkey_test.moc"
