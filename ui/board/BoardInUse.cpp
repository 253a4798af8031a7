#include "board/BoardInUse.hpp"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "board/RecentBoardsMenu.hpp"
#include "dialogs/FileDialogs.hpp"
#include "messages/ErrorReporting.hpp"
#include "messages/FileNames.hpp"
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

// Opening a board only reads it.
void BoardInUse::openFile(const QString& path) {
  BoardFile board = OpenBoard(fileName(path));
  recentBoardsMenu_->add(path);
  emit told(tr("Opened %1: %2, %3.")
                .arg(nameOf(path), tr("%n components", nullptr, count(board.board.components.size())),
                     tr("%n pads", nullptr, count(board.board.pads.size()))));
  show(path, std::move(board.board));
}

// The board is read before the question, and the add is asked about as it
// would be made on it: its records, those already there, a corner's trims.
void BoardInUse::add(const Request& request) {
  const std::optional<QString> path = choose(tr("Add to Board"), tr("&Add"));
  if (!path) return;
  const BoardFile seen = OpenBoardToAdd(fileName(*path));
  const AddPlan plan = PlanAdd(seen, request);
  const QString name = nameOf(*path);
  if (!confirm(plan, name, plan.tracksTrimmed > 0)) {
    emit told(tr("Nothing was added."));
    return;
  }
  AddedShape added = AddShapeToBoard(fileName(*path), {request}, {}, &seen);
  recentBoardsMenu_->add(*path);
  lastAddition_ = std::move(added.addition);
  emit undoAvailable(true);
  show(*path, std::move(*added.board));
  emit told(tr("Added %1 to %2.").arg(recordsText(lastAddition_->added), name));
}

bool BoardInUse::confirm(const AddPlan& plan, const QString& name, bool trims) {
  const std::size_t tracks = plan.records.tracks;
  const std::size_t already = plan.tracksAlreadyThere;
  QString question = tr("Add %1 to %2?").arg(recordsText(plan.records), name);
  if (already > 0 && already == tracks && plan.records.vias == 0 && plan.records.pads == 0) {
    question = tr("All %n tracks are already on %1. Add them again?", nullptr, count(tracks)).arg(name);
  } else if (already > 0) {
    question += tr(" %n of them are already on it.", nullptr, count(already));
  }
  if (trims) question += tr(" The two tracks along the corner's legs are trimmed back to its arc.");
  return askToAdd(window_, question);
}

void BoardInUse::undo() {
  if (!lastAddition_) return;
  const QString path = QFile::decodeName(QByteArray::fromStdString(lastAddition_->path));
  Board board = TakeOutAddition(*lastAddition_);
  const std::size_t tracks = lastAddition_->added.tracks;
  lastAddition_.reset();
  emit undoAvailable(false);
  show(path, std::move(board));
  emit told(tr("Took the %n tracks added to %1 out again.", nullptr, count(tracks)).arg(nameOf(path)));
}

void BoardInUse::show(const QString& path, Board board) {
  emit boardShown(std::make_shared<const Board>(std::move(board)), nameOf(path));
}

}  // namespace kelvane::ui
