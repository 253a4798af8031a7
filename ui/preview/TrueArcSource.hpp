#pragma once

#include <optional>

#include "arc/ArcTypes.hpp"

namespace kelvane::ui {

// What the preview asks of the window whose code window it draws: the arc
// whose text the code window holds, unedited, to draw the true arc over its
// chords; none once the text is edited, or holds no arc's own text.
class TrueArcSource {
 public:
  virtual ~TrueArcSource() = default;
  virtual std::optional<ArcParameters> trueArc() const = 0;
};

}  // namespace kelvane::ui
