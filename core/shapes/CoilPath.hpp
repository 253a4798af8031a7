#pragma once

// One layer of a coil as the points its tracks join, each worked out from
// its number alone, so that any stretch can be made apart from the rest: a
// lead from the via it starts at, the spiral, a lead to the via it ends at.
// On the circle the spiral's points stand at equal steps of angle, as the
// arc's; on a polygon they are where its run starts, its corners' points
// and where it ends.

#include <cstdint>
#include <optional>

#include "shapes/CoilOutline.hpp"

namespace kelvane {

class LayerPath {
 public:
  // `chordsPerTurn` is the circle's.
  LayerPath(const SpiralShape& shape, const SpiralRun& run, std::int32_t chordsPerTurn,
            std::optional<MilPoint> viaBefore, std::optional<MilPoint> viaAfter);

  std::int64_t Count() const { return count_; }
  // Point j, from 0 to Count() - 1, unrounded.
  MilPoint Point(std::int64_t j) const;

  // Points first to last, each as Point gives it, handed to visit(j, point)
  // in order: a corner's own values are worked out once for all its points.
  template <typename Visit>
  void VisitPoints(std::int64_t first, std::int64_t last, Visit&& visit) const {
    std::optional<std::int64_t> framed;
    CornerFrame frame;
    for (std::int64_t j = first; j <= last; ++j) {
      std::int32_t point = 0;
      const std::optional<std::int64_t> corner = CornerOfAnyPoint(j, point);
      if (!corner) {
        visit(j, Point(j));
        continue;
      }
      if (framed != corner) frame = FrameOf(shape_, run_, *corner);
      framed = corner;
      visit(j, CornerPoint(shape_, frame, point));
    }
  }

  // The spiral's own ends, where the leads meet it.
  MilPoint SpiralStart() const { return Point(viaBefore_ ? 1 : 0); }
  MilPoint SpiralEnd() const { return Point(count_ - 1 - (viaAfter_ ? 1 : 0)); }
  // Which points are a rounded corner's, from its first to its last, for a
  // writer that draws the corner as one arc: the corner's number, or none.
  std::optional<std::int64_t> CornerOfPoint(std::int64_t j, std::int32_t& point) const;
  // The same for a sharp corner's one point too.
  std::optional<std::int64_t> CornerOfAnyPoint(std::int64_t j, std::int32_t& point) const;
  // The number of the point at or just after `angle`, unwrapped as the
  // run's, among those of the spiral: where to look for what stands near it.
  std::int64_t PointNear(Extended angle) const;

  // Whether every point of that corner is on the path, not cut by its start or end.
  bool HasWholeCorner(std::int64_t corner) const;

  const SpiralShape& Shape() const { return shape_; }
  const SpiralRun& Run() const { return run_; }

 private:
  MilPoint SpiralPoint(std::int64_t j) const;
  MilPoint CirclePoint(std::int64_t j) const;

  SpiralShape shape_;
  SpiralRun run_;
  std::optional<MilPoint> viaBefore_, viaAfter_;
  std::int64_t spiralPoints_ = 0;
  // The circle's chords and angular step.
  std::int64_t chords_ = 0;
  Extended step_ = 0;
  // A polygon's corners run from firstCorner_ to lastCorner_; of the first
  // only the points from firstPoint_ on lie beyond the start, of the last
  // only those up to lastPoint_ before the end.
  MilPoint start_, end_;
  std::int64_t firstCorner_ = 0, lastCorner_ = -1;
  std::int32_t firstPoint_ = 0, lastPoint_ = 0;
  std::int64_t count_ = 0;
};

// The circle's chords for a run of `turns`: the turns times the chords a
// turn, rounded up, so that every step is the same.
std::int64_t CircleChords(Extended turns, std::int32_t chordsPerTurn);

}  // namespace kelvane
