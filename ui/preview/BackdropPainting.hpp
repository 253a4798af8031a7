#pragma once

// The grid and a board's records painted into an image for one view: what
// the canvas keeps under its drawing. Everything a painting reads is copied
// or shared and never changed, so that a painting may run on a worker
// thread while the canvas goes on.

#include <QFont>
#include <QImage>
#include <QRegion>
#include <cstdint>
#include <memory>
#include <vector>

#include "autotrax/model/Board.hpp"
#include "pcb/Box.hpp"
#include "geometry/BoardIndex.hpp"
#include "preview/DrawingLayers.hpp"
#include "preview/GridPainter.hpp"
#include "preview/ViewTransform.hpp"

class QPainter;

namespace kelvane::ui {

struct BackdropScene {
  std::shared_ptr<const Board> board;  // none for the grid alone
  std::shared_ptr<const BoardIndex> index;
  LayerNumbers hidden;
  ViewTransform view;
  QFont font;
  LengthUnit unit = LengthUnit::Mil;  // the grid's
};

struct PaintedBackdrop {
  QImage image;
  ViewTransform view;
  MilBox clipBox;
  GridLayout grid;
};

// The board's records that may reach into the region of the canvas.
std::vector<std::uint32_t> recordsTouching(const BackdropScene& scene, const QRegion& region);

// The background, the grid and the records at `places` of the board.
void paintBackdrop(QPainter& painter, const BackdropScene& scene, const GridLayout& grid,
                   const std::vector<std::uint32_t>& places);

// The grid as the font lays it out on an image.
GridLayout layOutGridOn(QImage& image, const BackdropScene& scene);

// The whole view painted anew into an image of `pixels` at the ratio.
PaintedBackdrop paintWholeBackdrop(const BackdropScene& scene, QSize pixels, qreal devicePixelRatio);

}  // namespace kelvane::ui
