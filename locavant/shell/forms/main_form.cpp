/*
 * Builds the main menu window of locavant and routes each menu button to a step of the program.
 * The window paints a night sky, lays a BackgroundPicture of a drawn facility map under a styled
 * panel of menu buttons, and keeps a second about box as its splash. Buttons open steps through
 * Open_Step, which checks forms_.navigation, hides the menu and opens the step. The enabled state
 * of the buttons carries what the user has done so far, and several clicks ask for confirmation
 * when that state shows that data, parameters or results would be replaced. Closing asks first,
 * then frees the problem's nodes.
 */
#include "locavant/shell/forms/main_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QRadialGradient>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdint>

#include "common/format.h"
#include "common/text_file.h"
#include "locavant/forms/form_context.h"
#include "locavant/maps/border_file.h"
#include "locavant/problem/forms/load_data_form.h"
#include "locavant/shell/forms/about_box.h"
#include "locavant/shell/forms/parameter_form.h"
#include "ui/hints.h"
#include "ui/menu_grid.h"

namespace locavant {

namespace {

// The menu's own look. It is set on the panel that holds the menu, not on the window: a style
// sheet on the window would reach the message boxes and dialogs the window owns.
constexpr const char* kMenuStyle = R"(
#MenuPanel QLabel { color: #e5e7eb; background: transparent; }
#MenuPanel QLabel#TitleLabel { color: white; }
#MenuPanel QPushButton {
  color: #f9fafb; background: #1f2a44; border: 1px solid #3b4a6b; border-radius: 6px;
  padding: 6px 12px; min-height: 18px;
}
#MenuPanel QPushButton:hover { background: #2b3b63; border-color: #60a5fa; }
#MenuPanel QPushButton:pressed { background: #1d4ed8; }
#MenuPanel QPushButton:focus { border-color: #93c5fd; }
#MenuPanel QPushButton:disabled { color: #6b7280; background: #111827; border-color: #1f2937; }
)";

// Sky colours from top-left to bottom-right; kNightBottom is also the window's palette colour.
const QColor kNightTop(0x0b, 0x12, 0x2b);
const QColor kNightBottom(0x02, 0x04, 0x0c);

// The night sky behind the menu; the picture's map is drawn over it while it is shown.
void Paint_Sky(QPainter& p, const QRectF& r) {
  // The gradient runs diagonally from the top-left to the bottom-right corner of r.
  QLinearGradient sky(r.topLeft(), r.bottomRight());
  sky.setColorAt(0, kNightTop);
  sky.setColorAt(1, kNightBottom);
  p.fillRect(r, sky);
}

// A tiny generator of our own so the picture is the same at every start.
struct PictureRandom {
  // A fixed seed, and a new generator on each paint, give the same sequence every time, so the
  // dots don't move on repaint; they only scale with the window.
  std::uint32_t s = 20240601u;
  double Next() {
    // The arithmetic wraps modulo 2^32 because s is an unsigned 32-bit value.
    s = s * 1664525u + 1013904223u;
    // The top 24 bits divided by 2^24 give a value in [0, 1); for example, s >> 8 = 8388608 gives
    // 0.5.
    return (s >> 8) / 16777216.0;
  }
};

}  // namespace

