#include "board/BoardInUse.hpp"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>

#include "board/BoardLockWait.hpp"
#include "board/RecentBoardsMenu.hpp"
#include "board/RecoveryQuestion.hpp"
#include "dialogs/FileDialogs.hpp"
#include "files/FileError.hpp"
#include "messages/ErrorReporting.hpp"
#include "messages/FileNames.hpp"
#include "operations/BoardCopper.hpp"
#include "wording/FollowingDescriptions.hpp"
#include "wording/RecordWords.hpp"

namespace kelvane::ui {

namespace {

// A path as the system takes it.
std::string fileName(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString nameOf(const QString& path) { return shownFileName(path); }

// Yes adds, as Enter does; No and Escape leave the board.
bool askToAdd(QWidget* parent, const QString& question) {
  QMessageBox box(QMessageBox::Question, BoardInUse::tr("Confirm"), question, QMessageBox::Yes | QMessageBox::No,
                  parent);
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace

BoardInUse::BoardInUse(QWidget* window) : QObject(window), window_(window) {
  recentBoardsMenu_ = new RecentBoardsMenu(window);
  connect(recentBoardsMenu_, &RecentBoardsMenu::boardChosen, this,
          reportingErrors(window, this, &BoardInUse::openFile));
}

QFileDialog* BoardInUse::dialog() {
  if (dialog_ == nullptr) {
    dialog_ =
        makeFileDialog(window_, "boardDialog", QFileDialog::AcceptOpen, {tr("pcb files (*.pcb)"), tr("all files (*)")});
    dialog_->setFileMode(QFileDialog::ExistingFile);
  }
  return dialog_;
}

// The dialog is titled and its button named for the action it serves.
std::optional<QString> BoardInUse::choose(const QString& title, const QString& accept) {
  QFileDialog* picker = dialog();
  picker->setWindowTitle(title);
  picker->setLabelText(QFileDialog::Accept, accept);
  picker->selectNameFilter(picker->nameFilters().constFirst());
  if (picker->exec() != QDialog::Accepted || picker->selectedFiles().isEmpty()) return std::nullopt;
  return picker->selectedFiles().constFirst();
}

void BoardInUse::open() {
  if (const std::optional<QString> path = choose(tr("Open Board"), tr("&Open"))) openFile(*path);
}

// Opening a board only reads it, but a recovery copy the user chooses to
// finish or discard.
void BoardInUse::openFile(const QString& path) {
  std::optional<BoardFile> board = read(path, OpenBoard);
  if (!board) return;
  recentBoardsMenu_->add(path);
  emit told(tr("Opened %1: %2, %3.")
                .arg(nameOf(path), tr("%n components", nullptr, count(board->board.components.size())),
                     tr("%n pads", nullptr, count(board->board.pads.size()))));
  show(path, std::move(board->board), board->index);
}

// The board is read before the question, and the add is asked about as it
// would be made on it: its records, those already there, a corner's trims.
// The add goes into the file read, which the path must still lead to.
void BoardInUse::add(const Request& request) {
  const std::optional<QString> path = choose(tr("Add to Board"), tr("&Add"));
  if (!path) return;
  const std::optional<BoardFile> seen = read(*path, OpenBoardToAdd);
  if (!seen) return;
  const AddPlan plan = PlanAdd(*seen, request);
  const QString name = nameOf(*path);
  const QString laid = followingStatus(plan.made);
  if (plan.records.Total() == 0 && FollowsBoard(request.shape)) {
    emit told(tr("Nothing was added to %1.").arg(name) + ' ' + laid);
    return;
  }
  if (!confirm(plan, name, std::holds_alternative<CornerShape>(request.shape))) {
    emit told(tr("Nothing was added."));
    return;
  }
  BoardAdd add{request};
  std::optional<AddedShape> added;
  const bool done = waitingFor(*path, [&](const LockWait& wait) {
    add.access.wait = wait;
    added = AddShapeToBoard(fileName(*path), add, {}, &*seen);
  });
  if (!done) return;
  recentBoardsMenu_->add(*path);
  lastAddition_ = std::move(added->addition);
  emit undoAvailable(true);
  show(*path, std::move(*added->board));
  emit told(
      QStringList{tr("Added %1 to %2.").arg(recordsText(lastAddition_->added), name), followingStatus(added->made)}
          .join(u' ')
          .trimmed());
}

// Nothing is read until the user has said what becomes of a recovery copy.
std::optional<BoardFile> BoardInUse::read(const QString& path, Opener opener) {
  try {
    return readWaiting(path, opener, std::nullopt);
  } catch (const RecoveryPending& pending) {
    const QString copy = QFile::decodeName(QByteArray::fromStdString(pending.copy()));
    const std::optional<RecoveryChoice> choice = askAboutRecovery(window_, nameOf(path), copy);
    if (!choice) {
      emit told(
          tr("Nothing was changed: the whole text of the interrupted write to %1 stays beside it.").arg(nameOf(path)));
      return std::nullopt;
    }
    return readWaiting(path, opener, choice);
  }
}

std::optional<BoardFile> BoardInUse::readWaiting(const QString& path, Opener opener,
                                                 std::optional<RecoveryChoice> recovery) {
  std::optional<BoardFile> board;
  waitingFor(path, [&](const LockWait& wait) { board = opener(fileName(path), {wait, recovery}); });
  return board;
}

// Says whether the work was done: the user may stop waiting, and then the
// board is as it was.
bool BoardInUse::waitingFor(const QString& path, const std::function<void(const LockWait& wait)>& work) {
  BoardLockWait wait(window_, nameOf(path));
  try {
    work(wait.lockWait());
    return true;
  } catch (const LockHeld&) {
    emit told(tr("Stopped waiting for another program to finish with %1; it is as it was.").arg(nameOf(path)));
    return false;
  }
}

bool BoardInUse::confirm(const AddPlan& plan, const QString& name, bool corner) {
  const std::size_t tracks = plan.records.tracks;
  const std::size_t already = plan.tracksAlreadyThere;
  QString question = tr("Add %1 to %2?").arg(recordsText(plan.records), name);
  if (const QString laid = followingStatus(plan.made); !laid.isEmpty()) question += ' ' + laid;
  if (already > 0 && already == tracks && plan.records.vias == 0 && plan.records.pads == 0) {
    question = tr("All %n tracks are already on %1. Add them again?", nullptr, count(tracks)).arg(name);
  } else if (already > 0) {
    question += tr(" %n of them are already on it.", nullptr, count(already));
  }
  if (plan.tracksTrimmed > 0 && corner) {
    question += tr(" The two tracks along the corner's legs are trimmed back to its arc.");
  } else if (plan.tracksTrimmed > 0) {
    question += tr(" %n of the board's tracks end where the shape now begins.", nullptr, count(plan.tracksTrimmed));
  }
  return askToAdd(window_, question);
}

void BoardInUse::undo() {
  if (!lastAddition_) return;
  const QString path = QFile::decodeName(QByteArray::fromStdString(lastAddition_->path));
  Board board;
  if (!waitingFor(path, [&](const LockWait& wait) { board = TakeOutAddition(*lastAddition_, {wait}); })) return;
  const RecordCount added = lastAddition_->added;
  lastAddition_.reset();
  emit undoAvailable(false);
  show(path, std::move(board));
  emit told(added.tracks > 0 && added.Total() == added.tracks
                ? tr("Took the %n tracks added to %1 out again.", nullptr, count(added.tracks)).arg(nameOf(path))
                : tr("Took the %1 added to %2 out again.").arg(recordsText(added), nameOf(path)));
}

// One index for each reading of the board shown: the open's own, or one
// made for the board as an add or undo left it.
void BoardInUse::show(const QString& path, Board board, std::shared_ptr<const BoardIndex> index) {
  auto shown = std::make_shared<const Board>(std::move(board));
  if (!index) index = std::make_shared<const BoardIndex>(*shown);
  emit boardShown(std::move(shown), nameOf(path), std::move(index));
}

}  // namespace kelvane::ui
