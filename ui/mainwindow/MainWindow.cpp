#include "mainwindow/MainWindow.hpp"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <new>
#include <thread>

#include "arc/ArcGenerator.hpp"
#include "arcform/ArcForm.hpp"
#include "autotrax/reader/RecordStreamReader.hpp"
#include "board/BoardInUse.hpp"
#include "board/RecentBoardsMenu.hpp"
#include "codewindow/CodeText.hpp"
#include "codewindow/FileBytes.hpp"
#include "dialogs/AboutBox.hpp"
#include "dialogs/HelpWindow.hpp"
#include "dialogs/SaveDialogs.hpp"
#include "fields/LengthText.hpp"
#include "look/WindowLook.hpp"
#include "mainwindow/ActionKeys.hpp"
#include "mainwindow/BoardDrops.hpp"
#include "mainwindow/CreateFailure.hpp"
#include "mainwindow/CreateStatus.hpp"
#include "mainwindow/KiCadOptionsMenu.hpp"
#include "mainwindow/PreviewPlace.hpp"
#include "mainwindow/StatusLine.hpp"
#include "mainwindow/UnitsMenu.hpp"
#include "messages/ErrorReporting.hpp"
#include "messages/FileNames.hpp"
#include "messages/UserError.hpp"
#include "numbers/FloatingPointError.hpp"
#include "operations/BoardCopper.hpp"
#include "operations/BoardShapes.hpp"
#include "operations/CoilReading.hpp"
#include "operations/RequestReading.hpp"
#include "operations/ShapeText.hpp"
#include "operations/TracksToAdd.hpp"
#include "operations/WholeFile.hpp"
#include "pcb/Layers.hpp"
#include "preview/PreviewWindow.hpp"
#include "shapewindow/ShapeDock.hpp"
#include "wording/FieldWords.hpp"
#include "wording/FollowingDescriptions.hpp"
#include "wording/LayerNames.hpp"
#include "wording/MemoryWords.hpp"
#include "wording/PickDescriptions.hpp"
#include "wording/RecordWords.hpp"
#include "wording/WarningSentences.hpp"

namespace kelvane::ui {

namespace {

constexpr QSize kOuterSize(487, 331);
constexpr QPoint kScreenPosition(192, 107);
constexpr QRect kCodeWindowGeometry(248, 56, 185, 193);
// Between the controls and the window's edge at the least.
constexpr int kLeastMargin = 4;

template <typename Widget>
Widget* named(Widget* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QRect& geometry, const QString& text) {
  auto* button = named(new QPushButton(text, parent), name);
  button->setGeometry(geometry);
  return button;
}

// The menus' actions that have keys.
QList<QAction*> actionsWithKeys(const QMenuBar* bar) {
  QList<QAction*> keyed;
  for (const QAction* menu : bar->actions()) {
    for (QAction* action : menu->menu()->actions()) {
      if (!action->shortcuts().isEmpty()) keyed << action;
    }
  }
  return keyed;
}

// A path as the system takes it.
std::string fileName(const QString& path) { return QFile::encodeName(path).toStdString(); }

std::string madeInto(const Request& request) {
  std::string text;
  MakeShapeText(request, [&text](std::string_view chunk) { text.append(chunk); });
  return text;
}

RecordCount recordsIn(std::string_view text) {
  RecordStreamReader reader;
  reader.Add(text);
  return reader.Finish();
}

}  // namespace

template <typename... Arguments>
auto MainWindow::reportingInStatus(void (MainWindow::*slot)(Arguments...)) {
  return [this, slot](Arguments... arguments) {
    const QString before = statusLine_->text();
    try {
      (this->*slot)(std::forward<Arguments>(arguments)...);
    } catch (const std::exception& error) {
      if (statusLine_->text() == before) statusLine_->setText(withFullStop(errorMessageOf(error)));
      reportError(this, error);
    }
  };
}

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), codeEdit_(named(new QPlainTextEdit, "codeEdit")), lastCreate_(codeEdit_) {
  setObjectName(QStringLiteral("mainWindow"));
  setWindowTitle(tr("Create Kelvane"));
  applyWindowLook(this);
  setCentralWidget(new QWidget(this));
  createButtons();
  createCodeWindow();
  arcForm_ = new ArcForm(centralWidget());
  shapeDock_ = new ShapeDock(this);
  shapeDock_->hide();
  board_ = new BoardInUse(this);
  createActions();
  createMenus();
  (new ActionKeys(actionsWithKeys(menuBar()), this))->watch(centralWidget());
  // A dropped board opens once the drop is over, so that an error box does
  // not keep the program that dragged it waiting.
  connect(new BoardDrops(this), &BoardDrops::boardDropped, this, reportingInStatus(&MainWindow::openBoardFile),
          Qt::QueuedConnection);
  setTabOrders();
  setMinimumToShowEveryControl();
  move(kScreenPosition);
  resize(kOuterSize);
  createButton_->setFocus();
  createOtherWindows();
  showLengthsIn(unitsMenu_->unit());
}

