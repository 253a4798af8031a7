#include "mainwindow/CreateFailure.hpp"

#include <QCoreApplication>

#include "operations/FailureCause.hpp"

namespace kelvane::ui {

namespace {

// The context of this file's texts in the translations.
struct CreateFailure {
  Q_DECLARE_TR_FUNCTIONS(kelvane::ui::CreateFailure)
};

// The field as its label names it.
QString fieldName(RequestField field) {
  switch (field) {
    case RequestField::X:
      return CreateFailure::tr("X Offset");
    case RequestField::Y:
      return CreateFailure::tr("Y Offset");
    case RequestField::StartAngle:
      return CreateFailure::tr("Start Degrees");
    case RequestField::EndAngle:
      return CreateFailure::tr("End Degrees");
    case RequestField::Radius:
      return CreateFailure::tr("Radius");
    case RequestField::Turns:
      return CreateFailure::tr("Turns");
    case RequestField::Corner:
      return CreateFailure::tr("Corner");
    case RequestField::Amplitude:
      return CreateFailure::tr("Amplitude");
    default:
      return CreateFailure::tr("Number of points");
  }
}

}  // namespace

QString createFailureCause(const ShapeRequest& shape) {
  const std::optional<FailureCause> cause = CauseOfFailure(shape);
  if (!cause) return {};
  const QString field = fieldName(cause->field);
  switch (cause->kind) {
    case FailureCauseKind::AngleTooLarge:
      return CreateFailure::tr("%1 is too large an angle to work with.").arg(field);
    case FailureCauseKind::TooFewPoints:
      return CreateFailure::tr("Number of points must be at least 1.");
    case FailureCauseKind::BeyondFormat:
      return CreateFailure::tr("%1 is beyond what the format can hold.").arg(field);
    case FailureCauseKind::TogetherBeyondFormat:
      return CreateFailure::tr("%1 and Radius together reach beyond what the format can hold.").arg(field);
  }
  return {};
}

}  // namespace kelvane::ui
