#include "preview/PreviewCanvas.hpp"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>
#include <system_error>

#include "geometry/BoardExtent.hpp"
#include "geometry/TrackPath.hpp"
#include "preview/BoardPainter.hpp"
#include "preview/ClippedStroke.hpp"
#include "preview/EndMarkPainter.hpp"
#include "preview/LayerColours.hpp"
#include "preview/ShapePainter.hpp"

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

// A board of this many records or more is painted at a new view on the
// worker: from about here a whole painting takes longer than a frame.
constexpr std::size_t kBackgroundRecords = 20000;
// A view moved by no more than this from whole pixels is taken to have moved
// by whole pixels.
constexpr long double kWholePixelTolerance = 1e-6L;
// How far in from the edges of a scrolled image its pixels are painted again.
constexpr int kEdgePixels = 2;

bool sameView(const ViewTransform& a, const ViewTransform& b) {
  return a.scale == b.scale && a.size == b.size && a.centre.x == b.centre.x && a.centre.y == b.centre.y;
}

// How far, in whole pixels right and down, the drawing has moved on screen
// from one view to the other, when it has moved by whole pixels and less than
// the canvas.
std::optional<QPoint> wholePixelShift(const ViewTransform& from, const ViewTransform& to) {
  if (from.scale != to.scale || from.size != to.size) return std::nullopt;
  const long double dx = (from.centre.x - to.centre.x) * static_cast<long double>(to.scale);
  const long double dy = (to.centre.y - from.centre.y) * static_cast<long double>(to.scale);
  const long double x = std::round(dx);
  const long double y = std::round(dy);
  if (std::fabs(dx - x) > kWholePixelTolerance || std::fabs(dy - y) > kWholePixelTolerance) return std::nullopt;
  if (std::fabs(x) >= to.size.width() || std::fabs(y) >= to.size.height()) return std::nullopt;
  return QPoint(static_cast<int>(x), static_cast<int>(y));
}

// Moves the image's pixels by the shift, leaving what it exposes as it was.
void scrollImage(QImage& image, QPoint shift) {
  const int span = image.width() - std::abs(shift.x());
  const int rows = image.height() - std::abs(shift.y());
  if (span <= 0 || rows <= 0) return;
  const int bytes = image.depth() / 8;
  const std::size_t length = static_cast<std::size_t>(span) * static_cast<std::size_t>(bytes);
  const int from = std::max(-shift.x(), 0) * bytes;
  const int to = std::max(shift.x(), 0) * bytes;
  const auto move = [&](int row) {
    uchar* line = image.scanLine(row + std::max(shift.y(), 0));
    const uchar* source = image.constScanLine(row + std::max(-shift.y(), 0));
    std::memmove(line + to, source + from, length);
  };
  if (shift.y() > 0) {
    for (int row = rows - 1; row >= 0; --row) move(row);
  } else {
    for (int row = 0; row < rows; ++row) move(row);
  }
}

// Copies the rectangle, in device pixels, from one image of the same size
// and format to the other.
void copyPixels(const QImage& from, QImage& to, const QRect& rect) {
  const QRect area = rect & to.rect();
  if (area.isEmpty()) return;
  const int bytes = to.depth() / 8;
  const std::size_t length = static_cast<std::size_t>(area.width()) * static_cast<std::size_t>(bytes);
  for (int row = area.top(); row <= area.bottom(); ++row) {
    std::memcpy(to.scanLine(row) + area.left() * bytes, from.constScanLine(row) + area.left() * bytes, length);
  }
}

// Where the rectangle of one view's canvas lands in another's.
QRectF mappedRect(const QRectF& rect, const ViewTransform& from, const ViewTransform& to) {
  const QPointF topLeft = to.toScreen(from.toMils(rect.topLeft()));
  const QPointF bottomRight = to.toScreen(from.toMils(rect.bottomRight()));
  return QRectF(topLeft, bottomRight);
}

// Far enough apart, two views' pixels no longer map into doubles.
bool finite(const QRectF& rect) {
  return std::isfinite(rect.left()) && std::isfinite(rect.top()) && std::isfinite(rect.right()) &&
         std::isfinite(rect.bottom());
}

}  // namespace

PreviewCanvas::PreviewCanvas(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(200, 150);
}

// A painting under way reads the board it shares: it ends before the canvas.
PreviewCanvas::~PreviewCanvas() {
  if (painting_.valid()) painting_.wait();
}

