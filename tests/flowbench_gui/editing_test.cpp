// Building and changing a network by hand: the add menu, the node- and link-addition forms and
// the change form.
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "flowbench/forms/change_form.h"
#include "flowbench/forms/results_form.h"
#include "program.h"

// Qt tests of the add menu and the node-addition, link-addition and change forms. Each slot starts
// from a fresh Program, and its messages are read back from p.dialogs.log.
class EditingTest : public QObject {
  Q_OBJECT

 private:
  // Sets the name and runs NameEditExit as leaving the field would, then clicks add; any refusal
  // is logged.
  static void Add_Node(flowbench_gui::Program& p, const QString& name) {
    auto& form = *p.forms.NodeAdditionForm;
    form.NameEdit->setText(name);
    form.NameEditExit();
    form.AddNodeButton->click();
  }

 private slots:
  void NodesAreNamedAndRemovedByNumber() {
    flowbench_gui::Program p;
    // The add menu opens with its link button disabled while the network has no nodes.
    p.main.AddButton->click();
    auto& menu = *p.forms.AddMenuForm;
    QVERIFY(menu.isVisible() && !menu.LinkButton->isEnabled());
    // Wide enough for its whole caption in a bold title font beside the title bar's buttons.
    QFont title = menu.font();
    title.setBold(true);
    QVERIFY(menu.width() >= QFontMetrics(title).horizontalAdvance(menu.windowTitle()) + 120);
    menu.NodeButton->click();
    auto& form = *p.forms.NodeAdditionForm;
    QVERIFY(form.isVisible());
    Add_Node(p, QStringLiteral("WAREHOUSE-NORTH"));
    // One node is not enough to enable link addition.
    QVERIFY(!menu.LinkButton->isEnabled());
    // Names are cut to 10 characters, so WAREHOUSE-SOUTH clashes with the stored WAREHOUSE- and is
    // refused.
    Add_Node(p, QStringLiteral("WAREHOUSE-SOUTH"));
    QCOMPARE(p.dialogs.log.back().text,
             std::string("Node [WAREHOUSE-] already exists... TRY AGAIN...\rNote that names "
                         "are only unique up to the first 10 characters"));
    Add_Node(p, QStringLiteral("DOCK"));
    Add_Node(p, QStringLiteral("YARD"));
    // With three nodes the link button is enabled.
    QVERIFY(menu.LinkButton->isEnabled());
    QCOMPARE(flowbench_gui::Lines(form.NodeList),
             (QStringList{"   1   WAREHOUSE-", "   2   DOCK", "   3   YARD"}));
    QCOMPARE(form.CountLabel->text(), QStringLiteral("3 Nodes have been specified"));

    // Removing a node needs a selected row.
    form.NodeList->clearSelection();
    form.RemoveNodeButton->click();
    QCOMPARE(p.dialogs.log.back().text,
             std::string("You must select a node from the list to remove a node"));
    // Row 1 is DOCK; removing it renumbers YARD from 3 to 2.
    flowbench_gui::Pick(form.NodeList, 1);
    form.RemoveNodeButton->click();
    QCOMPARE(flowbench_gui::Lines(form.NodeList),
             (QStringList{"   1   WAREHOUSE-", "   2   YARD"}));
    // A removal leaves the network marked unsaved.
    QVERIFY(p.network.DataUnsaved);
    form.QuitButton->click();
    QVERIFY(form.isHidden());
    // Two nodes but no links: the menu's quit leaves the network buttons disabled.
    menu.QuitButton->click();
    QVERIFY(p.main.isVisible() && !p.main.RunButton->isEnabled());
  }