void MainWindow::createButtons() {
  createButton_ = makeButton(centralWidget(), "createButton", {112, 16, 75, 25}, tr("Create"));
  saveButton_ = makeButton(centralWidget(), "saveButton", {280, 16, 75, 25}, tr("Save to file"));
  connect(createButton_, &QPushButton::clicked, this, reportingInStatus(&MainWindow::createTracks));
  connect(saveButton_, &QPushButton::clicked, this, reportingInStatus(&MainWindow::save));
}

void MainWindow::createCodeWindow() {
  codeEdit_->setParent(centralWidget());
  codeEdit_->setGeometry(kCodeWindowGeometry);
  codeEdit_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  codeEdit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  codeEdit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  codeEdit_->setTabChangesFocus(true);
  codeEdit_->setPlainText(QStringLiteral("\n"));  // one empty line
  // A warning and the chords' figures take two lines; more is cut short.
  statusLine_ = named(new StatusLine(this), "statusLine");
  statusBar()->addWidget(statusLine_, 1);
}

void MainWindow::createActions() {
  const auto action = [this](const QString& text, const char* name, void (MainWindow::*slot)()) {
    auto* made = named(new QAction(text, this), name);
    connect(made, &QAction::triggered, this, reportingInStatus(slot));
    return made;
  };
  createAction_ = action(tr("&Create"), "createAction", &MainWindow::createTracks);
  createAction_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
  exitAction_ = named(new QAction(tr("E&xit"), this), "exitAction");
  connect(exitAction_, &QAction::triggered, this, &QWidget::close);
  // Spelled out: some desktops' schemes bind no key to Quit.
  exitAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  saveAction_ = action(tr("&Save"), "saveAction", &MainWindow::save);
  saveAction_->setShortcut(QKeySequence::Save);
  openBoardAction_ = action(tr("&Open Board\u2026"), "openBoardAction", &MainWindow::openBoard);
  openBoardAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  addToBoardAction_ = action(tr("Add to &Board\u2026"), "addToBoardAction", &MainWindow::addToBoard);
  addToBoardAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
  exportKiCadAction_ = action(tr("Export &KiCad Board\u2026"), "exportKiCadAction", &MainWindow::exportKiCadBoard);
  exportKiCadAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  undoAddAction_ = action(tr("&Undo Add to Board"), "undoAddAction", &MainWindow::undoAddToBoard);
  undoAddAction_->setEnabled(false);
  copyTracksAction_ = action(tr("Copy &Tracks"), "copyTracksAction", &MainWindow::copyTracks);
  copyTracksAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  copyForKiCadAction_ = action(tr("Copy for &KiCad"), "copyForKiCadAction", &MainWindow::copyForKiCad);
  copyForKiCadAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K));
  previewAction_ = action(tr("&Preview"), "previewAction", &MainWindow::showPreview);
  shapeAction_ = action(tr("S&hape"), "shapeAction", &MainWindow::showShapeWindow);
  aboutAction_ = action(tr("&About"), "aboutAction", &MainWindow::showAbout);
  helpAction_ = action(tr("&Help"), "helpAction", &MainWindow::showHelp);
  helpAction_->setShortcut(QKeySequence(Qt::Key_F1));
  connect(board_, &BoardInUse::undoAvailable, undoAddAction_, &QAction::setEnabled);
  connect(board_, &BoardInUse::told, statusLine_, &QLabel::setText);
}

