/*
 * Builds the main window in code and turns its fields into board text. The button and menu slots
 * go through RunAction to Create or Save. Create reads the fields, marks the doubtful ones,
 * gathers the arc's tracks in one string and hands the result to ShowCreated, which updates Memo1,
 * the status line and the preview. Save writes what Memo1 holds at that moment, the user's edits
 * included. The other windows are reached through global pointers that ApplicationForms sets, so
 * they must exist before their menu items are used.
 */
#include "ui/Unit1.hpp"

#include <QAction>
#include <QComboBox>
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
#include <string>

#include "core/ArcGenerator.hpp"
#include "core/FieldConversion.hpp"
#include "core/Layers.hpp"
#include "core/PcbText.hpp"
#include "ui/ChordReport.hpp"
#include "ui/ErrorBox.hpp"
#include "ui/FieldProblems.hpp"
#include "ui/PcbFile.hpp"
#include "ui/Unit2.hpp"
#include "ui/Unit3.hpp"
#include "ui/Unit4.hpp"
#include "ui/WindowLook.hpp"

kelvane::ui::TForm1* Form1 = nullptr;

namespace kelvane::ui {

namespace {

// The size with the window's frame, which FitOuterSize later takes off.
constexpr QSize kOuterSize(487, 331);
constexpr QPoint kScreenPosition(192, 107);

// Hands the widget back with its own type, so that it can be created, named and stored in one
// expression.
template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, const QRect& geometry, const char* prompt) {
  auto* edit = Named(new QLineEdit(QString::fromLatin1(prompt), parent), name);
  edit->setGeometry(geometry);
  return edit;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& geometry, const char* text) {
  auto* label = Named(new QLabel(QString::fromLatin1(text), parent), name);
  PlaceLabel(label, geometry, Qt::AlignRight);
  return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QRect& geometry, const char* text) {
  auto* button = Named(new QPushButton(QString::fromLatin1(text), parent), name);
  button->setGeometry(geometry);
  return button;
}

QAction* MakeAction(QMenu* menu, const char* name, const char* text) {
  QAction* action = Named(menu->addAction(QString::fromLatin1(text)), name);
  return action;
}

// Marks a field that Create could not read in full.
void MarkField(QWidget* field, bool doubtful) {
  field->setProperty("fieldWarning", doubtful);
  if (!doubtful) {
    // A default palette drops the field's own colours and lets it inherit its parent's again.
    field->setPalette(QPalette());
    return;
  }
  // Starts from the field's present palette, so only the background changes.
  QPalette palette = field->palette();
  palette.setColor(QPalette::Base, QColor(255, 214, 214));
  field->setPalette(palette);
}

}  // namespace

// The controls come first, since the menus' slots, the tab order and the focus all rely on them.
// The resize sets the client area for now; FitOuterSize corrects it after the first showing.
TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Create Kelvane"));
  ApplyWindowLook(this);
  CreateControls();
  CreateMenus();
  SetTabOrder();
  move(kScreenPosition);
  resize(kOuterSize);
  Button1->setFocus();
}

