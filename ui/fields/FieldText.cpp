#include "fields/FieldText.hpp"

#include "numbers/FieldConversion.hpp"

namespace kelvane::ui {

std::string fieldTextBytes(const QString& text) { return text.toLatin1().toStdString(); }

bool isNumberInFull(const QString& text, FieldKind kind) {
  const std::string bytes = fieldTextBytes(text);
  return kind == FieldKind::Real ? StrictTextToExtended(bytes).has_value() : StrictTextToInt32(bytes).has_value();
}

QString valueReadFrom(const QString& text, FieldKind kind) {
  const std::string bytes = fieldTextBytes(text);
  return kind == FieldKind::Real ? QString::number(static_cast<double>(TextToExtended(bytes)), 'g', 15)
                                 : QString::number(TextToInt32(bytes));
}

}  // namespace kelvane::ui
