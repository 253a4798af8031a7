#include "arcform/ArcForm.hpp"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "fields/LengthText.hpp"
#include "look/MarkedField.hpp"
#include "look/WindowLook.hpp"
#include "pcb/Layers.hpp"
#include "wording/FieldWords.hpp"
#include "wording/LayerNames.hpp"

namespace kelvane::ui {

namespace {

QLabel* makeLabel(QWidget* parent, const char* name, const QRect& geometry, const QString& text, QWidget* buddy) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  placeLabel(label, geometry, Qt::AlignRight);
  label->setBuddy(buddy);
  return label;
}

}  // namespace

// Where each number field and its label were laid out, and what the field
// holds until the user types over it.
struct ArcForm::NumberFieldLayout {
  RequestField field;
  const char* name;
  QRect geometry;
  const char* prompt;
  const char* labelName;
  QRect labelGeometry;
  const char* labelText;
  FieldKind kind;
  // A length's prompt and label in millimetres; null for the others.
  const char* millimetrePrompt;
  const char* millimetreLabel;
};

const ArcForm::NumberFieldLayout ArcForm::kNumberFields[] = {
    {RequestField::X,
     "xOffsetEdit",
     {104, 60, 121, 21},
     QT_TR_NOOP("X offset -in 1/1000s"),
     "xOffsetLabel",
     {56, 64, 38, 13},
     QT_TR_NOOP("X Offset"),
     FieldKind::Real,
     QT_TR_NOOP("X offset - in mm"),
     QT_TR_NOOP("X Offset mm")},
    {RequestField::Y,
     "yOffsetEdit",
     {104, 83, 121, 21},
     QT_TR_NOOP("Y offset - in 1/1000s"),
     "yOffsetLabel",
     {56, 87, 38, 13},
     QT_TR_NOOP("Y Offset"),
     FieldKind::Real,
     QT_TR_NOOP("Y offset - in mm"),
     QT_TR_NOOP("Y Offset mm")},
    {RequestField::StartAngle,
     "startAngleEdit",
     {104, 106, 121, 21},
     QT_TR_NOOP("Start degrees"),
     "startAngleLabel",
     {29, 110, 65, 13},
     QT_TR_NOOP("Start Degrees"),
     FieldKind::Real,
     nullptr,
     nullptr},
    {RequestField::EndAngle,
     "endAngleEdit",
     {104, 130, 121, 21},
     QT_TR_NOOP("End degrees"),
     "endAngleLabel",
     {32, 134, 62, 13},
     QT_TR_NOOP("End Degrees"),
     FieldKind::Real,
     nullptr,
     nullptr},
    {RequestField::Radius,
     "radiusEdit",
     {104, 153, 121, 21},
     QT_TR_NOOP("Radius - in 1/1000s"),
     "radiusLabel",
     {18, 157, 76, 13},
     QT_TR_NOOP("Radius 1/1000s"),
     FieldKind::Real,
     QT_TR_NOOP("Radius - in mm"),
     QT_TR_NOOP("Radius mm")},
    {RequestField::Points,
     "pointsEdit",
     {104, 177, 121, 21},
     QT_TR_NOOP("Number of points"),
     "pointsLabel",
     {14, 181, 80, 13},
     QT_TR_NOOP("Number of points"),
     FieldKind::Integer,
     nullptr,
     nullptr},
    {RequestField::Width,
     "widthEdit",
     {104, 224, 121, 21},
     QT_TR_NOOP("Line Width in 1/1000s"),
     "widthLabel",
     {48, 228, 51, 13},
     QT_TR_NOOP("Line Width"),
     FieldKind::Integer,
     QT_TR_NOOP("Line Width in mm"),
     QT_TR_NOOP("Line Width mm")},
};

