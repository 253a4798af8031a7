// Coils of every outline and layer count as KiCad boards read back by
// pcbnew: each layer one chain of segments (and of arcs for rounded corners
// with --arcs) on its KiCad copper layer, turning clockwise by the turns
// asked for, the vias with the net where one layer hands over to the next,
// and the ends where kelvane-arc says they are.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interop/CoilReadBack.hpp"
#include "interop/KiCadImport.hpp"
#include "support/CaseName.hpp"
#include "support/RunProcess.hpp"
#include "support/TempDir.hpp"

namespace kelvane {
namespace {

using namespace testing_support;

const std::vector<std::string> kKiCadNames{"", "F.Cu", "In1.Cu", "In2.Cu", "In3.Cu", "In4.Cu", "B.Cu"};

// KiCad's nanometres, Y down, as our mils with Y up.
CoilPoint Mils(std::int64_t x, std::int64_t y) {
  return {static_cast<double>(x) / 25400, -static_cast<double>(y) / 25400};
}

class KiCadCoils : public testing::TestWithParam<CoilCase> {};

TEST_P(KiCadCoils, EveryLayerAChainWithItsViasAndEnds) {
  ASSERT_TRUE(PcbnewAvailable()) << kPcbnewMissing;
  const CoilCase& c = GetParam();
  const TempDir dir;
  const std::string file = dir.File("coil.kicad_pcb");
  const ProcessResult made =
      RunProcess(KELVANE_ARC_PATH, ArgumentsOf(c, {"--format", "kicad", "--net", "GND", "-o", file}));
  ASSERT_EQ(made.exitStatus, 0) << made.err;
  const KiCadImport imported = ImportWithKiCad(file);
  ASSERT_TRUE(imported.ran) << imported.log;
  std::vector<std::vector<CoilPiece>> layers;
  std::vector<KiCadItem> vias;
  std::size_t items = 0;
  for (const int layer : c.layers) {
    layers.emplace_back();
    std::size_t arcs = 0;
    for (const KiCadItem& item : imported.items) {
      if (item.kind == "via" || item.layer != kKiCadNames.at(static_cast<std::size_t>(layer))) continue;
      layers.back().push_back({Mils(item.x1, item.y1), Mils(item.x2, item.y2)});
      arcs += item.kind == "arc";
      EXPECT_TRUE(item.kind == "segment" || item.kind == "arc") << item.kind;
      EXPECT_EQ(item.net, "GND");
      EXPECT_EQ(item.width, 12 * 25400);
    }
    items += layers.back().size();
    EXPECT_EQ(arcs, c.arcs) << layer;
    EXPECT_TRUE(IsChained(layers.back(), 1e-6)) << layer;
    EXPECT_GT(DegreesTurned(layers.back(), kCoilCentre), 3 * 360 - 1) << layer;
  }
  for (const KiCadItem& item : imported.items) {
    if (item.kind == "via") vias.push_back(item);
  }
  EXPECT_EQ(items + vias.size(), imported.items.size()) << "items on layers the coil does not use";
  ASSERT_EQ(vias.size(), c.layers.size() - 1);
  for (std::size_t k = 0; k + 1 < layers.size(); ++k) {
    const KiCadItem& via = vias[k];
    EXPECT_LT(Distance(Mils(via.x1, via.y1), layers[k].back().to), 1e-6) << k;
    EXPECT_LT(Distance(Mils(via.x1, via.y1), layers[k + 1].front().from), 1e-6) << k;
    EXPECT_EQ(via.width, 40 * 25400);
    EXPECT_EQ(via.drill, 20 * 25400);
    EXPECT_EQ(via.layer, "F.Cu-B.Cu");
    EXPECT_EQ(via.net, "GND");
  }
  // The notes tell the ends in whole mils.
  const std::vector<CoilEndNote> ends = EndsFromNotes(made.err);
  EXPECT_EQ(ends[0].layer, c.layers.front());
  EXPECT_EQ(ends[1].layer, c.layers.back());
  EXPECT_LT(Distance(ends[0].at, layers.front().front().from), 0.71);
  EXPECT_LT(Distance(ends[1].at, layers.back().back().to), 0.71);
}

INSTANTIATE_TEST_SUITE_P(
    Outlines, KiCadCoils,
    testing::Values(CoilCase{"RoundOneLayer", {1}, {}}, CoilCase{"SquareTwoLayers", {1, 6}, {"--outline", "square"}},
                    CoilCase{"RectangleThreeLayers", {1, 2, 6}, {"--outline", "rectangle", "--half-height", "200"}},
                    CoilCase{"HexagonFourLayersEndsInside", {1, 2, 3, 6}, {"--outline", "hexagon", "--ends", "inside"}},
                    CoilCase{"OctagonSixLayers", {1, 2, 3, 4, 5, 6}, {"--outline", "octagon"}},
                    CoilCase{"RoundedSquareAsChords", {6, 1}, {"--outline", "square", "--rounding", "40"}},
                    // Three turns of four corners, each one arc: twelve on each layer.
                    CoilCase{
                        "RoundedSquareWithArcs", {1, 6}, {"--outline", "square", "--rounding", "40", "--arcs"}, 12}),
    CaseName());

}  // namespace
}  // namespace kelvane