BackgroundPicture::BackgroundPicture(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ZelkBackground"));
  // Clicks pass through the picture to whatever lies under it.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BackgroundPicture::paintEvent(QPaintEvent*) {
  // A night map: demand points, a few facilities with their coverage circles and the links
  // that assign the points to them.
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r = rect();
  Paint_Sky(p, r);

  PictureRandom rnd;
  // Sites are fractions of the width and height, so the picture scales with the widget.
  const QPointF sites[] = {{0.72, 0.22}, {0.86, 0.58}, {0.62, 0.80}, {0.93, 0.12}};
  for (const auto& s : sites) {
    const QPointF c(s.x() * r.width(), s.y() * r.height());
    // Each glow's radius is 0.256 of the smaller side: an 800 by 600 widget gives about 153.6 px.
    const double radius = 0.16 * std::min(r.width(), r.height()) * 1.6;
    QRadialGradient glow(c, radius);
    glow.setColorAt(0, QColor(56, 189, 248, 60));
    glow.setColorAt(1, QColor(56, 189, 248, 0));
    p.setBrush(glow);
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, radius, radius);
  }
  // 90 demand points, each placed in the right 55% of the width at any height and linked to its
  // nearest site by straight-line distance.
  for (int i = 0; i < 90; ++i) {
    const QPointF pt(r.width() * (0.45 + 0.55 * rnd.Next()), r.height() * rnd.Next());
    const QPointF* best = &sites[0];
    // The start value is far above any distance, so the first site always replaces it; ties keep
    // the earlier site.
    double best_d = 1e9;
    for (const auto& s : sites) {
      const QPointF c(s.x() * r.width(), s.y() * r.height());
      const double d = QLineF(pt, c).length();
      if (d < best_d) {
        best_d = d;
        best = &s;
      }
    }
    const QPointF c(best->x() * r.width(), best->y() * r.height());
    p.setPen(QPen(QColor(147, 197, 253, 55), 1));
    p.drawLine(pt, c);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(224, 242, 254, 150));
    p.drawEllipse(pt, 2.2, 2.2);
  }
  // Sites are drawn after the glows and links, so their markers sit on top of them.
  for (const auto& s : sites) {
    const QPointF c(s.x() * r.width(), s.y() * r.height());
    p.setBrush(QColor(251, 191, 36));
    p.setPen(QPen(QColor(15, 23, 42), 1.5));
    p.drawEllipse(c, 6, 6);
  }
  // A veil from the left keeps the menu's texts readable over the picture.
  QLinearGradient veil(r.topLeft(), r.topRight());
  veil.setColorAt(0, QColor(2, 4, 12, 235));
  veil.setColorAt(0.55, QColor(2, 4, 12, 200));
  veil.setColorAt(0.85, QColor(2, 4, 12, 90));
  veil.setColorAt(1, QColor(2, 4, 12, 40));
  p.fillRect(r, veil);
}

