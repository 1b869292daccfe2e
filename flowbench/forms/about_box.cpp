/*
 * Builds the about box from a picture, a title and text lines on ui::AboutBoxBase, naming the
 * product and version labels so they can be found by name, and returns to the main menu when OK is
 * pressed. The version text is read from FLOWBENCH_VERSION at build time.
 */
#include "flowbench/forms/about_box.h"

#include <QLabel>

#ifndef FLOWBENCH_VERSION
// Used only when the build defines no version of its own, so the box still shows four numbers.
#define FLOWBENCH_VERSION "0.0.0.0"
#endif

namespace flowbench {

QString Version_Text() {
  return QStringLiteral("Version ") + QStringLiteral(FLOWBENCH_VERSION);
}

TAboutBox::TAboutBox(FormContext& context) : context_(context) {
  setWindowTitle(QStringLiteral("About FLOWBENCH"));
  Add_Picture(QStringLiteral(":/flowbench.svg"));
  ProductName = Add_Title(QStringLiteral("FLOWBENCH"));
  ProductName->setObjectName(QStringLiteral("ProductName"));
  Add_Line(QStringLiteral("Minimum-cost circulations by the out-of-kilter method"));
  Version = Add_Line(Version_Text());
  Version->setObjectName(QStringLiteral("Version"));
  Add_Line(
      QStringLiteral("Up to %1 nodes and %2 links").arg(kMaxNetworkNodes).arg(kMaxNetworkLinks),
      DetailsLayout);
  Add_Line(QStringLiteral("Flows, reduced costs and node potentials shown and printed"),
           DetailsLayout);
  connect(this, &ui::AboutBoxBase::OKPressed, this, &TAboutBox::AboutOKClick);
}

void TAboutBox::AboutOKClick() {
  context_.navigation.Show_Main_Menu();
}

}  // namespace flowbench
