#include "preview/PreviewCanvas.hpp"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/BoardExtent.hpp"
#include "preview/BoardPainter.hpp"
#include "preview/ClippedStroke.hpp"
#include "preview/LayerColours.hpp"

namespace kelvane::ui {

namespace {

const QColor kTrueArc(255, 255, 255);
// A light rim under each of the arc's own tracks sets them apart from a board.
const QColor kTrackRim(255, 255, 255, 150);
constexpr double kTrackRimPixels = 3;
constexpr double kFitMargin = 0.9;
// A notch of the wheel or a press of + or - zooms by this much.
constexpr double kZoomStep = 1.2;
// An arrow key moves the view by this share of its width or height.
constexpr double kArrowPanShare = 0.125;
// From the whole 64-bit range in a few pixels to a ten-thousandth of a mil
// per pixel.
constexpr double kLeastScale = 1e-18;
constexpr double kGreatestScale = 1e4;
// The view's centre stays within the 64-bit range.
constexpr long double kFarthestCentre = 0x1p63L;
// Points of a stroke closer together than this on screen are drawn as one.
constexpr double kDecimationPixels = 0.5;
// A press and release closer than this is a click, not a drag.
constexpr int kClickPixels = 3;
// A click this close to a pad or via picks it.
constexpr double kPickPixels = 3;

// Samples the true circle finely enough to look smooth at any fitted scale,
// as offsets from its centre.
QVector<QPointF> sampleArc(const ArcParameters& arc) {
  const double start = static_cast<double>(arc.startAngle);
  const double sweep = static_cast<double>(arc.endAngle - arc.startAngle);
  const double radius = static_cast<double>(arc.radius);
  const int samples = std::clamp(static_cast<int>(std::fabs(sweep) * 4), 16, 4096);
  QVector<QPointF> offsets;
  offsets.reserve(samples + 1);
  for (int i = 0; i <= samples; ++i) {
    const double radians = (start + sweep * i / samples) * std::numbers::pi / 180;
    offsets.append({radius * std::sin(radians), radius * std::cos(radians)});
  }
  return offsets;
}

bool near(QPointF a, QPointF b) {
  return std::fabs(a.x() - b.x()) < kDecimationPixels && std::fabs(a.y() - b.y()) < kDecimationPixels;
}

}  // namespace

PreviewCanvas::PreviewCanvas(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(200, 150);
}

void PreviewCanvas::setDrawing(TrackChains chains, std::optional<ArcParameters> trueArc) {
  chains_ = std::move(chains);
  trueArcOffsets_ = trueArc ? sampleArc(*trueArc) : QVector<QPointF>();
  if (trueArc) trueArcCentre_ = {trueArc->centreX, trueArc->centreY};
  extent_ = computeExtent();
  update();
}

void PreviewCanvas::setBoard(std::shared_ptr<const Board> board) {
  board_ = std::move(board);
  boardLayers_ = board_ ? layersOf(*board_) : LayerNumbers();
  setHiddenLayers(hidden_);
  extent_ = computeExtent();
}

// The extent stays that of the whole drawing, so that the view does not jump
// as layers are hidden and shown.
void PreviewCanvas::setHiddenLayers(const LayerNumbers& hidden) {
  hidden_ = hidden;
  shownBoard_ = board_ && !hidden_.empty() ? std::make_shared<const Board>(withoutLayers(*board_, hidden_)) : board_;
  update();
}

LayerNumbers PreviewCanvas::layersShown() const {
  LayerNumbers shown = layersOf(chains_);
  shown.insert(boardLayers_.begin(), boardLayers_.end());
  std::erase_if(shown, [this](int layer) { return hidden_.contains(layer); });
  return shown;
}

MilBox PreviewCanvas::computeExtent() const {
  MilBox box;
  for (const TrackChain& chain : chains_.chains) {
    const Extended half = std::max(chain.width, 0) / 2.0L;
    for (std::size_t i = chain.firstPoint; i < chain.firstPoint + chain.pointCount; ++i) {
      box.Include(MilPointOf(chains_.points[i]), half, half);
    }
  }
  for (const QPointF& p : trueArcOffsets_) box.Include(MilPoint{trueArcCentre_.x + p.x(), trueArcCentre_.y + p.y()});
  if (board_) box.Include(BoardExtent(*board_));
  return box;
}

QRectF PreviewCanvas::extent() const {
  if (extent_.Empty()) return {};
  return QRectF(QPointF(static_cast<double>(extent_.left), static_cast<double>(extent_.bottom)),
                QPointF(static_cast<double>(extent_.right), static_cast<double>(extent_.top)));
}

// Any view set but the fitted one ends the fitting.
void PreviewCanvas::setView(MilPoint centre, double scale) {
  fitted_ = false;
  view_.scale = std::clamp(scale, kLeastScale, kGreatestScale);
  view_.centre = {std::clamp(centre.x, -kFarthestCentre, kFarthestCentre),
                  std::clamp(centre.y, -kFarthestCentre, kFarthestCentre)};
  update();
}

void PreviewCanvas::fitToContents() {
  // Nothing to draw shows a square inch about the origin; a drawing too thin
  // to scale by gets some room about it.
  MilBox box = extent_.Empty() ? MilBox{-500, -500, 500, 500} : extent_;
  if (box.right - box.left < 1 || box.top - box.bottom < 1) {
    box = {box.left - 50, box.bottom - 50, box.right + 50, box.top + 50};
  }
  const double scale = kFitMargin * std::min(width() / static_cast<double>(box.right - box.left),
                                             height() / static_cast<double>(box.top - box.bottom));
  setView(box.Middle(), scale);
  fitted_ = true;
}

QPointF PreviewCanvas::toMils(QPointF screen) const {
  const MilPoint mils = toMilPoint(screen);
  return {static_cast<double>(mils.x), static_cast<double>(mils.y)};
}

void PreviewCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), previewBackground());
  painter.setFont(font());
  gridLabels_ = paintGrid(painter, view_);
  painter.setRenderHint(QPainter::Antialiasing);
  if (shownBoard_) paintBoard(painter, *shownBoard_, view_);
  drawTracks(painter);
  drawTrueArc(painter);
  // The keys work while the canvas has focus, so the user sees when it has.
  if (hasFocus()) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(palette().color(QPalette::Highlight));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  emit painted();
}

