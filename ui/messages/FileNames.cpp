#include "messages/FileNames.hpp"

#include <QFileInfo>

namespace kelvane::ui {

QString shownPath(const QString& path) {
  QString shown;
  for (const QChar c : path) {
    if (c == u'\n') shown += QStringLiteral("\\n");
    else if (c == u'\t') shown += QStringLiteral("\\t");
    else if (c == u'\r') shown += QStringLiteral("\\r");
    else if (c.category() == QChar::Other_Control)
      shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0'));
    else shown += c;
  }
  return shown;
}

QString shownFileName(const QString& path) { return shownPath(QFileInfo(path).fileName()); }

}  // namespace kelvane::ui
