/*
 * Keeps a drawing in mils and a view of it, a centre and a scale, and paints the one through the
 * other. setDrawing stores the tracks and an optional arc and recomputes their extent, from which
 * fitToContents derives a view. Fitting, zooming and panning all go through setView, which clamps
 * the view and asks for a repaint. screenPointOf subtracts the centre in long double before
 * narrowing to double, so detail survives far from the origin. Strokes are clipped before they
 * reach QPainter, which keeps huge coordinates away from it.
 */
#include "ui/PreviewCanvas.hpp"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "ui/LayerColours.hpp"
#include "ui/PreviewGrid.hpp"
#include "ui/SegmentClipping.hpp"

namespace kelvane::ui {

namespace {

const QColor kBackground(16, 22, 30);
const QColor kGridLine(44, 54, 66);
const QColor kAxisLine(80, 96, 116);
const QColor kGridLabel(130, 145, 160);
const QColor kTrueArc(255, 255, 255);
constexpr double kMinimumGridSpacingPixels = 60;
constexpr double kLabelGapPixels = 12;
// Caps the lines asked for in one direction, whatever the view spans.
constexpr std::size_t kMostGridLines = 1000;
// Ends the search for a step wide enough for its labels, so that painting cannot loop without end.
constexpr int kMostCoarsenings = 64;
// Leaves a twentieth of the canvas free at either end of the tighter direction.
constexpr double kFitMargin = 0.9;
// From the whole 64-bit range in a few pixels to a ten-thousandth of a mil
// per pixel.
constexpr double kLeastScale = 1e-18;
constexpr double kGreatestScale = 1e4;
// The view's centre stays within the 64-bit range.
constexpr long double kFarthestCentre = 0x1p63L;
// Points of a stroke closer together than this on screen are drawn as one.
constexpr double kDecimationPixels = 0.5;

// Samples the true circle finely enough to look smooth at any fitted scale,
// as offsets from its centre.
QVector<QPointF> sampleArc(const ArcParameters& arc) {
  const double start = static_cast<double>(arc.startAngle);
  const double sweep = static_cast<double>(arc.endAngle - arc.startAngle);
  const double radius = static_cast<double>(arc.radius);
  // Four samples per degree: a sweep of 90 gives 360, a sweep of 2 is raised to 16, and anything
  // beyond 1024 degrees stays at 4096.
  const int samples = std::clamp(static_cast<int>(std::fabs(sweep) * 4), 16, 4096);
  QVector<QPointF> offsets;
  offsets.reserve(samples + 1);
  // Both ends are included, so there is one more offset than samples and the first is the arc's
  // start, which drawTrueArc rings.
  for (int i = 0; i <= samples; ++i) {
    const double radians = (start + sweep * i / samples) * std::numbers::pi / 180;
    // Sine goes to x and cosine to y: angle 0 points up the board and growing angles turn towards
    // positive X.
    offsets.append({radius * std::sin(radians), radius * std::cos(radians)});
  }
  return offsets;
}

bool near(QPointF a, QPointF b) {
  return std::fabs(a.x() - b.x()) < kDecimationPixels && std::fabs(a.y() - b.y()) < kDecimationPixels;
}

}  // namespace

PreviewCanvas::PreviewCanvas(QWidget* parent) : QWidget(parent) {
  // Without tracking, move events would come only while a button is held, and pointerMoved with
  // them.
  setMouseTracking(true);
  // paintEvent fills the whole canvas itself, so Qt need not erase it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(200, 150);
}

// Replaces the drawing but leaves the view alone; showing all of the new drawing takes a call to
// fitToContents.
void PreviewCanvas::setDrawing(TrackChains chains, std::optional<ArcParameters> trueArc) {
  chains_ = std::move(chains);
  // Empty offsets are what mark the arc as absent, both for drawTrueArc and for the extent, so an
  // old centre left behind does no harm.
  trueArcOffsets_ = trueArc ? sampleArc(*trueArc) : QVector<QPointF>();
  if (trueArc) trueArcCentre_ = {trueArc->centreX, trueArc->centreY};
  extent_ = computeExtent();
  update();
}

PreviewCanvas::Extent PreviewCanvas::computeExtent() const {
  // Starts inside out, so the first point included sets all four sides. With no point at all, left
  // stays above right, which is how emptiness is recognised below.
  Extent box{INFINITY, INFINITY, -INFINITY, -INFINITY, false};
  const auto include = [&box](long double x, long double y, long double half) {
    box.left = std::min(box.left, x - half);
    box.right = std::max(box.right, x + half);
    box.bottom = std::min(box.bottom, y - half);
    box.top = std::max(box.top, y + half);
  };
  for (const TrackChain& chain : chains_.chains) {
    // A negative width counts as zero, so it cannot shrink the box.
    const long double half = std::max(chain.width, 0) / 2.0L;
    for (std::size_t i = chain.firstPoint; i < chain.firstPoint + chain.pointCount; ++i) {
      include(static_cast<long double>(chains_.points[i].x), static_cast<long double>(chains_.points[i].y), half);
    }
  }
  for (const QPointF& p : trueArcOffsets_) include(trueArcCentre_.x + p.x(), trueArcCentre_.y + p.y(), 0);
  box.empty = box.left > box.right;
  return box;
}

QRectF PreviewCanvas::extent() const {
  if (extent_.empty) return {};
  return QRectF(QPointF(static_cast<double>(extent_.left), static_cast<double>(extent_.bottom)),
                QPointF(static_cast<double>(extent_.right), static_cast<double>(extent_.top)));
}

// Both view members change only here, which keeps the scale above zero for the divisions in
// toMilPoint.
void PreviewCanvas::setView(MilPoint centre, double scale) {
  scale_ = std::clamp(scale, kLeastScale, kGreatestScale);
  centre_ = {std::clamp(centre.x, -kFarthestCentre, kFarthestCentre),
             std::clamp(centre.y, -kFarthestCentre, kFarthestCentre)};
  update();
}

void PreviewCanvas::fitToContents() {
  fitted_ = true;
  // Nothing to draw shows a square inch about the origin; a drawing too thin
  // to scale by gets some room about it.
  Extent box = extent_.empty ? Extent{-500, -500, 500, 500, false} : extent_;
  // A level track of no width from x 0 to 1000 at y 0 becomes a box from -50 to 1050 by -50 to 50,
  // so the division below never meets a zero height.
  if (box.right - box.left < 1 || box.top - box.bottom < 1) box = {box.left - 50, box.bottom - 50, box.right + 50, box.top + 50, false};
  // The tighter direction decides: 1000 by 500 mils on a canvas of 400 by 300 gives 0.9 * min(0.4,
  // 0.6) = 0.36 pixels per mil.
  const double scale = kFitMargin * std::min(width() / static_cast<double>(box.right - box.left),
                                             height() / static_cast<double>(box.top - box.bottom));
  setView({(box.left + box.right) / 2, (box.bottom + box.top) / 2}, scale);
}

// Y is subtracted because the board's Y runs up and the screen's runs down. At 0.1 pixels per mil,
// centred on the origin of a 200 by 150 canvas, the point (500, 500) lands on (150, 25).
QPointF PreviewCanvas::screenPointOf(MilPoint mils) const {
  return {width() / 2.0 + static_cast<double>(mils.x - centre_.x) * scale_,
          height() / 2.0 - static_cast<double>(mils.y - centre_.y) * scale_};
}

// The inverse of screenPointOf; the two must change together, or zooming and the pointer readout
// drift from the drawing.
MilPoint PreviewCanvas::toMilPoint(QPointF screen) const {
  return {centre_.x + (screen.x() - width() / 2.0) / scale_, centre_.y - (screen.y() - height() / 2.0) / scale_};
}

QPointF PreviewCanvas::toMils(QPointF screen) const {
  const MilPoint mils = toMilPoint(screen);
  return {static_cast<double>(mils.x), static_cast<double>(mils.y)};
}

void PreviewCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kBackground);
  // Drawn first so that the tracks cover it, and before antialiasing is turned on, which would
  // blur its lines.
  drawGrid(painter);
  painter.setRenderHint(QPainter::Antialiasing);
  drawTracks(painter);
  drawTrueArc(painter);
}