void PreviewCanvas::setDrawing(TrackChains chains, std::optional<ArcParameters> trueArc,
                               std::optional<CoilEndMarks> coilEnds) {
  chains_ = std::move(chains);
  coilEnds_ = std::move(coilEnds);
  trueArcOffsets_ = trueArc ? sampleArc(*trueArc) : QVector<QPointF>();
  if (trueArc) trueArcCentre_ = {trueArc->centreX, trueArc->centreY};
  extent_ = computeExtent();
  update();
}

void PreviewCanvas::setViasAndPads(Board items) {
  viasAndPads_ = std::move(items);
  extent_ = computeExtent();
  update();
}

// The board's own index where it comes with one, made once for its reading.
void PreviewCanvas::setBoard(std::shared_ptr<const Board> board, std::shared_ptr<const BoardIndex> index) {
  board_ = std::move(board);
  boardLayers_ = board_ ? layersOf(*board_) : LayerNumbers();
  if (board_ && !index) index = std::make_shared<const BoardIndex>(*board_);
  boardIndex_ = board_ ? std::move(index) : nullptr;
  boardExtent_ = board_ ? BoardExtent(*board_) : MilBox();
  setHiddenLayers(hidden_);
  extent_ = computeExtent();
}

// The extent stays that of the whole drawing, so that the view does not jump
// as layers are hidden and shown.
void PreviewCanvas::setHiddenLayers(const LayerNumbers& hidden) {
  hidden_ = hidden;
  shownBoard_ = board_ && !hidden_.empty() ? std::make_shared<const Board>(withoutLayers(*board_, hidden_)) : board_;
  invalidateBackdrop();
}

LayerNumbers PreviewCanvas::layersShown() const {
  LayerNumbers shown = layersOf(chains_);
  shown.insert(boardLayers_.begin(), boardLayers_.end());
  shown.merge(layersOf(viasAndPads_));
  std::erase_if(shown, [this](int layer) { return hidden_.contains(layer); });
  return shown;
}

