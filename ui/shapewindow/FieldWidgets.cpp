#include "shapewindow/FieldWidgets.hpp"

#include <QComboBox>
#include <QLineEdit>

#include "fields/FieldText.hpp"

namespace kelvane::ui {

QLineEdit* makeField(QWidget* parent, const char* name, const QString& text) {
  auto* field = new QLineEdit(text, parent);
  field->setObjectName(QString::fromLatin1(name));
  return field;
}

QLineEdit* makeHintedField(QWidget* parent, const char* name, const QString& hint) {
  QLineEdit* field = makeField(parent, name, QString());
  field->setPlaceholderText(hint);
  return field;
}

QComboBox* makeChoice(QWidget* parent, const char* name, const QStringList& labels,
                      std::span<const std::string_view> words) {
  auto* choice = new QComboBox(parent);
  choice->setObjectName(QString::fromLatin1(name));
  for (qsizetype i = 0; i < labels.size(); ++i) {
    const std::string_view word = words[static_cast<std::size_t>(i)];
    choice->addItem(labels[i], QByteArray(word.data(), static_cast<qsizetype>(word.size())));
  }
  return choice;
}

std::string textOf(const QLineEdit* field) { return fieldTextBytes(field->text()); }

void putIfTyped(std::map<RequestField, std::string>& texts, RequestField field, const QLineEdit* edit) {
  if (!edit->text().trimmed().isEmpty()) texts[field] = textOf(edit);
}

std::string wordOf(const QComboBox* choice) { return choice->currentData().toByteArray().toStdString(); }

}  // namespace kelvane::ui