// Over a board each stroke first gets a light rim, drawn a little wider.
void PreviewCanvas::drawTracks(QPainter& painter) const {
  QVector<QPointF> screenPoints;
  for (const TrackChain& chain : chains_.chains) {
    if (hidden_.contains(chain.layer)) continue;
    const double penWidth = std::max(chain.width * view_.scale, 1.0);
    screenPoints.clear();
    const std::size_t last = chain.firstPoint + chain.pointCount - 1;
    for (std::size_t i = chain.firstPoint; i <= last; ++i) {
      const QPointF p = view_.toScreen(MilPointOf(chains_.points[i]));
      if (screenPoints.isEmpty() || !near(p, screenPoints.back())) screenPoints.append(p);
      else if (i == last) screenPoints.back() = p;
    }
    if (board_) {
      painter.setPen(QPen(kTrackRim, penWidth + kTrackRimPixels, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      drawClippedPolyline(painter, screenPoints, penWidth + kTrackRimPixels, rect());
    }
    painter.setPen(QPen(layerColour(chain.layer), penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    drawClippedPolyline(painter, screenPoints, penWidth, rect());
  }
}

void PreviewCanvas::drawTrueArc(QPainter& painter) const {
  if (trueArcOffsets_.isEmpty()) return;
  QVector<QPointF> onScreen;
  onScreen.reserve(trueArcOffsets_.size());
  for (const QPointF& p : trueArcOffsets_) {
    onScreen.append(view_.toScreen({trueArcCentre_.x + p.x(), trueArcCentre_.y + p.y()}));
  }
  painter.setPen(QPen(kTrueArc, 1));
  drawClippedPolyline(painter, onScreen, 1, rect());
  // The start point, ringed so that the direction of the arc shows.
  if (!QRectF(rect()).contains(onScreen.front())) return;
  painter.drawEllipse(onScreen.front(), 5, 5);
  painter.drawText(onScreen.front() + QPointF(7, -7), tr("start"));
}

void PreviewCanvas::wheelEvent(QWheelEvent* event) {
  const QPointF pointer = event->position();
  const MilPoint anchor = toMilPoint(pointer);
  setView(view_.centre, view_.scale * std::pow(kZoomStep, event->angleDelta().y() / 120.0));
  // The point under the pointer stays there.
  setView(
      {anchor.x - (pointer.x() - width() / 2.0) / view_.scale, anchor.y + (pointer.y() - height() / 2.0) / view_.scale},
      view_.scale);
  event->accept();
}

void PreviewCanvas::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      setView(view_.centre, view_.scale * kZoomStep);
      break;
    case Qt::Key_Minus:
      setView(view_.centre, view_.scale / kZoomStep);
      break;
    case Qt::Key_Left:
      moveView({-kArrowPanShare * width(), 0});
      break;
    case Qt::Key_Right:
      moveView({kArrowPanShare * width(), 0});
      break;
    case Qt::Key_Up:
      moveView({0, -kArrowPanShare * height()});
      break;
    case Qt::Key_Down:
      moveView({0, kArrowPanShare * height()});
      break;
    case Qt::Key_0:
    case Qt::Key_Home:
      fitToContents();
      break;
    default:
      QWidget::keyPressEvent(event);
  }
}

void PreviewCanvas::moveView(QPointF pixels) {
  setView({view_.centre.x + pixels.x() / view_.scale, view_.centre.y - pixels.y() / view_.scale}, view_.scale);
}

void PreviewCanvas::mousePressEvent(QMouseEvent* event) {
  pressPosition_ = lastDragPosition_ = event->position().toPoint();
  dragged_ = false;
}

void PreviewCanvas::mouseMoveEvent(QMouseEvent* event) {
  const QPoint position = event->position().toPoint();
  if (event->buttons() & Qt::LeftButton) {
    dragged_ = dragged_ || (position - pressPosition_).manhattanLength() > kClickPixels;
    moveView(lastDragPosition_ - position);
    lastDragPosition_ = position;
  }
  emit pointerMoved(toMils(event->position()));
}

// A click, not the end of a drag, picks what is under the pointer.
void PreviewCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || dragged_ || !shownBoard_) return;
  const MilPoint at = toMilPoint(event->position());
  const std::optional<BoardPick> pick = PickAt(*shownBoard_, at, kPickPixels / view_.scale);
  if (pick) emit picked(*pick);
}

// A fitted drawing stays fitted as the window is resized, until the user
// zooms or pans.
void PreviewCanvas::resizeEvent(QResizeEvent*) {
  view_.size = size();
  if (fitted_) fitToContents();
}

}  // namespace kelvane::ui
