#pragma once

#include <QMenu>
#include <QString>
#include <QStringList>

namespace kelvane::ui {

// The boards opened or added to last, most recent first, as the settings
// keep them from one run to the next.
QStringList savedRecentBoards();
void saveRecentBoards(const QStringList& paths);

// File > Open Recent Board: those boards, each opened by its item, and an
// item that forgets them. It reads the settings as it opens, so that it
// shows the boards of every run, this one's and others' alike.
class RecentBoardsMenu : public QMenu {
  Q_OBJECT

 public:
  static constexpr qsizetype kMostBoards = 8;

  explicit RecentBoardsMenu(QWidget* parent);

  // Puts the board at `path` first, once, as an absolute path.
  void add(const QString& path);

 signals:
  void boardChosen(const QString& path);

 private:
  void forget();
  void fill();

  QAction* separator_;
  QList<QAction*> boardItems_;
  QStringList shown_;
  bool filled_ = false;
};

}  // namespace kelvane::ui
