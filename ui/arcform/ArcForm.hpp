#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <vector>

#include "fields/FieldText.hpp"
#include "numbers/Lengths.hpp"
#include "operations/RequestReading.hpp"

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace kelvane::ui {

// The arc's form on the main window: the six number fields and Line Width
// with their labels and prompts, the layer box and KiCad's net, as they were
// laid out; the unit their lengths are in; the marks on the fields Create
// could not read in full.
class ArcForm : public QObject {
  Q_OBJECT

 public:
  // Lays the form out on `panel`, the main window's central widget.
  explicit ArcForm(QWidget* panel);

  // The fields' texts, the layer and the unit, for the request.
  void describe(ShapeDescription& description) const;
  QString netText() const;

  LengthUnit unit() const { return unit_; }
  // Shows the lengths in `unit`: the labels and prompts say it, and the
  // numbers typed are the same lengths in it.
  void showLengthsIn(LengthUnit unit);

  // The controls in the order Tab visits them, from X Offset: the six
  // fields and the layer box, then Line Width.
  QList<QWidget*> fieldsInTabOrder() const;
  QLineEdit* widthField() const;

  // Marks the fields the request's reading noted or refused, unmarks the
  // rest, and names them: "X Offset (read as 0)". The layer box is marked
  // where its text names no layer of the list.
  QStringList markFields(const std::vector<FieldNote>& notes, const std::optional<FieldProblem>& problem);
  // Why the layer text names no layer to write, or empty.
  QString layerProblem() const;
  // The field's name as its label shows it; empty for a field not on the form.
  QString fieldName(RequestField field) const;

  void setCentre(const QString& x, const QString& y);
  // Line Width as the field holds `mils` in its unit.
  void setWidth(std::int32_t mils);
  void setLayer(int layer);

 private:
  struct NumberFieldLayout;
  struct NumberField {
    QLineEdit* edit;
    QLabel* label;
    FieldKind kind;
    RequestField field;
    const NumberFieldLayout* layout;
  };
  static const NumberFieldLayout kNumberFields[];

  const NumberField* numberField(RequestField field) const;
  int selectedLayer() const;

  std::vector<NumberField> numberFields_;
  QComboBox* layerCombo_;
  QLineEdit* netEdit_;
  LengthUnit unit_ = LengthUnit::Mil;
};

}  // namespace kelvane::ui
