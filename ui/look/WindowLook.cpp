#include "look/WindowLook.hpp"

#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace kelvane::ui {

namespace {
// A character height of 11 pixels, as the windows were laid out for; at this
// size every label and every line of the help text fits its designed width.
constexpr int kFontPixelSize = 10;
}  // namespace

void applyWindowLook(QWidget* window) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(kFontPixelSize);
  window->setFont(font);
  QPalette palette = window->palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::Button));
  window->setPalette(palette);
  window->setAutoFillBackground(true);
}

void placeLabel(QLabel* label, const QRect& designed, Qt::AlignmentFlag anchor) {
  const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 1;
  QRect placed = designed;
  if (needed > designed.width()) {
    if (anchor == Qt::AlignRight) placed.setLeft(designed.right() + 1 - needed);
    else placed.setWidth(needed);
  }
  label->setAlignment(anchor | Qt::AlignVCenter);
  label->setGeometry(placed);
}

}  // namespace kelvane::ui
