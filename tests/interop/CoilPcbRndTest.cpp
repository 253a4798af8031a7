// Coils of every outline and layer count read back by pcb-rnd: each layer
// one chain of tracks on its own copper layer, turning clockwise by the
// turns asked for, the vias where one layer hands over to the next, and the
// ends where kelvane-arc says they are.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interop/CoilReadBack.hpp"
#include "interop/PcbRndImport.hpp"
#include "support/CaseName.hpp"
#include "support/RunProcess.hpp"
#include "support/TempDir.hpp"

namespace kelvane {
namespace {

using namespace testing_support;

const std::vector<std::string> kPcbRndNames{"", "top copper", "Mid1", "Mid2", "Mid3", "Mid4", "bottom copper"};

class CoilInPcbRnd : public testing::TestWithParam<CoilCase> {};

TEST_P(CoilInPcbRnd, EveryLayerAChainWithItsViasAndEnds) {
  ASSERT_TRUE(PcbRndAvailable()) << kPcbRndMissing;
  const CoilCase& c = GetParam();
  const TempDir dir;
  const std::string file = dir.File("coil.pcb");
  const ProcessResult made = RunProcess(KELVANE_ARC_PATH, ArgumentsOf(c, {"-o", file}));
  ASSERT_EQ(made.exitStatus, 0) << made.err;
  const PcbRndImport imported = ImportWithPcbRnd(file, dir.path().string());
  ASSERT_TRUE(imported.ran) << imported.log;
  // A PCB text track is written from its new point back to the one before.
  std::vector<std::vector<CoilPiece>> layers;
  std::size_t tracks = 0;
  for (const int layer : c.layers) {
    layers.emplace_back();
    for (const ImportedTrack& track : imported.tracks) {
      if (track.layer != kPcbRndNames.at(static_cast<std::size_t>(layer))) continue;
      layers.back().push_back({{track.x2, track.y2}, {track.x1, track.y1}});
      EXPECT_NEAR(track.width, 12, 0.01);
    }
    tracks += layers.back().size();
    EXPECT_TRUE(IsChained(layers.back(), 0.01)) << layer;
    EXPECT_GT(DegreesTurned(layers.back(), kCoilCentre), 3 * 360 - 1) << layer;
  }
  EXPECT_EQ(tracks, imported.tracks.size()) << "tracks on layers the coil does not use";
  ASSERT_EQ(imported.padstacks.size(), c.layers.size() - 1);
  for (std::size_t k = 0; k + 1 < layers.size(); ++k) {
    const ImportedPadstack& via = imported.padstacks[k];
    EXPECT_LT(Distance({via.x, via.y}, layers[k].back().to), 0.01) << k;
    EXPECT_LT(Distance({via.x, via.y}, layers[k + 1].front().from), 0.01) << k;
    EXPECT_NEAR(via.diameter, 40, 0.01);
    EXPECT_NEAR(via.hole, 20, 0.01);
  }
  const std::vector<CoilEndNote> ends = EndsFromNotes(made.err);
  EXPECT_EQ(ends[0].layer, c.layers.front());
  EXPECT_EQ(ends[1].layer, c.layers.back());
  EXPECT_LT(Distance(ends[0].at, layers.front().front().from), 0.01);
  EXPECT_LT(Distance(ends[1].at, layers.back().back().to), 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Outlines, CoilInPcbRnd,
    testing::Values(CoilCase{"RoundOneLayer", {1}, {}}, CoilCase{"SquareTwoLayers", {1, 6}, {"--outline", "square"}},
                    CoilCase{"RectangleThreeLayers", {1, 2, 6}, {"--outline", "rectangle", "--half-height", "200"}},
                    CoilCase{"HexagonFourLayersEndsInside", {1, 2, 3, 6}, {"--outline", "hexagon", "--ends", "inside"}},
                    CoilCase{"OctagonSixLayers", {1, 2, 3, 4, 5, 6}, {"--outline", "octagon"}},
                    CoilCase{"RoundedSquareTwoLayers", {6, 1}, {"--outline", "square", "--rounding", "40"}}),
    CaseName());

}  // namespace
}  // namespace kelvane
