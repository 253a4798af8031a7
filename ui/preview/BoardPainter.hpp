#pragma once

class QPainter;

namespace kelvane {
struct Board;
}

namespace kelvane::ui {

struct ViewTransform;

// Draws a board's copper, silk and outline in its layers' colours, muted so
// that an arc drawn over it stands out: the lower layers first, silk last.
// Only what can show on the canvas is drawn.
void paintBoard(QPainter& painter, const Board& board, const ViewTransform& view);

}  // namespace kelvane::ui
