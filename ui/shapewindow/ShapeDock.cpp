#include "shapewindow/ShapeDock.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QScreen>
#include <algorithm>
#include <initializer_list>

#include "fields/FieldText.hpp"
#include "look/MarkedField.hpp"
#include "shapewindow/CoilFields.hpp"
#include "shapewindow/FieldWidgets.hpp"
#include "shapewindow/FollowingFields.hpp"
#include "shapewindow/FormRows.hpp"
#include "shapewindow/MeanderFields.hpp"
#include "wording/FieldWords.hpp"

namespace kelvane::ui {

namespace {

// Between its frame and the main window's.
constexpr int kGap = 11;

}  // namespace

ShapeDock::ShapeDock(QWidget* parent) : QDockWidget(tr("Shape"), parent) {
  setObjectName(QStringLiteral("shapeDock"));
  // It floats beside the main window, whose fields and size stay as designed.
  setAllowedAreas(Qt::NoDockWidgetArea);
  setFloating(true);
  auto* panel = new QWidget(this);
  rows_ = new FormRows(panel);
  choice_ = new QComboBox(panel);
  choice_->setObjectName(QStringLiteral("shapeChoice"));
  choice_->addItems({tr("Arc"), tr("Via ring"), tr("Pad ring"), tr("Coil"), tr("Rounded corner"),
                     tr("Bus rounded together"), tr("Meander"), tr("Via fence"), tr("Teardrops")});
  rows_->addRow(tr("S&hape"), choice_);
  coil_ = new CoilFields(rows_, panel);
  fields_.via = makeField(panel, "viaEdit", QStringLiteral("24:12"));
  fields_.via->setToolTip(tr("The via's diameter and drill, as DIAMETER:DRILL"));
  rows_->addLengthRow(tr("&Via diameter:drill"), fields_.via);
  fields_.padXSize = makeField(panel, "padXSizeEdit", QStringLiteral("60"));
  rows_->addLengthRow(tr("Pad &X size"), fields_.padXSize);
  fields_.padYSize = makeField(panel, "padYSizeEdit", QStringLiteral("60"));
  rows_->addLengthRow(tr("Pad &Y size"), fields_.padYSize);
  fields_.padShape = new QComboBox(panel);
  fields_.padShape->setObjectName(QStringLiteral("padShapeCombo"));
  fields_.padShape->addItems({tr("1 - Round"), tr("2 - Rectangle"), tr("3 - Octagon"), tr("4 - Rounded rectangle")});
  rows_->addRow(tr("Pad sh&ape"), fields_.padShape);
  fields_.padDrill = makeField(panel, "padDrillEdit", QStringLiteral("32"));
  fields_.padDrill->setToolTip(tr("0 for a surface pad"));
  rows_->addLengthRow(tr("Pad &drill"), fields_.padDrill);
  fields_.tracks = new QCheckBox(tr("&Tracks as well"), panel);
  fields_.tracks->setObjectName(QStringLiteral("tracksCheck"));
  rows_->layout()->addRow(QString(), fields_.tracks);
  fields_.corner = makeHintedField(panel, "cornerEdit", tr("X:Y, or click a corner"));
  rows_->addLengthRow(tr("&Corner"), fields_.corner);
  fields_.from = makeHintedField(panel, "fromEdit", tr("X:Y along the first leg"));
  rows_->addLengthRow(tr("&From"), fields_.from);
  fields_.to = makeHintedField(panel, "toEdit", tr("X:Y along the second leg"));
  rows_->addLengthRow(tr("T&o"), fields_.to);
  meander_ = new MeanderFields(rows_, panel);
  following_ = new FollowingFields(rows_, panel);
  setWidget(panel);
  connect(choice_, &QComboBox::currentIndexChanged, this, [this](int index) {
    const auto shape = static_cast<ShapeKind>(index);
    showFieldsOf(shape);
    emit shapeChosen(shape);
  });
  connect(coil_, &CoilFields::rowsChanged, this, &ShapeDock::fitToRows);
  showFieldsOf(ShapeKind::Arc);
}

void ShapeDock::showLengthsIn(LengthUnit from, LengthUnit to) { rows_->showLengthsIn(from, to); }

void ShapeDock::setCorner(const QString& corner, const QString& from, const QString& to) {
  fields_.corner->setText(corner);
  if (shape() == ShapeKind::Bus) return;
  fields_.from->setText(from);
  fields_.to->setText(to);
  setShape(ShapeKind::Corner);
}

void ShapeDock::setAlong(const QString& point) { meander_->setAlong(point); }

void ShapeDock::setFenceAlong(const QString& point) {
  following_->setAlong(point);
  setShape(ShapeKind::Fence);
}

void ShapeDock::setTeardropsAt(const QString& point) {
  following_->setAt(point);
  setShape(ShapeKind::Teardrops);
}

void ShapeDock::setTeardropsWithin(const QString& area) {
  following_->setWithin(area);
  setShape(ShapeKind::Teardrops);
}

void ShapeDock::showBelow(const QRect& beneath) {
  show();
  raise();
  if (placed_) return;
  placed_ = true;
  adjustSize();
  keepOnScreen(QPoint(beneath.left(), beneath.bottom() + 1 + kGap));
}

// As near `topLeft` as the screen lets the whole window be.
void ShapeDock::keepOnScreen(QPoint topLeft) {
  const QRect available = screen()->availableGeometry();
  const QSize outer = frameGeometry().size();
  move(std::clamp(topLeft.x(), available.left(), std::max(available.left(), available.right() + 1 - outer.width())),
       std::clamp(topLeft.y(), available.top(), std::max(available.top(), available.bottom() + 1 - outer.height())));
}

ShapeKind ShapeDock::shape() const { return static_cast<ShapeKind>(choice_->currentIndex()); }

void ShapeDock::setShape(ShapeKind shape) { choice_->setCurrentIndex(static_cast<int>(shape)); }

void ShapeDock::describe(ShapeDescription& description) const {
  description.kind = shape();
  auto& texts = description.texts;
  switch (description.kind) {
    case ShapeKind::Arc:
    case ShapeKind::Meander:
      meander_->describe(description.kind, texts);
      break;
    case ShapeKind::Bus:
      texts[RequestField::Corner] = textOf(fields_.corner);
      break;
    case ShapeKind::Measure:
      break;
    case ShapeKind::ViaRing:
    case ShapeKind::PadRing:
      if (description.kind == ShapeKind::ViaRing) texts[RequestField::Vias] = textOf(fields_.via);
      else
        texts[RequestField::Pads] = textOf(fields_.padXSize) + ":" + textOf(fields_.padYSize) + ":" +
                                    std::to_string(fields_.padShape->currentIndex() + 1) + ":" +
                                    textOf(fields_.padDrill);
      if (fields_.tracks->isChecked()) texts[RequestField::Tracks] = {};
      break;
    case ShapeKind::Coil:
      coil_->describe(texts);
      texts[RequestField::Via] = textOf(fields_.via);
      break;
    case ShapeKind::Corner:
      texts[RequestField::Corner] = textOf(fields_.corner);
      texts[RequestField::From] = textOf(fields_.from);
      texts[RequestField::To] = textOf(fields_.to);
      texts[RequestField::Trim] = {};
      break;
    case ShapeKind::Fence:
      texts[RequestField::Via] = textOf(fields_.via);
      following_->describe(description.kind, texts);
      break;
    case ShapeKind::Teardrops:
      following_->describe(description.kind, texts);
      break;
  }
}

QList<QWidget*> ShapeDock::widgetsOf(RequestField field) const {
  switch (field) {
    case RequestField::Vias:
    case RequestField::Via:
      return {fields_.via};
    case RequestField::Pads:
      return {fields_.padXSize, fields_.padYSize, fields_.padDrill};
    case RequestField::Corner:
      return {fields_.corner};
    case RequestField::From:
      return {fields_.from};
    case RequestField::To:
      return {fields_.to};
    default:
      // The fence's own, and its Along and Pitch, which a meander and a coil
      // have fields of their own for.
      if (shape() == ShapeKind::Fence || shape() == ShapeKind::Teardrops) {
        if (field == RequestField::Pitch) return {following_->pitchField()};
        if (QWidget* following = following_->widgetOf(field)) return {following};
      }
      if (QWidget* coil = coil_->widgetOf(field)) return {coil};
      if (QWidget* meander = meander_->widgetOf(field)) return {meander};
      return {};
  }
}

// A pad's problem is in the one of its fields that holds the text it is
// about; a length's name is its label's without the unit.
QString ShapeDock::fieldName(RequestField field, const std::string& given) const {
  const QList<QWidget*> widgets = widgetsOf(field);
  QWidget* named = widgets.isEmpty() ? nullptr : widgets.front();
  for (QWidget* widget : widgets) {
    const auto* edit = qobject_cast<const QLineEdit*>(widget);
    if (edit != nullptr && textOf(edit) == given) named = widget;
  }
  return rows_->nameOf(named);
}

QStringList ShapeDock::markFields(const std::vector<FieldNote>& notes, const std::optional<FieldProblem>& problem) {
  QStringList named;
  for (QWidget* field : findChildren<QWidget*>()) {
    if (field->property("fieldWarning").toBool()) markField(field, false);
  }
  for (const FieldNote& note : notes) {
    for (QWidget* widget : widgetsOf(note.field)) {
      // The notes are of numbers, which only line edits hold.
      const auto* edit = qobject_cast<const QLineEdit*>(widget);
      if (edit == nullptr) continue;
      // Of a pad's fields, only those that are not a number in full.
      if (note.field == RequestField::Pads && isNumberInFull(edit->text(), FieldKind::Real)) continue;
      markField(widget, true);
      const QString read = note.field == RequestField::Pads ? valueReadFrom(edit->text(), FieldKind::Real)
                                                            : QString::fromStdString(note.read);
      named << notANumberNote(fieldName(note.field, textOf(edit)), read);
      if (note.field != RequestField::Pads) break;
    }
  }
  if (problem) {
    for (QWidget* widget : widgetsOf(problem->field)) markField(widget, true);
  }
  return named;
}

void ShapeDock::showFieldsOf(ShapeKind shape) {
  const auto show = [this](QWidget* field, std::initializer_list<ShapeKind> shapes, ShapeKind chosen) {
    bool shown = false;
    for (const ShapeKind kind : shapes) shown = shown || kind == chosen;
    rows_->setRowVisible(field, shown);
  };
  show(fields_.via, {ShapeKind::ViaRing, ShapeKind::Coil, ShapeKind::Fence}, shape);
  for (QWidget* pad :
       std::initializer_list<QWidget*>{fields_.padXSize, fields_.padYSize, fields_.padShape, fields_.padDrill}) {
    show(pad, {ShapeKind::PadRing}, shape);
  }
  show(fields_.tracks, {ShapeKind::ViaRing, ShapeKind::PadRing}, shape);
  show(fields_.corner, {ShapeKind::Corner, ShapeKind::Bus}, shape);
  for (QWidget* leg : std::initializer_list<QWidget*>{fields_.from, fields_.to}) show(leg, {ShapeKind::Corner}, shape);
  fields_.corner->setPlaceholderText(shape == ShapeKind::Bus ? tr("X:Y, or click inside the bus's corner")
                                                             : tr("X:Y, or click a corner"));
  coil_->setShown(shape == ShapeKind::Coil);
  meander_->showRowsOf(shape);
  following_->showFieldsOf(shape);
  fitToRows();
}

void ShapeDock::fitToRows() {
  widget()->adjustSize();
  adjustSize();
  // More fields may reach below the screen's edge.
  if (isVisible()) keepOnScreen(frameGeometry().topLeft());
}

}  // namespace kelvane::ui
