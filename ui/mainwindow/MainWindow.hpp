#pragma once

#include <QMainWindow>
#include <memory>
#include <string>

#include "autotrax/model/Board.hpp"
#include "geometry/BoardIndex.hpp"
#include "geometry/BoardPicking.hpp"
#include "geometry/ChainPicking.hpp"
#include "geometry/CornerPicking.hpp"
#include "mainwindow/LastCreate.hpp"
#include "numbers/Lengths.hpp"
#include "operations/Request.hpp"
#include "operations/RequestReading.hpp"

class QAction;
class QFileDialog;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace kelvane::ui {

class AboutBox;
class ArcForm;
class BoardInUse;
class HelpWindow;
class KiCadOptionsMenu;
class PreviewPlace;
class PreviewWindow;
class ShapeDock;
class UnitsMenu;

// The main window: the arc's form, the code window that holds the PCB text,
// Create and Save, and the menus of everything else. Each action turns the
// forms into a request, hands it to the core and words the result; the
// board in use, the forms and the preview are parts of their own. It owns
// the help window, the about box, the preview and the Shape window, made
// with it and kept hidden until asked for.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // Create refuses more points than this: the code window could not hold
  // their text. kelvane-arc takes any number.
  static constexpr std::int32_t kMostCodeWindowPoints = 100000;

  explicit MainWindow(QWidget* parent = nullptr);

  // The file dialogs, each made the first time it is wanted, so that the
  // window starts without them.
  QFileDialog* saveDialog();
  QFileDialog* kiCadDialog();
  QFileDialog* boardDialog();

 signals:
  // After each Create, once the code window holds its text, whole or cut
  // short by an error.
  void arcCreated();

 public slots:
  // Each action's work; connected through reportingInStatus(), which shows its errors.
  void createTracks();
  void save();
  void showHelp();
  void showAbout();
  void showPreview();
  void copyTracks();
  void copyForKiCad();
  void exportKiCadBoard();
  void openBoard();
  // Reads the board at `path` and draws it in the preview, as Open Board
  // does with the board chosen in its dialog.
  void openBoardFile(const QString& path);
  void addToBoard();
  void undoAddToBoard();
  // Puts a pad's, via's or component's centre into the offset fields.
  void useCentre(const kelvane::BoardPick& pick);
  // Makes the picked corner the shape to create: its corner, its tracks' far
  // ends and its layer go into the fields, the Radius field rounds it.
  void useCorner(const kelvane::CornerPick& pick);
  // With the bus chosen, the point clicked picks its corner, as the
  // command line's --corner does.
  void useBusPoint(QPointF mils);
  // Tells the picked chain's length, and lays a meander chosen on its track.
  void useChain(const kelvane::PickedChain& chain);
  // Makes a via fence along the track whose centre line passes through
  // `at`, as a click on it picks it.
  void useTrack(kelvane::MilPoint at);
  // Makes teardrops on the pads and vias whose centres lie in the area.
  void useArea(const kelvane::MilBox& area);
  // View > Shape: the choice of shape and its own fields.
  void showShapeWindow();
  // Shows the lengths in `unit`.
  void setUnit(kelvane::LengthUnit unit);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // A slot as a functor for connect(): its errors shown as reportingErrors()
  // shows them, and told in the status line too where the action left that
  // as it was, so that it never goes on telling of an earlier success.
  template <typename... Arguments>
  auto reportingInStatus(void (MainWindow::*slot)(Arguments...));
  void createButtons();
  void createCodeWindow();
  void createActions();
  void createMenus();
  void createOtherWindows();
  void setTabOrders();
  void fitOuterSize();
  void setMinimumToShowEveryControl();
  void layCopperOnBoardShown(Request& request) const;
  void growCodeWindow();

  // The request the forms make, and the status line's warning of the
  // fields it could not read in full.
  struct FormsRead {
    Request request;
    QString fieldWarning;
    std::vector<FieldNote> notes;
  };
  FormsRead readForms();
  // Marks the fields noted and the one refused, and names those noted.
  QStringList markFields(const std::vector<FieldNote>& notes, const std::optional<FieldProblem>& problem);
  // Throws the problem, the field named as its form names it.
  [[noreturn]] void refuseField(const FieldProblem& problem) const;
  void checkCodeWindowHolds(const Request& request) const;
  // Create's making and showing of what the forms read.
  void createFrom(FormsRead& forms);
  QString legsWidthNote(const Request& request) const;
  void showLengthsIn(LengthUnit unit);
  void showCreated(std::string text, const QString& status);
  // The request whose records Copy Tracks and Add to Board take: the last
  // Create's while the code window holds its text, else the code window's
  // own tracks.
  Request recordsToUse() const;
  // The last Create's request as a KiCad board, and what the user should
  // know of pasting it, each note starting with a blank.
  struct KiCadBoardText {
    std::string board;
    QString notes;
  };
  KiCadBoardText kiCadBoard(KiCadPlacement placement) const;
  bool lastCreateIsAnArc() const;
  // A bus or a meander laid on the board shown, as `request` writes it.
  void layOnBoardShown(Request& request) const;

  QPlainTextEdit* codeEdit_;
  LastCreate lastCreate_;
  ArcForm* arcForm_;
  ShapeDock* shapeDock_;
  BoardInUse* board_;
  // The board last opened, added to or taken from, that a bus or a meander
  // is picked on, and its name.
  std::shared_ptr<const Board> boardShown_;
  QString boardShownName_;
  QPushButton* createButton_;
  QPushButton* saveButton_;
  QLabel* statusLine_;
  QFileDialog* saveDialog_ = nullptr;
  QFileDialog* kiCadDialog_ = nullptr;
  QString lastSaveName_;
  QString lastKiCadName_;

  QAction* createAction_;
  QAction* exitAction_;
  QAction* saveAction_;
  QAction* openBoardAction_;
  QAction* addToBoardAction_;
  QAction* exportKiCadAction_;
  QAction* undoAddAction_;
  QAction* copyTracksAction_;
  QAction* copyForKiCadAction_;
  QAction* previewAction_;
  QAction* shapeAction_;
  QAction* aboutAction_;
  QAction* helpAction_;
  KiCadOptionsMenu* kiCadOptionsMenu_;
  UnitsMenu* unitsMenu_;

  HelpWindow* helpWindow_;
  AboutBox* aboutBox_;
  PreviewWindow* preview_;
  PreviewPlace* previewPlace_;
  bool shownBefore_ = false;
  // The corner last picked on a board, whose legs' width Create compares.
  std::optional<CornerPick> pickedCorner_;
  // Where the records of the board shown lie: what a via fence or teardrops
  // are laid on by Create, before Add to Board lays them again on the board
  // as it then is.
  std::shared_ptr<const BoardIndex> boardShownIndex_;
};

}  // namespace kelvane::ui