  void NodesAreAddedFromTheKeyboard() {
    flowbench_gui::Program p;
    p.main.AddButton->click();
    p.forms.AddMenuForm->NodeButton->click();
    auto& form = *p.forms.NodeAdditionForm;
    // The form must be the active window for keystrokes and the Alt+A accelerator to reach it.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The accelerator and Enter both take the text being typed, then clear the field.
    form.NameEdit->setFocus();
    QTest::keyClicks(form.NameEdit, QStringLiteral("SINK"));
    // Alt+A adds SINK from the text typed so far.
    QTest::keyClick(&form, Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(form.NodeList->count(), 1);  // an accelerator clicks once the press shows
    QTest::keyClicks(form.NameEdit, QStringLiteral("SOURCE"));
    // Return adds SOURCE and clears the field.
    QTest::keyClick(form.NameEdit, Qt::Key_Return);
    QCOMPARE(flowbench_gui::Lines(form.NodeList), (QStringList{"   1   SINK", "   2   SOURCE"}));
    QVERIFY(form.NameEdit->text().isEmpty());
    // A refused name stays for correcting; reopening the form starts empty.
    QTest::keyClicks(form.NameEdit, QStringLiteral("SINK"));
    // SINK already exists, so the list stays at two entries and the typed text is kept.
    QTest::keyClick(form.NameEdit, Qt::Key_Return);
    QCOMPARE(form.NodeList->count(), 2);
    QCOMPARE(form.NameEdit->text(), QStringLiteral("SINK"));
    form.QuitButton->click();
    // Reopening from the menu clears the field, and clicking add with it empty adds nothing.
    p.forms.AddMenuForm->NodeButton->click();
    QVERIFY(form.NameEdit->text().isEmpty());
    form.AddNodeButton->click();
    QCOMPARE(form.NodeList->count(), 2);

    // A link value typed and not yet left counts when the accelerator adds the link.
    form.QuitButton->click();
    p.forms.AddMenuForm->LinkButton->click();
    auto& links = *p.forms.LinkAdditionForm;
    // Sets up a link from SINK to SOURCE. The upper bound 7 is typed, and Leave is never called
    // before the add click.
    flowbench_gui::Pick(links.OriginList, 0);
    flowbench_gui::Pick(links.DestinationList, 1);
    links.UpperEdit->setFocus();
    links.UpperEdit->selectAll();
    QTest::keyClicks(links.UpperEdit, QStringLiteral("7"));
    links.AddLinkButton->click();
    QCOMPARE(flowbench_gui::Lines(links.LinkTable),
             (QStringList{"   1        SINK      SOURCE      0      7         0"}));
  }

  void LinkFieldsFollowTheIntegerRule() {
    flowbench_gui::Program p;
    p.main.AddButton->click();
    Add_Node(p, QStringLiteral("A"));
    Add_Node(p, QStringLiteral("B"));
    p.forms.AddMenuForm->LinkButton->click();
    auto& form = *p.forms.LinkAdditionForm;
    QVERIFY(form.isVisible());

    form.LowerEdit->setFocus();
    QTest::keyClicks(form.LowerEdit, "12.5");
    QVERIFY(!form.QuitButton->isEnabled());  // typing disables leaving
    // Leave converts the text: 12.5 is not an integer, so the default 0 is put back with a
    // warning.
    form.LowerEdit->Leave();
    QVERIFY(form.QuitButton->isEnabled());
    QCOMPARE(form.LowerEdit->text(), QStringLiteral("0"));
    QCOMPARE(p.dialogs.log.back().text,
             std::string("Specified value did not convert correctly... Warning\rDefault value "
                         "used and shown"));
    // Enter types and then leaves. 200000000 lies outside the range of plus or minus 100000000, so
    // the cost falls back to 0.
    flowbench_gui::Enter(form.CostEdit, QStringLiteral("200000000"));
    QCOMPARE(form.CostEdit->text(), QStringLiteral("0"));
    QCOMPARE(p.dialogs.log.back().text,
             std::string("Invalid Parameter Value.  Must have -100000000 <= X <= 100000000"));

    // Add is refused first for a missing origin, then for equal origin and destination.
    form.AddLinkButton->click();
    QCOMPARE(p.dialogs.log.back().text,
             std::string("You must select an origin node for the link to add"));
    flowbench_gui::Pick(form.OriginList, 0);
    flowbench_gui::Pick(form.DestinationList, 0);
    form.AddLinkButton->click();
    QCOMPARE(p.dialogs.log.back().text,
             std::string("The origin and destination nodes must differ ... TRY AGAIN ... "));
    flowbench_gui::Pick(form.DestinationList, 1);
    flowbench_gui::Enter(form.LowerEdit, QStringLiteral("3"));
    flowbench_gui::Enter(form.UpperEdit, QStringLiteral("9"));
    flowbench_gui::Enter(form.CostEdit, QStringLiteral("-4"));
    form.AddLinkButton->click();
    // The bound and cost fields still hold 3, 9 and -4, so the reverse link from B to A gets the
    // same values.
    flowbench_gui::Pick(form.OriginList, 1);
    flowbench_gui::Pick(form.DestinationList, 0);
    form.AddLinkButton->click();
    QCOMPARE(flowbench_gui::Lines(form.LinkTable),
             (QStringList{"   1           A           B      3      9        -4",
                          "   2           B           A      3      9        -4"}));
    form.QuitButton->click();
    p.forms.AddMenuForm->QuitButton->click();
    // With two nodes and two links, quitting both forms leaves Run enabled.
    QVERIFY(p.main.RunButton->isEnabled());
    p.main.RunButton->click();
    QVERIFY(p.network.Solved);
    // The cycle A to B to A costs -8 a unit, so the solve drives link 1 to its upper bound of 9.
    QCOMPARE(p.network.Links[1].flow, 9);
  }

  void ChangesMarkRemovalsAndRefuseCrossedBounds() {
    flowbench_gui::Program p;
    // The sample network is loaded and solved before the change form opens, and the main window
    // hides while the form is shown.
    p.Load_Sample();
    p.main.RunButton->click();
    p.main.ChangeButton->click();
    auto& form = *p.forms.ChangeForm;
    QVERIFY(form.isVisible() && !p.main.isVisible());
    // The selector has one line per link, and the first is selected. Link 1 leaves RESERVOIR,
    // carries 80 and is in kilter, with names and flows padded to ten characters.
    QCOMPARE(form.LinkSelector->count(), 11);
    QCOMPARE(form.LinkSelector->currentIndex(), 0);
    QCOMPARE(form.OriginName->text(), QStringLiteral(" RESERVOIR"));
    QCOMPARE(form.ActualFlow->text(), QStringLiteral("        80"));
    QCOMPARE(form.InKilter->text(), QStringLiteral("Yes"));

    // Marking and unmarking deletes nothing but still counts as a change.
    form.RemoveButton->click();
    QVERIFY(!form.RemovalLabel->isHidden());
    QCOMPARE(form.RemoveButton->text(), QStringLiteral("Un&Remove Link"));
    QCOMPARE(form.MarkedLabel->text(), QStringLiteral("1 Links Designated for Removal"));
    QVERIFY(form.LinkSelector->itemText(0).startsWith(QStringLiteral("  -1")));
    // A second click unmarks the link.
    form.RemoveButton->click();
    QVERIFY(form.RemovalLabel->isHidden());

    // A change makes the earlier flows stale: the form shows them as zero at once.
    flowbench_gui::Enter(form.UpperEdit, QStringLiteral("90"));
    QCOMPARE(form.ActualFlow->text(), QStringLiteral("         0"));
    // A lower bound of 500 exceeds the new upper bound of 90, so it is refused. Both the network
    // and the field keep 0.
    flowbench_gui::Enter(form.LowerEdit, QStringLiteral("500"));
    QCOMPARE(p.dialogs.log.back().text,
             std::string("Lower bound must not exceed upper bound.\rNO CHANGE WILL BE MADE ... "
                         "WARNING"));
    QCOMPARE(p.network.Links[1].lowerBound, 0);
    QCOMPARE(form.LowerEdit->text(), QStringLiteral("0"));

    form.LinkSelector->setCurrentIndex(3);  // link 4: RESERVOIR -> MILL
    form.RemoveButton->click();
    // Quitting deletes the marked link, so 11 links become 10. The network is left unsaved,
    // unsolved and with stale results.
    form.QuitButton->click();
    QVERIFY(p.main.isVisible());
    QCOMPARE(p.network.LinkCount, 10);
    QVERIFY(p.network.DataUnsaved && !p.network.Solved && p.network.ResultsStale);

    // The results of the earlier solve are stale: flows and potentials show as zero.
    p.main.DisplayButton->click();
    auto& results = *p.forms.ResultsForm;
    // The results form shows a cost label of 0 and the kilter warning, and link 1's stored flow
    // also reads 0.
    QCOMPARE(results.CostLabel->text(), QStringLiteral("TOTAL COST = 0"));
    QVERIFY(!results.Kilter_Warning->isHidden());
    QCOMPARE(p.network.Links[1].flow, 0);
  }
};

// Generates a main that creates the application and runs each private slot as a test.
QTEST_MAIN(EditingTest)
#include "editing_test.moc"
