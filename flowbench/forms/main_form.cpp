/*
 * The main menu. Each button either acts on the shared network directly (load, clear, run, save,
 * printer setup, hints) or hides this form and asks the navigation for another form. A successful
 * load enables Change, Run, Display and Save together, and a refused or failed load, or a clear,
 * disables them. The network line under the title is rebuilt from the network after each action
 * that may change it and whenever the menu is shown. Exit first asks Continue_Question and then
 * closes; On_Close_Box asks the final yes/no question and emits Exit_Confirmed only on yes.
 */
#include "flowbench/forms/main_form.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "flowbench/flow_diagnosis.h"
#include "flowbench/forms/about_box.h"
#include "flowbench/network_files.h"
#include "flowbench/solve_run.h"
#include "ui/hints.h"
#include "ui/menu_grid.h"
#include "ui/qt_progress.h"
#include "ui/text_printer.h"

namespace flowbench {

namespace {

// Every rule is scoped to the object name FlowBenchForm with direct-child selectors, so it styles
// only this menu's own labels and buttons.
constexpr const char* kMainStyle = R"(
#FlowBenchForm { background: #0f1e2e; }
#FlowBenchForm > QLabel { color: #dbe7f3; background: transparent; }
#FlowBenchForm > QLabel#TitleLabel { color: white; }
#FlowBenchForm > QLabel#NetworkLabel { color: #7dd3fc; }
#FlowBenchForm > QPushButton {
  color: #f8fafc; background: #1d3a57; border: 1px solid #2f5a80; border-radius: 6px;
  padding: 6px 12px; min-height: 18px;
}
#FlowBenchForm > QPushButton:hover { background: #26507a; border-color: #38bdf8; }
#FlowBenchForm > QPushButton:pressed { background: #0369a1; }
#FlowBenchForm > QPushButton:focus { border-color: #7dd3fc; }
#FlowBenchForm > QPushButton:disabled { color: #64748b; background: #132435; border-color: #1e3247; }
)";

constexpr const char* kExitQuestion =
    "Thanks for using FLOWBENCH.\rAre you sure you want to exit now?";

}  // namespace

