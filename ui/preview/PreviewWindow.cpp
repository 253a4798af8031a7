#include "preview/PreviewWindow.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "codewindow/CodeWindowReading.hpp"
#include "geometry/TrackChains.hpp"
#include "look/WindowLook.hpp"
#include "preview/ElidedLabel.hpp"
#include "preview/HiddenLayersSetting.hpp"
#include "preview/LayerLegend.hpp"
#include "preview/LayersMenu.hpp"
#include "preview/PreviewCanvas.hpp"
#include "preview/ShapePainter.hpp"
#include "preview/WindowPlacement.hpp"
#include "wording/RecordWords.hpp"

namespace kelvane::ui {

namespace {
constexpr int kMostLinesNamed = 5;
constexpr QSize kWantedSize(480, 420);
// The summary keeps room for this many characters a line beside the pointer.
constexpr int kLeastSummaryCharacters = 30;
}  // namespace

PreviewWindow::PreviewWindow(QPlainTextEdit* codeWindow, const CreateSource* created, QWidget* parent)
    : QWidget(parent, Qt::Window),
      codeWindow_(codeWindow),
      created_(created),
      codeReading_(new CodeWindowReading(codeWindow->document(), this)) {
  setObjectName(QStringLiteral("previewWindow"));
  setWindowTitle(tr("Kelvane Preview"));
  applyWindowLook(this);
  canvas_ = new PreviewCanvas(this);
  canvas_->setObjectName(QStringLiteral("canvas"));
  legend_ = new LayerLegend(this);
  legend_->setObjectName(QStringLiteral("legend"));
  summary_ = new QLabel(this);
  summary_->setObjectName(QStringLiteral("summary"));
  summary_->setWordWrap(true);
  summary_->setMinimumWidth(summary_->fontMetrics().averageCharWidth() * kLeastSummaryCharacters);
  // As wide as the pointer's line is on a board of up to 100 inches.
  pointer_ = new ElidedLabel(pointerText({-99999.9, -99999.9}), this);
  pointer_->setObjectName(QStringLiteral("pointer"));
  pointer_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  auto* footer = new QHBoxLayout;
  footer->addWidget(summary_, 1);
  footer->addWidget(pointer_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setMenuBar(createMenuBar());
  layout->addWidget(canvas_, 1);
  layout->addWidget(legend_);
  layout->addLayout(footer);
  updateTimer_ = new QTimer(this);
  updateTimer_->setSingleShot(true);
  updateTimer_->setInterval(0);
  connect(updateTimer_, &QTimer::timeout, this, &PreviewWindow::updateDrawing);
  connect(canvas_, &PreviewCanvas::pointerMoved, this, &PreviewWindow::showPointer);
  connect(canvas_, &PreviewCanvas::clicked, this, &PreviewWindow::clicked);
  connect(canvas_, &PreviewCanvas::picked, this, &PreviewWindow::picked);
  connect(canvas_, &PreviewCanvas::cornerPicked, this, &PreviewWindow::cornerPicked);
  connect(canvas_, &PreviewCanvas::chainPicked, this, &PreviewWindow::chainPicked);
  connect(canvas_, &PreviewCanvas::trackPicked, this, &PreviewWindow::trackPicked);
  connect(canvas_, &PreviewCanvas::areaPicked, this, &PreviewWindow::areaPicked);
  connect(codeWindow_, &QPlainTextEdit::textChanged, this, &PreviewWindow::scheduleUpdate);
  // Only the main window keeps the program running.
  setAttribute(Qt::WA_QuitOnClose, false);
  resize(kWantedSize);
}

// View > Layers, its items as the settings last left them.
QMenuBar* PreviewWindow::createMenuBar() {
  auto* menuBar = new QMenuBar(this);
  menuBar->setObjectName(QStringLiteral("previewMenuBar"));
  QMenu* viewMenu = menuBar->addMenu(tr("&View"));
  viewMenu->setObjectName(QStringLiteral("previewViewMenu"));
  const LayerNumbers hidden = savedHiddenLayers();
  auto* layersMenu = new LayersMenu(hidden, viewMenu);
  viewMenu->addMenu(layersMenu);
  canvas_->setHiddenLayers(hidden);
  connect(layersMenu, &LayersMenu::hiddenLayersChanged, this, &PreviewWindow::hideLayers);
  return menuBar;
}

void PreviewWindow::showArc() {
  fitPending_ = true;
  scheduleUpdate();
}

// A board added to or taken from again keeps the view as the user left it;
// the first board, and any other, is fitted.
void PreviewWindow::showBoard(std::shared_ptr<const Board> board, const QString& name,
                              std::shared_ptr<const BoardIndex> index) {
  const bool another = name != boardName_;
  boardName_ = name;
  setWindowTitle(tr("Kelvane Preview \u2014 %1").arg(name));
  canvas_->setBoard(std::move(board), std::move(index));
  if (another) canvas_->fitToContents();
  legend_->showLayers(canvas_->layersShown());
  showSummary();
}

void PreviewWindow::setPicksTracks(bool picksTracks) { canvas_->setPicksTracks(picksTracks); }

void PreviewWindow::hideLayers(const LayerNumbers& hidden) {
  canvas_->setHiddenLayers(hidden);
  legend_->showLayers(canvas_->layersShown());
  saveHiddenLayers(hidden);
}

// Edits come a keystroke at a time; they are read once the event loop is idle,
// and only while the window is shown.
void PreviewWindow::scheduleUpdate() {
  if (isVisible()) updateTimer_->start();
}

void PreviewWindow::showEvent(QShowEvent* event) {
  if (!placed_) placeBesideMainWindow();
  QWidget::showEvent(event);
  updateDrawing();
}

// The first time it is shown, and only then, so that it stays where the user
// puts it. Its frame is taken to be as wide as the main window's, as it is not
// framed yet.
void PreviewWindow::placeBesideMainWindow() {
  placed_ = true;
  if (parentWidget() == nullptr) return;
  const QWidget* mainWindow = parentWidget()->window();
  const QRect outer = mainWindow->frameGeometry();
  const QRect inner = mainWindow->geometry();
  const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                       outer.bottom() - inner.bottom());
  setGeometry(placeBeside(outer, kWantedSize, minimumSizeHint().expandedTo(minimumSize()), frame,
                          mainWindow->screen()->availableGeometry()));
}

void PreviewWindow::updateDrawing() {
  reading_ = codeReading_->read(reading_.tracks.size());
  const std::optional<ArcParameters> trueArc = created_->trueArc();
  drawsTrueArc_ = trueArc.has_value();
  canvas_->setViasAndPads(viasAndPadsOf(reading_));
  canvas_->setDrawing(ChainTracks(reading_.tracks), trueArc, created_->coilEnds());
  if (fitPending_) {
    canvas_->fitToContents();
    fitPending_ = false;
  }
  legend_->showLayers(canvas_->layersShown());
  showSummary();
}

// The lines named after a label, the first few of them.
QString PreviewWindow::notesText(const QString& label, const std::vector<LineNote>& notes) const {
  if (notes.empty()) return {};
  QStringList named;
  for (std::size_t i = 0; i < notes.size() && i < kMostLinesNamed; ++i) {
    named << tr("line %1 (%2)").arg(notes[i].number).arg(QString::fromStdString(notes[i].reason));
  }
  if (notes.size() > kMostLinesNamed) named << tr("%1 more").arg(notes.size() - kMostLinesNamed);
  return label + named.join(QStringLiteral(", "));
}

// It wraps; the board's name, the one word that may be long, is cut short in
// the middle so that it fits a line, and told in whole in the tooltip.
void PreviewWindow::showSummary() {
  const QString name = summary_->fontMetrics().elidedText(boardName_, Qt::ElideMiddle, summary_->minimumWidth());
  summary_->setText(summaryText(name));
  summary_->setToolTip(summaryText(boardName_));
}

QString PreviewWindow::summaryText(const QString& boardName) const {
  // What is drawn, tracks, vias and pads alike.
  const QString records = recordsText({reading_.tracks.size(), reading_.vias.size(), reading_.pads.size()});
  const QString drawn = records.isEmpty() ? tr("Nothing drawn") : tr("%1 drawn").arg(records);
  std::vector<LineNote> toCheck = reading_.incomplete;
  toCheck.insert(toCheck.end(), reading_.warnings.begin(), reading_.warnings.end());
  const QString board = boardName.isEmpty() ? QString() : tr(" over %1").arg(boardName);
  return drawn + board + notesText(tr("; not read: "), reading_.unreadable) + notesText(tr("; to check: "), toCheck);
}

QString PreviewWindow::pointerText(QPointF mils) const {
  if (unit_ == LengthUnit::Millimetre) {
    const QPointF millimetres = mils * static_cast<double>(kMillimetresPerMil);
    return tr("X %1 mm, Y %2 mm").arg(millimetres.x(), 0, 'f', 3).arg(millimetres.y(), 0, 'f', 3);
  }
  return tr("X %1 mil, Y %2 mil").arg(mils.x(), 0, 'f', 1).arg(mils.y(), 0, 'f', 1);
}

void PreviewWindow::setUnit(LengthUnit unit) {
  unit_ = unit;
  canvas_->setUnit(unit);
}

void PreviewWindow::showPointer(QPointF mils) { pointer_->setWholeText(pointerText(mils)); }

}  // namespace kelvane::ui
