/*
 * Draws the tracks found in a code window's text and reports the lines that gave trouble. Follow
 * attaches the text; edits and ArcCreated then both go through ScheduleUpdate to a single-shot
 * timer, which runs UpdateDrawing. That reads the whole text again, hands the chained tracks to
 * the canvas and rewrites the summary. Nothing is scheduled while the window is hidden, so
 * showEvent catches up by drawing at once. createdArc_ and fitPending_ keep what a Create left
 * behind until the next drawing.
 */
#include "ui/Unit4.hpp"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QHBoxLayout>

#include "core/TrackChains.hpp"
#include "ui/PreviewCanvas.hpp"
#include "ui/WindowLook.hpp"

kelvane::ui::TPreview* Preview = nullptr;

namespace kelvane::ui {

namespace {
// Applies to each kind of note separately, so the summary names at most ten lines.
constexpr int kMostLinesNamed = 5;
}  // namespace

// Qt::Window makes this a window of its own even when it is given a parent.
TPreview::TPreview(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Preview"));
  setWindowTitle(QStringLiteral("Kelvane Preview"));
  ApplyWindowLook(this);
  Canvas = new PreviewCanvas(this);
  Canvas->setObjectName(QStringLiteral("Canvas"));
  Summary = new QLabel(this);
  Summary->setObjectName(QStringLiteral("Summary"));
  Summary->setWordWrap(true);
  Pointer = new QLabel(this);
  Pointer->setObjectName(QStringLiteral("Pointer"));
  Pointer->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  auto* footer = new QHBoxLayout;
  footer->addWidget(Summary, 1);
  footer->addWidget(Pointer);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(Canvas, 1);
  layout->addLayout(footer);
  updateTimer_ = new QTimer(this);
  updateTimer_->setSingleShot(true);
  // A zero interval fires once the waiting events are handled. Starting the timer again before
  // then only restarts it, so a burst of edits costs one reading.
  updateTimer_->setInterval(0);
  connect(updateTimer_, &QTimer::timeout, this, &TPreview::UpdateDrawing);
  connect(Canvas, &PreviewCanvas::pointerMoved, this, &TPreview::ShowPointer);
  // Only the main window keeps the program running.
  setAttribute(Qt::WA_QuitOnClose, false);
  move(690, 107);
  resize(480, 420);
}

// Only the pointer is kept, not ownership, so the code window has to outlive the drawing done
// here.
void TPreview::Follow(QPlainTextEdit* codeWindow) {
  codeWindow_ = codeWindow;
  connect(codeWindow, &QPlainTextEdit::textChanged, this, &TPreview::ScheduleUpdate);
  ScheduleUpdate();
}

void TPreview::ArcCreated(std::optional<ArcParameters> arc) {
  createdArc_ = arc;
  // Remembered rather than done here, because the new text is not read yet and the window may be
  // hidden.
  fitPending_ = true;
  ScheduleUpdate();
}

// Edits come a keystroke at a time; they are read once the event loop is idle,
// and only while the window is shown.
void TPreview::ScheduleUpdate() {
  if (isVisible()) updateTimer_->start();
}

void TPreview::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  UpdateDrawing();
}

void TPreview::UpdateDrawing() {
  // The window can be shown before Follow has given it a text.
  if (codeWindow_ == nullptr) return;
  // Kept in a named variable because the view passed to the reader points into its bytes.
  // Characters outside Latin-1 do not survive the conversion.
  const QByteArray text = codeWindow_->toPlainText().toLatin1();
  reading_ = ReadPcbText(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
  // The true arc is drawn only if the last Create made one and the text has not been edited since;
  // otherwise the canvas gets nullopt.
  drawsTrueArc_ = createdArc_.has_value() && !codeWindow_->document()->isModified();
  Canvas->SetDrawing(ChainTracks(reading_.tracks), drawsTrueArc_ ? createdArc_ : std::nullopt);
  // Fitting comes after SetDrawing so that it measures the new contents. Plain edits leave the
  // flag false and so do not ask for a new fit.
  if (fitPending_) {
    Canvas->FitToContents();
    fitPending_ = false;
  }
  Summary->setText(SummaryText());
}

// The lines named after a label, the first few of them.
QString TPreview::NotesText(const QString& label, const std::vector<LineNote>& notes) const {
  // Without notes the label is dropped too, so the summary has no empty section.
  if (notes.empty()) return {};
  QStringList named;
  for (std::size_t i = 0; i < notes.size() && i < kMostLinesNamed; ++i) {
    // The reason goes in last, so a percent sign followed by a digit in it is not taken for a
    // placeholder.
    named << tr("line %1 (%2)").arg(notes[i].number).arg(QString::fromStdString(notes[i].reason));
  }
  // With 7 notes, five are named and this adds "2 more".
  if (notes.size() > kMostLinesNamed) named << tr("%1 more").arg(notes.size() - kMostLinesNamed);
  return label + named.join(QStringLiteral(", "));
}

QString TPreview::SummaryText() const {
  const QString drawn =
      reading_.tracks.size() == 1 ? tr("1 track drawn") : tr("%1 tracks drawn").arg(reading_.tracks.size());
  return drawn + NotesText(tr("; not read: "), reading_.unreadable) + NotesText(tr("; to check: "), reading_.warnings);
}

void TPreview::ShowPointer(QPointF mils) {
  // One decimal, with no minimum width: 1234.56 shows as 1234.6.
  Pointer->setText(tr("X %1 mil, Y %2 mil").arg(mils.x(), 0, 'f', 1).arg(mils.y(), 0, 'f', 1));
}

}  // namespace kelvane::ui