// Every widget gets a parent, which owns and deletes it; the members are plain pointers to them.
void TForm1::CreateControls() {
  auto* area = new QWidget(this);
  setCentralWidget(area);
  Button1 = MakeButton(area, "Button1", {112, 16, 75, 25}, "Create");
  Memo1 = Named(new QPlainTextEdit(area), "Memo1");
  Memo1->setGeometry(248, 56, 185, 193);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Tab moves on to the next control instead of typing a tab into the code.
  Memo1->setTabChangesFocus(true);
  Memo1->setPlainText(QStringLiteral("\n"));  // one empty line
  Edit1 = MakeEdit(area, "Edit1", {104, 60, 121, 21}, "X offset -in 1/1000s");
  Edit2 = MakeEdit(area, "Edit2", {104, 83, 121, 21}, "Y offset - in 1/1000s");
  Edit3 = MakeEdit(area, "Edit3", {104, 106, 121, 21}, "Start degrees");
  Edit4 = MakeEdit(area, "Edit4", {104, 130, 121, 21}, "End degrees");
  Edit5 = MakeEdit(area, "Edit5", {104, 153, 121, 21}, "Radius - in 1/1000s");
  Edit6 = MakeEdit(area, "Edit6", {104, 177, 121, 21}, "Number of points");
  ComboBox1 = Named(new QComboBox(area), "ComboBox1");
  ComboBox1->setGeometry(104, 200, 121, 21);
  ComboBox1->setEditable(true);
  // Typed text does not join the list, so SelectedLayer matches against the fixed items alone.
  ComboBox1->setInsertPolicy(QComboBox::NoInsert);
  // The items are string views, which need not end in a zero, so the length is passed along.
  for (std::string_view item : kLayerItems) ComboBox1->addItem(QString::fromLatin1(item.data(), static_cast<qsizetype>(item.size())));
  // The list shows "1 - Top" from the start, so that is the layer written.
  ComboBox1->setCurrentIndex(kTopLayer);
  Button3 = MakeButton(area, "Button3", {280, 16, 75, 25}, "Save to file");
  Edit7 = MakeEdit(area, "Edit7", {104, 224, 121, 21}, "Line Width in 1/1000s");
  Label1 = MakeLabel(area, "Label1", {56, 64, 38, 13}, "X Offset");
  Label2 = MakeLabel(area, "Label2", {56, 87, 38, 13}, "Y Offset");
  Label3 = MakeLabel(area, "Label3", {29, 110, 65, 13}, "Start Degrees");
  Label4 = MakeLabel(area, "Label4", {32, 134, 62, 13}, "End Degrees");
  Label5 = MakeLabel(area, "Label5", {18, 157, 76, 13}, "Radius 1/1000s");
  Label6 = MakeLabel(area, "Label6", {14, 181, 80, 13}, "Number of points");
  Label7 = MakeLabel(area, "Label7", {70, 204, 26, 13}, "Layer");
  Label8 = MakeLabel(area, "Label8", {48, 228, 51, 13}, "Line Width");
  SaveDialog1 = Named(new QFileDialog(this), "SaveDialog1");
  SaveDialog1->setOption(QFileDialog::DontUseNativeDialog);
  // ConfirmReplace asks instead; with Qt's own question left on, the user would be asked twice.
  SaveDialog1->setOption(QFileDialog::DontConfirmOverwrite);
  SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
  SaveDialog1->setFileMode(QFileDialog::AnyFile);
  // Save goes back to the first of these each time it opens the dialog.
  SaveDialog1->setNameFilters({QStringLiteral("pcb files (*.pcb)"), QStringLiteral("all files (*)")});
  StatusLine = Named(new QLabel(this), "StatusLine");
  StatusLine->setWordWrap(true);  // a warning and the chords' figures take two lines
  // The stretch of 1 gives the label the bar's free width, so that long warnings wrap as late as
  // possible.
  statusBar()->addWidget(StatusLine, 1);
  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
  connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
}

void TForm1::CreateMenus() {
  MainMenu1 = Named(menuBar(), "MainMenu1");
  File1 = Named(MainMenu1->addMenu(QStringLiteral("File")), "File1");
  Create1 = MakeAction(File1, "Create1", "Create");
  Exit1 = MakeAction(File1, "Exit1", "Exit");
  Save1 = MakeAction(File1, "Save1", "Save");
  View1 = Named(MainMenu1->addMenu(QStringLiteral("View")), "View1");
  Preview1 = MakeAction(View1, "Preview1", "Preview");
  Help1 = Named(MainMenu1->addMenu(QStringLiteral("Help")), "Help1");
  About1 = MakeAction(Help1, "About1", "About");
  Help2 = MakeAction(Help1, "Help2", "Help");
  // Create and Save share the buttons' slots, so both ways in behave alike.
  connect(Create1, &QAction::triggered, this, &TForm1::Button1Click);
  connect(Exit1, &QAction::triggered, this, &TForm1::Exit1Click);
  connect(Save1, &QAction::triggered, this, &TForm1::Button3Click);
  connect(About1, &QAction::triggered, this, &TForm1::About1Click);
  connect(Help2, &QAction::triggered, this, &TForm1::Help2Click);
  connect(Preview1, &QAction::triggered, this, &TForm1::Preview1Click);
}

