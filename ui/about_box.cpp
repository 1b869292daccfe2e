/*
 * Builds the shared about box and also runs it as a splash. Programs fill its picture and text
 * columns through the Add_ methods. Start_Splash hides OK and Details and starts the one-shot
 * Timer1, and its timeout, or Finish_Splash before it, restores them and closes the box. OK,
 * Escape and the close box each emit OKPressed once, while the timer closing the splash emits
 * nothing; leaving_ tells these apart during close().
 */
#include "ui/about_box.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSvgRenderer>
#include <QVBoxLayout>

namespace ui {

AboutBoxBase::AboutBoxBase(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutBox"));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(24, 24, 24, 16);
  outer->setSpacing(16);
  auto* row = new QHBoxLayout;
  row->setSpacing(24);
  PictureLayout = new QVBoxLayout;
  PictureLayout->setAlignment(Qt::AlignTop);
  TextLayout = new QVBoxLayout;
  TextLayout->setSpacing(4);
  row->addLayout(PictureLayout);
  // Stretch 1 gives the text column the spare width.
  row->addLayout(TextLayout, 1);
  outer->addLayout(row);

  Details = new QWidget(this);
  Details->setObjectName(QStringLiteral("Details"));
  DetailsLayout = new QVBoxLayout(Details);
  DetailsLayout->setContentsMargins(0, 0, 0, 0);
  DetailsLayout->setSpacing(2);
  outer->addWidget(Details);

  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  OKButton->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKButton);
  outer->addLayout(buttons);

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  // Because the timer is single-shot, isActive() is true only while the splash is up, which
  // Finish_Splash and Splash_Showing rely on.
  Timer1->setSingleShot(true);
  connect(OKButton, &QPushButton::clicked, this, &AboutBoxBase::OKButtonClick);
  connect(Timer1, &QTimer::timeout, this, &AboutBoxBase::Timer1Timer);
}

QLabel* AboutBoxBase::Add_Picture(const QString& svg) {
  auto* label = new QLabel(this);
  label->setObjectName(QStringLiteral("ProgramIcon"));
  QSvgRenderer renderer(svg);
  if (renderer.isValid()) {
    const qreal dpr = devicePixelRatioF();
    // The pixmap is 112 x 112 times the ratio in device pixels (224 x 224 at 2.0), tagged so it
    // shows at 112 logical pixels and stays sharp. An SVG that fails to load leaves the label
    // empty but still added.
    QPixmap pix(QSize(112, 112) * dpr);
    pix.setDevicePixelRatio(dpr);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    renderer.render(&p, QRectF(0, 0, 112, 112));
    p.end();
    label->setPixmap(pix);
  }
  PictureLayout->addWidget(label);
  return label;
}

QLabel* AboutBoxBase::Add_Title(const QString& text) {
  auto* label = new QLabel(text, this);
  QFont f = label->font();
  f.setPointSizeF(f.pointSizeF() * 1.8);
  f.setBold(true);
  label->setFont(f);
  TextLayout->addWidget(label);
  return label;
}

QLabel* AboutBoxBase::Add_Line(const QString& text, QVBoxLayout* into) {
  auto* label = new QLabel(text, this);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  (into ? into : TextLayout)->addWidget(label);
  return label;
}

void AboutBoxBase::Start_Splash(int milliseconds) {
  OKButton->setVisible(false);
  Details->setVisible(false);
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  setWindowFlag(Qt::SplashScreen, true);
  // The box is shrunk to its visible parts and painted before control returns to start-up.
  adjustSize();
  show();
  repaint();
  QApplication::processEvents();
  Timer1->start(milliseconds);
}

void AboutBoxBase::Finish_Splash() {
  if (!Timer1->isActive()) return;
  Timer1->stop();
  Timer1Timer();
}

void AboutBoxBase::Timer1Timer() {
  // OK and Details come back first so the same box can later serve as the about box.
  OKButton->setVisible(true);
  Details->setVisible(true);
  // QDialog's close goes through reject(), so leaving_ stops that path from emitting OKPressed.
  leaving_ = true;
  close();
  leaving_ = false;
}

void AboutBoxBase::OKButtonClick() {
  leaving_ = true;
  emit OKPressed();
  close();
  leaving_ = false;
}

void AboutBoxBase::reject() {
  if (!leaving_) emit OKPressed();
  QDialog::reject();
}

}  // namespace ui
