// The KiCad board's pieces: millimetres from nanometres, quoted strings, the
// layer map and the board's shape for each kind of layer.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "kicad/KiCadBoard.hpp"
#include "numbers/FloatingPointError.hpp"
#include "support/CaseName.hpp"

namespace kelvane {
namespace {

struct MillimetreCase {
  std::int64_t nanometres;
  std::string text;
};

class KiCadMillimetres : public testing::TestWithParam<MillimetreCase> {};

TEST_P(KiCadMillimetres, AreTheExactDecimal) { EXPECT_EQ(Millimetres(GetParam().nanometres), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(Values, KiCadMillimetres,
                         testing::Values(MillimetreCase{0, "0"}, MillimetreCase{25400000, "25.4"},
                                         MillimetreCase{-1, "-0.000001"}, MillimetreCase{1000000, "1"},
                                         MillimetreCase{-38100001, "-38.100001"}, MillimetreCase{120, "0.00012"},
                                         MillimetreCase{INT64_MAX, "9223372036854.775807"},
                                         MillimetreCase{INT64_MIN, "-9223372036854.775808"}));

TEST(KiCadBoard, QuotesAndEscapesStrings) {
  EXPECT_EQ(QuotedForKiCad("GND"), "\"GND\"");
  EXPECT_EQ(QuotedForKiCad(""), "\"\"");
  EXPECT_EQ(QuotedForKiCad("a \"b\" \\c"), "\"a \\\"b\\\" \\\\c\"");
  EXPECT_EQ(QuotedForKiCad("x\ny\tz\r"), "\"x\\ny\\tz\\r\"");
  EXPECT_EQ(QuotedForKiCad(std::string("\x01") + "(net)"), "\"\\x01(net)\"");
}

struct LayerCase {
  std::int32_t layer;
  std::optional<std::string> name;
  KiCadLayerUse use;
};

class KiCadLayers : public testing::TestWithParam<LayerCase> {};

TEST_P(KiCadLayers, MapOrHaveNoCounterpart) {
  const std::optional<KiCadLayer> layer = KiCadLayerOf(GetParam().layer);
  ASSERT_EQ(layer.has_value(), GetParam().name.has_value());
  if (!layer) return;
  EXPECT_EQ(layer->name, *GetParam().name);
  EXPECT_EQ(layer->use, GetParam().use);
}

INSTANTIATE_TEST_SUITE_P(
    Layers, KiCadLayers,
    testing::Values(
        LayerCase{1, "F.Cu", KiCadLayerUse::Copper}, LayerCase{2, "In1.Cu", KiCadLayerUse::Copper},
        LayerCase{5, "In4.Cu", KiCadLayerUse::Copper}, LayerCase{6, "B.Cu", KiCadLayerUse::Copper},
        LayerCase{7, "F.SilkS", KiCadLayerUse::Graphic}, LayerCase{8, "B.SilkS", KiCadLayerUse::Graphic},
        LayerCase{11, "Edge.Cuts", KiCadLayerUse::Graphic}, LayerCase{9, std::nullopt, KiCadLayerUse::Copper},
        LayerCase{10, std::nullopt, KiCadLayerUse::Copper}, LayerCase{12, std::nullopt, KiCadLayerUse::Copper},
        LayerCase{13, std::nullopt, KiCadLayerUse::Copper}, LayerCase{0, std::nullopt, KiCadLayerUse::Copper},
        LayerCase{-1, std::nullopt, KiCadLayerUse::Copper}));

std::string Board(const KiCadArc& arc) {
  std::string text;
  WriteKiCadBoard(arc, [&text](std::string_view chunk) { text.append(chunk); });
  return text;
}

KiCadArc QuarterArc(std::int32_t layer, std::string net = {}) {
  KiCadArc arc;
  arc.arc = {1000, 1000, 0, 90, 500, 2, 10, layer};
  arc.widthMils = 10;
  arc.options.net = std::move(net);
  return arc;
}

// 1000 + 500 sin 45 degrees is 1353.553391 mils, 34380256.1 nm. The start
// point's own chord, of no length, is left out; copper gets
// segments with the net, silk lines; the board declares what it uses and an
// even number of copper layers.
TEST(KiCadBoard, WritesTheChordsForTheirLayer) {
  EXPECT_EQ(Board(QuarterArc(1, "GND")),
            "(kicad_pcb (version 20171130) (host kelvane " KELVANE_VERSION
            ")\n"
            "  (general\n    (thickness 1.6)\n  )\n  (page A4)\n"
            "  (layers\n    (0 F.Cu signal)\n    (31 B.Cu signal)\n  )\n"
            "  (net 0 \"\")\n  (net 1 \"GND\")\n"
            "  (segment (start 25.4 -38.1) (end 34.380256 -34.380256) (width 0.254) (layer F.Cu) (net 1))\n"
            "  (segment (start 34.380256 -34.380256) (end 38.1 -25.4) (width 0.254) (layer F.Cu) (net 1))\n"
            ")\n");
  const std::string silk = Board(QuarterArc(7, "GND"));
  EXPECT_NE(
      silk.find("    (31 B.Cu signal)\n    (37 F.SilkS user)\n  )\n  (net 0 \"\")\n  (gr_line (start 25.4 -38.1)"),
      std::string::npos);
  EXPECT_NE(silk.find("(layer F.SilkS) (width 0.254))"), std::string::npos);
  EXPECT_EQ(silk.find("GND"), std::string::npos);
  const std::string inner = Board(QuarterArc(4));
  EXPECT_NE(inner.find("(1 In1.Cu signal)\n    (2 In2.Cu signal)\n    (3 In3.Cu signal)\n    (4 In4.Cu signal)\n"),
            std::string::npos);
  EXPECT_NE(inner.find("(layer In3.Cu) (net 0))"), std::string::npos);
}

TEST(KiCadBoard, ArithmeticErrorWritesNothing) {
  KiCadArc arc = QuarterArc(1);
  arc.arc.centreX = 3.7e14L;  // beyond 64-bit nanometres
  std::string text;
  EXPECT_THROW(WriteKiCadBoard(arc, [&text](std::string_view chunk) { text.append(chunk); }), FloatingPointError);
  EXPECT_EQ(text, "");
}

}  // namespace
}  // namespace kelvane