void MainWindow::createMenus() {
  QMenu* fileMenu = named(menuBar()->addMenu(tr("&File")), "fileMenu");
  fileMenu->addActions({createAction_, exitAction_, saveAction_, openBoardAction_});
  fileMenu->addMenu(board_->recentBoardsMenu());
  fileMenu->addActions({addToBoardAction_, exportKiCadAction_});

  QMenu* editMenu = named(menuBar()->addMenu(tr("&Edit")), "editMenu");
  editMenu->addActions({undoAddAction_, copyTracksAction_, copyForKiCadAction_});
  kiCadOptionsMenu_ = new KiCadOptionsMenu(this);
  editMenu->addMenu(kiCadOptionsMenu_);

  QMenu* viewMenu = named(menuBar()->addMenu(tr("&View")), "viewMenu");
  viewMenu->addAction(previewAction_);
  unitsMenu_ = new UnitsMenu(this);
  viewMenu->addMenu(unitsMenu_);
  viewMenu->addAction(shapeAction_);
  connect(unitsMenu_, &UnitsMenu::unitChosen, this, reportingInStatus(&MainWindow::setUnit));

  QMenu* helpMenu = named(menuBar()->addMenu(tr("&Help")), "helpMenu");
  helpMenu->addActions({aboutAction_, helpAction_});
}

// The other windows, in their fixed order after this one.
void MainWindow::createOtherWindows() {
  helpWindow_ = new HelpWindow(this);
  aboutBox_ = new AboutBox(this);
  preview_ = new PreviewWindow(codeEdit_, &lastCreate_, this);
  previewPlace_ = new PreviewPlace(preview_);
  // The keys work in the preview too, as they do here.
  preview_->addActions(actionsWithKeys(menuBar()));
  connect(this, &MainWindow::arcCreated, preview_, &PreviewWindow::showArc);
  connect(board_, &BoardInUse::boardShown, preview_, &PreviewWindow::showBoard);
  connect(board_, &BoardInUse::boardShown, this, &MainWindow::showPreview);
  connect(preview_, &PreviewWindow::picked, this, &MainWindow::useCentre);
  connect(preview_, &PreviewWindow::clicked, this, &MainWindow::useBusPoint);
  connect(preview_, &PreviewWindow::cornerPicked, this, &MainWindow::useCorner);
  connect(preview_, &PreviewWindow::chainPicked, this, &MainWindow::useChain);
  connect(preview_, &PreviewWindow::trackPicked, this, &MainWindow::useTrack);
  connect(preview_, &PreviewWindow::areaPicked, this, &MainWindow::useArea);
  connect(board_, &BoardInUse::boardShown, this,
          [this](std::shared_ptr<const Board> board, const QString& name, std::shared_ptr<const BoardIndex> index) {
            boardShown_ = std::move(board);
            boardShownName_ = name;
            boardShownIndex_ = std::move(index);
          });
  connect(shapeDock_, &ShapeDock::shapeChosen, preview_,
          [this](ShapeKind shape) { preview_->setPicksTracks(shape == ShapeKind::Fence); });
}

