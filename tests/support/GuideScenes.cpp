#include "support/GuideScenes.hpp"

namespace kelvane::ui::testing {

namespace {

// The values of kelvane-arc's examples (docs/man/kelvane-arc.1), which the
// guide shows beside each picture.
const QStringList kRoundU1{"1150", "3850", "-30", "240", "400", "24", "12"};
const QStringList kCoil{"2600", "1100", "0", "0", "100", "36", "12"};
const QStringList kPolygonCoil{"2600", "1100", "0", "0", "100", "8", "12"};
const std::vector<std::pair<const char*, QString>> kFiveTurns{{"turnsEdit", "5"}, {"pitchEdit", "30"}};
constexpr QPointF kMiddleOfU1{1150, 3850};
constexpr Zoom kOnTheCoil{{2600, 1100}, 10};
constexpr Zoom kOnU1{kMiddleOfU1, 4};
constexpr QPointF kCornerOfTheLegs{3500, 3000};

}  // namespace

const std::vector<Scene>& GuideScenes() {
  using enum ShapeKind;
  static const std::vector<Scene> scenes{
      {.picture = "open-board"},
      {.picture = "pick", .pick = kMiddleOfU1},
      {.picture = "arc", .arcFields = {"1000", "1000", "0", "90", "500", "8", "10"}},
      {.picture = "via-ring",
       .shape = ViaRing,
       .arcFields = {"1150", "3850", "0", "330", "330", "11", "12"},
       .shapeFields = {{"viaEdit", "40:20"}},
       .zoom = kOnU1},
      {.picture = "pad-ring",
       .shape = PadRing,
       .arcFields = {"2000", "3500", "-90", "90", "250", "5", "10"},
       .shapeFields = {{"padXSizeEdit", "60"}, {"padYSizeEdit", "60"}, {"padDrillEdit", "32"}},
       .tracksAsWell = true,
       .zoom = Zoom{{2000, 3500}, 5}},
      {.picture = "coil", .shape = Coil, .arcFields = kCoil, .shapeFields = kFiveTurns, .zoom = kOnTheCoil},
      {.picture = "coil-square",
       .shape = Coil,
       .arcFields = kPolygonCoil,
       .shapeFields = kFiveTurns,
       .choices = {{"outlineCombo", 1}},
       .zoom = kOnTheCoil},
      {.picture = "coil-rectangle",
       .shape = Coil,
       .arcFields = {"2600", "1100", "0", "0", "120", "16", "12"},
       .shapeFields = {{"turnsEdit", "5"}, {"pitchEdit", "30"}, {"halfHeightEdit", "60"}, {"roundingEdit", "40"}},
       .choices = {{"outlineCombo", 2}},
       .zoom = kOnTheCoil},
      {.picture = "coil-hexagon",
       .shape = Coil,
       .arcFields = kPolygonCoil,
       .shapeFields = kFiveTurns,
       .choices = {{"outlineCombo", 3}},
       .zoom = kOnTheCoil},
      {.picture = "coil-octagon",
       .shape = Coil,
       .arcFields = kPolygonCoil,
       .shapeFields = kFiveTurns,
       .choices = {{"outlineCombo", 4}},
       .zoom = kOnTheCoil},
      {.picture = "coil-two-layers",
       .shape = Coil,
       .arcFields = kCoil,
       .shapeFields = {{"turnsEdit", "4"}, {"pitchEdit", "30"}, {"viaEdit", "40:20"}},
       .coilLayers = {1, 6},
       .zoom = kOnTheCoil},
      {.picture = "corner",
       .pick = kCornerOfTheLegs,
       .shape = Corner,
       .arcFields = {"", "", "", "", "200", "8", "12"},
       .zoom = Zoom{kCornerOfTheLegs, 6},
       .then = AfterCreate::AddToBoard},
      {.picture = "bus",
       .pick = kCornerOfTheLegs,
       .shape = Bus,
       .arcFields = {"", "", "", "", "200", "8", "12"},
       .zoom = Zoom{kCornerOfTheLegs, 5},
       .then = AfterCreate::AddToBoard},
      {.picture = "meander",
       .pick = QPointF{1500, 1000},
       .shape = Meander,
       .arcFields = {"", "", "", "", "", "6", "20"},
       .shapeFields = {{"matchEdit", "1200:3000"}},
       .zoom = Zoom{{1650, 1100}, 4},
       .then = AfterCreate::AddToBoard},
      {.picture = "fence",
       .pick = QPointF{1500, 1000},
       .shape = Fence,
       .shapeFields = {{"viaEdit", "24:12"}, {"fencePitchEdit", "50"}, {"offsetEdit", "40"}},
       .zoom = Zoom{{2000, 1100}, 8},
       .then = AfterCreate::AddToBoard},
      {.picture = "teardrops",
       .pick = QPointF{1800, 2500},
       .shape = Teardrops,
       .zoom = Zoom{{1840, 2500}, 15},
       .then = AfterCreate::AddToBoard},
      {.picture = "add", .arcFields = kRoundU1, .layer = "6 - Bottom", .zoom = kOnU1, .then = AfterCreate::AddToBoard},
      {.picture = "undo", .arcFields = kRoundU1, .layer = "6 - Bottom", .zoom = kOnU1, .then = AfterCreate::UndoTheAdd},
      {.picture = "kicad",
       .arcFields = kRoundU1,
       .layer = "6 - Bottom",
       .zoom = kOnU1,
       .then = AfterCreate::CopyForKiCad},
  };
  return scenes;
}

}  // namespace kelvane::ui::testing
