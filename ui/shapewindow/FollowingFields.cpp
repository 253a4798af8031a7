#include "shapewindow/FollowingFields.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <initializer_list>

#include "operations/FollowingReading.hpp"
#include "shapewindow/FieldWidgets.hpp"
#include "shapewindow/FormRows.hpp"

namespace kelvane::ui {

FollowingFields::FollowingFields(FormRows* rows, QWidget* panel) : QObject(panel), rows_(rows) {
  along_ = makeHintedField(panel, "fenceAlongEdit", tr("X:Y, or click a track"));
  along_->setToolTip(tr("A point on a track of the run the fence follows, to its ends, branches or round"));
  rows_->addLengthRow(tr("On trac&k"), along_);
  pitch_ = makeField(panel, "fencePitchEdit", QStringLiteral("50"));
  pitch_->setToolTip(tr("From one via to the next, along the path they stand on"));
  rows_->addLengthRow(tr("Via &pitch"), pitch_);
  offset_ = makeField(panel, "offsetEdit", QStringLiteral("40"));
  offset_->setToolTip(tr("From the track's centre line to the vias' centres"));
  rows_->addLengthRow(tr("O&ffset"), offset_);
  side_ = makeChoice(panel, "sideCombo", {tr("Both sides"), tr("Left"), tr("Right")}, SideWords());
  side_->setToolTip(tr("Left and right going from the run's end farthest left; a closed run's left is its inside"));
  rows_->addRow(tr("&Side"), side_);
  wrap_ = new QCheckBox(tr("&Round the ends"), panel);
  wrap_->setObjectName(QStringLiteral("wrapCheck"));
  wrap_->setToolTip(tr("The fence goes round each open end of the run, both sides in one loop"));
  rows_->layout()->addRow(QString(), wrap_);
  at_ = makeHintedField(panel, "atEdit", tr("every pad and via, or click one"));
  at_->setToolTip(tr("X:Y of the pad or via whose tracks get teardrops; empty for all of the board's"));
  rows_->addLengthRow(tr("&At pad or via"), at_);
  within_ = makeHintedField(panel, "withinEdit", tr("X1:Y1:X2:Y2, or Shift+drag"));
  within_->setToolTip(tr("In place of a pad or via: those whose centres lie in the area between two corners"));
  rows_->addLengthRow(tr("In the a&rea"), within_);
  length_ = makeHintedField(panel, "teardropLengthEdit", tr("the pad's size"));
  length_->setToolTip(tr("How far along the track from its end on the pad the taper reaches"));
  rows_->addLengthRow(tr("Taper le&ngth"), length_);
  clearance_ = makeHintedField(panel, "clearanceEdit", QString::number(static_cast<double>(kDefaultClearance)));
  clearance_->setToolTip(tr("New copper that would come nearer than this to the board's other copper is left out"));
  rows_->addLengthRow(tr("C&learance"), clearance_);
}

void FollowingFields::describe(ShapeKind shape, std::map<RequestField, std::string>& texts) const {
  if (shape == ShapeKind::Fence) {
    texts[RequestField::Along] = textOf(along_);
    texts[RequestField::Pitch] = textOf(pitch_);
    texts[RequestField::Offset] = textOf(offset_);
    texts[RequestField::Side] = wordOf(side_);
    if (wrap_->isChecked()) texts[RequestField::Wrap] = {};
  } else {
    putIfTyped(texts, RequestField::At, at_);
    putIfTyped(texts, RequestField::Within, within_);
    putIfTyped(texts, RequestField::TeardropLength, length_);
  }
  putIfTyped(texts, RequestField::Clearance, clearance_);
}

QWidget* FollowingFields::widgetOf(RequestField field) const {
  switch (field) {
    case RequestField::Along:
      return along_;
    case RequestField::Offset:
      return offset_;
    case RequestField::Side:
      return side_;
    case RequestField::Wrap:
      return wrap_;
    case RequestField::At:
      return at_;
    case RequestField::Within:
      return within_;
    case RequestField::TeardropLength:
      return length_;
    case RequestField::Clearance:
      return clearance_;
    default:
      return nullptr;
  }
}

void FollowingFields::showFieldsOf(ShapeKind shape) {
  const bool fence = shape == ShapeKind::Fence;
  const bool drops = shape == ShapeKind::Teardrops;
  for (QWidget* field : std::initializer_list<QWidget*>{along_, pitch_, offset_, side_, wrap_})
    rows_->setRowVisible(field, fence);
  for (QWidget* field : std::initializer_list<QWidget*>{at_, within_, length_}) rows_->setRowVisible(field, drops);
  rows_->setRowVisible(clearance_, fence || drops);
}

void FollowingFields::setAlong(const QString& point) { along_->setText(point); }
// A point or an area, never both.
void FollowingFields::setAt(const QString& point) {
  at_->setText(point);
  within_->clear();
}

void FollowingFields::setWithin(const QString& area) {
  within_->setText(area);
  at_->clear();
}

}  // namespace kelvane::ui