// With no parent, the menu is a top-level window.
TFlowBenchForm::TFlowBenchForm(FormContext& context) : StepForm(nullptr), context_(context) {
  setObjectName(QStringLiteral("FlowBenchForm"));
  setWindowTitle(QStringLiteral("FLOWBENCH Main Menu"));
  // A plain QWidget subclass paints the style sheet's background only with this attribute set.
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(QString::fromLatin1(kMainStyle));

  ui::MenuGrid menu(this, QStringLiteral("FlowBench"), {2.0, 12, 230, 7});
  TitleLabel = menu.Title();
  NetworkLabel = new QLabel(this);
  NetworkLabel->setObjectName(QStringLiteral("NetworkLabel"));
  // Index 1 puts the network line in the column directly after the first item.
  menu.Column()->insertWidget(1, NetworkLabel);

  menu.Add(AboutButton, "AboutButton", "&About", "Show the About Box", true,
           "Display the ABOUT box for FLOWBENCH");
  HintLabel = menu.Add(HintsButton, "HintsButton", "Hide &Hints", "Hide/show hints for buttons",
                       true, "Hints will be shown ... Click to HIDE Hints", "HintLabel");
  // The label starts green, to match the starting "Hide Hints" text. HintsButtonClick later
  // switches it between green (hints shown) and yellow (hidden).
  QPalette lime = HintLabel->palette();
  lime.setColor(QPalette::WindowText, QColor(0, 255, 0));
  HintLabel->setPalette(lime);
  HintLabel->setStyleSheet(QStringLiteral("color: rgb(0, 255, 0);"));
  menu.Add(PrinterButton, "PrinterButton", "&Printer Setup", "Set up the printer", true,
           "You can set up the printer at any time");
  menu.Gap();
  menu.Add(LoadButton, "LoadButton", "&Load Data", "Read a node file and its link file", true,
           "LOAD a network from its node and link files");
  menu.Add(AddButton, "AddButton", "Add &New Links/Nodes", "Add nodes and links by hand", true,
           "Or ADD nodes and links by hand");
  menu.Add(ZeroButton, "ZeroButton", "&Zero (delete) All Data", "Empty the network", true,
           "Or start again with an empty network");
  menu.Add(ChangeButton, "ChangeButton", "&Change/Remove links/nodes",
           "Change the ends, bounds and costs of links, or remove them", false,
           "CHANGE or remove links");
  menu.Gap();
  menu.Add(RunButton, "RunButton", "&Run the algorithm",
           "Check the network and solve the minimum-cost circulation", false,
           "RUN the out-of-kilter algorithm");
  menu.Add(DisplayButton, "DisplayButton", "&Display results",
           "Show and print flows and potentials", false, "DISPLAY the flows and potentials");
  menu.Add(SaveButton, "SaveButton", "&Save problem description", "Write the node and link files",
           false, "SAVE the network to its node and link files");
  menu.Gap();
  menu.Add(ExitButton, "ExitButton", "&Exit FLOWBENCH", "Exit from FLOWBENCH", true,
           "You can always EXIT FLOWBENCH");
  QVBoxLayout* column = menu.Column();
  // The window takes its layout's size hint and cannot be resized by the user.
  column->setSizeConstraint(QLayout::SetFixedSize);

  connect(AboutButton, &QPushButton::clicked, this, &TFlowBenchForm::AboutButtonClick);
  connect(HintsButton, &QPushButton::clicked, this, &TFlowBenchForm::HintsButtonClick);
  connect(PrinterButton, &QPushButton::clicked, this, &TFlowBenchForm::PrinterButtonClick);
  connect(LoadButton, &QPushButton::clicked, this, &TFlowBenchForm::LoadButtonClick);
  connect(AddButton, &QPushButton::clicked, this, &TFlowBenchForm::AddButtonClick);
  connect(ZeroButton, &QPushButton::clicked, this, &TFlowBenchForm::ZeroButtonClick);
  connect(ChangeButton, &QPushButton::clicked, this, &TFlowBenchForm::ChangeButtonClick);
  connect(RunButton, &QPushButton::clicked, this, &TFlowBenchForm::RunButtonClick);
  connect(DisplayButton, &QPushButton::clicked, this, &TFlowBenchForm::DisplayButtonClick);
  connect(SaveButton, &QPushButton::clicked, this, &TFlowBenchForm::SaveButtonClick);
  connect(ExitButton, &QPushButton::clicked, this, &TFlowBenchForm::ExitButtonClick);

  // A separate about-box object owned by this form, apart from the about box that the navigation
  // shows.
  Splash = std::make_unique<TAboutBox>(context_);
  Splash->setObjectName(QStringLiteral("SplashAboutBox"));
  // Filled once here so the network line is correct before the first show.
  Update_Network_Label();
}

// Defined here rather than in the header, so unique_ptr destroys a complete TAboutBox.
TFlowBenchForm::~TFlowBenchForm() = default;

void TFlowBenchForm::Start_Splash() {
  Splash->Start_Splash(1500);
}

void TFlowBenchForm::StopSplashTimer() {
  Splash->Finish_Splash();
}

void TFlowBenchForm::Enable_Network_Buttons(bool enabled) {
  // The four buttons always change state together; Navigation::Enable_Network_Buttons promises the
  // same grouping.
  for (QPushButton* b : {ChangeButton, RunButton, DisplayButton, SaveButton})
    b->setEnabled(enabled);
}

void TFlowBenchForm::Update_Network_Label() {
  const Network& net = context_.network;
  // A network named "Plant" with 5 nodes and 7 links that is solved shows "Plant: 5 nodes, 7
  // links, solved". An empty name gives "Network: 5 nodes, 7 links".
  QString text =
      net.ProblemName.empty() ? QStringLiteral("Network") : QString::fromStdString(net.ProblemName);
  text += QStringLiteral(": %1 nodes, %2 links").arg(net.NodeCount).arg(net.LinkCount);
  if (net.Solved) text += QStringLiteral(", solved");
  NetworkLabel->setText(text);
}

void TFlowBenchForm::On_Show() {
  Update_Network_Label();
}

void TFlowBenchForm::Show_Menu() {
  Update_Network_Label();
  show();
  raise();
  activateWindow();
}

