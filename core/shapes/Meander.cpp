#include "shapes/Meander.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>

#include "numbers/ExtendedArithmetic.hpp"

namespace kelvane {

namespace {

constexpr Extended kDegreesPerRadian = 180 / std::numbers::pi_v<Extended>;

// The heights tried about the nearest found, a tenth of a mil apart, a mil
// either way with the runs where they are, then half a mil either way with
// them moved along by fifths of a mil; a length within half a mil
// needs no more, half the format's resolution.
constexpr int kHeightSteps = 10;
constexpr Extended kHeightStep = 0.1L;
constexpr int kShifts = 5;
constexpr Extended kGoodEnough = 0.5L;
constexpr std::int32_t kMoreRunsTried = 3;

// The stretch's own frame: along it from its first end, and across it to the left.
struct Frame {
  MilPoint origin;
  MilPoint along;
  MilPoint across;
  Extended length = 0;

  MilPoint At(Extended t, Extended y) const {
    return {origin.x + t * along.x + y * across.x, origin.y + t * along.y + y * across.y};
  }
};

Frame FrameOf(const MeanderStretch& stretch) {
  const Extended dx = stretch.to.x - stretch.from.x, dy = stretch.to.y - stretch.from.y;
  const Extended length = std::hypot(dx, dy);
  const MilPoint along{dx / length, dy / length};
  return {stretch.from, along, {-along.y, along.x}, length};
}

Extended AngleAbout(const MilPoint& centre, const MilPoint& point) {
  return std::atan2(point.x - centre.x, point.y - centre.y) * kDegreesPerRadian;
}

class PieceList {
 public:
  PieceList(const MeanderStretch& stretch, const Frame& frame) : stretch_(stretch), frame_(frame) {}

  void Straight(Extended t1, Extended y1, Extended t2, Extended y2) {
    pieces_.push_back({frame_.At(t1, y1), frame_.At(t2, y2), std::nullopt});
  }

  // A bend about (ct, cy) from (t1, y1) through `quarters` quarter turns, to the
  // left (anticlockwise) where `left`.
  void Bend(Extended ct, Extended cy, Extended t1, Extended y1, Extended t2, Extended y2, int quarters, bool left) {
    const MilPoint centre = frame_.At(ct, cy);
    ArcParameters arc;
    arc.centreX = centre.x;
    arc.centreY = centre.y;
    arc.radius = stretch_.spacing / 2;
    arc.startAngle = AngleAbout(centre, frame_.At(t1, y1));
    arc.endAngle = arc.startAngle + (left ? -90 : 90) * quarters;
    arc.points = stretch_.quarterPoints * quarters;
    arc.width = stretch_.width;
    arc.layer = stretch_.layer;
    pieces_.push_back({frame_.At(t1, y1), frame_.At(t2, y2), arc});
  }

  std::vector<PathPiece> Take() { return std::move(pieces_); }

