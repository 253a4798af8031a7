#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QVector>
#include <QWidget>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>

#include "arc/ArcTypes.hpp"
#include "autotrax/model/Board.hpp"
#include "geometry/BoardIndex.hpp"
#include "geometry/BoardPicking.hpp"
#include "geometry/ChainPicking.hpp"
#include "geometry/CornerPicking.hpp"
#include "geometry/TrackChains.hpp"
#include "pcb/Box.hpp"
#include "preview/BackdropPainting.hpp"
#include "preview/CreateSource.hpp"
#include "preview/DrawingLayers.hpp"
#include "preview/GridPainter.hpp"
#include "preview/ViewTransform.hpp"

namespace kelvane {
struct Board;
}

class QRubberBand;

namespace kelvane::ui {

// Draws tracks to scale as the board shows them: Y up, each track a
// round-capped stroke of its width in its layer's colour, over a grid in mils
// and over a board when one is open. The wheel zooms about the pointer,
// dragging pans, and a click picks a pad, via or component of the board. From
// the keyboard, + and - zoom about the middle, the arrows move the view over
// the drawing and 0 or Home fit it again. What lies on a hidden layer is
// neither drawn nor picked. Any
// coordinate the tracks can hold, up to the 64-bit limits, is drawn in bounded
// time and memory.
//
// The grid and the board are painted into an image once for each view, and
// the tracks over it on each paint; a pan scrolls the image and paints only
// what it brings into view, from the records that reach there. The pixels
// are those paintDirectly paints. A large board is painted at a new view on
// a worker thread, the last image moved and scaled to the view meanwhile.
class PreviewCanvas : public QWidget {
  Q_OBJECT

 public:
  explicit PreviewCanvas(QWidget* parent = nullptr);
  ~PreviewCanvas() override;
  PreviewCanvas(const PreviewCanvas&) = delete;
  PreviewCanvas& operator=(const PreviewCanvas&) = delete;

  // What to draw: the tracks, the true arc to draw thin over them and the
  // coil's ends to mark (each empty when the tracks are not the unedited
  // result of such a shape).
  void setDrawing(TrackChains chains, std::optional<ArcParameters> trueArc,
                  std::optional<CoilEndMarks> coilEnds = std::nullopt);
  // The vias and pads of the text, drawn with its tracks.
  void setViasAndPads(Board items);
  // The board drawn behind the tracks, or none.
  void setBoard(std::shared_ptr<const Board> board, std::shared_ptr<const BoardIndex> index = nullptr);
  void setHiddenLayers(const LayerNumbers& hidden);
  // Whether a click picks the track under it (for a via fence) in place of
  // a corner, pad, via or component.
  void setPicksTracks(bool picksTracks) { picksTracks_ = picksTracks; }
  // The grid's unit, its lines and labels in mils or millimetres.
  void setUnit(LengthUnit unit);
  // The layers the tracks and the board hold, less those hidden.
  LayerNumbers layersShown() const;
  // Scales and centres the drawing to fill the canvas, now and as the canvas
  // is resized, until the user zooms or pans.
  void fitToContents();

  // The drawing's extent in mils, tracks' widths and the board included.
  QRectF extent() const;
  double pixelsPerMil() const { return view_.scale; }
  const ViewTransform& view() const { return view_; }
  QPointF screenPointOf(MilPoint mils) const { return view_.toScreen(mils); }
  MilPoint toMilPoint(QPointF screen) const { return view_.toMils(screen); }
  QPointF toScreen(QPointF mils) const { return screenPointOf(MilPoint{mils.x(), mils.y()}); }
  QPointF toMils(QPointF screen) const;

  // The grid's labels as last painted.
  const QStringList& columnLabels() const { return gridLabels_.columns; }
  const QStringList& rowLabels() const { return gridLabels_.rows; }

