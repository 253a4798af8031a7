#include "preview/WindowPlacement.hpp"

#include <algorithm>

namespace kelvane::ui {

namespace {
// Between the two windows' frames.
constexpr int kGap = 11;
}  // namespace

QRect placeBeside(const QRect& anchor, QSize wanted, QSize least, const QMargins& frame, const QRect& available) {
  const QSize size = wanted.boundedTo(available.size().shrunkBy(frame)).expandedTo(least);
  const QSize outer = size.grownBy(frame);
  int left = available.right() + 1 - outer.width();
  if (anchor.right() + 1 + kGap + outer.width() <= available.right() + 1) left = anchor.right() + 1 + kGap;
  else if (anchor.left() - kGap - outer.width() >= available.left()) left = anchor.left() - kGap - outer.width();
  left = std::max(left, available.left());
  const int lowestTop = std::max(available.top(), available.bottom() + 1 - outer.height());
  const int top = std::clamp(anchor.top(), available.top(), lowestTop);
  return QRect(QPoint(left + frame.left(), top + frame.top()), size);
}

}  // namespace kelvane::ui
