#include "ui/PreviewCanvas.hpp"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "ui/LayerColours.hpp"

namespace kelvane::ui {

namespace {

const QColor kBackground(16, 22, 30);
const QColor kGridLine(44, 54, 66);
const QColor kAxisLine(80, 96, 116);
const QColor kGridLabel(130, 145, 160);
const QColor kTrueArc(255, 255, 255);
constexpr double kMinimumGridSpacingPixels = 60;
constexpr double kFitMargin = 0.9;
// Points of a stroke closer together than this on screen are drawn as one.
constexpr double kDecimationPixels = 0.5;

// The smallest of 1, 2 and 5 times a power of ten that is at least `mils`.
double NiceStep(double mils) {
  const double power = std::pow(10.0, std::floor(std::log10(mils)));
  for (double factor : {1.0, 2.0, 5.0, 10.0}) {
    if (factor * power >= mils) return factor * power;
  }
  return 10 * power;
}

// Samples the true circle finely enough to look smooth at any fitted scale.
QVector<QPointF> SampleArc(const ArcParameters& arc) {
  const double start = static_cast<double>(arc.startAngle);
  const double sweep = static_cast<double>(arc.endAngle - arc.startAngle);
  const int samples = std::clamp(static_cast<int>(std::fabs(sweep) * 4), 16, 4096);
  QVector<QPointF> points;
  points.reserve(samples + 1);
  for (int i = 0; i <= samples; ++i) {
    const double radians = (start + sweep * i / samples) * std::numbers::pi / 180;
    points.append({static_cast<double>(arc.centreX) + static_cast<double>(arc.radius) * std::sin(radians),
                   static_cast<double>(arc.centreY) + static_cast<double>(arc.radius) * std::cos(radians)});
  }
  return points;
}

QString MilsLabel(double mils) { return QString::number(mils, 'g', 10); }

// The multiples of `step` from low to high. Each is formed from its index, so
// the line through the origin is exactly 0 and no error builds up.
std::vector<double> GridValues(double low, double high, double step) {
  std::vector<double> values;
  // Adding 0 turns -0 into 0, which is labelled without a sign.
  for (double k = std::ceil(low / step); k * step <= high; ++k) values.push_back(k * step + 0.0);
  return values;
}

}  // namespace

PreviewCanvas::PreviewCanvas(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(200, 150);
}

void PreviewCanvas::SetDrawing(TrackChains chains, std::optional<ArcParameters> trueArc) {
  chains_ = std::move(chains);
  trueArc_ = trueArc;
  trueArcPoints_ = trueArc ? SampleArc(*trueArc) : QVector<QPointF>();
  extent_ = ComputeExtent();
  update();
}

QRectF PreviewCanvas::ComputeExtent() const {
  double left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
  const auto include = [&](double x, double y, double half) {
    left = std::min(left, x - half);
    right = std::max(right, x + half);
    bottom = std::min(bottom, y - half);
    top = std::max(top, y + half);
  };
  for (const TrackChain& chain : chains_.chains) {
    const double half = std::max(chain.width, 0) / 2.0;
    for (std::size_t i = chain.firstPoint; i < chain.firstPoint + chain.pointCount; ++i) {
      include(static_cast<double>(chains_.points[i].x), static_cast<double>(chains_.points[i].y), half);
    }
  }
  for (const QPointF& p : trueArcPoints_) include(p.x(), p.y(), 0);
  if (left > right) return {};
  return QRectF(QPointF(left, bottom), QPointF(right, top));
}

void PreviewCanvas::FitToContents() {
  fitted_ = true;
  // Nothing to draw shows a square inch about the origin; a drawing too thin
  // to scale by gets some room about it.
  QRectF box = extent_.isNull() ? QRectF(-500, -500, 1000, 1000) : extent_;
  if (box.width() < 1 || box.height() < 1) box = box.adjusted(-50, -50, 50, 50);
  scale_ = kFitMargin * std::min(width() / box.width(), height() / box.height());
  const QPointF centre = box.center();
  origin_ = QPointF(width() / 2.0 - centre.x() * scale_, height() / 2.0 + centre.y() * scale_);
  update();
}

QPointF PreviewCanvas::ToScreen(QPointF mils) const {
  return {origin_.x() + mils.x() * scale_, origin_.y() - mils.y() * scale_};
}

QPointF PreviewCanvas::ToMils(QPointF screen) const {
  return {(screen.x() - origin_.x()) / scale_, (origin_.y() - screen.y()) / scale_};
}

void PreviewCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kBackground);
  DrawGrid(painter);
  painter.setRenderHint(QPainter::Antialiasing);
  DrawTracks(painter);
  DrawTrueArc(painter);
}

