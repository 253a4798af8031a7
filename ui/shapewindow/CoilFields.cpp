#include "shapewindow/CoilFields.hpp"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "fields/LengthText.hpp"
#include "operations/CoilReading.hpp"
#include "shapes/Coil.hpp"
#include "shapewindow/CoilLayerList.hpp"
#include "shapewindow/FieldWidgets.hpp"
#include "shapewindow/FormRows.hpp"

namespace kelvane::ui {

CoilFields::CoilFields(FormRows* rows, QWidget* panel) : QObject(panel), rows_(rows) {
  outline_ = makeChoice(panel, "outlineCombo",
                        {tr("Circle"), tr("Square"), tr("Rectangle"), tr("Hexagon"), tr("Octagon")}, OutlineWords());
  rows_->addRow(tr("&Outline"), outline_);
  halfHeight_ = makeField(panel, "halfHeightEdit", QStringLiteral("250"));
  halfHeight_->setToolTip(tr("The first turn is Radius wide and this high, each from the centre"));
  rows_->addLengthRow(tr("Half hei&ght"), halfHeight_);
  rounding_ = makeField(panel, "roundingEdit", QStringLiteral("0"));
  rounding_->setToolTip(tr("The radius the corners are rounded with, 0 for sharp corners"));
  rows_->addLengthRow(tr("Corner &radius"), rounding_);
  turns_ = makeField(panel, "turnsEdit", QStringLiteral("5"));
  rows_->addRow(tr("T&urns"), turns_);
  inductance_ = makeHintedField(panel, "inductanceEdit", tr("none, or as 4.7uH"));
  inductance_->setToolTip(
      tr("In place of Turns: the fewest turns whose inductance reaches this, as 4.7uH, 330nH or 1mH"));
  rows_->addRow(tr("Target &inductance"), inductance_);
  outer_ = makeField(panel, "outerEdit", QString());
  outer_->setToolTip(tr("The largest outer radius the coil may take to reach the target inductance"));
  rows_->addLengthRow(tr("Outer radiu&s"), outer_);
  pitch_ = makeField(panel, "pitchEdit", QStringLiteral("20"));
  pitch_->setToolTip(tr("How much the radius grows each turn"));
  rows_->addLengthRow(tr("&Pitch"), pitch_);
  layers_ = new CoilLayerList(panel);
  rows_->addRow(tr("&Layers"), layers_, layers_->list());
  ends_ = makeChoice(panel, "endsCombo", {tr("Outside"), tr("Inside")}, EndsWords());
  ends_->setToolTip(
      tr("With an even number of layers, both ends outside the outermost turn or both inside the innermost; one "
         "layer, or an odd number, starts inside and ends outside"));
  rows_->addRow(tr("En&ds"), ends_);
  const CoilBoard board;
  copper_ = makeField(panel, "copperEdit", lengthText(board.copperThickness, LengthUnit::Mil));
  copper_->setToolTip(
      tr("The copper's thickness, for the resistance and inductance: 35 µm, one ounce, unless changed"));
  rows_->addLengthRow(tr("Copper thic&kness"), copper_, board.copperThickness);
  boardThickness_ = makeField(panel, "boardThicknessEdit", lengthText(board.boardThickness, LengthUnit::Mil));
  boardThickness_->setToolTip(
      tr("From the top copper to the bottom, the inner layers evenly between: 1.6 mm unless changed"));
  rows_->addLengthRow(tr("&Board thickness"), boardThickness_, board.boardThickness);
  connect(outline_, &QComboBox::currentIndexChanged, this, &CoilFields::showOutlineRows);
  connect(inductance_, &QLineEdit::textChanged, this, &CoilFields::useTurnsOrTarget);
  connect(layers_, &CoilLayerList::tickedChanged, this, &CoilFields::useEndsWithEvenLayers);
  useTurnsOrTarget();
  useEndsWithEvenLayers();
}

bool CoilFields::hasTarget() const { return !inductance_->text().trimmed().isEmpty(); }

void CoilFields::describe(std::map<RequestField, std::string>& texts) const {
  const auto outline = static_cast<CoilOutline>(outline_->currentIndex());
  texts[RequestField::Outline] = wordOf(outline_);
  if (outline == CoilOutline::Rectangle) texts[RequestField::HalfHeight] = textOf(halfHeight_);
  if (outline != CoilOutline::Circle) texts[RequestField::Rounding] = textOf(rounding_);
  if (hasTarget()) {
    // "µH" as the core spells it, which Latin-1 would not.
    texts[RequestField::Inductance] = inductance_->text().toUtf8().toStdString();
    if (!outer_->text().isEmpty()) texts[RequestField::Outer] = textOf(outer_);
  } else {
    texts[RequestField::Turns] = textOf(turns_);
  }
  texts[RequestField::Pitch] = textOf(pitch_);
  texts[RequestField::Layers] = layers_->layersText();
  if (ends_->isEnabled()) texts[RequestField::Ends] = wordOf(ends_);
  texts[RequestField::Copper] = textOf(copper_);
  texts[RequestField::BoardThickness] = textOf(boardThickness_);
}

QWidget* CoilFields::widgetOf(RequestField field) const {
  switch (field) {
    case RequestField::Outline:
      return outline_;
    case RequestField::HalfHeight:
      return halfHeight_;
    case RequestField::Rounding:
      return rounding_;
    case RequestField::Turns:
      return turns_;
    case RequestField::Inductance:
      return inductance_;
    case RequestField::Outer:
      return outer_;
    case RequestField::Pitch:
      return pitch_;
    case RequestField::Layers:
      return layers_->list();
    case RequestField::Ends:
      return ends_;
    case RequestField::Copper:
      return copper_;
    case RequestField::BoardThickness:
      return boardThickness_;
    default:
      return nullptr;
  }
}

void CoilFields::setShown(bool shown) {
  shown_ = shown;
  for (QWidget* field : std::initializer_list<QWidget*>{outline_, turns_, inductance_, outer_, pitch_, layers_, ends_,
                                                        copper_, boardThickness_}) {
    rows_->setRowVisible(field, shown);
  }
  showOutlineRows();
}

// A rectangle has a height beside its width; a polygon's corners may be rounded.
void CoilFields::showOutlineRows() {
  const auto outline = static_cast<CoilOutline>(outline_->currentIndex());
  rows_->setRowVisible(halfHeight_, shown_ && outline == CoilOutline::Rectangle);
  rows_->setRowVisible(rounding_, shown_ && outline != CoilOutline::Circle);
  emit rowsChanged();
}

// The turns or a target inductance: the one in use can be typed into, the
// other cannot.
void CoilFields::useTurnsOrTarget() {
  const bool target = hasTarget();
  turns_->setEnabled(!target);
  turns_->setToolTip(target ? tr("Not used: the turns are found for the target inductance")
                            : tr("The turns on each layer; need not be whole"));
  outer_->setEnabled(target);
}

void CoilFields::useEndsWithEvenLayers() { ends_->setEnabled(layers_->tickedCount() % 2 == 0); }

}  // namespace kelvane::ui