void TFlowBenchForm::AboutButtonClick() {
  // The splash copy is finished before this menu hides and the about box is requested.
  StopSplashTimer();
  hide();
  context_.navigation.Show_About_Box();
}

void TFlowBenchForm::HintsButtonClick() {
  // The shared switch flips first; the button text, label and colour then follow its new state.
  context_.hints.Toggle();
  ui::Show_Hint_State(HintsButton, HintLabel, context_.hints.Shown());
  HintLabel->setStyleSheet(context_.hints.Shown() ? QStringLiteral("color: rgb(0, 255, 0);")
                                                  : QStringLiteral("color: rgb(255, 255, 0);"));
}

void TFlowBenchForm::PrinterButtonClick() {
  context_.printer.Setup(this);
}

void TFlowBenchForm::LoadButtonClick() {
  // A cancelled load leaves the buttons as they were. The network line is refreshed after every
  // outcome, including a cancel.
  switch (Load_Procedure(context_.network, context_.dialogs)) {
    case LoadOutcome::Cancelled:
      break;
    case LoadOutcome::Loaded:
      Enable_Network_Buttons(true);
      break;
    case LoadOutcome::Refused:
    case LoadOutcome::Failed:
      Enable_Network_Buttons(false);
      break;
  }
  Update_Network_Label();
}

void TFlowBenchForm::AddButtonClick() {
  hide();
  context_.navigation.Show_Add_Menu();
}

void TFlowBenchForm::ZeroButtonClick() {
  // When Continue_Question declines, nothing changes. Otherwise the network is emptied and the
  // buttons that need a network are disabled.
  if (!Continue_Question(context_.network, context_.dialogs)) return;
  Zero_Network(context_.network);
  Enable_Network_Buttons(false);
  Update_Network_Label();
}

void TFlowBenchForm::ChangeButtonClick() {
  hide();
  context_.navigation.Show_Change_Form();
}

void TFlowBenchForm::RunButtonClick() {
  // If the progress scope does not start, nothing runs.
  RunContext run{context_.dialogs, &context_.progress, context_.clock};
  ui::QtProgress::RunScope scope(context_.progress);
  if (!scope.Started()) return;
  // Called with true when solving starts, which shows the percent form and hides the menu. Called
  // with false when solving ends, which hides that form and shows the menu again.
  const RunReport report = Run_Algorithm(context_.network, run, [this](bool solving) {
    context_.navigation.Show_Percent_Complete(solving);
    setVisible(!solving);
  });
  // After the messages: which nodes and links are at fault, and by how much.
  const suite::Diagnosis diagnosis = report.outcome == RunOutcome::Infeasible
                                         ? Diagnose_Infeasible(context_.network)
                                         : suite::Diagnosis{};
  if (!diagnosis.empty()) context_.dialogs.Information(suite::Diagnosis_Message(diagnosis));
  // A failed check replaces the menu with the connectivity list, then reports the check's faults
  // as an information message.
  if (report.outcome == RunOutcome::CheckFailed) {
    hide();
    context_.navigation.Show_Connectivity_Errors(report.check_messages);
    const suite::Diagnosis faults = Diagnose_Check(context_.network);
    if (!faults.empty()) context_.dialogs.Information(suite::Diagnosis_Message(faults));
  }
  // Refreshed after every outcome, so a successful solve appears as ", solved".
  Update_Network_Label();
}

void TFlowBenchForm::DisplayButtonClick() {
  hide();
  context_.navigation.Show_Results();
}

void TFlowBenchForm::SaveButtonClick() {
  Save_Procedure(context_.network, context_.dialogs);
}

void TFlowBenchForm::ExitButtonClick() {
  // The same question as clearing. The splash is stopped before the window closes.
  if (!Continue_Question(context_.network, context_.dialogs)) return;
  StopSplashTimer();
  close();
}

// Returning false keeps the window open. Exit_Confirmed is emitted only after a yes and the
// closing message.
bool TFlowBenchForm::On_Close_Box() {
  StopSplashTimer();
  context_.dialogs.Beep();
  if (!context_.dialogs.Ask_Yes_No(suite::MessageKind::Confirmation, kExitQuestion)) return false;
  context_.dialogs.Information("Exiting FLOWBENCH.");
  emit Exit_Confirmed();
  return true;
}

}  // namespace flowbench