ArcForm::ArcForm(QWidget* panel) : QObject(panel) {
  for (const NumberFieldLayout& layout : kNumberFields) {
    auto* edit = new QLineEdit(tr(layout.prompt), panel);
    edit->setObjectName(QString::fromLatin1(layout.name));
    edit->setGeometry(layout.geometry);
    QLabel* label = makeLabel(panel, layout.labelName, layout.labelGeometry, tr(layout.labelText), edit);
    numberFields_.push_back({edit, label, layout.kind, layout.field, &layout});
  }
  layerCombo_ = new QComboBox(panel);
  layerCombo_->setObjectName(QStringLiteral("layerCombo"));
  layerCombo_->setGeometry(104, 200, 121, 21);
  layerCombo_->setEditable(true);
  layerCombo_->setInsertPolicy(QComboBox::NoInsert);
  for (const Layer& layer : kLayers) layerCombo_->addItem(layerListItem(layer));
  // The list shows "1 - Top" from the start, so that is the layer written.
  layerCombo_->setCurrentIndex(kTopLayer);
  makeLabel(panel, "layerLabel", {70, 204, 26, 13}, tr("Layer"), layerCombo_);
  // KiCad's alone, beside the buttons; empty for no net. It stands outside
  // the designed controls' Tab cycle, reached by a click or its label's key.
  netEdit_ = new QLineEdit(panel);
  netEdit_->setObjectName(QStringLiteral("netEdit"));
  netEdit_->setGeometry(392, 18, 83, 21);
  netEdit_->setPlaceholderText(tr("KiCad net"));
  netEdit_->setFocusPolicy(Qt::ClickFocus);
  makeLabel(panel, "netLabel", {364, 22, 22, 13}, tr("&Net"), netEdit_);
}

void ArcForm::describe(ShapeDescription& description) const {
  for (const NumberField& field : numberFields_) description.texts[field.field] = fieldTextBytes(field.edit->text());
  description.texts[RequestField::Layer] = std::to_string(selectedLayer());
  description.unit = unit_;
}

QString ArcForm::netText() const { return netEdit_->text(); }

void ArcForm::showLengthsIn(LengthUnit unit) {
  const bool millimetres = unit == LengthUnit::Millimetre;
  for (NumberField& field : numberFields_) {
    const NumberFieldLayout& layout = *field.layout;
    if (layout.millimetrePrompt == nullptr) continue;
    const QString oldPrompt = tr(unit_ == LengthUnit::Millimetre ? layout.millimetrePrompt : layout.prompt);
    const FieldKind kind = millimetres ? FieldKind::Real : layout.kind;
    field.edit->setText(field.edit->text() == oldPrompt
                            ? tr(millimetres ? layout.millimetrePrompt : layout.prompt)
                            : convertedLength(field.edit->text(), field.kind, kind, unit_, unit));
    field.kind = kind;
    field.label->setText(tr(millimetres ? layout.millimetreLabel : layout.labelText));
    placeLabel(field.label, layout.labelGeometry, Qt::AlignRight);
  }
  unit_ = unit;
}

QList<QWidget*> ArcForm::fieldsInTabOrder() const {
  QList<QWidget*> order;
  for (const NumberField& field : numberFields_) {
    if (field.field != RequestField::Width) order << field.edit;
  }
  return order << layerCombo_;
}

QLineEdit* ArcForm::widthField() const { return numberField(RequestField::Width)->edit; }

QStringList ArcForm::markFields(const std::vector<FieldNote>& notes, const std::optional<FieldProblem>& problem) {
  QStringList named;
  for (const NumberField& field : numberFields_) {
    const auto note = std::ranges::find(notes, field.field, &FieldNote::field);
    const bool refused = problem && problem->field == field.field;
    markField(field.edit, note != notes.end() || refused);
    if (note != notes.end()) named << notANumberNote(field.label->text(), QString::fromStdString(note->read));
  }
  markField(layerCombo_, !layerProblem().isEmpty());
  return named;
}

QString ArcForm::layerProblem() const { return layerTextProblem(selectedLayer(), layerCombo_->currentText()); }

QString ArcForm::fieldName(RequestField field) const {
  if (field == RequestField::Layer) return tr("Layer");
  const NumberField* number = numberField(field);
  return number == nullptr ? QString() : number->label->text();
}

void ArcForm::setCentre(const QString& x, const QString& y) {
  numberField(RequestField::X)->edit->setText(x);
  numberField(RequestField::Y)->edit->setText(y);
}

void ArcForm::setLayer(int layer) { layerCombo_->setCurrentIndex(layer); }

void ArcForm::setWidth(std::int32_t mils) {
  numberField(RequestField::Width)->edit->setText(lengthText(static_cast<Extended>(mils), unit_));
}

const ArcForm::NumberField* ArcForm::numberField(RequestField field) const {
  const auto found = std::ranges::find(numberFields_, field, &NumberField::field);
  return found == numberFields_.end() ? nullptr : &*found;
}

// The item whose text the layer field shows, -1 when it shows none.
int ArcForm::selectedLayer() const {
  return layerCombo_->findText(layerCombo_->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

}  // namespace kelvane::ui
