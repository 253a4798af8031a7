#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <optional>

#include "numbers/Extended.hpp"
#include "numbers/Lengths.hpp"

class QFormLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace kelvane::ui {

// The Shape window's rows: each field beside its label, whose mnemonic
// reaches it; the labels of lengths say their unit, and their numbers follow
// it; each field named for messages as its label names it.
class FormRows : public QObject {
  Q_OBJECT

 public:
  explicit FormRows(QWidget* panel);

  QFormLayout* layout() const { return form_; }

  // A row of `field` labelled `label`, mnemonic and all. Where the field is a
  // group of widgets, `buddy` is the one the label's key reaches and that
  // is marked and named.
  void addRow(const QString& label, QWidget* field, QWidget* buddy = nullptr);
  // A length, or a pair "A:B" of them. A field holding its default, given
  // in mils, holds it exactly in each unit.
  void addLengthRow(const QString& label, QLineEdit* field, std::optional<Extended> defaultMils = std::nullopt);
  void setRowVisible(QWidget* field, bool visible);

  // The field's name as its label says it, without its mnemonic or unit;
  // empty for a field of no row.
  QString nameOf(const QWidget* buddy) const;

  // The lengths' labels say `to`, and the numbers typed in `from` are the
  // same lengths in it.
  void showLengthsIn(LengthUnit from, LengthUnit to);

 private:
  struct Row {
    QWidget* field;
    QWidget* buddy;
    QLabel* label;
    QString text;  // the label's, without its unit
    bool length;
    std::optional<Extended> defaultMils;
  };
  QLabel* addLabelledRow(const QString& label, QWidget* field, QWidget* buddy);

  QFormLayout* form_;
  QList<Row> rows_;
};

}  // namespace kelvane::ui