TLocavantMain::TLocavantMain(FormContext& forms) : StepForm(nullptr), forms_(forms) {
  setObjectName(QStringLiteral("LocavantMain"));
  setWindowTitle(QStringLiteral("LOCAVANT (facility location software)"));
  // With CustomizeWindowHint only the listed title-bar hints apply, so the window has no maximize
  // button.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                 Qt::CustomizeWindowHint);
  // Black where nothing is painted; the palette is what message boxes and checks read.
  QPalette night = palette();
  night.setColor(QPalette::Window, kNightBottom);
  setPalette(night);

  // The picture lies under the menu and covers the whole client area (resizeEvent).
  ZelkBackground = new BackgroundPicture(this);
  // lower() puts the picture beneath the menu panel, which is created after it.
  ZelkBackground->lower();
  auto* content = new QWidget(this);
  content->setObjectName(QStringLiteral("MenuPanel"));
  content->setStyleSheet(QString::fromLatin1(kMenuStyle));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(content);
  // SetFixedSize makes the window take the size of the menu, and the user cannot resize it.
  outer->setSizeConstraint(QLayout::SetFixedSize);

  ui::MenuGrid menu(content, QStringLiteral("Locavant Main Menu "), {2.0, 14, 190, 7});
  TitleLabel = menu.Title();
  menu.Column()->addStretch();

  menu.Add(AboutButton, "AboutButton", "&About", "Show the About Box", true,
           "Display the ABOUT box for LOCAVANT", "AboutLabel");
  HintLabel = menu.Add(HintShow, "HintShow", "Hide &Hints", "Hide/show hints for buttons etc.",
                       true, "Hints will be shown... Click to Hide", "HintLabel");
  menu.Add(PrintSetter, "PrintSetter", "&Print Setup", "Setup the printer", true,
           "You can set up the printer at any time", "PrintLabel");
  menu.Gap();
  menu.Add(LoadData, "LoadData", "&Load Data",
           "Load demand and candidate location data as well as distance file", true,
           "First you have to LOAD the data", "LoadLabel");
  auto* edit_pair = new QWidget(content);
  auto* pair = new QHBoxLayout(edit_pair);
  pair->setContentsMargins(0, 0, 0, 0);
  pair->setSpacing(6);
  pair->addWidget(EditButton = menu.Make_Button("EditButton", "Ed&It Data", "", false));
  pair->addWidget(ViewData = menu.Make_Button("ViewData", "&View Data", "", false));
  menu.Add_Row(edit_pair, menu.Make_Label("EditLabel", "Edit or View the data"));
  menu.Add(SetParameters, "SetParameters", "&Set Parameters",
           "Set the coverage distance and the cost per mile", false,
           "Then you have to SET some parameters", "ParameterLabel");
  menu.Gap();
  menu.Add(RunModels, "RunModels", "&Run Models",
           "Select a model to run and set appropriate parameters", false,
           "Next you can RUN the models", "RunLabel");
  menu.Add(TradeoffCurves, "TradeoffCurves", "&Tradeoff Curves",
           "Select a model to run for tradeoff curves", false, "Or generate TRADEOFF curves",
           "TradeoffLabel");
  menu.Gap();
  menu.Add(DisplayResults, "DisplayResults", "&Display Results", "Display the results", false,
           "Then you can DISPLAY the results", "DisplayLabel");
  menu.Add(MapResults, "MapResults", "&Map Results", "Map the results", false, "Or MAP the results",
           "MapLabel");
  menu.Add(ExchangeSites, "ExchangeSites", "E&Xchange Sites", "Exchange sites on your own", false,
           "Or EXCHANGE Sites Manually", "ExchangeLabel");
  menu.Gap();
  menu.Add(ExitLocavant, "ExitLocavant", "&Exit LOCAVANT", "Exit from LOCAVANT ... ", true,
           "You can always EXIT LOCAVANT", "ExitLabel");
  ui::Show_Hint_State(HintShow, HintLabel, true);

  connect(AboutButton, &QPushButton::clicked, this, &TLocavantMain::AboutButtonClick);
  connect(HintShow, &QPushButton::clicked, this, &TLocavantMain::HintShowClick);
  connect(PrintSetter, &QPushButton::clicked, this, &TLocavantMain::PrintSetterClick);
  connect(LoadData, &QPushButton::clicked, this, &TLocavantMain::LoadDataClick);
  connect(EditButton, &QPushButton::clicked, this, &TLocavantMain::EditButtonClick);
  connect(ViewData, &QPushButton::clicked, this, &TLocavantMain::ViewDataClick);
  connect(SetParameters, &QPushButton::clicked, this, &TLocavantMain::SetParametersClick);
  connect(RunModels, &QPushButton::clicked, this, &TLocavantMain::RunModelsClick);
  connect(TradeoffCurves, &QPushButton::clicked, this, &TLocavantMain::TradeoffCurvesClick);
  connect(DisplayResults, &QPushButton::clicked, this, &TLocavantMain::DisplayResultsClick);
  connect(MapResults, &QPushButton::clicked, this, &TLocavantMain::MapResultsClick);
  connect(ExchangeSites, &QPushButton::clicked, this, &TLocavantMain::ExchangeSitesClick);
  connect(ExitLocavant, &QPushButton::clicked, this, &TLocavantMain::ExitLocavantClick);

  // The splash is its own about box, separate from the one the About step opens; Start_Splash and
  // StopAboutTimer drive it.
  Splash = std::make_unique<TAboutBox>(forms_, true);
  Splash->setObjectName(QStringLiteral("SplashAboutBox"));
}

