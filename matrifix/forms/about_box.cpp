/*
 * Builds the about box labels: product title, version line, node limit and detail bullets. The
 * version text joins a build-time version macro with the last-modified date and time of the
 * running program file. Every way of closing goes through reject, which calls AboutOKClick first;
 * that brings the main menu back, except for the copy flagged as the splash.
 */
#include "matrifix/forms/about_box.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>

#include "matrifix/forms/form_context.h"

#ifndef MATRIFIX_VERSION
// Fallback used when the build does not define the version.
#define MATRIFIX_VERSION "0.0.0.0"
#endif

namespace matrifix {

QString Version_Text() {
  // The date comes from the executable file's modification time, so copying or touching the file
  // changes what is shown.
  const QDateTime stamp = QFileInfo(QCoreApplication::applicationFilePath()).lastModified();
  return QStringLiteral("Version ") + QStringLiteral(MATRIFIX_VERSION) + QStringLiteral("   ") +
         stamp.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" at ") +
         stamp.toString(QStringLiteral("HH:mm:ss"));
}

TAboutBox::TAboutBox(FormContext& context) : context_(context) {
  setWindowTitle(QStringLiteral("MATRIFIX About Box"));
  Add_Picture(QStringLiteral(":/matrifix.svg"));
  ProductName = Add_Title(QStringLiteral("MATRIFIX"));
  ProductName->setObjectName(QStringLiteral("ProductName"));
  Add_Line(QStringLiteral("Distance matrix modification"));
  Version = Add_Line(Version_Text());
  Version->setObjectName(QStringLiteral("Version"));
  MaxNodes = Add_Line(QStringLiteral("Max Nodes = ") + QString::number(kMaxMatrixNodes));
  MaxNodes->setObjectName(QStringLiteral("MaxNodes"));
  // The bullet lines go into DetailsLayout rather than the main column.
  for (const char* line :
       {"Power-law equations applied to every cell, with rescaling",
        "Single cells changed one at a time", "Writes distance files that locavant reads"})
    Add_Line(QStringLiteral("    \u2022 ") + QString::fromUtf8(line), DetailsLayout);
}

void TAboutBox::reject() {
  AboutOKClick();
  // The base reject closes the box after the navigation step.
  ui::AboutBoxBase::reject();
}

void TAboutBox::AboutOKClick() {
  // The splash copy skips this, so closing it never shows a second main menu.
  if (!IsSplash) context_.navigation.Show_Main_Menu();
}

}  // namespace matrifix
