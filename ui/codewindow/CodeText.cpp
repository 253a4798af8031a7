#include "codewindow/CodeText.hpp"

#include <QByteArray>

namespace kelvane::ui {

std::string codeTextBytes(const QString& text) { return text.toLocal8Bit().toStdString(); }

QString codeTextFromBytes(std::string_view bytes) {
  return QString::fromLocal8Bit(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QString codeWindowText(std::string_view bytes) {
  QString text = codeTextFromBytes(bytes);
  QChar* const begin = text.data();
  QChar* const last = begin + text.size() - 1;
  int lines = 0;
  for (QChar* at = begin; at < last; ++at) {
    if (*at == u'\n' && ++lines % kLinesPerBlock != 0) *at = QChar::LineSeparator;
  }
  return text;
}

}  // namespace kelvane::ui