TLocavantMain::~TLocavantMain() = default;

void TLocavantMain::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The sky is painted under everything, so the window stays dark where the picture is hidden.
  Paint_Sky(p, rect());
}

void TLocavantMain::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The picture is in no layout, so it is sized by hand on each resize to cover the whole window.
  ZelkBackground->setGeometry(rect());
}

void TLocavantMain::Start_Splash() {
  Splash->Start_Splash(1500);
}

void TLocavantMain::StopAboutTimer() {
  Splash->Finish_Splash();
}

void TLocavantMain::Enable_Runs(bool enabled) {
  RunModels->setEnabled(enabled);
  TradeoffCurves->setEnabled(enabled);
}

void TLocavantMain::Enable_Results(bool enabled) {
  DisplayResults->setEnabled(enabled);
  MapResults->setEnabled(enabled);
  ExchangeSites->setEnabled(enabled);
}

void TLocavantMain::Show_Background(bool shown) {
  ZelkBackground->setVisible(shown);
}

bool TLocavantMain::Background_Shown() const {
  // isHidden reports only an explicit hide, so the answer holds while Open_Step has the main
  // window hidden; isVisible would be false then.
  return !ZelkBackground->isHidden();
}

void TLocavantMain::Show_Menu() {
  show();
  raise();
  activateWindow();
}

bool TLocavantMain::Open_Step(Step step) {
  // A step with nothing behind it gives the kStepUnavailable message, and the menu stays open.
  if (!forms_.navigation.Available(step)) {
    forms_.dialogs.Information(kStepUnavailable);
    return false;
  }
  // The menu hides before the step opens; Show_Menu brings it back.
  hide();
  return forms_.navigation.Open(step);
}

void TLocavantMain::AboutButtonClick() {
  // The splash timer stops before the About step opens.
  StopAboutTimer();
  Open_Step(Step::About);
}

void TLocavantMain::HintShowClick() {
  forms_.hints.Toggle();
  ui::Show_Hint_State(HintShow, HintLabel, forms_.hints.Shown());
}

void TLocavantMain::PrintSetterClick() {
  forms_.printer.Setup(this);
}

void TLocavantMain::LoadDataClick() {
  // An enabled SetParameters is taken as data already present, so loading again asks first;
  // answering No leaves everything as it is.
  if (SetParameters->isEnabled() &&
      !forms_.dialogs.Ask_Yes_No(suite::MessageKind::Confirmation,
                                 "You are about to LOAD new data.\rAre you sure you want to delete "
                                 "current data and solutions?"))
    return;
  StopAboutTimer();
  // The picture is shown again, and Edit and View are disabled before the load step opens.
  Show_Background(true);
  ViewData->setEnabled(false);
  EditButton->setEnabled(false);
  Open_Step(Step::LoadData);
}

void TLocavantMain::EditButtonClick() {
  // If the editor does not open, nothing changes. Once it opens, SetParameters is enabled and the
  // run and result buttons are disabled, so parameters must be set again before a run.
  if (!forms_.navigation.Open(Step::EditData)) return;
  SetParameters->setEnabled(true);
  Enable_Runs(false);
  Enable_Results(false);
}

void TLocavantMain::ViewDataClick() {
  // Viewing leaves every button's state as it is, and unlike Open_Step the menu is not hidden.
  forms_.navigation.Open(Step::ViewData);
}

void TLocavantMain::SetParametersClick() {
  // Enabled runs are taken as parameters already set, so changing them asks first.
  if (RunModels->isEnabled() &&
      !forms_.dialogs.Ask_Yes_No(
          suite::MessageKind::Confirmation,
          "You are about to CHANGE parameters.\rAre you sure you want to do so?"))
    return;
  Open_Step(Step::SetParameters);
}

