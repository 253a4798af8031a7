#include "geometry/Teardrops.hpp"

#include <algorithm>
#include <cmath>

#include "geometry/CopperGap.hpp"
#include "geometry/Teardrop.hpp"
#include "numbers/ExtendedArithmetic.hpp"
#include "parallel/LargeRoom.hpp"
#include "parallel/SharedBlocks.hpp"
#include "pcb/Layers.hpp"

namespace kelvane {

namespace {

// A rounded end within this of a track's centre line lies on it.
constexpr Extended kOnTrack = 1;

// A pad or via as a taper meets it: the circle within its copper, and that copper.
struct Landing {
  BoardItem item;
  BoardPoint at;  // the centre
  Extended radius = 0;
  Extended halfX = 0;
  Extended halfY = 0;
  bool round = true;

  MilPoint Centre() const { return MilPointOf(at); }
  bool Holds(const MilPoint& p) const {
    const MilPoint centre = Centre();
    if (round) return (p.x - centre.x) * (p.x - centre.x) + (p.y - centre.y) * (p.y - centre.y) <= radius * radius;
    return std::fabs(p.x - centre.x) <= halfX && std::fabs(p.y - centre.y) <= halfY;
  }
  MilBox Box() const {
    MilBox box;
    box.Include(Centre(), halfX, halfY);
    return box;
  }
};

Landing LandingOf(const BoardVia& via, std::uint32_t index) {
  const Extended radius = std::fabs(static_cast<Extended>(via.diameter)) / 2;
  return {{BoardItem::Via, index}, {via.x, via.y}, radius, radius, radius, true};
}

Landing LandingOf(const BoardPad& pad, std::uint32_t index) {
  const Extended halfX = std::fabs(static_cast<Extended>(pad.xSize)) / 2;
  const Extended halfY = std::fabs(static_cast<Extended>(pad.ySize)) / 2;
  const bool round = pad.shape != static_cast<std::int32_t>(PadShape::Rectangle) &&
                     pad.shape != static_cast<std::int32_t>(PadShape::RoundedRectangle) && halfX == halfY;
  return {{BoardItem::Pad, index}, {pad.x, pad.y}, std::min(halfX, halfY), halfX, halfY, round};
}

// A track with one end on the landing: that end, and its other.
struct Entering {
  std::uint32_t track = 0;
  BoardPoint end;
  BoardPoint far;
  bool stroke = false;   // of a teardrop of another entering track
  bool hasDrop = false;  // a teardrop's stroke lies on it
};

bool IsCopper(std::int32_t layer) { return layer >= kTopLayer && layer <= kBottomLayer; }

std::vector<Entering> TracksEntering(const Board& board, const BoardIndex& index, const Landing& landing) {
  std::vector<Entering> entering;
  index.AnyNear(landing.Box(), [&](std::uint32_t place) {
    const BoardItem item = index.PaintOrder()[place];
    if (item.kind != BoardItem::Track) return false;
    const BoardTrack& t = board.tracks[item.index];
    if (!IsCopper(t.layer) || (t.x1 == t.x2 && t.y1 == t.y2)) return false;
    if (!SharesCopper(board, landing.item, t.layer)) return false;
    const BoardPoint first{t.x1, t.y1}, second{t.x2, t.y2};
    const bool firstOn = landing.Holds(MilPointOf(first)), secondOn = landing.Holds(MilPointOf(second));
    if (firstOn == secondOn) return false;
    entering.push_back({item.index, firstOn ? first : second, firstOn ? second : first});
    return false;
  });
  std::ranges::sort(entering, {}, &Entering::track);
  // std::unique rather than the ranges one, whose subrange clang 14 cannot
  // take from this standard library.
  const auto sameTrack = [](const Entering& a, const Entering& b) { return a.track == b.track; };
  entering.erase(std::unique(entering.begin(), entering.end(), sameTrack), entering.end());
  return entering;
}

// Marks the tracks that run from the landing to a point on another entering
// track of their layer, and the tracks they lie on.
void FindTeardrops(const Board& board, std::vector<Entering>& entering) {
  for (Entering& stroke : entering) {
    for (Entering& track : entering) {
      if (&stroke == &track || board.tracks[stroke.track].layer != board.tracks[track.track].layer) continue;
      if (DistanceToSegment(MilPointOf(stroke.far), MilPointOf(track.end), MilPointOf(track.far)) <= kOnTrack) {
        stroke.stroke = true;
        track.hasDrop = true;
      }
    }
  }
}

// origin + offset rounded as the whole sum would be, ties to even: in
// double but for a tie, whose rounding depends on the origin too.
std::int64_t RoundedFrom(std::int64_t origin, double offset) {
  std::int64_t sum = 0;
  if (std::fabs(offset - std::nearbyint(offset)) != 0.5 &&
      !__builtin_add_overflow(origin, RoundToInt64(offset), &sum)) {
    return sum;
  }
  return RoundToInt64(static_cast<Extended>(origin) + offset);
}

TrackSegment Rounded(const CopperStroke& stroke, const BoardTrack& track) {
  return {RoundedFrom(stroke.origin.x, stroke.from.x),
          RoundedFrom(stroke.origin.y, stroke.from.y),
          RoundedFrom(stroke.origin.x, stroke.to.x),
          RoundedFrom(stroke.origin.y, stroke.to.y),
          track.width,
          track.layer};
}

// Whether copper other than the junction's own comes within the clearance
// of the stroke: the landing, the tracks entering it, and those that go on
// from the track's other end are its own.
struct JunctionCopper {
  const Board& board;
  const BoardIndex& index;
  const Landing& landing;
  const std::vector<Entering>& entering;
  const Entering& junction;

