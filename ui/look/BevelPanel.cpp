#include "look/BevelPanel.hpp"

#include <qdrawutil.h>
#include <QPainter>

namespace kelvane::ui {

BevelPanel::BevelPanel(QWidget* parent) : QWidget(parent) {}

void BevelPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect outer = rect();
  qDrawShadePanel(&painter, outer, palette(), /*sunken=*/true, 1);
  qDrawShadePanel(&painter, outer.adjusted(1, 1, -1, -1), palette(), /*sunken=*/false, 1);
}

}  // namespace kelvane::ui
