#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "autotrax/model/Board.hpp"
#include "operations/BoardChanges.hpp"

class QFileDialog;
class QWidget;

namespace kelvane::ui {

class RecentBoardsMenu;

// The board the window works with: Open Board, Add to Board and Undo Add
// to Board, the boards opened last, and the dialog that picks them. Each
// add is asked about on the board as it is read then, and made under the
// board's lock on the board as it is then; the reading asked about is used
// where nothing changed it meanwhile. Another program's lock is waited for
// without freezing the window, and a board that a write left part new is
// asked about before it is read. Errors are thrown for the window's error
// box.
class BoardInUse : public QObject {
  Q_OBJECT

 public:
  // `window` parents the dialog, the questions and File > Open Recent Board.
  explicit BoardInUse(QWidget* window);

  RecentBoardsMenu* recentBoardsMenu() const { return recentBoardsMenu_; }
  // One dialog picks the board for Open Board and Add to Board, so both
  // start where the last board was found; made the first time it is wanted.
  QFileDialog* dialog();
  bool canUndo() const { return lastAddition_.has_value(); }

  // Asks for a board and opens it.
  void open();
  // Reads the board at `path` and shows it, as Open Board does with the
  // board chosen in its dialog.
  void openFile(const QString& path);
  // Asks for the board, then whether to add what `request` makes to it.
  void add(const Request& request);
  // Takes the last add's records out again; another program's changes since stay.
  void undo();

 signals:
  // After an open, an add or its undo: the board as it now is, its name,
  // and where its records lie.
  void boardShown(std::shared_ptr<const kelvane::Board> board, const QString& name,
                  std::shared_ptr<const kelvane::BoardIndex> index);
  // What the status line should say of it.
  void told(const QString& status);
  void undoAvailable(bool available);

 private:
  using Opener = BoardFile (*)(const std::string& path, const BoardAccess& access);
  std::optional<QString> choose(const QString& title, const QString& accept);
  std::optional<BoardFile> read(const QString& path, Opener opener);
  std::optional<BoardFile> readWaiting(const QString& path, Opener opener, std::optional<RecoveryChoice> recovery);
  bool waitingFor(const QString& path, const std::function<void(const LockWait& wait)>& work);
  bool confirm(const AddPlan& plan, const QString& name, bool corner);
  void show(const QString& path, Board board, std::shared_ptr<const BoardIndex> index = nullptr);

  QWidget* window_;
  RecentBoardsMenu* recentBoardsMenu_;
  QFileDialog* dialog_ = nullptr;
  // The last add, for Undo Add to Board.
  std::optional<BoardAddition> lastAddition_;
};

}  // namespace kelvane::ui