// The step is at least the minimum spacing on screen and fine enough for the
// coordinates' precision, then coarsened until the widest X label fits
// between its lines.
void PreviewCanvas::drawGrid(QPainter& painter) {
  columnLabels_.clear();
  rowLabels_.clear();
  // The canvas's bottom left corner holds the lowest X and Y in view, its top right corner the
  // highest.
  const MilPoint low = toMilPoint(QPointF(0, height()));
  const MilPoint high = toMilPoint(QPointF(width(), 0));
  // The coordinate farthest from zero has the coarsest precision, so it sets the finest usable
  // step.
  const long double magnitude = std::max({std::fabs(low.x), std::fabs(high.x), std::fabs(low.y), std::fabs(high.y)});
  GridStep step = stepAtLeast(std::max<long double>(kMinimumGridSpacingPixels / scale_, finestStepNear(magnitude)));
  const QFontMetrics metrics(font());
  std::vector<GridLine> columns;
  for (int tries = 0; tries < kMostCoarsenings; ++tries) {
    columns = gridLinesBetween(low.x, high.x, step, kMostGridLines);
    int widest = 0;
    for (const GridLine& line : columns) widest = std::max(widest, metrics.horizontalAdvance(gridLabel(line.multiple, step)));
    // A widest label of 50 pixels needs lines at least 62 apart; at 60 the next step is tried.
    if (widest + kLabelGapPixels <= static_cast<double>(step.mils()) * scale_) break;
    step = nextStep(step);
  }
  painter.setFont(font());
  for (const GridLine& line : columns) {
    // Only x is used, so the centre serves as a harmless y; the level lines below do the reverse.
    const double sx = screenPointOf(MilPoint{line.mils, centre_.y}).x();
    painter.setPen(line.multiple == 0 ? kAxisLine : kGridLine);
    painter.drawLine(QPointF(sx, 0), QPointF(sx, height()));
    painter.setPen(kGridLabel);
    columnLabels_ << gridLabel(line.multiple, step);
    painter.drawText(QPointF(sx + 3, height() - 4), columnLabels_.back());
  }
  for (const GridLine& line : gridLinesBetween(low.y, high.y, step, kMostGridLines)) {
    const double sy = screenPointOf(MilPoint{centre_.x, line.mils}).y();
    painter.setPen(line.multiple == 0 ? kAxisLine : kGridLine);
    painter.drawLine(QPointF(0, sy), QPointF(width(), sy));
    painter.setPen(kGridLabel);
    rowLabels_ << gridLabel(line.multiple, step);
    painter.drawText(QPointF(3, sy - 3), rowLabels_.back());
  }
}