// The designed controls' cycle: Create, the code window, the six fields, the
// layer box, Save to file, Line Width, and back to Create.
void MainWindow::setTabOrders() {
  QList<QWidget*> order{createButton_, codeEdit_};
  order << arcForm_->fieldsInTabOrder() << saveButton_ << arcForm_->widthField();
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

// A file dialog takes a good share of the start-up: each is made when first
// wanted.
QFileDialog* MainWindow::saveDialog() {
  if (saveDialog_ == nullptr) {
    saveDialog_ = makeSaveDialog(this, "saveDialog", {tr("pcb files (*.pcb)"), tr("all files (*)")});
  }
  return saveDialog_;
}

QFileDialog* MainWindow::kiCadDialog() {
  if (kiCadDialog_ == nullptr) {
    kiCadDialog_ = makeSaveDialog(this, "kiCadDialog", {tr("KiCad boards (*.kicad_pcb)"), tr("all files (*)")});
    kiCadDialog_->setWindowTitle(tr("Export KiCad Board"));
    kiCadDialog_->setLabelText(QFileDialog::Accept, tr("&Export"));
  }
  return kiCadDialog_;
}

QFileDialog* MainWindow::boardDialog() { return board_->dialog(); }

// Qt sizes the client area; once the window manager has framed the window,
// shrink it so that the outer size is the designed one.
void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shownBefore_) return;
  shownBefore_ = true;
  QTimer::singleShot(0, this, &MainWindow::fitOuterSize);
}

// The program ends with the main window, the preview open or not.
void MainWindow::closeEvent(QCloseEvent* event) {
  previewPlace_->keepIfOpen();
  QMainWindow::closeEvent(event);
}

void MainWindow::fitOuterSize() {
  const QSize frame = frameGeometry().size() - geometry().size();
  if (frame.width() > 0 || frame.height() > 0) resize(kOuterSize - frame);
}

// Every control in view, with the status line's two lines below them.
void MainWindow::setMinimumToShowEveryControl() {
  QRect controls;
  for (const QWidget* control : centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    controls |= control->geometry();
  }
  const int statusHeight =
      statusBar()->sizeHint().height() + statusLine_->fontMetrics().lineSpacing() * (StatusLine::kMostLines - 1);
  setMinimumSize(controls.right() + 1 + kLeastMargin,
                 menuBar()->sizeHint().height() + controls.bottom() + 1 + kLeastMargin + statusHeight);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  growCodeWindow();
}

// The code window takes all the room the window has beyond its designed
// size, so that maximised it fills the space right of the fields; the
// fields and buttons stay where they were laid out.
void MainWindow::growCodeWindow() {
  const QSize beyond = (frameGeometry().size() - kOuterSize).expandedTo(QSize(0, 0));
  codeEdit_->setGeometry(QRect(kCodeWindowGeometry.topLeft(), kCodeWindowGeometry.size() + beyond));
}

void MainWindow::showHelp() { helpWindow_->exec(); }

void MainWindow::showAbout() { aboutBox_->exec(); }

// The preview is no dialog: it opens beside the main window, which stays usable.
void MainWindow::showPreview() {
  preview_->show();
  previewPlace_->shown();
  preview_->raise();
  preview_->activateWindow();
}

void MainWindow::showShapeWindow() { shapeDock_->showBelow(frameGeometry()); }

// The forms as Create reads them: the arc's fields, and the chosen shape's
// where the Shape window is open; a field that is not a number in full is
// read as the number it begins with, and marked.
MainWindow::FormsRead MainWindow::readForms() {
  ShapeDescription description;
  description.reading = FieldReading::Lenient;
  arcForm_->describe(description);
  // The Shape window closed leaves the Arc form as it always was.
  if (!shapeDock_->isHidden()) shapeDock_->describe(description);
  OutputOptions output;
  output.lineEnd = "\n";
  RequestReading reading = ReadRequest(description, output);
  QStringList notes = markFields(reading.notes, reading.problem);
  if (reading.problem) refuseField(*reading.problem);
  return {std::move(*reading.request), fieldWarning(notes, arcForm_->layerProblem()), std::move(reading.notes)};
}

