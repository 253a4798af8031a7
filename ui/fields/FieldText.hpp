#pragma once

// A field's text as the conversions take it, and whether it is a number in
// full.

#include <QString>
#include <string>

namespace kelvane::ui {

// A character outside Latin-1 can never be part of a number; it becomes
// "?", which is none either.
std::string fieldTextBytes(const QString& text);

enum class FieldKind { Real, Integer };

// Whether the text is a number in full and within range for its kind.
bool isNumberInFull(const QString& text, FieldKind kind);

// The value the lenient conversion takes the text as, as the window shows it.
QString valueReadFrom(const QString& text, FieldKind kind);

}  // namespace kelvane::ui
