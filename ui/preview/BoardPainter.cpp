#include "preview/BoardPainter.hpp"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "autotrax/model/Board.hpp"
#include "geometry/BoardIndex.hpp"
#include "pcb/Layers.hpp"
#include "preview/ClippedStroke.hpp"
#include "preview/LayerColours.hpp"
#include "preview/ViewTransform.hpp"

namespace kelvane::ui {

namespace {

// Muted under the arc's own tracks, yet no dimmer than 3:1 on the background.
constexpr int kBoardAlpha = 180;
// Past this size on screen a shape is cut to the canvas as a rectangle.
constexpr double kLargestShapePixels = 1e5;
constexpr double kSmallestTextPixels = 4;
constexpr double kLargestTextPixels = 2000;
// Long strokes and large shapes are cut to an area about the canvas that is
// at least this much wider on each side, its edges on a grid in mils this
// many pixels apart, so that a pan of a few pixels leaves it where it was.
constexpr double kClipMarginPixels = 256;
constexpr double kClipQuantumPixels = 512;

QColor mutedColour(int layer) {
  QColor colour = layerColour(layer);
  colour.setAlpha(kBoardAlpha);
  return colour;
}

class Painter {
 public:
  Painter(QPainter& painter, const Board& board, const ViewTransform& view)
      : painter_(painter), board_(board), view_(view), canvas_(QPointF(0, 0), view.size) {
    const MilBox clip = boardClipBox(view);
    clipArea_ = QRectF(view.toScreen({clip.left, clip.top}), view.toScreen({clip.right, clip.bottom}));
  }

  void paintLayer(int layer);
  void paintItem(BoardItem item);

 private:
  QPointF screen(std::int64_t x, std::int64_t y) const {
    return view_.toScreen({static_cast<long double>(x), static_cast<long double>(y)});
  }
  double pixels(std::int64_t mils) const { return std::fabs(static_cast<double>(mils)) * view_.scale; }
  void setStroke(int layer, std::int64_t width);
  void fillShape(const QRectF& box, PadShape shape, const QColor& colour);
  void drillHole(std::int64_t x, std::int64_t y, std::int64_t drill);

  void paint(const BoardFill& fill);
  void paint(const BoardTrack& track);
  void paint(const BoardArc& arc);
  void paint(const BoardPad& pad);
  void paint(const BoardVia& via);
  void paint(const BoardString& string);