QStringList MainWindow::markFields(const std::vector<FieldNote>& notes, const std::optional<FieldProblem>& problem) {
  return arcForm_->markFields(notes, problem) << shapeDock_->markFields(notes, problem);
}

void MainWindow::refuseField(const FieldProblem& problem) const {
  QString name = arcForm_->fieldName(problem.field);
  if (name.isEmpty()) name = shapeDock_->fieldName(problem.field, problem.given);
  throw UserError(fieldProblemText(problem, name));
}

// A coil counts its chords on all its layers, any other shape its points.
void MainWindow::checkCodeWindowHolds(const Request& request) const {
  if (StepsOf(request.shape) <= kMostCodeWindowPoints) return;
  if (std::holds_alternative<CoilParameters>(request.shape)) {
    throw UserError(tr("More than %1 chords: the code window holds at most %1. Use kelvane-arc for larger coils")
                        .arg(kMostCodeWindowPoints));
  }
  throw UserError(tr("More than %1 points: the code window holds at most %1. Use kelvane-arc for larger arcs")
                      .arg(kMostCodeWindowPoints));
}

void MainWindow::layOnBoardShown(Request& request) const {
  if (!PickedOnBoard(request.shape)) return;
  if (!boardShown_) {
    throw UserError(std::holds_alternative<BusShape>(request.shape)
                        ? tr("Open the board whose bus is to be rounded first.")
                        : tr("Open the board whose track is to become a meander first."));
  }
  try {
    request.shape = OnBoard(request.shape, request.output, *boardShown_, fileName(boardShownName_));
  } catch (const FloatingPointError& fault) {
    // As when the tracks are made: the box says what failed, and under it why.
    throw UserError(errorMessageOf(fault), createFailureCause(request.shape));
  }
}

// Copper that follows a board is laid on the one shown; what it cannot be
// laid for is told on its field.
void MainWindow::layCopperOnBoardShown(Request& request) const {
  if (!FollowsBoard(request.shape)) return;
  if (!boardShown_) throw UserError(tr("Open a board first: a via fence and teardrops follow its tracks."));
  try {
    request.shape =
        LaidOnBoard(request.shape, *boardShown_, *boardShownIndex_, std::max(1U, std::thread::hardware_concurrency()));
  } catch (const RequestError& refused) {
    refuseField(refused.problem());
  }
}

// Memory that runs out while the text is made or shown is told with what
// the shape would have made; the code window keeps what it held.
void MainWindow::createTracks() {
  FormsRead forms = readForms();
  layOnBoardShown(forms.request);
  layCopperOnBoardShown(forms.request);
  checkCodeWindowHolds(forms.request);
  const ShapeRequest shape = forms.request.shape;
  try {
    createFrom(forms);
  } catch (const std::bad_alloc&) {
    throw UserError(notEnoughMemoryText(shape));
  }
}

void MainWindow::createFrom(FormsRead& forms) {
  Request& request = forms.request;
  const QString& fieldNotes = forms.fieldWarning;
  // The lines are gathered here and shown in one go: the same text as one
  // append per line, without laying out the window for each.
  std::string text;
  std::vector<ArcWarning> warnings;
  MadeShape made;
  try {
    made = MakeShapeText(
        request, [&text](std::string_view chunk) { text.append(chunk); },
        [&warnings](const ArcWarning& warning) { warnings.push_back(warning); });
  } catch (const CoilRefused& refused) {
    // What only laying the coil out finds is told as the reading's problems are.
    const FieldProblem problem{
        FieldOfCoil(refused.problem().field), FieldProblemKind::ShapeCannotBeMade, {}, refused.problem().text};
    markFields(forms.notes, problem);
    refuseField(problem);
  } catch (const FloatingPointError& fault) {
    lastCreate_.cutShort();
    // The lines made before the error stay; the error box says what failed,
    // and under it, as the status line does, why.
    showCreated(std::move(text), cutShortStatus(fieldNotes, request));
    throw UserError(errorMessageOf(fault), createFailureCause(request.shape));
  }
  const QString status = QStringList{createdStatus(fieldNotes, request, made, warnings, arcForm_->unit()),
                                     legsWidthNote(request), followingStatus(made)}
                             .join(u' ')
                             .trimmed();
  lastCreate_.created(std::move(request), std::move(made.coil));
  showCreated(std::move(text), status);
}

