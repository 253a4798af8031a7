#include "ui/PcbFile.hpp"

#include <QFile>
#include <QStringList>

#include "core/AtomicFileWriter.hpp"

namespace kelvane::ui {

QByteArray CodeWindowFileBytes(const QString& text) {
  if (text.isEmpty()) return {};
  QStringList lines = text.split('\n');
  if (text.endsWith('\n')) lines.removeLast();
  QString crlfText;
  for (const QString& line : lines) crlfText += line + QStringLiteral("\r\n");
  return crlfText.toLocal8Bit();
}

void SavePcbFile(const QString& path, const QString& text) {
  const QByteArray bytes = CodeWindowFileBytes(text);
  AtomicFileWriter file(QFile::encodeName(path).toStdString());
  file.Write({bytes.constData(), static_cast<std::size_t>(bytes.size())});
  file.Commit();
}

}  // namespace kelvane::ui
