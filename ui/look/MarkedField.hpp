#pragma once

#include <QColor>

class QPalette;
class QWidget;

namespace kelvane::ui {

// The contrast ratio of two colours as the Web Content Accessibility
// Guidelines define it, from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor& first, const QColor& second);

// The background of a field marked as not read in full: the palette's own
// Base drawn a little toward red, light pink on white, dark red on black,
// as far as the palette's Text keeps a contrast of at least 4.5 on it.
QColor markedFieldBase(const QPalette& palette);

// Marks a field that Create could not read in full, or unmarks it, in
// colours of the palette it has unmarked, light or dark.
void markField(QWidget* field, bool doubtful);

}  // namespace kelvane::ui