// A corner rounded with another width than its picked legs have is told.
QString MainWindow::legsWidthNote(const Request& request) const {
  const auto* corner = std::get_if<CornerShape>(&request.shape);
  if (corner == nullptr || !pickedCorner_ || !pickedCorner_->width) return {};
  const Extended width = request.output.widthMils.value_or(corner->arc.width);
  const auto legsWidth = static_cast<Extended>(*pickedCorner_->width);
  if (RoundedPoint(corner->corner.corner) != pickedCorner_->corner || std::fabs(width - legsWidth) < 1e-9L) return {};
  const LengthUnit unit = arcForm_->unit();
  const QString legs = lengthText(legsWidth, unit);
  const QString arc = lengthText(width, unit);
  return unit == LengthUnit::Mil ? tr("The legs are %1 mil wide, the arc %2 mil, as Line Width says.").arg(legs, arc)
                                 : tr("The legs are %1 mm wide, the arc %2 mm, as Line Width says.").arg(legs, arc);
}

void MainWindow::showCreated(std::string text, const QString& status) {
  putCreatedText(codeEdit_, std::move(text));
  codeEdit_->document()->setModified(false);
  statusLine_->setText(status);
  emit arcCreated();
}

void MainWindow::save() {
  const std::optional<QString> path = askForSavePath(saveDialog(), QStringLiteral("pcb"), lastSaveName_);
  if (!path) return;
  // A FIFO that no program reads would freeze the window: refused instead.
  const QString text = codeEdit_->toPlainText();
  WriteWholeFile(fileName(*path), codeWindowFileBytes(text), AbsentReader::Refuse);
  QString saved = tr("Saved %1.").arg(shownFileName(*path));
  // Written as it is, but told: a board program would refuse the file.
  if (lacksClosingLine(text)) {
    saved += lastCreate_.shownCutShort() ? tr(" It has no closing ENDPCB: the last Create stopped short.")
                                         : tr(" It has no closing ENDPCB.");
  }
  statusLine_->setText(saved);
}

Request MainWindow::recordsToUse() const {
  if (const Request* shown = lastCreate_.shown()) return *shown;
  return {TracksToAdd(codeTextBytes(codeEdit_->toPlainText())), {}};
}

// The records alone, as a board file has them.
void MainWindow::copyTracks() {
  Request records = recordsToUse();
  records.output.parts = PcbTextParts::RecordsOnly;
  records.output.lineEnd = kPcbLineEnd;
  const std::string text = madeInto(records);
  QApplication::clipboard()->setText(codeTextFromBytes(text));
  statusLine_->setText(tr("Copied %1.").arg(recordsText(recordsIn(text))));
}

bool MainWindow::lastCreateIsAnArc() const {
  return std::holds_alternative<ArcParameters>(lastCreate_.lastWhole().shape);
}

// KiCad's board editor pastes the items of a copied board, the origin of
// what it pastes on the cursor, so the copy has the shape's centre there; a
// file keeps the shape where it is.
void MainWindow::copyForKiCad() {
  const KiCadBoardText made = kiCadBoard(KiCadPlacement::CentredOnOrigin);
  QApplication::clipboard()->setText(QString::fromStdString(made.board));
  const bool arc = lastCreateIsAnArc();
  statusLine_->setText((arc ? tr("Copied the last Create's arc as a KiCad board.")
                            : tr("Copied the last Create's shape as a KiCad board.")) +
                       made.notes +
                       (arc ? tr(" In KiCad, paste with Ctrl+V: the arc's centre follows the cursor.")
                            : tr(" In KiCad, paste with Ctrl+V: the shape's centre follows the cursor.")));
}