  QPainter& painter_;
  const Board& board_;
  const ViewTransform& view_;
  QRectF canvas_;
  QRectF clipArea_;
};

void Painter::paintLayer(int layer) {
  for (const BoardFill& fill : board_.fills) {
    if (fill.layer == layer) paint(fill);
  }
  for (const BoardTrack& track : board_.tracks) {
    if (track.layer == layer) paint(track);
  }
  for (const BoardArc& arc : board_.arcs) {
    if (arc.layer == layer) paint(arc);
  }
  for (const BoardPad& pad : board_.pads) {
    if (pad.layer == layer) paint(pad);
  }
  if (layer == kMultiLayer) {
    for (const BoardVia& via : board_.vias) paint(via);
  }
  for (const BoardString& string : board_.strings) {
    if (string.layer == layer) paint(string);
  }
}

void Painter::paintItem(BoardItem item) {
  VisitRecord(board_, item, [this](const auto& record) { paint(record); });
}

void Painter::setStroke(int layer, std::int64_t width) {
  painter_.setPen(QPen(mutedColour(layer), std::max(pixels(width), 1.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter_.setBrush(Qt::NoBrush);
}

void Painter::fillShape(const QRectF& box, PadShape shape, const QColor& colour) {
  if (!box.intersects(canvas_)) return;
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(colour);
  // A rectangle is cut to the clip area whenever it reaches past it: the
  // rasterizer's fixed point, long past the canvas, would round its edges
  // differently as the view pans.
  if (box.width() > kLargestShapePixels || box.height() > kLargestShapePixels ||
      (shape == PadShape::Rectangle && !clipArea_.contains(box))) {
    painter_.drawRect(box.intersected(clipArea_));
    return;
  }
  const double corner = std::min(box.width(), box.height()) / 2;
  switch (shape) {
    case PadShape::Rectangle:
      painter_.drawRect(box);
      break;
    case PadShape::RoundedRectangle:
      painter_.drawRoundedRect(box, corner / 2, corner / 2);
      break;
    case PadShape::Octagon: {
      const double cut = corner * (2 - std::numbers::sqrt2);
      painter_.drawPolygon(QPolygonF({{box.left() + cut, box.top()},
                                      {box.right() - cut, box.top()},
                                      {box.right(), box.top() + cut},
                                      {box.right(), box.bottom() - cut},
                                      {box.right() - cut, box.bottom()},
                                      {box.left() + cut, box.bottom()},
                                      {box.left(), box.bottom() - cut},
                                      {box.left(), box.top() + cut}}));
      break;
    }
    case PadShape::Round:
      painter_.drawRoundedRect(box, corner, corner);
      break;
  }
}

void Painter::drillHole(std::int64_t x, std::int64_t y, std::int64_t drill) {
  const double radius = pixels(drill) / 2;
  if (radius < 1) return;
  fillShape(QRectF(screen(x, y) - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)), PadShape::Round,
            previewBackground());
}

void Painter::paint(const BoardFill& fill) {
  fillShape(QRectF(screen(fill.x1, fill.y1), screen(fill.x2, fill.y2)).normalized(), PadShape::Rectangle,
            mutedColour(fill.layer));
}

void Painter::paint(const BoardTrack& track) {
  setStroke(track.layer, track.width);
  drawClippedPolyline(painter_, {screen(track.x1, track.y1), screen(track.x2, track.y2)},
                      std::max(pixels(track.width), 1.0), clipArea_);
}

// Each quarter the arc has is drawn as a polyline fine enough to look round.
void Painter::paint(const BoardArc& arc) {
  setStroke(arc.layer, arc.width);
  const double radius = static_cast<double>(arc.radius);
  const int steps = std::clamp(static_cast<int>(pixels(arc.radius) / 4), 4, 64);
  for (int quarter = 0; quarter < 4; ++quarter) {
    if ((arc.quarters & (1 << quarter)) == 0) continue;
    QVector<QPointF> points;
    for (int i = 0; i <= steps; ++i) {
      const double angle = (quarter + static_cast<double>(i) / steps) * std::numbers::pi / 2;
      points.append(view_.toScreen({static_cast<long double>(arc.x) + radius * std::cos(angle),
                                    static_cast<long double>(arc.y) + radius * std::sin(angle)}));
    }
    drawClippedPolyline(painter_, points, std::max(pixels(arc.width), 1.0), clipArea_);
  }
}

void Painter::paint(const BoardPad& pad) {
  const QSizeF size(std::max(pixels(pad.xSize), 1.0), std::max(pixels(pad.ySize), 1.0));
  const QPointF centre = screen(pad.x, pad.y);
  const bool known =
      pad.shape >= static_cast<int>(PadShape::Round) && pad.shape <= static_cast<int>(PadShape::RoundedRectangle);
  fillShape(QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size),
            known ? static_cast<PadShape>(pad.shape) : PadShape::Round, mutedColour(pad.layer));
  drillHole(pad.x, pad.y, pad.drill);
}

void Painter::paint(const BoardVia& via) {
  const double diameter = std::max(pixels(via.diameter), 1.0);
  fillShape(QRectF(screen(via.x, via.y) - QPointF(diameter / 2, diameter / 2), QSizeF(diameter, diameter)),
            PadShape::Round, mutedColour(kMultiLayer));
  drillHole(via.x, via.y, via.drill);
}

// The text stands on its reference point, turned by its quarter turns.
void Painter::paint(const BoardString& string) {
  const double height = pixels(string.height);
  if (height < kSmallestTextPixels || height > kLargestTextPixels) return;
  const QPointF anchor = screen(string.x, string.y);
  if (!canvas_.adjusted(-height * 40, -height * 40, height * 40, height * 40).contains(anchor)) return;
  painter_.save();
  QFont font = painter_.font();
  font.setPixelSize(static_cast<int>(height));
  painter_.setFont(font);
  painter_.setPen(mutedColour(string.layer));
  painter_.translate(anchor);
  painter_.rotate(-90.0 * (string.direction % 4));
  painter_.drawText(QPointF(0, 0), QString::fromLatin1(string.text.data(), static_cast<qsizetype>(string.text.size())));
  painter_.restore();
}

}  // namespace

void paintBoard(QPainter& painter, const Board& board, const ViewTransform& view) {
  Painter boardPainter(painter, board, view);
  for (int layer : kLayersInPaintOrder) boardPainter.paintLayer(layer);
}

void paintBoardItems(QPainter& painter, const Board& board, const BoardIndex& index,
                     const std::vector<std::uint32_t>& places, const LayerNumbers& hidden, const ViewTransform& view) {
  Painter boardPainter(painter, board, view);
  const std::vector<BoardItem>& order = index.PaintOrder();
  for (std::uint32_t place : places) {
    const BoardItem item = order[place];
    if (hidden.empty() || !hidden.contains(LayerOfRecord(board, item))) boardPainter.paintItem(item);
  }
}

MilBox boardClipBox(const ViewTransform& view) {
  const long double quantum = kClipQuantumPixels / static_cast<long double>(view.scale);
  const long double margin = kClipMarginPixels / static_cast<long double>(view.scale);
  const MilPoint low = view.toMils(QPointF(0, view.size.height()));
  const MilPoint high = view.toMils(QPointF(view.size.width(), 0));
  return {std::floor((low.x - margin) / quantum) * quantum, std::floor((low.y - margin) / quantum) * quantum,
          std::ceil((high.x + margin) / quantum) * quantum, std::ceil((high.y + margin) / quantum) * quantum};
}

}  // namespace kelvane::ui
