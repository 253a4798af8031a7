#pragma once

// What Create tells the user about fields it could not read in full: the
// conversions take such texts as 0 (or as the number they begin with) without
// a word, so the main window names them afterwards.

#include <QString>
#include <string>

namespace kelvane::ui {

// A field's text as the conversions take it. A character outside Latin-1 can
// never be part of a number; it becomes "?", which is none either.
std::string fieldTextBytes(const QString& text);

enum class FieldKind { Real, Integer };

// Whether the text is a number in full and within range for its kind.
bool isNumberInFull(const QString& text, FieldKind kind);

// "X Offset (read as 0)": the field's name and the value Create used.
QString notANumberNote(const QString& fieldName, const QString& text, FieldKind kind);

// Why a layer would name no layer of the format, or empty when it names one.
QString layerProblem(int layer, const QString& layerText);

// The status line's warning, or empty when there is nothing to say.
QString fieldWarning(const QStringList& notNumbers, const QString& layerProblem);

}  // namespace kelvane::ui