void PreviewCanvas::DrawGrid(QPainter& painter) const {
  const double step = NiceStep(kMinimumGridSpacingPixels / scale_);
  const QPointF low = ToMils(QPointF(0, height()));
  const QPointF high = ToMils(QPointF(width(), 0));
  painter.setFont(font());
  for (double x : GridValues(low.x(), high.x(), step)) {
    const double sx = ToScreen({x, 0}).x();
    painter.setPen(x == 0 ? kAxisLine : kGridLine);
    painter.drawLine(QPointF(sx, 0), QPointF(sx, height()));
    painter.setPen(kGridLabel);
    painter.drawText(QPointF(sx + 3, height() - 4), MilsLabel(x));
  }
  for (double y : GridValues(low.y(), high.y(), step)) {
    const double sy = ToScreen({0, y}).y();
    painter.setPen(y == 0 ? kAxisLine : kGridLine);
    painter.drawLine(QPointF(0, sy), QPointF(width(), sy));
    painter.setPen(kGridLabel);
    painter.drawText(QPointF(3, sy - 3), MilsLabel(y));
  }
}

void PreviewCanvas::DrawTracks(QPainter& painter) {
  for (const TrackChain& chain : chains_.chains) {
    QPen pen(LayerColour(chain.layer), std::max(chain.width * scale_, 1.0), Qt::SolidLine, Qt::RoundCap,
             Qt::RoundJoin);
    painter.setPen(pen);
    screenPoints_.clear();
    const std::size_t last = chain.firstPoint + chain.pointCount - 1;
    for (std::size_t i = chain.firstPoint; i <= last; ++i) {
      const QPointF p = ToScreen({static_cast<double>(chains_.points[i].x), static_cast<double>(chains_.points[i].y)});
      const bool close = !screenPoints_.isEmpty() && std::fabs(p.x() - screenPoints_.back().x()) < kDecimationPixels &&
                         std::fabs(p.y() - screenPoints_.back().y()) < kDecimationPixels;
      if (!close) screenPoints_.append(p);
      else if (i == last) screenPoints_.back() = p;
    }
    if (screenPoints_.size() == 1) painter.drawPoint(screenPoints_.front());
    else painter.drawPolyline(screenPoints_.constData(), static_cast<int>(screenPoints_.size()));
  }
}

void PreviewCanvas::DrawTrueArc(QPainter& painter) const {
  if (trueArcPoints_.isEmpty()) return;
  QVector<QPointF> onScreen;
  onScreen.reserve(trueArcPoints_.size());
  for (const QPointF& p : trueArcPoints_) onScreen.append(ToScreen(p));
  painter.setPen(QPen(kTrueArc, 1));
  painter.drawPolyline(onScreen.constData(), static_cast<int>(onScreen.size()));
  // The start point, ringed so that the direction of the arc shows.
  painter.drawEllipse(onScreen.front(), 5, 5);
  painter.drawText(onScreen.front() + QPointF(7, -7), tr("start"));
}

void PreviewCanvas::wheelEvent(QWheelEvent* event) {
  const QPointF pointer = event->position();
  const QPointF anchor = ToMils(pointer);
  fitted_ = false;
  scale_ *= std::pow(1.2, event->angleDelta().y() / 120.0);
  origin_ = QPointF(pointer.x() - anchor.x() * scale_, pointer.y() + anchor.y() * scale_);
  update();
  event->accept();
}

void PreviewCanvas::mousePressEvent(QMouseEvent* event) {
  lastDragPosition_ = event->position().toPoint();
}

void PreviewCanvas::mouseMoveEvent(QMouseEvent* event) {
  const QPoint position = event->position().toPoint();
  if (event->buttons() & Qt::LeftButton) {
    fitted_ = false;
    origin_ += position - lastDragPosition_;
    lastDragPosition_ = position;
    update();
  }
  emit pointerMoved(ToMils(event->position()));
}

// A fitted drawing stays fitted as the window is resized, until the user
// zooms or pans.
void PreviewCanvas::resizeEvent(QResizeEvent*) {
  if (fitted_) FitToContents();
}

}  // namespace kelvane::ui
