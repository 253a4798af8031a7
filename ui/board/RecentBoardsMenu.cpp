#include "board/RecentBoardsMenu.hpp"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "messages/FileNames.hpp"

namespace kelvane::ui {

namespace {

const QString kKey = QStringLiteral("mainWindow/recentBoards");

// "&1 board.pcb": the board's name, or its whole path where another board
// of the list has the same name.
QString itemText(const QStringList& paths, qsizetype index) {
  const QString name = shownFileName(paths[index]);
  qsizetype sameName = 0;
  for (const QString& path : paths) sameName += shownFileName(path) == name ? 1 : 0;
  const QString shown = sameName > 1 ? shownPath(QDir::toNativeSeparators(paths[index])) : name;
  return QStringLiteral("&%1 %2").arg(index + 1).arg(QString(shown).replace('&', QStringLiteral("&&")));
}

}  // namespace

QStringList savedRecentBoards() { return QSettings().value(kKey).toStringList().mid(0, RecentBoardsMenu::kMostBoards); }

void saveRecentBoards(const QStringList& paths) { QSettings().setValue(kKey, paths); }

RecentBoardsMenu::RecentBoardsMenu(QWidget* parent) : QMenu(tr("Open &Recent Board"), parent) {
  setObjectName(QStringLiteral("recentBoardsMenu"));
  setToolTipsVisible(true);
  separator_ = addSeparator();
  QAction* clear = addAction(tr("&Clear"), this, &RecentBoardsMenu::forget);
  clear->setObjectName(QStringLiteral("clearRecentBoardsAction"));
  connect(this, &QMenu::aboutToShow, this, &RecentBoardsMenu::fill);
  fill();
}

void RecentBoardsMenu::add(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  QStringList paths = savedRecentBoards();
  paths.removeAll(absolute);
  paths.prepend(absolute);
  saveRecentBoards(paths.mid(0, kMostBoards));
  fill();
}

void RecentBoardsMenu::forget() {
  saveRecentBoards({});
  fill();
}

// The boards' items go before the separator and Clear, which stay. With no
// board to open, the menu is greyed out in the File menu.
void RecentBoardsMenu::fill() {
  const QStringList paths = savedRecentBoards();
  if (filled_ && paths == shown_) return;
  filled_ = true;
  shown_ = paths;
  // Deleted later, not now: the item chosen may be what is being filled for.
  for (QAction* item : boardItems_) {
    removeAction(item);
    item->deleteLater();
  }
  boardItems_.clear();
  for (qsizetype i = 0; i < paths.size(); ++i) {
    auto* item = new QAction(itemText(paths, i), this);
    item->setToolTip(QDir::toNativeSeparators(paths[i]));
    const QString path = paths[i];
    connect(item, &QAction::triggered, this, [this, path] { emit boardChosen(path); });
    insertAction(separator_, item);
    boardItems_ << item;
  }
  setEnabled(!paths.isEmpty());
}

}  // namespace kelvane::ui
