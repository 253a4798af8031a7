#include "wording/FieldWords.hpp"

#include <QCoreApplication>

#include "pcb/Layers.hpp"

namespace kelvane::ui {

namespace {

// The context of this file's texts in the translations.
struct FieldWords {
  Q_DECLARE_TR_FUNCTIONS(kelvane::ui::FieldWords)
};

QString given(const FieldProblem& problem) { return QString::fromStdString(problem.given); }

// The kinds the window words itself; the shapes' own reasons, which name
// their values, are the core's English.
QString reasonOf(const FieldProblem& problem) {
  switch (problem.kind) {
    case FieldProblemKind::NotANumber:
      return FieldWords::tr("\"%1\" is not a number").arg(given(problem));
    case FieldProblemKind::NotAnInteger:
      return FieldWords::tr("\"%1\" is not a whole number").arg(given(problem));
    case FieldProblemKind::NotInParts:
      return FieldWords::tr("\"%1\" is not %2 numbers split by colons")
          .arg(given(problem), QString::fromStdString(problem.values.at(0)));
    case FieldProblemKind::NegativeSize:
      return FieldWords::tr("\"%1\" is a negative size").arg(given(problem));
    case FieldProblemKind::SizeBeyondRecord:
    case FieldProblemKind::WidthBeyondMils:
      return FieldWords::tr("\"%1\" is beyond what the format can hold").arg(given(problem));
    case FieldProblemKind::NotAnInductance:
      return FieldWords::tr("\"%1\" is not an inductance: a number with nH, uH or mH").arg(given(problem));
    default:
      return QString::fromStdString(problem.reason);
  }
}

}  // namespace

QString notANumberNote(const QString& fieldName, const QString& read) {
  return FieldWords::tr("%1 (read as %2)").arg(fieldName, read);
}

QString layerTextProblem(int layer, const QString& layerText) {
  if (layer == kNoLayer) return FieldWords::tr("Layer \"%1\" is no item of the list, written as -1").arg(layerText);
  if (layer == kPromptLayer) return FieldWords::tr("Layer \"%1\" names no layer").arg(layerText);
  return {};
}

QString fieldWarning(const QStringList& notNumbers, const QString& layerProblem) {
  QStringList parts;
  if (!notNumbers.isEmpty()) parts << FieldWords::tr("Not a number: %1").arg(notNumbers.join(QStringLiteral(", ")));
  if (!layerProblem.isEmpty()) parts << layerProblem;
  return parts.isEmpty() ? QString() : parts.join(QStringLiteral(". ")) + '.';
}

QString fieldProblemText(const FieldProblem& problem, const QString& fieldName) {
  return FieldWords::tr("%1: %2.").arg(fieldName, reasonOf(problem));
}

QString kiCadProblemText(const FieldProblem& problem) {
  if (problem.kind == FieldProblemKind::NoKiCadLayer) {
    return FieldWords::tr("Layer %1 has no KiCad counterpart.").arg(QString::fromStdString(problem.values.at(0)));
  }
  if (problem.kind == FieldProblemKind::PadsInKiCad) return FieldWords::tr("Pads on a KiCad board need a footprint.");
  return QString::fromStdString(problem.reason);
}

}  // namespace kelvane::ui
