#pragma once

// The Shape window's fields as its rows make them: each named for the tests,
// its text handed on as the core reads it.

#include <QStringList>
#include <span>
#include <string>
#include <string_view>

class QComboBox;
class QLineEdit;
class QWidget;

namespace kelvane::ui {

QLineEdit* makeField(QWidget* parent, const char* name, const QString& text);

// A choice of the core's words, each shown as `labels` say it.
QComboBox* makeChoice(QWidget* parent, const char* name, const QStringList& labels,
                      std::span<const std::string_view> words);

std::string textOf(const QLineEdit* field);

// The core's word of the item chosen.
std::string wordOf(const QComboBox* choice);

}  // namespace kelvane::ui
