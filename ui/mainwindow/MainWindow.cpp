#include "mainwindow/MainWindow.hpp"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <stdexcept>

#include "codewindow/CodeText.hpp"
#include "codewindow/FileBytes.hpp"
#include "dialogs/AboutBox.hpp"
#include "dialogs/FileDialogs.hpp"
#include "dialogs/HelpWindow.hpp"
#include "dialogs/SaveDialogs.hpp"
#include "look/MarkedField.hpp"
#include "look/WindowLook.hpp"
#include "mainwindow/ActionKeys.hpp"
#include "mainwindow/BoardDrops.hpp"
#include "mainwindow/ChordStatement.hpp"
#include "mainwindow/CreateFailure.hpp"
#include "mainwindow/KiCadOptionsMenu.hpp"
#include "mainwindow/LengthText.hpp"
#include "mainwindow/PreviewPlace.hpp"
#include "mainwindow/RecentBoardsMenu.hpp"
#include "mainwindow/StatusLine.hpp"
#include "mainwindow/UnitsMenu.hpp"
#include "messages/ErrorReporting.hpp"
#include "messages/UserError.hpp"
#include "numbers/FieldConversion.hpp"
#include "numbers/FloatingPointError.hpp"
#include "operations/ArcText.hpp"
#include "operations/BoardChanges.hpp"
#include "operations/TracksToAdd.hpp"
#include "operations/WholeFile.hpp"
#include "pcb/Layers.hpp"
#include "preview/PreviewWindow.hpp"
#include "shapewindow/ShapeDock.hpp"
#include "wording/LayerNames.hpp"
#include "wording/PickDescriptions.hpp"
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

QLabel* makeLabel(QWidget* parent, const char* name, const QRect& geometry, const QString& text, QWidget* buddy) {
  auto* label = named(new QLabel(text, parent), name);
  placeLabel(label, geometry, Qt::AlignRight);
  label->setBuddy(buddy);
  return label;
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

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("mainWindow"));
  setWindowTitle(tr("Create Kelvane"));
  applyWindowLook(this);
  setCentralWidget(new QWidget(this));
  createButtons();
  createCodeWindow();
  createFields();
  createShapeWindow();
  createActionsAndMenus();
  showLengthsIn(unitsMenu_->unit());
  (new ActionKeys(actionsWithKeys(menuBar()), this))->watch(centralWidget());
  // A dropped board opens once the drop is over, so that an error box does
  // not keep the program that dragged it waiting.
  connect(new BoardDrops(this), &BoardDrops::boardDropped, this, reportingErrors(this, &MainWindow::openBoardFile),
          Qt::QueuedConnection);
  setTabOrders();
  setMinimumToShowEveryControl();
  move(kScreenPosition);
  resize(kOuterSize);
  createButton_->setFocus();
  // The other windows, in their fixed order after this one.
  helpWindow_ = new HelpWindow(this);
  aboutBox_ = new AboutBox(this);
  preview_ = new PreviewWindow(codeEdit_, &createdArc_, this);
  previewPlace_ = new PreviewPlace(preview_);
  // The keys work in the preview too, as they do here.
  preview_->addActions(actionsWithKeys(menuBar()));
  connect(this, &MainWindow::arcCreated, preview_, &PreviewWindow::showArc);
  connect(this, &MainWindow::boardShown, preview_, &PreviewWindow::showBoard);
  connect(preview_, &PreviewWindow::picked, this, &MainWindow::useCentre);
  connect(preview_, &PreviewWindow::cornerPicked, this, &MainWindow::useCorner);
}

// Where each number field and its label were laid out, and what the field
// holds until the user types over it.
struct MainWindow::NumberFieldLayout {
  QLineEdit* MainWindow::*member;
  const char* name;
  QRect geometry;
  const char* prompt;
  const char* labelName;
  QRect labelGeometry;
  const char* labelText;
  FieldKind kind;
  // A length's prompt and label in millimetres; null for the others.
  const char* millimetrePrompt;
  const char* millimetreLabel;
};

