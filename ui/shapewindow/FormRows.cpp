#include "shapewindow/FormRows.hpp"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>

#include "fields/LengthText.hpp"

namespace kelvane::ui {

namespace {

// A label's text as a name in a sentence, without its mnemonic.
QString withoutMnemonic(QString label) { return label.remove(QRegularExpression(QStringLiteral("&(?!&)"))); }

}  // namespace

FormRows::FormRows(QWidget* panel) : QObject(panel), form_(new QFormLayout(panel)) {}

QLabel* FormRows::addLabelledRow(const QString& label, QWidget* field, QWidget* buddy) {
  auto* shown = new QLabel(label, form_->parentWidget());
  shown->setBuddy(buddy);
  form_->addRow(shown, field);
  return shown;
}

void FormRows::addRow(const QString& label, QWidget* field, QWidget* buddy) {
  if (buddy == nullptr) buddy = field;
  rows_.append({field, buddy, addLabelledRow(label, field, buddy), label, false, std::nullopt});
}

void FormRows::addLengthRow(const QString& label, QLineEdit* field, std::optional<Extended> defaultMils) {
  rows_.append({field, field, addLabelledRow(label, field, field), label, true, defaultMils});
}

void FormRows::setRowVisible(QWidget* field, bool visible) { form_->setRowVisible(field, visible); }

QString FormRows::nameOf(const QWidget* buddy) const {
  const auto row = std::ranges::find(rows_, buddy, &Row::buddy);
  return row == rows_.end() ? QString() : withoutMnemonic(row->text);
}

void FormRows::showLengthsIn(LengthUnit from, LengthUnit to) {
  for (const Row& row : rows_) {
    if (!row.length) continue;
    auto* field = static_cast<QLineEdit*>(row.field);
    if (row.defaultMils && field->text() == lengthText(*row.defaultMils, from)) {
      field->setText(lengthText(*row.defaultMils, to));
    } else {
      QStringList lengths = field->text().split(u':');
      for (QString& length : lengths) length = convertedLength(length, FieldKind::Real, FieldKind::Real, from, to);
      field->setText(lengths.join(u':'));
    }
    row.label->setText(to == LengthUnit::Mil ? tr("%1 (mil)").arg(row.text) : tr("%1 (mm)").arg(row.text));
  }
}

}  // namespace kelvane::ui
