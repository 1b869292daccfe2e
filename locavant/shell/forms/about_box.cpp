/*
 * Builds the about box and the program identity the tradeoff file header uses. Version_Text and
 * Program_File both take their date and time from the modification time of the running executable
 * and the version from LOCAVANT_VERSION. TAboutBox fills its labels in the constructor and wires
 * OK to AboutOKClick, which brings the main menu back unless the box is the splash copy.
 */
#include "locavant/shell/forms/about_box.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/types.h"
#include "locavant/forms/form_context.h"

#ifndef LOCAVANT_VERSION
// Used when the build defines no LOCAVANT_VERSION.
#define LOCAVANT_VERSION "0.0.0.0"
#endif

namespace locavant {

QString Version_Text() {
  // The date and time shown are the executable file's last modification, not a build stamp.
  const QDateTime stamp = QFileInfo(QCoreApplication::applicationFilePath()).lastModified();
  return QStringLiteral("Version ") + QStringLiteral(LOCAVANT_VERSION) + QStringLiteral("   ") +
         stamp.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" at ") +
         stamp.toString(QStringLiteral("HH:mm:ss"));
}

ProgramFile Program_File() {
  const QFileInfo self(QCoreApplication::applicationFilePath());
  const QDateTime stamp = self.lastModified();
  return {self.absoluteFilePath().toStdString(),
          stamp.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString(), LOCAVANT_VERSION};
}

// Object names on the labels let them be looked up by name.
TAboutBox::TAboutBox(FormContext& forms, bool splash) : forms_(forms), splash_(splash) {
  setWindowTitle(QStringLiteral("About LOCAVANT"));
  Add_Picture(QStringLiteral(":/locavant.svg"));
  ProductName = Add_Title(QStringLiteral("LOCAVANT"));
  ProductName->setObjectName(QStringLiteral("ProductName"));
  Add_Line(QStringLiteral("Facility location software"));
  Version = Add_Line(Version_Text());
  Version->setObjectName(QStringLiteral("Version"));
  MaxNodes = Add_Line(QStringLiteral("Max Nodes = ") + QString::number(suite::kMaxNodes));
  MaxNodes->setObjectName(QStringLiteral("MaxNodes"));

  Comments = Add_Line(QStringLiteral("Problems solved include:"), DetailsLayout);
  Comments->setObjectName(QStringLiteral("Comments"));
  QFont bold = Comments->font();
  bold.setBold(true);
  Comments->setFont(bold);
  const char* models[] = {
      "Maximum covering",
      "P-median",
      "Uncapacitated fixed charge",
      "Set covering",
      "P-center",
      "Partial set covering",
      "Partial P-center",
      "Integrated inventory/location (ILM) model",
      "Covering-median, median and fixed-charge tradeoff curves",
  };
  for (const char* m : models) {
    QLabel* l = Add_Line(QStringLiteral("    \u2022 ") + QString::fromUtf8(m), DetailsLayout);
    l->setObjectName(QStringLiteral("ModelLine"));
  }
  connect(this, &ui::AboutBoxBase::OKPressed, this, &TAboutBox::AboutOKClick);
}

void TAboutBox::AboutOKClick() {
  // For the splash copy, OK leaves the navigation untouched.
  if (!splash_) forms_.navigation.Show_Main_Menu();
}

}  // namespace locavant