const MainWindow::NumberFieldLayout MainWindow::kNumberFields[] = {
    {&MainWindow::xOffsetEdit_,
     "xOffsetEdit",
     {104, 60, 121, 21},
     QT_TR_NOOP("X offset -in 1/1000s"),
     "xOffsetLabel",
     {56, 64, 38, 13},
     QT_TR_NOOP("X Offset"),
     FieldKind::Real,
     QT_TR_NOOP("X offset - in mm"),
     QT_TR_NOOP("X Offset mm")},
    {&MainWindow::yOffsetEdit_,
     "yOffsetEdit",
     {104, 83, 121, 21},
     QT_TR_NOOP("Y offset - in 1/1000s"),
     "yOffsetLabel",
     {56, 87, 38, 13},
     QT_TR_NOOP("Y Offset"),
     FieldKind::Real,
     QT_TR_NOOP("Y offset - in mm"),
     QT_TR_NOOP("Y Offset mm")},
    {&MainWindow::startAngleEdit_,
     "startAngleEdit",
     {104, 106, 121, 21},
     QT_TR_NOOP("Start degrees"),
     "startAngleLabel",
     {29, 110, 65, 13},
     QT_TR_NOOP("Start Degrees"),
     FieldKind::Real,
     nullptr,
     nullptr},
    {&MainWindow::endAngleEdit_,
     "endAngleEdit",
     {104, 130, 121, 21},
     QT_TR_NOOP("End degrees"),
     "endAngleLabel",
     {32, 134, 62, 13},
     QT_TR_NOOP("End Degrees"),
     FieldKind::Real,
     nullptr,
     nullptr},
    {&MainWindow::radiusEdit_,
     "radiusEdit",
     {104, 153, 121, 21},
     QT_TR_NOOP("Radius - in 1/1000s"),
     "radiusLabel",
     {18, 157, 76, 13},
     QT_TR_NOOP("Radius 1/1000s"),
     FieldKind::Real,
     QT_TR_NOOP("Radius - in mm"),
     QT_TR_NOOP("Radius mm")},
    {&MainWindow::pointsEdit_,
     "pointsEdit",
     {104, 177, 121, 21},
     QT_TR_NOOP("Number of points"),
     "pointsLabel",
     {14, 181, 80, 13},
     QT_TR_NOOP("Number of points"),
     FieldKind::Integer,
     nullptr,
     nullptr},
    {&MainWindow::widthEdit_,
     "widthEdit",
     {104, 224, 121, 21},
     QT_TR_NOOP("Line Width in 1/1000s"),
     "widthLabel",
     {48, 228, 51, 13},
     QT_TR_NOOP("Line Width"),
     FieldKind::Integer,
     QT_TR_NOOP("Line Width in mm"),
     QT_TR_NOOP("Line Width mm")},
};

void MainWindow::createFields() {
  for (const NumberFieldLayout& layout : kNumberFields) {
    auto* edit = named(new QLineEdit(tr(layout.prompt), centralWidget()), layout.name);
    edit->setGeometry(layout.geometry);
    QLabel* label = makeLabel(centralWidget(), layout.labelName, layout.labelGeometry, tr(layout.labelText), edit);
    numberFields_.push_back({edit, label, layout.kind, &layout});
    this->*layout.member = edit;
  }
  layerCombo_ = named(new QComboBox(centralWidget()), "layerCombo");
  layerCombo_->setGeometry(104, 200, 121, 21);
  layerCombo_->setEditable(true);
  layerCombo_->setInsertPolicy(QComboBox::NoInsert);
  for (const Layer& layer : kLayers) layerCombo_->addItem(layerListItem(layer));
  // The list shows "1 - Top" from the start, so that is the layer written.
  layerCombo_->setCurrentIndex(kTopLayer);
  makeLabel(centralWidget(), "layerLabel", {70, 204, 26, 13}, tr("Layer"), layerCombo_);
  // KiCad's alone, beside the buttons; empty for no net.
  netEdit_ = named(new QLineEdit(centralWidget()), "netEdit");
  netEdit_->setGeometry(392, 18, 83, 21);
  netEdit_->setPlaceholderText(tr("KiCad net"));
  makeLabel(centralWidget(), "netLabel", {364, 22, 22, 13}, tr("Net"), netEdit_);
}

