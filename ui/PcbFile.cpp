#include "ui/PcbFile.hpp"

#include <QFile>

#include "core/SafeFileWriter.hpp"

namespace kelvane::ui {

// Every line followed by CR LF is the text with each break made CR LF, plus
// one for a last line that has none.
QByteArray CodeWindowFileBytes(const QString& text) {
  QString crlfText = text;
  if (!crlfText.isEmpty() && !crlfText.endsWith('\n')) crlfText += '\n';
  return crlfText.replace('\n', QStringLiteral("\r\n")).toLocal8Bit();
}

void SavePcbFile(const QString& path, const QString& text) {
  const QByteArray bytes = CodeWindowFileBytes(text);
  SafeFileWriter file(QFile::encodeName(path).toStdString());
  file.Write({bytes.constData(), static_cast<std::size_t>(bytes.size())});
  file.Commit();
}

}  // namespace kelvane::ui