  // The landing, the tracks entering it and those going on from the track.
  bool OwnByName(BoardItem item) const {
    if (item == landing.item) return true;
    if (item.kind != BoardItem::Track) return false;
    if (std::ranges::binary_search(entering, item.index, {}, &Entering::track)) return true;
    const BoardTrack& t = board.tracks[item.index];
    return BoardPoint{t.x1, t.y1} == junction.far || BoardPoint{t.x2, t.y2} == junction.far;
  }

  // Copper that touches the landing or the track is joined to them: a via
  // in the pad, a pad the track runs over.
  bool Touches(BoardItem item) const {
    const BoardTrack& own = board.tracks[junction.track];
    const CopperStroke pad{landing.at, {}, {}, static_cast<double>(2 * landing.radius)};
    const CopperStroke track =
        StrokeBetween({own.x1, own.y1}, {own.x2, own.y2}, std::fabs(static_cast<double>(own.width)));
    return GapTo(board, item, pad) <= 0 || GapTo(board, item, track) <= 0;
  }

  // Whether other copper comes within the clearance of any of the strokes:
  // the records near the whole taper found once, each against every stroke.
  bool Crowd(const std::vector<TrackSegment>& tracks, Extended clearance) const {
    std::vector<CopperStroke> strokes;
    std::vector<BoardIndex::Bounds> reaches;  // of each stroke, the clearance about it
    strokes.reserve(tracks.size());
    reaches.reserve(tracks.size());
    MilBox box;
    for (const TrackSegment& t : tracks) {
      strokes.push_back(StrokeBetween({t.x1, t.y1}, {t.x2, t.y2}, static_cast<double>(t.width)));
      const Extended reach = static_cast<Extended>(t.width) / 2 + clearance;
      MilBox around;
      around.Include(MilPointOf({t.x1, t.y1}), reach, reach);
      around.Include(MilPointOf({t.x2, t.y2}), reach, reach);
      reaches.push_back(BoardIndex::BoundsOf(around));
      box.Include(around);
    }
    const std::int32_t layer = tracks.front().layer;
    const auto gap = static_cast<double>(clearance);
    return index.AnyNear(box, [&](std::uint32_t place) {
      const BoardItem item = index.PaintOrder()[place];
      if (!SharesCopper(board, item, layer) || OwnByName(item)) return false;
      // A record beyond a stroke's box is beyond its clearance too.
      const BoardIndex::Bounds& ink = index.BoundsAt(place);
      bool near = false;
      for (std::size_t k = 0; k < strokes.size() && !near; ++k) {
        near = ink.Overlaps(reaches[k]) && GapTo(board, item, strokes[k]) < gap;
      }
      return near && !Touches(item);
    });
  }
};

void DropsOnLanding(const Board& board, const BoardIndex& index, const Landing& landing, const TeardropValues& values,
                    TeardropsOnBoard& into) {
  std::vector<Entering> entering = TracksEntering(board, index, landing);
  FindTeardrops(board, entering);
  for (const Entering& junction : entering) {
    if (junction.stroke) continue;
    const BoardTrack& track = board.tracks[junction.track];
    const BoardPoint end = junction.end;
    if (junction.hasDrop) {
      into.skipped.push_back({end, TeardropSkip::AlreadyThere});
      continue;
    }
    // The tip stays short of the track's other end, so that the track is
    // never taken for a stroke of its own teardrop.
    const MilPoint from = MilPointOf(junction.end), to = MilPointOf(junction.far);
    const Extended trackLength = std::hypot(to.x - from.x, to.y - from.y);
    const Extended length = std::min(values.length.value_or(2 * landing.radius), trackLength - 2 * kOnTrack);
    const TeardropSite site{landing.Centre(), landing.radius, from, to, std::fabs(static_cast<Extended>(track.width))};
    const std::vector<CopperStroke> strokes = length > 0 ? TeardropStrokes(site, length) : std::vector<CopperStroke>{};
    std::vector<TrackSegment> tracks;
    for (const CopperStroke& stroke : strokes) {
      const TrackSegment rounded = Rounded(stroke, track);
      if (rounded.x1 != rounded.x2 || rounded.y1 != rounded.y2) tracks.push_back(rounded);
    }
    if (tracks.empty()) {
      into.skipped.push_back({end, TeardropSkip::NoRoom});
      continue;
    }
    const JunctionCopper own{board, index, landing, entering, junction};
    if (own.Crowd(tracks, values.clearance)) {
      into.skipped.push_back({end, TeardropSkip::Crowded});
      continue;
    }
    into.tracks.insert(into.tracks.end(), tracks.begin(), tracks.end());
    ++into.made;
  }
}

bool Chosen(const Landing& landing, const TeardropValues& values) {
  if (values.at) return landing.Holds(*values.at);
  if (values.within) return values.within->Holds(landing.Centre());
  return true;
}

// The copper pads, then the vias, that the values choose.
std::vector<Landing> ChosenLandings(const Board& board, const TeardropValues& values) {
  std::vector<Landing> landings;
  for (std::uint32_t k = 0; k < board.pads.size(); ++k) {
    const BoardPad& pad = board.pads[k];
    if (pad.layer != kMultiLayer && !IsCopper(pad.layer)) continue;
    if (const Landing landing = LandingOf(pad, k); Chosen(landing, values)) landings.push_back(landing);
  }
  for (std::uint32_t k = 0; k < board.vias.size(); ++k) {
    if (const Landing landing = LandingOf(board.vias[k], k); Chosen(landing, values)) landings.push_back(landing);
  }
  return landings;
}

constexpr std::size_t kLandingsPerBlock = 1024;

// The blocks' teardrops one after another, in the order of their landings.
TeardropsOnBoard Joined(const std::vector<TeardropsOnBoard>& blocks) {
  TeardropsOnBoard drops;
  std::size_t tracks = 0, skipped = 0;
  for (const TeardropsOnBoard& block : blocks) {
    tracks += block.tracks.size();
    skipped += block.skipped.size();
  }
  ReserveLargeRoom(drops.tracks, tracks);
  drops.skipped.reserve(skipped);
  for (const TeardropsOnBoard& block : blocks) {
    drops.tracks.insert(drops.tracks.end(), block.tracks.begin(), block.tracks.end());
    drops.skipped.insert(drops.skipped.end(), block.skipped.begin(), block.skipped.end());
    drops.made += block.made;
  }
  return drops;
}

}  // namespace

// Every block made before they are joined, so that the whole is copied once
// into room of its size: joined as they came, the copying and growing held
// up the workers.
TeardropsOnBoard LayTeardrops(const Board& board, const BoardIndex& index, const TeardropValues& values) {
  const std::vector<Landing> landings = ChosenLandings(board, values);
  std::vector<TeardropsOnBoard> blocks(PartCount(landings.size(), kLandingsPerBlock));
  DoSharedBlocks(blocks.size() > 1 ? values.threads : 1, blocks.size(), [&](std::size_t block) {
    const auto [first, end] = ItemsOf(block, landings.size(), kLandingsPerBlock);
    for (std::size_t k = first; k < end; ++k) {
      DropsOnLanding(board, index, landings[k], values, blocks[block]);
    }
  });
  return Joined(blocks);
}

}  // namespace kelvane