void MainWindow::createCodeWindow() {
  codeEdit_ = named(new QPlainTextEdit(centralWidget()), "codeEdit");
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

void MainWindow::createButtons() {
  createButton_ = makeButton(centralWidget(), "createButton", {112, 16, 75, 25}, tr("Create"));
  saveButton_ = makeButton(centralWidget(), "saveButton", {280, 16, 75, 25}, tr("Save to file"));
  connect(createButton_, &QPushButton::clicked, this, reportingErrors(this, &MainWindow::createTracks));
  connect(saveButton_, &QPushButton::clicked, this, reportingErrors(this, &MainWindow::save));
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

// One dialog picks the board for Open Board and Add to Board, so both start
// where the last board was found.
QFileDialog* MainWindow::boardDialog() {
  if (boardDialog_ == nullptr) {
    boardDialog_ =
        makeFileDialog(this, "boardDialog", QFileDialog::AcceptOpen, {tr("pcb files (*.pcb)"), tr("all files (*)")});
    boardDialog_->setFileMode(QFileDialog::ExistingFile);
  }
  return boardDialog_;
}

void MainWindow::createActionsAndMenus() {
  QMenu* fileMenu = named(menuBar()->addMenu(tr("&File")), "fileMenu");
  createAction_ =
      named(fileMenu->addAction(tr("&Create"), this, reportingErrors(this, &MainWindow::createTracks)), "createAction");
  createAction_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
  exitAction_ = named(fileMenu->addAction(tr("E&xit"), this, &QWidget::close), "exitAction");
  // Spelled out: some desktops' schemes bind no key to Quit.
  exitAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  saveAction_ = named(fileMenu->addAction(tr("&Save"), this, reportingErrors(this, &MainWindow::save)), "saveAction");
  saveAction_->setShortcut(QKeySequence::Save);
  openBoardAction_ =
      named(fileMenu->addAction(tr("&Open Board\u2026"), this, reportingErrors(this, &MainWindow::openBoard)),
            "openBoardAction");
  openBoardAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  recentBoardsMenu_ = new RecentBoardsMenu(fileMenu);
  fileMenu->addMenu(recentBoardsMenu_);
  connect(recentBoardsMenu_, &RecentBoardsMenu::boardChosen, this, reportingErrors(this, &MainWindow::openBoardFile));
  addToBoardAction_ =
      named(fileMenu->addAction(tr("Add to &Board\u2026"), this, reportingErrors(this, &MainWindow::addToBoard)),
            "addToBoardAction");
  addToBoardAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
  exportKiCadAction_ = named(
      fileMenu->addAction(tr("Export &KiCad Board\u2026"), this, reportingErrors(this, &MainWindow::exportKiCadBoard)),
      "exportKiCadAction");
  exportKiCadAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));

  QMenu* editMenu = named(menuBar()->addMenu(tr("&Edit")), "editMenu");
  undoAddAction_ =
      named(editMenu->addAction(tr("&Undo Add to Board"), this, reportingErrors(this, &MainWindow::undoAddToBoard)),
            "undoAddAction");
  undoAddAction_->setEnabled(false);
  copyTracksAction_ =
      named(editMenu->addAction(tr("Copy &Tracks"), this, reportingErrors(this, &MainWindow::copyTracks)),
            "copyTracksAction");
  copyTracksAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  copyForKiCadAction_ =
      named(editMenu->addAction(tr("Copy for &KiCad"), this, reportingErrors(this, &MainWindow::copyForKiCad)),
            "copyForKiCadAction");
  copyForKiCadAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K));
  kiCadOptionsMenu_ = new KiCadOptionsMenu(this);
  editMenu->addMenu(kiCadOptionsMenu_);

  QMenu* viewMenu = named(menuBar()->addMenu(tr("&View")), "viewMenu");
  previewAction_ = named(viewMenu->addAction(tr("&Preview"), this, reportingErrors(this, &MainWindow::showPreview)),
                         "previewAction");
  unitsMenu_ = new UnitsMenu(this);
  viewMenu->addMenu(unitsMenu_);
  named(viewMenu->addAction(tr("S&hape"), this, reportingErrors(this, &MainWindow::showShapeWindow)), "shapeAction");
  connect(unitsMenu_, &UnitsMenu::unitChosen, this, reportingErrors(this, &MainWindow::setUnit));

  QMenu* helpMenu = named(menuBar()->addMenu(tr("&Help")), "helpMenu");
  aboutAction_ =
      named(helpMenu->addAction(tr("&About"), this, reportingErrors(this, &MainWindow::showAbout)), "aboutAction");
  helpAction_ =
      named(helpMenu->addAction(tr("&Help"), this, reportingErrors(this, &MainWindow::showHelp)), "helpAction");
  helpAction_->setShortcut(QKeySequence(Qt::Key_F1));
}

