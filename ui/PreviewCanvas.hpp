#pragma once

#include <QPointF>
#include <QRectF>
#include <QVector>
#include <QWidget>
#include <optional>

#include "core/ArcTypes.hpp"
#include "core/TrackChains.hpp"

namespace kelvane::ui {

// Draws tracks to scale as the board shows them: Y up, each track a
// round-capped stroke of its width in its layer's colour, over a grid in mils.
// The wheel zooms about the pointer and dragging pans.
class PreviewCanvas : public QWidget {
  Q_OBJECT

 public:
  explicit PreviewCanvas(QWidget* parent = nullptr);

  // What to draw: the tracks, and the true arc to draw thin over them (empty
  // when the tracks are not the unedited result of an arc).
  void SetDrawing(TrackChains chains, std::optional<ArcParameters> trueArc);
  // Scales and centres the drawing to fill the canvas, now and as the canvas
  // is resized, until the user zooms or pans.
  void FitToContents();

  // The drawing's extent in mils, tracks' widths included.
  QRectF extent() const { return extent_; }
  double pixelsPerMil() const { return scale_; }
  QPointF ToScreen(QPointF mils) const;
  QPointF ToMils(QPointF screen) const;

 signals:
  void pointerMoved(QPointF mils);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void DrawGrid(QPainter& painter) const;
  void DrawTracks(QPainter& painter);
  void DrawTrueArc(QPainter& painter) const;
  QRectF ComputeExtent() const;

  TrackChains chains_;
  std::optional<ArcParameters> trueArc_;
  QVector<QPointF> trueArcPoints_;
  QVector<QPointF> screenPoints_;  // reused by each chain's stroke
  QRectF extent_;
  double scale_ = 0.1;             // pixels per mil
  QPointF origin_;                 // screen position of (0, 0)
  QPoint lastDragPosition_;
  bool fitted_ = true;
};

}  // namespace kelvane::ui