// The board is made before the dialog, so that a shape it cannot take is
// told at once.
void MainWindow::exportKiCadBoard() {
  const KiCadBoardText made = kiCadBoard(KiCadPlacement::AsGiven);
  const std::optional<QString> path = askForSavePath(kiCadDialog(), QStringLiteral("kicad_pcb"), lastKiCadName_);
  if (!path) return;
  WriteWholeFile(fileName(*path), made.board, AbsentReader::Refuse);
  const QString name = shownFileName(*path);
  statusLine_->setText((lastCreateIsAnArc() ? tr("Exported the last Create's arc to %1.").arg(name)
                                            : tr("Exported the last Create's shape to %1.").arg(name)) +
                       made.notes);
}

// The last Create that ran to its end, as the KiCad options and the net say,
// never the code window's edits, nor a Create cut short since.
MainWindow::KiCadBoardText MainWindow::kiCadBoard(KiCadPlacement placement) const {
  Request request = lastCreate_.lastWhole();
  const QString net = arcForm_->netText();
  request.output.format = OutputFormat::KiCad;
  request.output.parts = PcbTextParts::Whole;
  request.output.kicad = kiCadOptionsMenu_->options(net, placement);
  // A meander reaches its length as the KiCad board measures it.
  layOnBoardShown(request);
  if (const std::optional<FieldProblem> problem = OutputProblemOf(request.shape, request.output)) {
    throw UserError(kiCadProblemText(*problem));
  }
  KiCadBoardText made;
  QString innerLayers;
  try {
    MakeShapeText(
        request, [&made](std::string_view chunk) { made.board.append(chunk); },
        [&innerLayers](const ArcWarning& warning) {
          if (warning.kind == ArcWarningKind::InnerKiCadLayer) innerLayers += ' ' + warningSentence(warning);
        });
  } catch (const std::bad_alloc&) {
    throw UserError(notEnoughMemoryText(request.shape));
  }
  if (lastCreate_.shown() == nullptr) made.notes = tr(" The code window's text since is not in it.");
  made.notes += innerLayers;
  if (request.output.kicad.form == KiCadForm::Arcs && CurveStaysChords(request.shape)) {
    made.notes += tr(" A round coil's spiral follows no circle, so it is written as segments.");
  }
  if (!net.isEmpty()) {
    made.notes +=
        tr(" KiCad keeps the net %1 on a paste only if the board has it already; File > Append Board adds it.")
            .arg(net);
  }
  return made;
}

void MainWindow::openBoard() { board_->open(); }

void MainWindow::openBoardFile(const QString& path) { board_->openFile(path); }

// The records are read before the board is chosen, so that a code window
// whose text does not read is told at once.
void MainWindow::addToBoard() { board_->add(recordsToUse()); }

void MainWindow::undoAddToBoard() { board_->undo(); }

// With teardrops chosen, a pad or via picks where they go.
void MainWindow::useCentre(const BoardPick& pick) {
  const LengthUnit unit = arcForm_->unit();
  const QString x = lengthText(pick.centre.x, unit);
  const QString y = lengthText(pick.centre.y, unit);
  if (!shapeDock_->isHidden() && shapeDock_->shape() == ShapeKind::Teardrops && pick.kind != PickKind::Component) {
    shapeDock_->setTeardropsAt(x + u':' + y);
    statusLine_->setText(tr("Teardrops at %1: %2.").arg(x + u':' + y, pickDescription(pick)));
    return;
  }
  arcForm_->setCentre(x, y);
  const QString description = pickDescription(pick);
  statusLine_->setText(unit == LengthUnit::Mil ? tr("Centre set to %1, %2: %3.").arg(x, y, description)
                                               : tr("Centre set to %1, %2 mm: %3.").arg(x, y, description));
}

