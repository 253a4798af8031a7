#pragma once

// What the window says of fields it could not read in full, or that hold a
// value no shape can be made of: the conversions take a text that is not a
// number as 0, or as the number it begins with, without a word, so the
// window names such fields afterwards.

#include <QString>
#include <QStringList>

#include "operations/RequestReading.hpp"

namespace kelvane::ui {

// "X Offset (read as 0)": the field's name and the value Create used.
QString notANumberNote(const QString& fieldName, const QString& read);

// Why a layer would name no layer of the format, or empty when it names one.
QString layerTextProblem(int layer, const QString& layerText);

// The status line's warning of the fields: "Not a number: X Offset (read as
// 0). Layer "x" names no layer."; empty when there is nothing to say.
QString fieldWarning(const QStringList& notNumbers, const QString& layerProblem);

// "Pitch: turns closer than the width of 10 would touch.": a field's problem
// in the window's words, named as the window names the field.
QString fieldProblemText(const FieldProblem& problem, const QString& fieldName);

// What keeps the last Create's shape out of a KiCad board: "Layer 9 has no
// KiCad counterpart.", "Pads on a KiCad board need a footprint."
QString kiCadProblemText(const FieldProblem& problem);

}  // namespace kelvane::ui