void TForm1::SetTabOrder() {
  // Each control is chained to the one before it. Button3 comes before Edit7 here, although it
  // stands above the fields on the window.
  const QList<QWidget*> order{Button1, Memo1, Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, ComboBox1, Button3, Edit7};
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

// Qt sizes the client area; once the window manager has framed the window,
// shrink it so that the outer size is the designed one.
void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Only the first showing fits the size; a later one keeps whatever size the user has chosen.
  if (shownBefore_) return;
  shownBefore_ = true;
  // The frame may not be known yet during this event, so the fitting waits until control is back
  // in the event loop.
  QTimer::singleShot(0, this, &TForm1::FitOuterSize);
}

void TForm1::FitOuterSize() {
  const QSize frame = frameGeometry().size() - geometry().size();
  // A frame adding 8 by 30 pixels gives a client area of 479 by 301. Where no frame is reported
  // the size stays as it is.
  if (frame.width() > 0 || frame.height() > 0) resize(kOuterSize - frame);
}

void TForm1::Button1Click() {
  RunAction(this, [this] { Create(); });
}

void TForm1::Button3Click() {
  RunAction(this, [this] { Save(); });
}

void TForm1::Exit1Click() {
  RunAction(this, [this] { close(); });
}

void TForm1::About1Click() {
  RunAction(this, [] { AboutBox->exec(); });
}

void TForm1::Help2Click() {
  RunAction(this, [] { Form2->exec(); });
}

// The preview is no dialog: it opens beside the main window, which stays usable.
void TForm1::Preview1Click() {
  RunAction(this, [] {
    Preview->show();
    Preview->raise();
    Preview->activateWindow();
  });
}

// Only reads: whether a text was a number in full is judged separately by MarkFieldProblems, from
// the same fields.
ArcParameters TForm1::ReadArcParameters() const {
  ArcParameters arc;
  arc.centreX = TextToExtended(FieldTextBytes(Edit1->text()));
  arc.centreY = TextToExtended(FieldTextBytes(Edit2->text()));
  arc.startAngle = TextToExtended(FieldTextBytes(Edit3->text()));
  arc.endAngle = TextToExtended(FieldTextBytes(Edit4->text()));
  arc.radius = TextToExtended(FieldTextBytes(Edit5->text()));
  arc.points = TextToInt32(FieldTextBytes(Edit6->text()));
  arc.width = TextToInt32(FieldTextBytes(Edit7->text()));
  // May be -1, when the field's text is none of the items.
  arc.layer = SelectedLayer();
  return arc;
}

