#pragma once

// The Shape window's fields as its rows make them: each named for the tests,
// its text handed on as the core reads it.

#include <QStringList>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "operations/RequestReading.hpp"

class QComboBox;
class QLineEdit;
class QWidget;

namespace kelvane::ui {

QLineEdit* makeField(QWidget* parent, const char* name, const QString& text);
// An empty field with `hint` shown in it until something is typed.
QLineEdit* makeHintedField(QWidget* parent, const char* name, const QString& hint);

// A choice of the core's words, each shown as `labels` say it.
QComboBox* makeChoice(QWidget* parent, const char* name, const QStringList& labels,
                      std::span<const std::string_view> words);

std::string textOf(const QLineEdit* field);

// The field's text as the request's `field`, where anything is typed in it:
// an empty one leaves the core its default.
void putIfTyped(std::map<RequestField, std::string>& texts, RequestField field, const QLineEdit* edit);

// The core's word of the item chosen.
std::string wordOf(const QComboBox* choice);

}  // namespace kelvane::ui
