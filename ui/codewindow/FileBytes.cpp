#include "codewindow/FileBytes.hpp"

#include "autotrax/model/PcbGrammar.hpp"
#include "codewindow/CodeText.hpp"

namespace kelvane::ui {

// Every line followed by CR LF is the text with each break made CR LF, plus
// one for a last line that has none.
std::string codeWindowFileBytes(const QString& text) {
  QString crlfText = text;
  if (!crlfText.isEmpty() && !crlfText.endsWith('\n')) crlfText += '\n';
  const QString lineEnd = QString::fromLatin1(kPcbLineEnd.data(), static_cast<qsizetype>(kPcbLineEnd.size()));
  return codeTextBytes(crlfText.replace('\n', lineEnd));
}

}  // namespace kelvane::ui
