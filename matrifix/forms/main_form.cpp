/*
 * The main menu: MenuGrid builds the title and buttons, and each step button hides the menu and
 * asks the navigation for another form. Matrix Modifications and Modify Individual Cells start
 * disabled until a load enables them. The menu owns a separate about box that acts as the start-up
 * splash. Closing goes through On_Close_Box, which emits Exit_Confirmed only after Confirm_Exit
 * agrees.
 */
#include "matrifix/forms/main_form.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "matrifix/forms/about_box.h"
#include "matrifix/forms/form_context.h"
#include "matrifix/main_menu.h"
#include "ui/hints.h"
#include "ui/menu_grid.h"

namespace matrifix {

namespace {

// Every selector is scoped to #MatrifixMain, and most to its direct children, so other forms keep
// their own look.
constexpr const char* kMainStyle = R"(
#MatrifixMain { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #0f2027,
  stop:1 #203a43); }
#MatrifixMain > QLabel { background: transparent; }
#MatrifixMain > QLabel[instruction="true"], #MatrifixMain > QLabel#TitleLabel { color: #e2e8f0; }
#MatrifixMain > QPushButton {
  color: #f8fafc; background: #155e75; border: 1px solid #0e7490; border-radius: 6px;
  padding: 6px 14px; min-height: 18px;
}
#MatrifixMain > QPushButton:hover { background: #0e7490; border-color: #67e8f9; }
#MatrifixMain > QPushButton:disabled { color: #64748b; background: #1e293b; border-color: #334155; }
)";

}  // namespace

TMatrifixMain::TMatrifixMain(FormContext& context) : StepForm(nullptr), context_(context) {
  setObjectName(QStringLiteral("MatrifixMain"));
  setWindowTitle(QStringLiteral("Modify Distances Program"));
  // Without this attribute, a plain QWidget does not paint its style-sheet background, and the
  // gradient would not appear.
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(QString::fromLatin1(kMainStyle));
  ui::MenuGrid menu(this, QStringLiteral("MatriFix Main Menu"), {1.8, 14, 210, 8});
  TitleLabel = menu.Title();
  menu.Add(AboutButton, "AboutButton", "&About", "Show the About Box", true,
           "Display the ABOUT box for MATRIFIX");
  HintLabel = menu.Add(HintShow, "HintShow", "Show &Hints", "Hide/show hints for buttons etc.",
                       true, "", "HintLabel");
  // With instruction false, the style sheet's instruction colour does not apply, leaving the
  // colour to the hints toggle.
  HintLabel->setProperty("instruction", false);  // coloured by the hints toggle
  menu.Add(LoadData, "LoadData", "&Load Data",
           "Load demand and candidate location data as well as distance file", true,
           "First you have to LOAD the data");
  menu.Add(Equations, "Equations", "&Matrix Modifications",
           "Transform every distance by the distance equations", true,
           "Then change the whole MATRIX");
  menu.Add(Cells, "Cells", "Modify &Individual Cells", "Change single distances", true,
           "Or change single CELLS");
  menu.Add(ExitMatrifix, "ExitMatrifix", "&Exit MatriFix", "Exit from MATRIFIX ... ", true,
           "You can always EXIT MATRIFIX");
  QVBoxLayout* column = menu.Column();
  // The window takes its layout's size and cannot be resized.
  column->setSizeConstraint(QLayout::SetFixedSize);
  // These steps need a loaded matrix.
  Enable_Matrix_Steps(false);
  // Hints start hidden, and the hints state and the button display are set to agree.
  context_.hints.Set_Shown(false);
  ui::Show_Hint_State(HintShow, HintLabel, false);

  connect(AboutButton, &QPushButton::clicked, this, &TMatrifixMain::AboutButtonClick);
  connect(HintShow, &QPushButton::clicked, this, &TMatrifixMain::HintShowClick);
  connect(LoadData, &QPushButton::clicked, this, &TMatrifixMain::LoadDataClick);
  connect(Equations, &QPushButton::clicked, this, &TMatrifixMain::EquationsClick);
  connect(Cells, &QPushButton::clicked, this, &TMatrifixMain::CellsClick);
  connect(ExitMatrifix, &QPushButton::clicked, this, &TMatrifixMain::ExitMatrifixClick);

  Splash = std::make_unique<TAboutBox>(context_);
  Splash->setObjectName(QStringLiteral("SplashAboutBox"));
  // The flag keeps the splash's OK from bringing back the main menu.
  Splash->IsSplash = true;
}

TMatrifixMain::~TMatrifixMain() = default;

void TMatrifixMain::Start_Splash() {
  Splash->Start_Splash(1500);
}

void TMatrifixMain::StopSplashTimer() {
  Splash->Finish_Splash();
}

void TMatrifixMain::Enable_Matrix_Steps(bool enabled) {
  Equations->setEnabled(enabled);
  Cells->setEnabled(enabled);
}

void TMatrifixMain::AboutButtonClick() {
  // The splash is stopped first so it does not stay up over the about box.
  StopSplashTimer();
  hide();
  context_.navigation.Show_About_Box();
}

void TMatrifixMain::HintShowClick() {
  ui::Show_Hint_State(HintShow, HintLabel, context_.hints.Toggle());
}

void TMatrifixMain::LoadDataClick() {
  // Declining keeps the current matrix and the menu.
  if (!Confirm_New_Load(context_.state, context_.dialogs)) return;
  hide();
  context_.navigation.Show_Load_Form();
}

void TMatrifixMain::EquationsClick() {
  hide();
  context_.navigation.Show_Equation_Form();
}

void TMatrifixMain::CellsClick() {
  hide();
  context_.navigation.Show_Cell_Form();
}

void TMatrifixMain::ExitMatrifixClick() {
  StopSplashTimer();
  // Ends in the window's close handling; the splash is stopped before it.
  close();
}

bool TMatrifixMain::On_Close_Box() {
  StopSplashTimer();
  // Returning false keeps the window open.
  if (!Confirm_Exit(context_.state, context_.dialogs)) return false;
  // Emitted only after the user confirms.
  emit Exit_Confirmed();
  return true;
}

}  // namespace matrifix
