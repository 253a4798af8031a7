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

  // The spiral's own ends, where the leads meet it.
  MilPoint SpiralStart() const { return Point(viaBefore_ ? 1 : 0); }
  MilPoint SpiralEnd() const { return Point(count_ - 1 - (viaAfter_ ? 1 : 0)); }
  // Which points are a rounded corner's, from its first to its last, for a
  // writer that draws the corner as one arc: the corner's number, or none.
  std::optional<std::int64_t> CornerOfPoint(std::int64_t j, std::int32_t& point) const;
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
