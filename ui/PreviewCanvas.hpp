#pragma once

#include <QPointF>
#include <QRectF>
#include <QVector>
#include <QWidget>
#include <optional>

#include "core/ArcTypes.hpp"
#include "core/TrackChains.hpp"

namespace kelvane::ui {

// A point in mils, exact for every 64-bit coordinate.
struct MilPoint {
  long double x = 0;
  long double y = 0;
};

// Draws tracks to scale as the board shows them: Y up, each track a
// round-capped stroke of its width in its layer's colour, over a grid in mils.
// The wheel zooms about the pointer and dragging pans. Any coordinate the
// tracks can hold, up to the 64-bit limits, is drawn in bounded time and memory.
class PreviewCanvas : public QWidget {
  Q_OBJECT

 public:
  explicit PreviewCanvas(QWidget* parent = nullptr);

  // What to draw: the tracks, and the true arc to draw thin over them (empty
  // when the tracks are not the unedited result of an arc).
  void setDrawing(TrackChains chains, std::optional<ArcParameters> trueArc);
  // Scales and centres the drawing to fill the canvas, now and as the canvas
  // is resized, until the user zooms or pans.
  void fitToContents();

  // The drawing's extent in mils, tracks' widths included.
  QRectF extent() const;
  double pixelsPerMil() const { return scale_; }
  QPointF screenPointOf(MilPoint mils) const;
  MilPoint toMilPoint(QPointF screen) const;
  QPointF toScreen(QPointF mils) const { return screenPointOf(MilPoint{mils.x(), mils.y()}); }
  QPointF toMils(QPointF screen) const;

  // The grid's labels as last painted: of the upright lines left to right,
  // of the level lines bottom to top.
  const QStringList& columnLabels() const { return columnLabels_; }
  const QStringList& rowLabels() const { return rowLabels_; }

 signals:
  void pointerMoved(QPointF mils);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Extent {
    long double left = 0, bottom = 0, right = 0, top = 0;
    bool empty = true;
  };

  void drawGrid(QPainter& painter);
  void drawTracks(QPainter& painter);
  void drawTrueArc(QPainter& painter);
  void drawClippedPolyline(QPainter& painter, const QVector<QPointF>& points, double penWidth);
  Extent computeExtent() const;
  void setView(MilPoint centre, double scale);

  TrackChains chains_;
  // The true arc as offsets from its centre, which may lie far beyond the
  // precision of a double.
  MilPoint trueArcCentre_;
  QVector<QPointF> trueArcOffsets_;
  QVector<QPointF> screenPoints_;  // reused by each chain's stroke
  QVector<QPointF> visible_;       // reused by the clipping of each stroke
  QStringList columnLabels_;
  QStringList rowLabels_;
  Extent extent_;
  double scale_ = 0.1;  // pixels per mil
  MilPoint centre_;     // shown at the middle of the canvas
  QPoint lastDragPosition_;
  bool fitted_ = true;
};

}  // namespace kelvane::ui
