#pragma once

// Lengths as the fields and the status line show them, in the unit the
// user chose; the arc itself is always in mils.

#include <QString>

#include "fields/FieldText.hpp"
#include "numbers/Lengths.hpp"

namespace kelvane::ui {

// "1000" in mils, "25.4" in millimetres: a length of `mils` as a field holds it.
QString lengthText(Extended mils, LengthUnit unit);

// "mil" or "mm".
QString unitSymbol(LengthUnit unit);

// The text a length field holds once the unit changes: a number in full is
// the same length in the new unit (a whole number of mils where the field
// is an integer's), any other text stays as it was.
QString convertedLength(const QString& text, FieldKind before, FieldKind after, LengthUnit from, LengthUnit to);

}  // namespace kelvane::ui
