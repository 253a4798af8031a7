#include "mainwindow/BoardDrops.hpp"

#include <QDropEvent>
#include <QFileInfo>
#include <QMainWindow>
#include <QMimeData>
#include <QUrl>

namespace kelvane::ui {

std::optional<QString> draggedBoard(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return std::nullopt;
  const QUrl& url = data->urls().constFirst();
  if (!url.isLocalFile()) return std::nullopt;
  const QString path = url.toLocalFile();
  if (QFileInfo(path).suffix().compare(QStringLiteral("pcb"), Qt::CaseInsensitive) != 0) return std::nullopt;
  return path;
}

// Where the pointer is over no widget that takes drops, Qt hands the drag to
// the window itself.
BoardDrops::BoardDrops(QMainWindow* window) : QObject(window) {
  window->setAcceptDrops(true);
  window->installEventFilter(this);
  for (QWidget* inside : window->centralWidget()->findChildren<QWidget*>()) inside->installEventFilter(this);
}

bool BoardDrops::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) {
    return QObject::eventFilter(watched, event);
  }
  auto* drop = static_cast<QDropEvent*>(event);
  const std::optional<QString> board = draggedBoard(drop->mimeData());
  if (!board) return false;
  drop->acceptProposedAction();
  if (type == QEvent::Drop) emit boardDropped(*board);
  return true;
}

}  // namespace kelvane::ui