void PreviewCanvas::drawTracks(QPainter& painter) {
  for (const TrackChain& chain : chains_.chains) {
    // A thin track never falls below one pixel, so it stays visible however far the view is zoomed
    // out.
    const double penWidth = std::max(chain.width * scale_, 1.0);
    painter.setPen(QPen(layerColour(chain.layer), penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    screenPoints_.clear();
    const std::size_t last = chain.firstPoint + chain.pointCount - 1;
    for (std::size_t i = chain.firstPoint; i <= last; ++i) {
      const ChainPoint& point = chains_.points[i];
      const QPointF p = screenPointOf(MilPoint{static_cast<long double>(point.x), static_cast<long double>(point.y)});
      // Points that crowd the last one kept are dropped, but the chain's final point takes that
      // one's place, so the stroke still ends where the track does.
      if (screenPoints_.isEmpty() || !near(p, screenPoints_.back())) screenPoints_.append(p);
      else if (i == last) screenPoints_.back() = p;
    }
    drawClippedPolyline(painter, screenPoints_, penWidth);
  }
}

// Only what can show is stroked: each segment is cut to the canvas, widened
// by half the pen, and the runs that remain are drawn as polylines.
void PreviewCanvas::drawClippedPolyline(QPainter& painter, const QVector<QPointF>& points, double penWidth) {
  // Half the pen plus two pixels puts the round cap of a cut end outside the canvas, where it
  // cannot show.
  const double margin = penWidth / 2 + 2;
  const QRectF area = QRectF(rect()).adjusted(-margin, -margin, margin, margin);
  // A chain thinned down to one point still shows, as a dot of the pen's width.
  if (points.size() == 1) {
    if (area.contains(points.front())) painter.drawPoint(points.front());
    return;
  }
  visible_.clear();
  const auto flush = [&] {
    if (visible_.size() > 1) painter.drawPolyline(visible_.constData(), static_cast<int>(visible_.size()));
    visible_.clear();
  };
  // visible_ gathers one unbroken run. A segment wholly outside ends the run, and so does one
  // whose far end was cut; a segment whose near end was cut begins a new one. For a stroke from
  // outside through one inside point and out again, the run holds the entry, the inside point and
  // the exit.
  for (qsizetype i = 1; i < points.size(); ++i) {
    QPointF a = points[i - 1];
    QPointF b = points[i];
    if (!clipSegment(a, b, area)) {
      flush();
      continue;
    }
    if (visible_.isEmpty() || visible_.back() != a) {
      flush();
      visible_.append(a);
    }
    visible_.append(b);
    if (b != points[i]) flush();
  }
  flush();
}

void PreviewCanvas::drawTrueArc(QPainter& painter) {
  if (trueArcOffsets_.isEmpty()) return;
  QVector<QPointF> onScreen;
  onScreen.reserve(trueArcOffsets_.size());
  // The small offset joins the large centre in long double, where a double could lose it.
  for (const QPointF& p : trueArcOffsets_) onScreen.append(screenPointOf(MilPoint{trueArcCentre_.x + p.x(), trueArcCentre_.y + p.y()}));
  painter.setPen(QPen(kTrueArc, 1));
  drawClippedPolyline(painter, onScreen, 1);
  // The start point, ringed so that the direction of the arc shows.
  if (!QRectF(rect()).contains(onScreen.front())) return;
  painter.drawEllipse(onScreen.front(), 5, 5);
  painter.drawText(onScreen.front() + QPointF(7, -7), tr("start"));
}

void PreviewCanvas::wheelEvent(QWheelEvent* event) {
  const QPointF pointer = event->position();
  // Taken before the scale changes; the second setView uses it to place the centre.
  const MilPoint anchor = toMilPoint(pointer);
  fitted_ = false;
  // A usual wheel notch reports 120, a factor of 1.2; two notches in give 1.44. This call settles
  // the clamped scale that the next one divides by.
  setView(centre_, scale_ * std::pow(1.2, event->angleDelta().y() / 120.0));
  // The point under the pointer stays there.
  setView({anchor.x - (pointer.x() - width() / 2.0) / scale_, anchor.y + (pointer.y() - height() / 2.0) / scale_},
          scale_);
  event->accept();
}

void PreviewCanvas::mousePressEvent(QMouseEvent* event) {
  lastDragPosition_ = event->position().toPoint();
}

void PreviewCanvas::mouseMoveEvent(QMouseEvent* event) {
  const QPoint position = event->position().toPoint();
  if (event->buttons() & Qt::LeftButton) {
    fitted_ = false;
    const QPoint moved = position - lastDragPosition_;
    lastDragPosition_ = position;
    // The centre moves against the drag: at 0.1 pixels per mil, 10 pixels to the right take it 100
    // mils to the left. Y has the opposite sign because it runs up.
    setView({centre_.x - moved.x() / scale_, centre_.y + moved.y() / scale_}, scale_);
  }
  // Sent after any pan, so the mils match the view as it now stands.
  emit pointerMoved(toMils(event->position()));
}

// A fitted drawing stays fitted as the window is resized, until the user
// zooms or pans.
void PreviewCanvas::resizeEvent(QResizeEvent*) {
  if (fitted_) fitToContents();
}

}  // namespace kelvane::ui