// The corner's legs are its tracks' far ends; its layer and width theirs,
// where they agree.
void MainWindow::useCorner(const CornerPick& pick) {
  pickedCorner_ = pick;
  if (pick.width) arcForm_->setWidth(*pick.width);
  const LengthUnit unit = arcForm_->unit();
  const auto text = [unit](std::int64_t mils) { return lengthText(static_cast<Extended>(mils), unit); };
  shapeDock_->setCorner(text(pick.corner.x) + u':' + text(pick.corner.y), text(pick.from.x) + u':' + text(pick.from.y),
                        text(pick.to.x) + u':' + text(pick.to.y));
  const Layer* layer = LayerOf(pick.layer);
  if (layer != nullptr) arcForm_->setLayer(pick.layer);
  showShapeWindow();
  statusLine_->setText(tr("Corner at %1, %2 between two tracks on %3")
                           .arg(text(pick.corner.x), text(pick.corner.y),
                                layer != nullptr ? layerListItem(*layer) : QString::number(pick.layer)));
}

void MainWindow::useBusPoint(QPointF mils) {
  if (shapeDock_->shape() != ShapeKind::Bus) return;
  const LengthUnit unit = arcForm_->unit();
  const BoardPoint at = RoundedPoint(MilPoint{mils.x(), mils.y()});
  const QString x = lengthText(static_cast<Extended>(at.x), unit), y = lengthText(static_cast<Extended>(at.y), unit);
  shapeDock_->setCorner(x + u':' + y, {}, {});
  statusLine_->setText(tr("The bus's corner is the one nearest %1, %2; Create rounds it.").arg(x, y));
}

void MainWindow::useChain(const PickedChain& chain) {
  const LengthUnit unit = arcForm_->unit();
  const QString length = lengthText(chain.length, unit);
  const Layer* layer = LayerOf(chain.layer);
  const QString layerName = layer != nullptr ? layerListItem(*layer) : QString::number(chain.layer);
  const auto tracks = static_cast<int>(chain.tracks.size());
  statusLine_->setText(unit == LengthUnit::Mil
                           ? tr("A chain of %n tracks on %1, %2 mil long.", nullptr, tracks).arg(layerName, length)
                           : tr("A chain of %n tracks on %1, %2 mm long.", nullptr, tracks).arg(layerName, length));
  if (shapeDock_->shape() != ShapeKind::Meander) return;
  shapeDock_->setAlong(lengthText(chain.middle.x, unit) + u':' + lengthText(chain.middle.y, unit));
}

void MainWindow::useTrack(MilPoint at) {
  const LengthUnit unit = arcForm_->unit();
  const QString point = lengthText(std::round(at.x), unit) + u':' + lengthText(std::round(at.y), unit);
  shapeDock_->setFenceAlong(point);
  statusLine_->setText(tr("Via fence along the track at %1.").arg(point));
}

void MainWindow::useArea(const MilBox& area) {
  const LengthUnit unit = arcForm_->unit();
  const auto text = [unit](Extended mils) { return lengthText(std::round(mils), unit); };
  const QString from = text(area.left) + u':' + text(area.bottom);
  const QString to = text(area.right) + u':' + text(area.top);
  shapeDock_->setTeardropsWithin(from + u':' + to);
  showShapeWindow();
  statusLine_->setText(tr("Teardrops on the pads and vias from %1 to %2.").arg(from, to));
}

void MainWindow::showLengthsIn(LengthUnit unit) {
  shapeDock_->showLengthsIn(arcForm_->unit(), unit);
  arcForm_->showLengthsIn(unit);
  preview_->setUnit(unit);
}

void MainWindow::setUnit(LengthUnit unit) {
  showLengthsIn(unit);
  statusLine_->setText(unit == LengthUnit::Mil
                           ? tr("Lengths are in mils.")
                           : tr("Lengths are in millimetres; the code window stays in mils, the format's unit."));
}

}  // namespace kelvane::ui
