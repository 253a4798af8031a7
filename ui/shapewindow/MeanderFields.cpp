#include "shapewindow/MeanderFields.hpp"

#include <QLineEdit>

#include "shapewindow/FieldWidgets.hpp"
#include "shapewindow/FormRows.hpp"

namespace kelvane::ui {

MeanderFields::MeanderFields(FormRows* rows, QWidget* panel) : QObject(panel), rows_(rows) {
  along_ = makeHintedField(panel, "alongEdit", tr("X:Y, or click a track"));
  rows_->addLengthRow(tr("&Along"), along_);
  length_ = makeHintedField(panel, "lengthEdit", QString());
  rows_->addLengthRow(tr("&Length"), length_);
  match_ = makeHintedField(panel, "matchEdit", tr("none, or X:Y on the chain to match"));
  match_->setToolTip(tr("In place of Length: the length of the chain of tracks through this point"));
  rows_->addLengthRow(tr("&Match"), match_);
  amplitude_ = makeHintedField(panel, "amplitudeEdit", tr("three spacings"));
  amplitude_->setToolTip(tr("The farthest the meander's runs reach from the track"));
  rows_->addLengthRow(tr("Am&plitude"), amplitude_);
  spacing_ = makeHintedField(panel, "spacingEdit", tr("three widths"));
  spacing_->setToolTip(tr("Between the meander's runs, centre to centre"));
  rows_->addLengthRow(tr("&Spacing"), spacing_);
}

void MeanderFields::describe(ShapeKind shape, std::map<RequestField, std::string>& texts) const {
  if (shape == ShapeKind::Arc) {
    putIfTyped(texts, RequestField::Length, length_);
    return;
  }
  texts[RequestField::Along] = textOf(along_);
  if (match_->text().trimmed().isEmpty()) texts[RequestField::Length] = textOf(length_);
  else texts[RequestField::Match] = textOf(match_);
  putIfTyped(texts, RequestField::Amplitude, amplitude_);
  putIfTyped(texts, RequestField::Spacing, spacing_);
}

QWidget* MeanderFields::widgetOf(RequestField field) const {
  switch (field) {
    case RequestField::Along:
      return along_;
    case RequestField::Length:
      return length_;
    case RequestField::Match:
      return match_;
    case RequestField::Amplitude:
      return amplitude_;
    case RequestField::Spacing:
      return spacing_;
    default:
      return nullptr;
  }
}

void MeanderFields::showRowsOf(ShapeKind shape) {
  const bool meander = shape == ShapeKind::Meander;
  for (QWidget* field : {along_, match_, amplitude_, spacing_}) rows_->setRowVisible(field, meander);
  rows_->setRowVisible(length_, meander || shape == ShapeKind::Arc);
  length_->setPlaceholderText(meander ? tr("the chain's length to reach") : tr("none, or in place of End angle"));
}

void MeanderFields::setAlong(const QString& point) { along_->setText(point); }

}  // namespace kelvane::ui