MilBox PreviewCanvas::computeExtent() const {
  MilBox box;
  // Each chain's corners in whole mils first: the same box, without an
  // extended sum for every point of an edit's drawing.
  for (const TrackChain& chain : chains_.chains) {
    if (chain.pointCount == 0) continue;
    BoardPoint low = chains_.points[chain.firstPoint];
    BoardPoint high = low;
    for (std::size_t i = chain.firstPoint + 1; i < chain.firstPoint + chain.pointCount; ++i) {
      const BoardPoint& p = chains_.points[i];
      low = {std::min(low.x, p.x), std::min(low.y, p.y)};
      high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    const Extended half = std::max(chain.width, 0) / 2.0L;
    box.Include(MilPointOf(low), half, half);
    box.Include(MilPointOf(high), half, half);
  }
  for (const QPointF& p : trueArcOffsets_) box.Include(MilPoint{trueArcCentre_.x + p.x(), trueArcCentre_.y + p.y()});
  if (board_) box.Include(boardExtent_);
  if (!viasAndPads_.vias.empty() || !viasAndPads_.pads.empty()) box.Include(BoardExtent(viasAndPads_));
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
  updateBackdrop();
  QPainter painter(this);
  if (backdropUpToDate()) painter.drawImage(QPointF(0, 0), backdrop_.image);
  else drawStandIn(painter);
  paintForeground(painter);
  emit painted();
}

QSize PreviewCanvas::backdropPixels() const {
  return QSize(qRound(width() * devicePixelRatio()), qRound(height() * devicePixelRatio()));
}

bool PreviewCanvas::backdropSized() const {
  return backdrop_.image.size() == backdropPixels() && backdrop_.image.devicePixelRatio() == devicePixelRatio();
}

bool PreviewCanvas::backdropUpToDate() const {
  return backdropValid_ && sameView(backdrop_.view, view_) && backdropSized();
}

void PreviewCanvas::drawStandIn(QPainter& painter) const {
  painter.fillRect(rect(), previewBackground());
  if (!backdropValid_) return;
  // Only the part of the last image still in view, so that a deep zoom does
  // not scale the whole image up.
  const QRectF inView = mappedRect(rect(), view_, backdrop_.view);
  if (!finite(inView)) return;
  const QRectF shown = inView & QRectF(QPointF(0, 0), backdrop_.view.size);
  const QRectF target = mappedRect(shown, backdrop_.view, view_);
  if (shown.isEmpty() || !finite(target)) return;
  const qreal ratio = backdrop_.image.devicePixelRatio();
  painter.drawImage(target, backdrop_.image, QRectF(shown.topLeft() * ratio, shown.size() * ratio));
}

void PreviewCanvas::paintDirectly(QPainter& painter) const {
  painter.fillRect(rect(), previewBackground());
  painter.setFont(font());
  paintGrid(painter, view_, unit_);
  painter.setRenderHint(QPainter::Antialiasing);
  if (shownBoard_) paintBoard(painter, *shownBoard_, view_);
  paintForeground(painter);
}

void PreviewCanvas::invalidateBackdrop() {
  backdropValid_ = false;
  ++backdropGeneration_;
  update();
}

BackdropScene PreviewCanvas::scene() const { return {board_, boardIndex_, hidden_, view_, font(), unit_}; }

void PreviewCanvas::setUnit(LengthUnit unit) {
  if (unit == unit_) return;
  unit_ = unit;
  invalidateBackdrop();
}

bool PreviewCanvas::paintsInBackground() const {
  return boardIndex_ && boardIndex_->PaintOrder().size() >= kBackgroundRecords;
}

void PreviewCanvas::updateBackdrop() {
  if (backdropUpToDate()) return;
  const BackdropScene current = scene();
  if (backdropValid_ && backdropSized()) {
    const GridLayout grid = layOutGridOn(backdrop_.image, current);
    const MilBox clipBox = boardClipBox(view_);
    if (scrollBackdrop(current, grid, clipBox)) {
      backdrop_.view = view_;
      backdrop_.clipBox = clipBox;
      backdrop_.grid = grid;
      gridLabels_ = grid.labels;
      return;
    }
  }
  if (paintsInBackground()) startPainting(current);
  else takeBackdrop(paintWholeBackdrop(current, backdropPixels(), devicePixelRatio()));
}

void PreviewCanvas::takeBackdrop(PaintedBackdrop painted) {
  backdrop_ = std::move(painted);
  backdropValid_ = true;
  ++backdropPaints_;
  gridLabels_ = backdrop_.grid.labels;
}

// One painting at a time: one asked for while another runs waits for it,
// and is then asked for again by the paint its end brings, for the view of
// that time. Where no thread can be had, the canvas paints it itself.
void PreviewCanvas::startPainting(const BackdropScene& current) {
  if (painting_.valid()) return;
  const QSize pixels = backdropPixels();
  const qreal ratio = devicePixelRatio();
  try {
    painting_ = std::async(std::launch::async, [this, current, pixels, ratio, generation = backdropGeneration_] {
      PaintedBackdrop painted = paintWholeBackdrop(current, pixels, ratio);
      QMetaObject::invokeMethod(
          this, [this, generation] { takePainting(generation); }, Qt::QueuedConnection);
      return painted;
    });
  } catch (const std::system_error&) {
    takeBackdrop(paintWholeBackdrop(current, pixels, ratio));
  }
}

// A painting of a board or of hidden layers since changed is dropped.
void PreviewCanvas::takePainting(std::uint64_t generation) {
  PaintedBackdrop painted = painting_.get();
  if (generation == backdropGeneration_) takeBackdrop(std::move(painted));
  update();
}

// Only while the grid's step and the area long strokes are cut to stay as
// they were, and the device's pixels are whole logical ones, is the image
// scrolled: then each pixel left is the one a full painting would give. The
// strips exposed, and where the labels were and now are, are painted whole
// into the scratch image from the records that reach them, and copied over.
bool PreviewCanvas::scrollBackdrop(const BackdropScene& current, const GridLayout& grid, const MilBox& clipBox) {
  QImage& image = backdrop_.image;
  const qreal ratio = image.devicePixelRatio();
  if (ratio != std::round(ratio) || !(clipBox == backdrop_.clipBox) || grid.step.factor != backdrop_.grid.step.factor ||
      grid.step.exponent != backdrop_.grid.step.exponent) {
    return false;
  }
  const std::optional<QPoint> shift = wholePixelShift(backdrop_.view, view_);
  if (!shift) return false;
  const auto scale = static_cast<int>(ratio);
  scrollImage(image, *shift * scale);
  // The rasterizer cuts what reaches past the image at its edges, which may
  // leave the pixels along them a little off: those along the old image's
  // edges and along the canvas's own are painted again too.
  const QRect inner = rect().adjusted(kEdgePixels, kEdgePixels, -kEdgePixels, -kEdgePixels);
  QRegion exposed = QRegion(rect()) - QRegion(inner.translated(*shift) & inner);
  exposed += backdrop_.grid.labels.area.translated(*shift);
  exposed += grid.labels.area;
  exposed &= QRegion(rect());
  if (scratch_.size() != image.size() || scratch_.devicePixelRatio() != ratio) {
    scratch_ = QImage(image.size(), image.format());
    scratch_.setDevicePixelRatio(ratio);
  }
  {
    QPainter painter(&scratch_);
    paintBackdrop(painter, current, grid, recordsTouching(current, exposed));
  }
  for (const QRect& rect : exposed) {
    copyPixels(scratch_, image, QRect(rect.topLeft() * scale, rect.size() * scale));
  }
  ++backdropScrolls_;
  return true;
}

void PreviewCanvas::paintForeground(QPainter& painter) const {
  painter.setFont(font());
  painter.setRenderHint(QPainter::Antialiasing);
  drawOverlay(painter);
  // The keys work while the canvas has focus, so the user sees when it has.
  if (hasFocus()) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(palette().color(QPalette::Highlight));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

// Each of the drawing's kinds of thing in turn, the marks last.
void PreviewCanvas::drawOverlay(QPainter& painter) const {
  drawTracks(painter);
  paintViasAndPads(painter, viasAndPads_, hidden_, view_);
  drawTrueArc(painter);
  if (coilEnds_) paintCoilEnds(painter, *coilEnds_, hidden_, view_, rect());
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
  painter.setBrush(Qt::NoBrush);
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
  picksArea_ = (event->modifiers() & Qt::ShiftModifier) && board_;
  if (!picksArea_) return;
  if (band_ == nullptr) band_ = new QRubberBand(QRubberBand::Rectangle, this);
  band_->setGeometry(QRect(pressPosition_, QSize()));
  band_->show();
}

void PreviewCanvas::mouseMoveEvent(QMouseEvent* event) {
  const QPoint position = event->position().toPoint();
  if (event->buttons() & Qt::LeftButton) {
    dragged_ = dragged_ || (position - pressPosition_).manhattanLength() > kClickPixels;
    if (picksArea_) {
      band_->setGeometry(QRect(pressPosition_, position).normalized());
      emit pointerMoved(toMils(event->position()));
      return;
    }
    moveView(lastDragPosition_ - position);
    lastDragPosition_ = position;
  }
  emit pointerMoved(toMils(event->position()));
}

// A click, not the end of a drag, picks what is under the pointer.
void PreviewCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && picksArea_) {
    picksArea_ = false;
    band_->hide();
    if (!dragged_) return;
    MilBox area;
    area.Include(toMilPoint(QPointF(pressPosition_)));
    area.Include(toMilPoint(event->position()));
    emit areaPicked(area);
    return;
  }
  if (event->button() != Qt::LeftButton || dragged_ || !shownBoard_) return;
  const MilPoint at = toMilPoint(event->position());
  if (picksTracks_) {
    if (const std::optional<MilPoint> track = TrackPointAt(*board_, *boardIndex_, at, kPickPixels / view_.scale)) {
      emit trackPicked(*track);
    }
    return;
  }
  emit clicked(toMils(event->position()));
  if (const std::optional<CornerPick> corner = PickCorner(*shownBoard_, at, kPickPixels / view_.scale)) {
    emit cornerPicked(*corner);
    return;
  }
  const std::optional<BoardPick> pick = PickAt(*shownBoard_, at, kPickPixels / view_.scale);
  if (pick) {
    emit picked(*pick);
    return;
  }
  if (const std::optional<PickedChain> chain = PickChain(*shownBoard_, at, kPickPixels / view_.scale)) {
    emit chainPicked(*chain);
  }
}

// A fitted drawing stays fitted as the window is resized, until the user
// zooms or pans.
void PreviewCanvas::resizeEvent(QResizeEvent*) {
  view_.size = size();
  if (fitted_) fitToContents();
}

// The grid's labels and the board's text are in the canvas's font.
void PreviewCanvas::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) invalidateBackdrop();
  QWidget::changeEvent(event);
}

}  // namespace kelvane::ui
