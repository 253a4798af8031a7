#include "shapewindow/ShapeDock.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <algorithm>
#include <initializer_list>

namespace kelvane::ui {

namespace {

// Between its frame and the main window's.
constexpr int kGap = 11;

QLineEdit* makeField(QWidget* parent, const char* name, const QString& text) {
  auto* field = new QLineEdit(text, parent);
  field->setObjectName(QString::fromLatin1(name));
  return field;
}

}  // namespace

ShapeDock::ShapeDock(QWidget* parent) : QDockWidget(tr("Shape"), parent) {
  setObjectName(QStringLiteral("shapeDock"));
  // It floats beside the main window, whose fields and size stay as designed.
  setAllowedAreas(Qt::NoDockWidgetArea);
  setFloating(true);
  auto* panel = new QWidget(this);
  form_ = new QFormLayout(panel);
  choice_ = new QComboBox(panel);
  choice_->setObjectName(QStringLiteral("shapeChoice"));
  choice_->addItems({tr("Arc"), tr("Via ring"), tr("Pad ring"), tr("Coil"), tr("Rounded corner")});
  form_->addRow(tr("S&hape"), choice_);
  fields_.via = makeField(panel, "viaEdit", QStringLiteral("24:12"));
  fields_.via->setToolTip(tr("The via's diameter and drill, as DIAMETER:DRILL"));
  addLengthRow(QT_TR_NOOP("&Via diameter:drill"), fields_.via);
  fields_.padXSize = makeField(panel, "padXSizeEdit", QStringLiteral("60"));
  addLengthRow(QT_TR_NOOP("Pad &X size"), fields_.padXSize);
  fields_.padYSize = makeField(panel, "padYSizeEdit", QStringLiteral("60"));
  addLengthRow(QT_TR_NOOP("Pad &Y size"), fields_.padYSize);
  fields_.padShape = new QComboBox(panel);
  fields_.padShape->setObjectName(QStringLiteral("padShapeCombo"));
  fields_.padShape->addItems({tr("1 - Round"), tr("2 - Rectangle"), tr("3 - Octagon"), tr("4 - Rounded rectangle")});
  form_->addRow(tr("Pad sh&ape"), fields_.padShape);
  fields_.padDrill = makeField(panel, "padDrillEdit", QStringLiteral("32"));
  fields_.padDrill->setToolTip(tr("0 for a surface pad"));
  addLengthRow(QT_TR_NOOP("Pad &drill"), fields_.padDrill);
  fields_.tracks = new QCheckBox(tr("&Tracks as well"), panel);
  fields_.tracks->setObjectName(QStringLiteral("tracksCheck"));
  form_->addRow(QString(), fields_.tracks);
  fields_.turns = makeField(panel, "turnsEdit", QStringLiteral("5"));
  form_->addRow(tr("T&urns"), fields_.turns);
  fields_.pitch = makeField(panel, "pitchEdit", QStringLiteral("20"));
  fields_.pitch->setToolTip(tr("How much the radius grows each turn"));
  addLengthRow(QT_TR_NOOP("&Pitch"), fields_.pitch);
  fields_.layers = makeField(panel, "layersEdit", QStringLiteral("1"));
  fields_.layers->setToolTip(tr("Copper layers 1 to 6 in the order the coil runs through them, as 1,6"));
  form_->addRow(tr("&Layers"), fields_.layers);
  fields_.corner = makeField(panel, "cornerEdit", QString());
  fields_.corner->setPlaceholderText(tr("X:Y, or click a corner"));
  addLengthRow(QT_TR_NOOP("&Corner"), fields_.corner);
  fields_.from = makeField(panel, "fromEdit", QString());
  fields_.from->setPlaceholderText(tr("X:Y along the first leg"));
  addLengthRow(QT_TR_NOOP("&From"), fields_.from);
  fields_.to = makeField(panel, "toEdit", QString());
  fields_.to->setPlaceholderText(tr("X:Y along the second leg"));
  addLengthRow(QT_TR_NOOP("T&o"), fields_.to);
  setWidget(panel);
  connect(choice_, &QComboBox::currentIndexChanged, this, [this](int index) {
    const auto shape = static_cast<ShapeKind>(index);
    showFieldsOf(shape);
    emit shapeChosen(shape);
  });
  showFieldsOf(ShapeKind::Arc);
}

void ShapeDock::addLengthRow(const char* label, QLineEdit* field) {
  form_->addRow(tr(label), field);
  lengthRows_.append({label, field});
}

QList<QLineEdit*> ShapeDock::lengthFields() const {
  QList<QLineEdit*> fields;
  for (const LengthRow& row : lengthRows_) fields << row.field;
  return fields;
}

void ShapeDock::setUnit(LengthUnit unit) {
  for (const LengthRow& row : lengthRows_) {
    auto* label = qobject_cast<QLabel*>(form_->labelForField(row.field));
    label->setText(unit == LengthUnit::Mil ? tr("%1 (mil)").arg(tr(row.label)) : tr("%1 (mm)").arg(tr(row.label)));
  }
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

void ShapeDock::showFieldsOf(ShapeKind shape) {
  const auto show = [this](QWidget* field, std::initializer_list<ShapeKind> shapes, ShapeKind chosen) {
    bool shown = false;
    for (const ShapeKind kind : shapes) shown = shown || kind == chosen;
    form_->setRowVisible(field, shown);
  };
  show(fields_.via, {ShapeKind::ViaRing, ShapeKind::Coil}, shape);
  for (QWidget* pad :
       std::initializer_list<QWidget*>{fields_.padXSize, fields_.padYSize, fields_.padShape, fields_.padDrill}) {
    show(pad, {ShapeKind::PadRing}, shape);
  }
  show(fields_.tracks, {ShapeKind::ViaRing, ShapeKind::PadRing}, shape);
  for (QWidget* coil : std::initializer_list<QWidget*>{fields_.turns, fields_.pitch, fields_.layers}) {
    show(coil, {ShapeKind::Coil}, shape);
  }
  for (QWidget* corner : std::initializer_list<QWidget*>{fields_.corner, fields_.from, fields_.to}) {
    show(corner, {ShapeKind::Corner}, shape);
  }
  widget()->adjustSize();
  adjustSize();
  // More fields may reach below the screen's edge.
  if (isVisible()) keepOnScreen(frameGeometry().topLeft());
}

}  // namespace kelvane::ui
