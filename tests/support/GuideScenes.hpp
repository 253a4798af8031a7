#pragma once

// The guide's pictures, a scene each: what a user does in the real window,
// over the board that kelvane-arc's examples add to (made by pcb-rnd), as one
// row of a table. A new shape is one more row: its kind, its fields by their
// object names, and what is done after Create.

#include <QPointF>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

#include "operations/RequestReading.hpp"

namespace kelvane::ui::testing {

enum class AfterCreate {
  Nothing,
  AddToBoard,    // File > Add to Board…, the board in use chosen and the add confirmed
  UndoTheAdd,    // the same, then Edit > Undo Add to Board
  CopyForKiCad,  // Edit > Copy for KiCad
};

// The wheel turned `notches` towards the user over a point of the board,
// in mils, to show a small shape up close.
struct Zoom {
  QPointF at;
  int notches = 0;
};

struct Scene {
  const char* picture;  // the picture's name, without ".png"
  // A click in the preview on this point of the board, in mils, once the
  // shape is chosen and before anything is typed: a part's middle sets the
  // centre, a corner, a bus's corner or a meander's track picks it.
  std::optional<QPointF> pick = std::nullopt;
  ShapeKind shape = ShapeKind::Arc;
  // X Offset, Y Offset, Start and End Degrees, Radius, Number of points and
  // Line Width typed in that order (an empty one left as it is), then
  // Create; none, no Create (but see creates()).
  QStringList arcFields = {};
  QString layer = {};  // the arc's layer as its list names it; empty: as it is
  std::vector<std::pair<const char*, QString>> shapeFields = {};  // the Shape window's fields
  std::vector<std::pair<const char*, int>> choices = {};          // the Shape window's lists' items
  std::vector<int> coilLayers = {1};                              // in the order the coil runs
  bool tracksAsWell = false;                                      // a ring's arc tracks too
  std::optional<Zoom> zoom = std::nullopt;                        // the preview's, last
  AfterCreate then = AfterCreate::Nothing;

  // A shape that follows the board takes its fields from the pick and the
  // Shape window alone: one added to the board is made with Create too.
  bool creates() const { return !arcFields.isEmpty() || then != AfterCreate::Nothing; }
};

const std::vector<Scene>& GuideScenes();

}  // namespace kelvane::ui::testing
