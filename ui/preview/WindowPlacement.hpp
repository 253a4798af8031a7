#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

namespace kelvane::ui {

// Where a window goes beside another, whose frame is `anchor`: the
// geometry of its contents, `wanted` in size when that fits, with a frame of
// `frame` about them. It goes to the right of the other when there is room,
// else to its left, else over it at the right edge; always within
// `available` (a screen's available geometry), shrunk if need be, though
// never below `least`.
QRect placeBeside(const QRect& anchor, QSize wanted, QSize least, const QMargins& frame, const QRect& available);

}  // namespace kelvane::ui
