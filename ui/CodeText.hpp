#pragma once

// The one way the code window's text turns into bytes and back, for Create,
// the preview's reading and Save alike: the system's 8-bit encoding, the
// encoding saved files have.

#include <QString>
#include <string>
#include <string_view>

namespace kelvane::ui {

std::string codeTextBytes(const QString& text);
QString codeTextFromBytes(std::string_view bytes);

}  // namespace kelvane::ui
