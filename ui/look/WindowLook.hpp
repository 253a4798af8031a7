#pragma once

#include <QRect>
#include <Qt>

class QLabel;
class QWidget;

namespace kelvane::ui {

// The font and background all of the program's windows share.
void applyWindowLook(QWidget* window);

// Places a label at its designed geometry, widened (away from the field it
// labels, on the side of `anchor`) when the font needs more room for its text.
void placeLabel(QLabel* label, const QRect& designed, Qt::AlignmentFlag anchor);

}  // namespace kelvane::ui
