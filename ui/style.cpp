/*
 * Sets the Fusion style when the factory can create it, otherwise keeps the current style. It then
 * starts from that style's standard palette and overrides the window, base, button, highlight and
 * tooltip colours before applying it to the whole application.
 */
#include "ui/style.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace ui {

void Apply_Suite_Style(QApplication& app) {
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(fusion);
  QPalette pal = app.style()->standardPalette();
  pal.setColor(QPalette::Window, QColor(0xf3, 0xf4, 0xf6));
  pal.setColor(QPalette::Base, Qt::white);
  pal.setColor(QPalette::AlternateBase, QColor(0xf7, 0xf8, 0xfa));
  pal.setColor(QPalette::Button, QColor(0xfa, 0xfa, 0xfb));
  pal.setColor(QPalette::Highlight, QColor(0x25, 0x63, 0xeb));
  pal.setColor(QPalette::HighlightedText, Qt::white);
  pal.setColor(QPalette::ToolTipBase, QColor(0xff, 0xfb, 0xe6));
  pal.setColor(QPalette::ToolTipText, Qt::black);
  app.setPalette(pal);
}

}  // namespace ui