// The item whose text the layer field shows, -1 when it shows none.
int TForm1::SelectedLayer() const {
  // An item's position is its layer number. Case counts, so "1 - top" does not find "1 - Top" and
  // gives -1.
  return ComboBox1->findText(ComboBox1->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

// Marks the fields Create could not read in full and says which they are.
QString TForm1::MarkFieldProblems() {
  // Pairs each field with the label that names it in the warning. Edit7 goes with Label8, because
  // Label7 belongs to the layer list.
  const struct {
    QLineEdit* edit;
    QLabel* label;
    FieldKind kind;
  } fields[] = {{Edit1, Label1, FieldKind::Real},    {Edit2, Label2, FieldKind::Real},
                {Edit3, Label3, FieldKind::Real},    {Edit4, Label4, FieldKind::Real},
                {Edit5, Label5, FieldKind::Real},    {Edit6, Label6, FieldKind::Integer},
                {Edit7, Label8, FieldKind::Integer}};
  QStringList notNumbers;
  for (const auto& field : fields) {
    const bool whole = IsNumberInFull(field.edit->text(), field.kind);
    // Called for sound fields too, which clears a mark left by an earlier Create.
    MarkField(field.edit, !whole);
    if (!whole) notNumbers << NotANumberNote(field.label->text(), field.edit->text(), field.kind);
  }
  const QString layerProblem = LayerProblem(SelectedLayer(), ComboBox1->currentText());
  MarkField(ComboBox1, !layerProblem.isEmpty());
  return FieldWarning(notNumbers, layerProblem);
}

// A doubtful field does not stop the arc: it is generated from the values as read, and the warning
// goes to the status line.
void TForm1::Create() {
  const ArcParameters arc = ReadArcParameters();
  // Checked before anything on the window changes, so a refused arc leaves the old code, marks and
  // status in place. Exactly kMostCodeWindowPoints points are still accepted.
  if (arc.points > kMostCodeWindowPoints) {
    const std::string limit = std::to_string(kMostCodeWindowPoints);
    throw std::runtime_error("More than " + limit + " points: the code window holds at most " + limit +
                             ". Use kelvane-arc for larger arcs");
  }
  const QString warning = MarkFieldProblems();
  // The lines are gathered here and shown in one go: the same text as one
  // append per line, without laying out the window for each.
  std::string text;
  // Appends to text, which must therefore outlive the writer.
  PcbTextWriter pcb(text, "\n");
  try {
    pcb.Begin();
    GenerateArc(arc, [&](const TrackSegment& track) { pcb.Track(track); });
    pcb.End();
  } catch (const FloatingPointError&) {
    ShowCreated(text, std::nullopt, warning);  // the lines made before the error stay
    // Goes on to RunAction, which shows the error box over the partial code. Without an arc the
    // preview gets the tracks alone.
    throw;
  }
  const QString chords = ChordStatement(arc);
  // The warning comes first, where it is seen even if the chords' figures run on to the second
  // line.
  ShowCreated(text, arc, warning.isEmpty() ? chords : warning + ' ' + chords);
}

// Shared by the finished and the broken-off Create, so code, status and preview are replaced
// together in both cases.
void TForm1::ShowCreated(const std::string& text, const std::optional<ArcParameters>& arc, const QString& status) {
  Memo1->setPlainText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
  Memo1->document()->setModified(false);
  StatusLine->setText(status);
  // The preview follows Memo1, so the new text is in place before it learns of the arc. The
  // pointer is null until ApplicationForms has built the preview, and again while it tears the
  // windows down.
  if (Preview != nullptr) Preview->ArcCreated(arc);
}

void TForm1::Save() {
  // A name typed without an ending gets one: "board" becomes "board.pcb", and that is the name
  // checked for an existing file below.
  SaveDialog1->setDefaultSuffix(QStringLiteral("pcb"));
  SaveDialog1->selectNameFilter(SaveDialog1->nameFilters().constFirst());
  SaveDialog1->selectFile(lastSaveName_);
  if (SaveDialog1->exec() != QDialog::Accepted || SaveDialog1->selectedFiles().isEmpty()) return;
  const QString path = SaveDialog1->selectedFiles().constFirst();
  // Remembered before the question about replacing, so a refused name is still proposed next time.
  lastSaveName_ = path;
  if (QFileInfo::exists(path) && !ConfirmReplace()) return;
  // A FileError thrown here ends the action and reaches the user through RunAction.
  SavePcbFile(path, Memo1->toPlainText());
}

bool TForm1::ConfirmReplace() {
  QMessageBox question(QMessageBox::Question, QStringLiteral("Confirm"), QStringLiteral("File exists, Replace?"),
                       QMessageBox::Yes | QMessageBox::No, this);
  question.setDefaultButton(QMessageBox::Yes);
  // Escape, or closing the box, counts as No, so dismissing the question leaves the file alone,
  // while Enter accepts the default, Yes.
  question.setEscapeButton(QMessageBox::No);
  return question.exec() != QMessageBox::No;
}

}  // namespace kelvane::ui
