#pragma once

#include <optional>

#include "arc/ArcTypes.hpp"
#include "operations/CoilFigures.hpp"

namespace kelvane::ui {

// A coil's two ends as the preview marks them, and the centre it winds about.
struct CoilEndMarks {
  MilPoint centre;
  CoilEndFigure start, finish;
};

// What the preview asks of the window whose code window it draws, of the
// shape whose text the code window holds, unedited; none once the text is
// edited, or holds no such shape's own text.
class CreateSource {
 public:
  virtual ~CreateSource() = default;
  // An arc's, to draw the true arc over its chords.
  virtual std::optional<ArcParameters> trueArc() const = 0;
  // A coil's, to mark where it starts and ends.
  virtual std::optional<CoilEndMarks> coilEnds() const = 0;
};

}  // namespace kelvane::ui
