#pragma once

#include <cstdint>
#include <vector>

#include "pcb/Box.hpp"
#include "preview/DrawingLayers.hpp"

class QPainter;

namespace kelvane {
struct Board;
class BoardIndex;
}

namespace kelvane::ui {

struct ViewTransform;

// Draws a board's copper, silk and outline in its layers' colours, muted so
// that an arc drawn over it stands out: the lower layers first, silk last.
// Only what can show on the canvas is drawn.
void paintBoard(QPainter& painter, const Board& board, const ViewTransform& view);

// Draws the records at `places` in the index's paint order (ascending), but
// those on hidden layers, each exactly as paintBoard draws it: given every
// record that reaches a pixel, the pixel comes out as paintBoard paints it.
void paintBoardItems(QPainter& painter, const Board& board, const BoardIndex& index,
                     const std::vector<std::uint32_t>& places, const LayerNumbers& hidden, const ViewTransform& view);

// The area in mils that long strokes and large shapes are cut to: well about
// the canvas, and the same for every view the pan of a few pixels reaches,
// so that a painted image scrolled by whole pixels equals one painted anew.
MilBox boardClipBox(const ViewTransform& view);

}  // namespace kelvane::ui