void MainWindow::setTabOrders() {
  const QList<QWidget*> order{createButton_, codeEdit_,   xOffsetEdit_, yOffsetEdit_, startAngleEdit_, endAngleEdit_,
                              radiusEdit_,   pointsEdit_, layerCombo_,  saveButton_,  widthEdit_,      netEdit_};
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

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

void MainWindow::copyTracks() {
  if (shapeShown()) return copyShapeRecords();
  const std::vector<TrackSegment> tracks = TracksToAdd(codeTextBytes(codeEdit_->toPlainText()));
  QApplication::clipboard()->setText(codeTextFromBytes(TrackRecordsForBoard(tracks)));
  statusLine_->setText(tr("Copied %1 tracks.").arg(tracks.size()));
}

// KiCad's board editor pastes the items of a copied board.
// KiCad puts the origin of what it pastes on the cursor, so the copy has the
// arc's centre there; a file keeps the arc where it is.
void MainWindow::copyForKiCad() {
  const KiCadBoardText made = kiCadBoard(KiCadPlacement::CentredOnOrigin);
  QApplication::clipboard()->setText(QString::fromStdString(made.board));
  const bool arc = !createdShape_;
  statusLine_->setText((arc ? tr("Copied the last Create's arc as a KiCad board.")
                            : tr("Copied the last Create's shape as a KiCad board.")) +
                       kiCadNote() + made.notes +
                       (arc ? tr(" In KiCad, paste with Ctrl+V: the arc's centre follows the cursor.")
                            : tr(" In KiCad, paste with Ctrl+V: the shape's centre follows the cursor.")));
}

void MainWindow::useCentre(const BoardPick& pick) {
  const QString x = lengthText(pick.centre.x, unit_);
  const QString y = lengthText(pick.centre.y, unit_);
  xOffsetEdit_->setText(x);
  yOffsetEdit_->setText(y);
  const QString description = pickDescription(pick);
  statusLine_->setText(unit_ == LengthUnit::Mil ? tr("Centre set to %1, %2: %3.").arg(x, y, description)
                                                : tr("Centre set to %1, %2 mm: %3.").arg(x, y, description));
}

void MainWindow::setUnit(LengthUnit unit) {
  showLengthsIn(unit);
  statusLine_->setText(unit == LengthUnit::Mil
                           ? tr("Lengths are in mils.")
                           : tr("Lengths are in millimetres; the code window stays in mils, the format's unit."));
}

void MainWindow::showLengthsIn(LengthUnit unit) {
  const bool millimetres = unit == LengthUnit::Millimetre;
  for (NumberField& field : numberFields_) {
    const NumberFieldLayout& layout = *field.layout;
    if (layout.millimetrePrompt == nullptr) continue;
    const QString oldPrompt = tr(unit_ == LengthUnit::Millimetre ? layout.millimetrePrompt : layout.prompt);
    const FieldKind kind = millimetres ? FieldKind::Real : layout.kind;
    field.edit->setText(field.edit->text() == oldPrompt
                            ? tr(millimetres ? layout.millimetrePrompt : layout.prompt)
                            : convertedLength(field.edit->text(), field.kind, kind, unit_, unit));
    field.kind = kind;
    field.label->setText(tr(millimetres ? layout.millimetreLabel : layout.labelText));
    placeLabel(field.label, layout.labelGeometry, Qt::AlignRight);
  }
  for (QLineEdit* field : shapeDock_->lengthFields()) {
    QStringList lengths = field->text().split(u':');
    for (QString& length : lengths) length = convertedLength(length, FieldKind::Real, FieldKind::Real, unit_, unit);
    field->setText(lengths.join(u':'));
  }
  shapeDock_->setUnit(unit);
  unit_ = unit;
}

Extended MainWindow::lengthInMils(const QLineEdit* field) const {
  return MilsOf(TextToExtended(fieldTextBytes(field->text())), unit_);
}

// The fields as Create reads them; lengths typed in millimetres are the
// mils they make in extended precision, as kelvane-arc --unit mm takes them.
ArcRequest MainWindow::readArcRequest() const {
  ArcRequest request;
  ArcParameters& arc = request.arc;
  arc.centreX = lengthInMils(xOffsetEdit_);
  arc.centreY = lengthInMils(yOffsetEdit_);
  arc.startAngle = TextToExtended(fieldTextBytes(startAngleEdit_->text()));
  arc.endAngle = TextToExtended(fieldTextBytes(endAngleEdit_->text()));
  arc.radius = lengthInMils(radiusEdit_);
  arc.points = TextToInt32(fieldTextBytes(pointsEdit_->text()));
  arc.layer = selectedLayer();
  const std::string width = fieldTextBytes(widthEdit_->text());
  if (unit_ == LengthUnit::Mil) {
    arc.width = TextToInt32(width);
  } else if (!SetWidthInMillimetres(request, TextToExtended(width))) {
    throw UserError(tr("Line Width is beyond what the format can hold."));
  }
  return request;
}

// The item whose text the layer field shows, -1 when it shows none.
int MainWindow::selectedLayer() const {
  return layerCombo_->findText(layerCombo_->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

// Marks the fields Create could not read in full and says which they are.
QString MainWindow::markFieldProblems() {
  QStringList notNumbers;
  for (const NumberField& field : numberFields_) {
    const bool whole = isNumberInFull(field.edit->text(), field.kind);
    markField(field.edit, !whole);
    if (!whole) notNumbers << notANumberNote(field.label->text(), field.edit->text(), field.kind);
  }
  const QString problem = layerProblem(selectedLayer(), layerCombo_->currentText());
  markField(layerCombo_, !problem.isEmpty());
  return fieldWarning(notNumbers, problem);
}

void MainWindow::createTracks() {
  ArcRequest request = readArcRequest();
  request.lineBreak = "\n";
  if (request.arc.points > kMostCodeWindowPoints) {
    throw UserError(tr("More than %1 points: the code window holds at most %1. Use kelvane-arc for larger arcs")
                        .arg(kMostCodeWindowPoints));
  }
  const QString fieldWarning = markFieldProblems();
  // The Shape window closed leaves the Arc form as it always was.
  if (!shapeDock_->isHidden() && shapeDock_->shape() != ShapeKind::Arc) {
    createShape(request, fieldWarning);
    return;
  }
  createdShape_.reset();
  // The lines are gathered here and shown in one go: the same text as one
  // append per line, without laying out the window for each.
  std::string text;
  std::vector<ArcWarning> warnings;
  try {
    MakeArcText(
        request, [&text](std::string_view chunk) { text.append(chunk); },
        [&warnings](const ArcWarning& warning) { warnings.push_back(warning); });
  } catch (const FloatingPointError&) {
    createdArc_.CutShort();
    // The lines made before the error stay; the error box says what failed,
    // the status line why.
    QStringList told{createFailureCause(request.arc), fieldWarning};
    told.removeAll(QString());
    showCreated(std::move(text), told.join(' '));
    throw;
  }
  createdArc_.Created(request.arc);
  showCreated(std::move(text), createdStatus(fieldWarning, request.arc, warnings));
}

// The fields' warning, what makes the tracks a broken board, then how far
// the chords stray.
QString MainWindow::createdStatus(const QString& fieldWarning, const ArcParameters& arc,
                                  const std::vector<ArcWarning>& warnings) const {
  QStringList parts;
  if (!fieldWarning.isEmpty()) parts << fieldWarning;
  for (const ArcWarning& warning : warnings) {
    // The layer field's own warning has told of the layer already.
    if (warning.kind == ArcWarningKind::Layer) continue;
    parts << warningSentence(warning);
  }
  const QString chords = chordStatement(arc, unit_);
  if (!chords.isEmpty()) parts << chords;
  return parts.join(' ');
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
  WriteWholeFile(fileName(*path), codeWindowFileBytes(codeEdit_->toPlainText()), AbsentReader::Refuse);
  statusLine_->setText(tr("Saved %1.").arg(QFileInfo(*path).fileName()));
}

// The board of the last Create's arc as the KiCad options and the net say,
// with what the user should know of pasting it.
MainWindow::KiCadBoardText MainWindow::kiCadBoard(KiCadPlacement placement) const {
  const QString net = netEdit_->text();
  KiCadBoardText made;
  makeKiCadText(
      kiCadOptionsMenu_->options(net, placement), [&made](std::string_view chunk) { made.board.append(chunk); },
      [&made](const ArcWarning& warning) {
        if (warning.kind == ArcWarningKind::InnerKiCadLayer) made.notes += ' ' + warningSentence(warning);
      });
  if (!net.isEmpty()) {
    made.notes +=
        tr(" KiCad keeps the net %1 on a paste only if the board has it already; File > Append Board adds it.")
            .arg(net);
  }
  return made;
}

// The board is made before the dialog, so that an arc it cannot take is told
// at once.
void MainWindow::exportKiCadBoard() {
  const KiCadBoardText made = kiCadBoard(KiCadPlacement::AsGiven);
  const std::optional<QString> path = askForSavePath(kiCadDialog(), QStringLiteral("kicad_pcb"), lastKiCadName_);
  if (!path) return;
  WriteWholeFile(fileName(*path), made.board, AbsentReader::Refuse);
  const QString name = QFileInfo(*path).fileName();
  statusLine_->setText((createdShape_ ? tr("Exported the last Create's shape to %1.").arg(name)
                                      : tr("Exported the last Create's arc to %1.").arg(name)) +
                       kiCadNote() + made.notes);
}

// KiCad boards take the arc of the last Create that ran to its end, never
// the code window's edits, nor a Create cut short since.
QString MainWindow::kiCadNote() const {
  const bool sameText =
      createdShape_ ? shapeShown() : createdArc_.Shown(codeEdit_->document()->isModified()).has_value();
  return sameText ? QString() : tr(" The code window's text since is not in it.");
}

// The dialog is titled and its button named for the action it serves.
std::optional<QString> MainWindow::chooseBoard(const QString& title, const QString& accept) {
  QFileDialog* dialog = boardDialog();
  dialog->setWindowTitle(title);
  dialog->setLabelText(QFileDialog::Accept, accept);
  dialog->selectNameFilter(dialog->nameFilters().constFirst());
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
  return dialog->selectedFiles().constFirst();
}

void MainWindow::openBoard() {
  const std::optional<QString> path = chooseBoard(tr("Open Board"), tr("&Open"));
  if (path) openBoardFile(*path);
}

// Opening a board only reads it.
void MainWindow::openBoardFile(const QString& path) {
  BoardFile board = OpenBoard(fileName(path));
  recentBoardsMenu_->add(path);
  statusLine_->setText(tr("Opened %1: %2 components, %3 pads.")
                           .arg(QFileInfo(path).fileName())
                           .arg(board.board.components.size())
                           .arg(board.board.pads.size()));
  showBoard(path, std::move(board.board));
}

// The tracks are the code window's, read before the board is chosen, so that
// a text that does not read is told at once.
// The tracks are the code window's, read and checked before the board is
// chosen, so that a text that does not read is told at once; the board is
// checked before the question, and read again after it, as it is then.
void MainWindow::addToBoard() {
  if (shapeShown()) return addShapeToBoard();
  const std::vector<TrackSegment> tracks = TracksToAdd(codeTextBytes(codeEdit_->toPlainText()));
  const std::optional<QString> path = chooseBoard(tr("Add to Board"), tr("&Add"));
  if (!path) return;
  CheckBoardLayers(fileName(*path), tracks);
  const BoardFile board = OpenBoardToAdd(fileName(*path));
  if (!confirmAdding(*path, tracks.size(), TracksAlreadyOn(board.board, tracks))) {
    statusLine_->setText(tr("Nothing was added."));
    return;
  }
  AddedTracks added = AddTracksToBoard(fileName(*path), tracks, &board);
  recentBoardsMenu_->add(*path);
  lastAddition_ = std::move(added.addition);
  undoAddAction_->setEnabled(true);
  showBoard(*path, std::move(added.board));
  statusLine_->setText(tr("Added %1 tracks to %2.").arg(tracks.size()).arg(QFileInfo(*path).fileName()));
}

// Takes the last add's records out again; another program's changes since stay.
void MainWindow::undoAddToBoard() {
  if (!lastAddition_) return;
  const QString path = QFile::decodeName(QByteArray::fromStdString(lastAddition_->path));
  Board board = TakeOutAddition(*lastAddition_);
  const std::size_t tracks = lastAddition_->tracks;
  lastAddition_.reset();
  undoAddAction_->setEnabled(false);
  showBoard(path, std::move(board));
  statusLine_->setText(tr("Took the %1 tracks added to %2 out again.").arg(tracks).arg(QFileInfo(path).fileName()));
}

// The preview draws the board; the tracks written into it are drawn over it
// as the code window's.
void MainWindow::showBoard(const QString& path, Board board) {
  emit boardShown(std::make_shared<const Board>(std::move(board)), QFileInfo(path).fileName());
  showPreview();
}

bool MainWindow::confirmAdding(const QString& path, std::size_t tracks, std::size_t alreadyThere) {
  const QString name = QFileInfo(path).fileName();
  QString text = tr("Add %1 tracks to %2?").arg(tracks).arg(name);
  if (alreadyThere == tracks) text = tr("All %1 tracks are already on %2. Add them again?").arg(tracks).arg(name);
  else if (alreadyThere > 0) text += tr(" %1 of them are already on it.").arg(alreadyThere);
  return askToAdd(text);
}

// Yes adds, as Enter does; No and Escape leave the board.
bool MainWindow::askToAdd(const QString& question) {
  QMessageBox box(QMessageBox::Question, tr("Confirm"), question, QMessageBox::Yes | QMessageBox::No, this);
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace kelvane::ui