 private:
  const MeanderStretch& stretch_;
  const Frame& frame_;
  std::vector<PathPiece> pieces_;
};

struct FittedRuns {
  MeanderLayout layout;
  Extended miss = 0;
};

// The height of `runs` runs that reaches `length`, none where it would be
// below the lowest: worked out from the length's slope, then, since the
// rounding of the points moves the length a little and not smoothly, set
// again from the length measured and tried in small steps about the
// nearest, keeping the nearest of all.
std::optional<FittedRuns> FitRuns(const MeanderStretch& stretch, Extended length, std::int32_t runs,
                                  const std::function<Extended(MeanderLayout)>& lengthOf) {
  const Extended lowest = stretch.spacing;
  // Each run between the first and last adds twice the height, those two once.
  const Extended slope = 2 * static_cast<Extended>(runs - 1);
  MeanderLayout layout{runs, lowest + (length - lengthOf({runs, lowest})) / slope};
  if (layout.height < lowest) return std::nullopt;
  MeanderLayout best = layout;
  Extended bestMiss = std::fabs(lengthOf(layout) - length);
  const auto keepIfNearer = [&](MeanderLayout tried) {
    tried.height = std::fmax(lowest, std::fmin(stretch.amplitude, tried.height));
    const Extended miss = std::fabs(lengthOf(tried) - length);
    if (miss < bestMiss) {
      best = tried;
      bestMiss = miss;
    }
    return tried;
  };
  for (int round = 0; round < 8 && bestMiss > kGoodEnough; ++round) {
    layout = keepIfNearer({runs, layout.height + (length - lengthOf(layout)) / slope, 0});
  }
  const auto tryHeights = [&](Extended centre, int steps, Extended shift) {
    for (int step = -steps; step <= steps && bestMiss > kGoodEnough; ++step) {
      keepIfNearer({runs, centre + kHeightStep * step, shift});
    }
  };
  tryHeights(best.height, kHeightSteps, 0);
  const Extended centre = best.height;
  for (int shift = 1; shift < kShifts && bestMiss > kGoodEnough; ++shift) {
    tryHeights(centre, kHeightSteps / 2, static_cast<Extended>(shift) / kShifts);
  }
  return FittedRuns{best, bestMiss};
}

}  // namespace

std::vector<PathPiece> PathPieces(const MeanderStretch& stretch, const MeanderLayout& layout) {
  const Frame frame = FrameOf(stretch);
  const Extended r = stretch.spacing / 2;
  const Extended top = layout.height - r;
  const Extended lead = (frame.length - 2 * r * layout.runs) / 2 + layout.shift;
  PieceList pieces(stretch, frame);
  pieces.Straight(0, 0, lead, 0);
  pieces.Bend(lead, r, lead, 0, lead + r, r, 1, true);
  for (std::int32_t i = 0; i < layout.runs; ++i) {
    const Extended t = lead + r + 2 * r * i;
    const bool up = i % 2 == 0;
    const Extended sign = up ? 1 : -1;
    const bool last = i + 1 == layout.runs;
    // The first run rises from the quarter turn; the last, going down from
    // the top or up from the bottom, stops a bend's radius from the line.
    const Extended begin = i == 0 ? r : -sign * top;
    const Extended end = last ? (up ? -r : r) : sign * top;
    pieces.Straight(t, begin, t, end);
    if (last) {
      pieces.Bend(t + r, end, t, end, t + r, 0, 1, !up);
    } else {
      pieces.Bend(t + r, end, t, end, t + 2 * r, end, 2, !up);
    }
  }
  pieces.Straight(lead + 2 * r * layout.runs, 0, frame.length, 0);
  // The ends exactly where the stretch's are, not as the frame finds them again.
  std::vector<PathPiece> result = pieces.Take();
  result.front().from = stretch.from;
  result.back().to = stretch.to;
  return result;
}

std::int32_t MostRuns(const MeanderStretch& stretch) {
  if (!(stretch.spacing > 0) || stretch.amplitude < stretch.spacing) return 0;
  const Extended room = FrameOf(stretch).length - 2 * stretch.spacing;
  const Extended runs = std::floor(room / stretch.spacing);
  if (!(runs >= 2)) return 0;
  return static_cast<std::int32_t>(std::fmin(runs, 1e6L));
}

MeanderFit FitMeander(const MeanderStretch& stretch, Extended length, const MeanderMeasure& measure) {
  MeanderFit fit;
  const std::int32_t most = MostRuns(stretch);
  if (most == 0) return fit;
  const Extended lowest = stretch.spacing;  // a run of no length between the bends
  const std::function<Extended(MeanderLayout)> lengthOf = [&](MeanderLayout layout) {
    return measure(PathPieces(stretch, layout));
  };
  fit.shortest = lengthOf({2, lowest});
  fit.longest = lengthOf({most, stretch.amplitude});
  if (length < fit.shortest || length > fit.longest) return fit;
  // The length grows with the runs, each adding nearly as much as the one
  // before: the fewest that reach it, guessed from the first two and
  // counted up or down from there.
  const Extended fewest = lengthOf({2, stretch.amplitude});
  const Extended perRun = lengthOf({3, stretch.amplitude}) - fewest;
  const Extended guess = perRun > 0 ? 2 + std::ceil((length - fewest) / perRun) : most;
  std::int32_t runs = static_cast<std::int32_t>(std::fmax(2, std::fmin(guess, most)));
  while (runs > 2 && lengthOf({runs - 1, stretch.amplitude}) >= length) --runs;
  while (runs < most && lengthOf({runs, stretch.amplitude}) < length) ++runs;
  // The rounding of the points to whole mils may leave the fewest runs short
  // of the length by more than it should: one or two runs more, each lower,
  // round otherwise, and the nearest of them is kept.
  std::optional<FittedRuns> best = FitRuns(stretch, length, runs, lengthOf);
  for (std::int32_t more = runs + 1; more <= std::min(most, runs + kMoreRunsTried); ++more) {
    if (best && best->miss <= kGoodEnough) break;
    const std::optional<FittedRuns> tried = FitRuns(stretch, length, more, lengthOf);
    if (tried && (!best || tried->miss < best->miss)) best = tried;
  }
  if (!best) return fit;
  fit.layout = best->layout;
  return fit;
}

}  // namespace kelvane
