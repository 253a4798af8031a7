#include "mainwindow/FieldProblems.hpp"

#include <QCoreApplication>
#include <QStringList>

#include "numbers/FieldConversion.hpp"
#include "pcb/Layers.hpp"

namespace kelvane::ui {

namespace {
// The context of this file's texts in the translations.
struct FieldProblems {
  Q_DECLARE_TR_FUNCTIONS(kelvane::ui::FieldProblems)
};
}  // namespace

std::string fieldTextBytes(const QString& text) { return text.toLatin1().toStdString(); }

bool isNumberInFull(const QString& text, FieldKind kind) {
  const std::string bytes = fieldTextBytes(text);
  return kind == FieldKind::Real ? StrictTextToExtended(bytes).has_value() : StrictTextToInt32(bytes).has_value();
}

QString notANumberNote(const QString& fieldName, const QString& text, FieldKind kind) {
  const std::string bytes = fieldTextBytes(text);
  const QString value = kind == FieldKind::Real ? QString::number(static_cast<double>(TextToExtended(bytes)), 'g', 15)
                                                : QString::number(TextToInt32(bytes));
  return FieldProblems::tr("%1 (read as %2)").arg(fieldName, value);
}

QString layerProblem(int layer, const QString& layerText) {
  if (layer == kNoLayer) return FieldProblems::tr("Layer \"%1\" is no item of the list, written as -1").arg(layerText);
  if (layer == kPromptLayer) return FieldProblems::tr("Layer \"%1\" names no layer").arg(layerText);
  return {};
}

QString fieldWarning(const QStringList& notNumbers, const QString& layerProblem) {
  QStringList parts;
  if (!notNumbers.isEmpty()) parts << FieldProblems::tr("Not a number: %1").arg(notNumbers.join(QStringLiteral(", ")));
  if (!layerProblem.isEmpty()) parts << layerProblem;
  return parts.isEmpty() ? QString() : parts.join(QStringLiteral(". ")) + '.';
}

}  // namespace kelvane::ui
