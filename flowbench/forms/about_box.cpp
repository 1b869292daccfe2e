#include "flowbench/forms/about_box.h"

#include <QLabel>

#ifndef FLOWBENCH_VERSION
#define FLOWBENCH_VERSION "0.0.0.0"
#endif

namespace flowbench {

QString Version_Text() {
  return QStringLiteral("Version ") + QStringLiteral(FLOWBENCH_VERSION);
}

TAboutBox::TAboutBox(FormContext& context) : context_(context) {
  setWindowTitle(QStringLiteral("About FLOWBENCH"));
  AddPicture(QStringLiteral(":/flowbench.svg"));
  ProductName = AddTitle(QStringLiteral("FLOWBENCH"));
  ProductName->setObjectName(QStringLiteral("ProductName"));
  AddLine(QStringLiteral("Minimum-cost circulations by the out-of-kilter method"));
  Version = AddLine(Version_Text());
  Version->setObjectName(QStringLiteral("Version"));
  AddLine(QStringLiteral("Up to %1 nodes and %2 links").arg(kMaxNetworkNodes).arg(kMaxNetworkLinks),
          DetailsLayout);
  AddLine(QStringLiteral("Flows, reduced costs and node potentials shown and printed"),
          DetailsLayout);
  connect(this, &ui::AboutBoxBase::OKPressed, this, &TAboutBox::AboutOKClick);
}

void TAboutBox::AboutOKClick() {
  context_.navigation.Show_Main_Menu();
}

}  // namespace flowbench