bool TLocavantMain::Prepare_Run() {
  // Existing results (DisplayResults enabled) are confirmed before anything is reset. Then the
  // demands are restored, the distance weight is checked and the diagnostics are hidden, in that
  // order, before the run step opens.
  if (DisplayResults->isEnabled() &&
      !forms_.dialogs.Ask_Yes_No(
          suite::MessageKind::Confirmation,
          "You already have results.\rAre you sure you want to run a new model?"))
    return false;
  Restore_Demands(forms_.problem);
  Check_Weight_Constant();
  forms_.navigation.Hide_Diagnostics();
  return true;
}

void TLocavantMain::RunModelsClick() {
  if (!Prepare_Run()) return;
  Open_Step(Step::RunModels);
}

void TLocavantMain::TradeoffCurvesClick() {
  if (!Prepare_Run()) return;
  Open_Step(Step::Tradeoff);
}

void TLocavantMain::DisplayResultsClick() {
  Open_Step(Step::Results);
}

void TLocavantMain::MapResultsClick() {
  // The border question comes before the map step, so a border file chosen here is read before the
  // map opens.
  Ask_About_Border();
  Open_Step(Step::Map);
}

void TLocavantMain::ExchangeSitesClick() {
  Open_Step(Step::Exchange);
}

void TLocavantMain::ExitLocavantClick() {
  StopAboutTimer();
  close();
}

void TLocavantMain::Check_Weight_Constant() {
  Problem& p = forms_.problem;
  // A zero weight needs no question. Any other value is shown through Format_Number with 12 and 3
  // and is reset to 0 only on Yes.
  if (p.DIST_WEIGHT == 0) return;
  const std::string text =
      "WARNING ... WARNING\r\rConstant multiplier for distances > coverage distance is not equal "
      "to 0\rCurrent constant = " +
      suite::Format_Number(p.DIST_WEIGHT, 12, 3) + "\r" +
      "Do you want to reset the weighting constant for distances greater than the coverage "
      "distance?" +
      "\r\r" + "WARNING ... WARNING";
  if (forms_.dialogs.Ask_Yes_No(suite::MessageKind::Confirmation, text)) p.DIST_WEIGHT = 0;
}

void TLocavantMain::Ask_About_Border() {
  Problem& p = forms_.problem;
  // The border question is asked only while ASK_ABOUT_BORDER is set; the last question below
  // stores its answer there, so No stops the questions for this dataset.
  if (!p.ASK_ABOUT_BORDER) return;
  if (forms_.dialogs.Ask_Yes_No(
          suite::MessageKind::Confirmation,
          "Main File Name is " + p.MAIN_FILE_NAME + "\r" + "Do you want to read a border file?")) {
    const auto name = suite::Choose_Existing_File(forms_.dialogs, Border_File_Request());
    // A cancelled file dialog passes an empty name; with no ReadBorderFile set, the choice is
    // dropped.
    if (ReadBorderFile) ReadBorderFile(name.value_or(std::string()));
  }
  p.ASK_ABOUT_BORDER = forms_.dialogs.Ask_Yes_No(suite::MessageKind::Confirmation,
                                                 "Should I ask again with this dataset?");
}

bool TLocavantMain::On_Close_Box() {
  StopAboutTimer();
  forms_.dialogs.Beep();
  if (!forms_.dialogs.Ask_Yes_No(
          suite::MessageKind::Confirmation,
          "Thanks for using LOCAVANT.\rAre you sure you want to exit now?")) {
    // No keeps the window open and the program running.
    return false;
  }
  Problem& p = forms_.problem;
  // Nodes are numbered from 1, and the count is capped at kMaxNodes; with Numbnodes 0 no node is
  // freed.
  const int n = std::min<int>(p.Numbnodes, kMaxNodes);
  for (int i = 1; i <= n; ++i) Free_Node(p, i);
  forms_.dialogs.Information("Exiting LOCAVANT.");
  // Exit_Confirmed is emitted only after the nodes are freed and the exit message is shown.
  emit Exit_Confirmed();
  return true;
}

}  // namespace locavant
