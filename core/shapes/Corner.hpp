#pragma once

// A rounded corner: the arc of a given radius tangent to both legs of a
// corner, the one from the corner to `from` and the one from it to `to`,
// found as the centre, start and end angles the arc engine takes.

#include <optional>
#include <string>

#include "arc/ArcTypes.hpp"
#include "pcb/Point.hpp"

namespace kelvane {

struct Corner {
  MilPoint corner;
  MilPoint from;  // the first leg runs from the corner towards it
  MilPoint to;    // and the second
  Extended radius = 0;
};

// What in a corner's values keeps its arc from being made.
enum class CornerField { Radius, From, To };
struct CornerProblem {
  CornerField field = CornerField::Radius;
  std::string text;
};
std::optional<CornerProblem> ProblemOf(const Corner& corner);

struct CornerFit {
  MilPoint centre;
  // Degrees clockwise from straight up, as the arc's: from the first leg's
  // tangent point to the second's, through the turn the legs make.
  Extended startAngle = 0;
  Extended endAngle = 0;
  MilPoint firstTangent;       // where the arc meets the first leg
  MilPoint secondTangent;      // and the second
  Extended tangentLength = 0;  // from the corner to either tangent point
};

// The arc's circle and ends; throws std::invalid_argument, saying why, for a
// corner ProblemOf refuses.
CornerFit FitCorner(const Corner& corner);

// The arc of the fit, with the points, width and layer of `arc`.
ArcParameters CornerArc(const CornerFit& fit, const Corner& corner, ArcParameters arc);

}  // namespace kelvane
