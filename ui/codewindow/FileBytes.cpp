#include "codewindow/FileBytes.hpp"

#include "codewindow/CodeText.hpp"

namespace kelvane::ui {

// Every line followed by CR LF is the text with each break made CR LF, plus
// one for a last line that has none.
std::string codeWindowFileBytes(const QString& text) {
  QString crlfText = text;
  if (!crlfText.isEmpty() && !crlfText.endsWith('\n')) crlfText += '\n';
  return codeTextBytes(crlfText.replace('\n', QStringLiteral("\r\n")));
}

}  // namespace kelvane::ui