  // Paints the canvas as it shows, grid, board and all, without the image
  // kept of the grid and the board: what the canvas's own painting equals.
  void paintDirectly(QPainter& painter) const;
  // How many times the grid and board have been painted whole, and how many
  // times a pan has painted only what it exposed, for the tests.
  int backdropPaints() const { return backdropPaints_; }
  int backdropScrolls() const { return backdropScrolls_; }
  // Whether the grid and board show as painted for the view, not a stand-in
  // while a worker paints them.
  bool backdropUpToDate() const;

 signals:
  void pointerMoved(QPointF mils);
  // Any click, not a drag, on a board shown, before what it picks: the
  // point a bus is picked at, whatever lies under it.
  void clicked(QPointF mils);
  void picked(const kelvane::BoardPick& pick);
  // The shared end of two of the board's tracks clicked, before any pad.
  void cornerPicked(const kelvane::CornerPick& pick);
  // A track clicked, away from any corner, pad, via or component: its chain.
  void chainPicked(const kelvane::PickedChain& chain);
  // Where a click picking tracks meets the centre line of the track under it.
  void trackPicked(kelvane::MilPoint at);
  // The area a drag with Shift held went over, from corner to corner.
  void areaPicked(const kelvane::MilBox& area);
  // After each painting, for whoever waits on the drawing to be up to date.
  void painted();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Brings the backdrop up to date with the view: scrolled and painted where
  // exposed when the view has moved by whole pixels, or else painted anew,
  // for a large board on the worker.
  void updateBackdrop();
  bool scrollBackdrop(const BackdropScene& current, const GridLayout& grid, const MilBox& clipBox);
  void invalidateBackdrop();
  BackdropScene scene() const;
  // The backdrop's size in device pixels, and whether its image has it.
  QSize backdropPixels() const;
  bool backdropSized() const;
  bool paintsInBackground() const;
  void startPainting(const BackdropScene& current);
  // A whole painting put in place, and one from the worker where still wanted.
  void takeBackdrop(PaintedBackdrop painted);
  void takePainting(std::uint64_t generation);
  // The last backdrop moved and scaled to the view, over the background.
  void drawStandIn(QPainter& painter) const;
  // Over the grid and the board: the overlay, then the focus frame.
  void paintForeground(QPainter& painter) const;
  // What the code window's drawing puts over the board: its tracks, the
  // true arc and the coil's ends.
  void drawOverlay(QPainter& painter) const;
  void drawTracks(QPainter& painter) const;
  void drawTrueArc(QPainter& painter) const;
  MilBox computeExtent() const;
  void setView(MilPoint centre, double scale);
  // Moves the view over the drawing by so many pixels, right and down.
  void moveView(QPointF pixels);

  TrackChains chains_;
  Board viasAndPads_;
  std::shared_ptr<const Board> board_;
  // The board without its hidden layers, drawn and picked from.
  std::shared_ptr<const Board> shownBoard_;
  LayerNumbers boardLayers_;
  std::shared_ptr<const BoardIndex> boardIndex_;
  bool picksTracks_ = false;
  // The band a drag with Shift held draws, picking an area in place of panning.
  QRubberBand* band_ = nullptr;
  bool picksArea_ = false;
  MilBox boardExtent_;
  // The grid and the board under the view, as the image keeps them.
  PaintedBackdrop backdrop_;
  bool backdropValid_ = false;
  // Counted up whenever what the backdrop shows changes, so that a painting
  // begun before is not taken.
  std::uint64_t backdropGeneration_ = 0;
  std::future<PaintedBackdrop> painting_;
  // Where a pan's exposed strips are painted whole before they are copied.
  QImage scratch_;
  int backdropPaints_ = 0;
  int backdropScrolls_ = 0;
  LayerNumbers hidden_;
  LengthUnit unit_ = LengthUnit::Mil;
  // The true arc as offsets from its centre, which may lie far beyond the
  // precision of a double.
  MilPoint trueArcCentre_;
  QVector<QPointF> trueArcOffsets_;
  std::optional<CoilEndMarks> coilEnds_;
  GridLabels gridLabels_;
  MilBox extent_;
  ViewTransform view_;
  QPoint pressPosition_;
  QPoint lastDragPosition_;
  bool dragged_ = false;
  bool fitted_ = true;
};

}  // namespace kelvane::ui
