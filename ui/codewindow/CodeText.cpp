#include "codewindow/CodeText.hpp"

#include <QByteArray>
#include <QPlainTextEdit>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "autotrax/model/PcbGrammar.hpp"

namespace kelvane::ui {

namespace {

// Past this many bytes of text, the memory freed is handed back at once.
constexpr std::size_t kLargeTextBytes = std::size_t{1} << 20;

void returnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace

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

void putCreatedText(QPlainTextEdit* codeEdit, std::string bytes) {
  const bool large = bytes.size() > kLargeTextBytes;
  codeEdit->clear();
  QString text = codeWindowText(bytes);
  std::string().swap(bytes);
  codeEdit->setPlainText(text);
  text = QString();
  if (large) returnFreedMemory();
}

bool lacksClosingLine(const QString& text) {
  QStringList lines = text.split(u'\n');
  for (QString& line : lines) line = line.trimmed();
  lines.removeAll(QString());
  if (lines.isEmpty() || !OpeningVersion(lines.front().toStdString())) return false;
  return lines.back() != QLatin1String(kPcbClosingLine.data(), static_cast<qsizetype>(kPcbClosingLine.size()));
}

}  // namespace kelvane::ui
