#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "geometry/TrackChains.hpp"
#include "support/CaseName.hpp"

namespace kelvane {
namespace {

// The tracks a set of chains stands for, each drawn from its second point to
// its first as the chains draw them.
std::vector<TrackSegment> TracksOf(const TrackChains& chains) {
  std::vector<TrackSegment> tracks;
  for (const TrackChain& chain : chains.chains) {
    for (std::size_t i = chain.firstPoint + 1; i < chain.firstPoint + chain.pointCount; ++i) {
      const BoardPoint& from = chains.points[i - 1];
      const BoardPoint& to = chains.points[i];
      tracks.push_back({to.x, to.y, from.x, from.y, chain.width, chain.layer});
    }
  }
  return tracks;
}

struct ChainCase {
  const char* name;
  std::vector<TrackSegment> tracks;
  std::vector<std::size_t> pointCounts;  // of each chain
  friend void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }
};

class TrackChaining : public testing::TestWithParam<ChainCase> {};

TEST_P(TrackChaining, JoinsOnlyTracksThatMeet) {
  const TrackChains chains = ChainTracks(GetParam().tracks);
  std::vector<std::size_t> counts;
  for (const TrackChain& chain : chains.chains) counts.push_back(chain.pointCount);
  EXPECT_EQ(counts, GetParam().pointCounts);
  EXPECT_EQ(TracksOf(chains), GetParam().tracks);
}

INSTANTIATE_TEST_SUITE_P(
    Tracks, TrackChaining,
    testing::Values(
        ChainCase{"None", {}, {}}, ChainCase{"One", {{10, 0, 0, 0, 5, 1}}, {2}},
        ChainCase{"ZeroLengthThenChords", {{0, 0, 0, 0, 5, 1}, {10, 0, 0, 0, 5, 1}, {10, 10, 10, 0, 5, 1}}, {4}},
        ChainCase{"GapOfOneMil", {{10, 0, 0, 0, 5, 1}, {20, 0, 11, 0, 5, 1}}, {2, 2}},
        ChainCase{"BackFromTheStart", {{10, 0, 0, 0, 5, 1}, {-10, 0, 0, 0, 5, 1}}, {2, 2}},
        ChainCase{"OtherWidth", {{10, 0, 0, 0, 5, 1}, {20, 0, 10, 0, 6, 1}}, {2, 2}},
        ChainCase{"OtherLayer", {{10, 0, 0, 0, 5, 1}, {20, 0, 10, 0, 5, 6}}, {2, 2}},
        ChainCase{"RejoinsAfterAGap", {{10, 0, 0, 0, 5, 1}, {30, 0, 20, 0, 5, 1}, {40, 0, 30, 0, 5, 1}}, {2, 3}},
        ChainCase{
            "Extremes", {{INT64_MAX, INT64_MIN, INT64_MIN, INT64_MAX, 5, 1}, {0, 0, INT64_MAX, INT64_MIN, 5, 1}}, {3}}),
    testing_support::CaseName());

}  // namespace
}  // namespace kelvane
