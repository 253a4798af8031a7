// Coils and rings made on worker threads against the same shapes made on one
// thread, and against the one pass from the first point to the last that
// wrote them before they were made in blocks: the same bytes, figures and
// errors in either format.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "arc/ArcGenerator.hpp"
#include "autotrax/writer/PcbText.hpp"
#include "autotrax/writer/ViaPadRecords.hpp"
#include "kicad/KiCadText.hpp"
#include "operations/ShapeText.hpp"
#include "support/CaseName.hpp"

namespace kelvane {
namespace {

// Long enough for several blocks on each layer, and for the worker threads.
CoilParameters LongCoil(std::vector<std::int32_t> layers) {
  CoilParameters coil;
  coil.centreX = 2000;
  coil.centreY = -1500.5L;
  coil.startAngle = 30;
  coil.innerRadius = 250;
  coil.pitch = 12;
  coil.turns = 9.3L;
  coil.pointsPerTurn = 7919;
  coil.width = 10;
  coil.layers = std::move(layers);
  coil.via = {40, 20};
  return coil;
}

Request Coil(std::vector<std::int32_t> layers, OutputFormat format) {
  Request request{LongCoil(std::move(layers)), {}};
  request.output.format = format;
  request.output.kicad.net = "GND";
  return request;
}

// The coil of `outline` with its corners rounded, in KiCad with them as arcs.
Request Outlined(std::vector<std::int32_t> layers, OutputFormat format, CoilOutline outline, bool arcs = false) {
  Request request = Coil(std::move(layers), format);
  auto& coil = std::get<CoilParameters>(request.shape);
  coil.outline = outline;
  coil.halfHeight = 180;
  coil.rounding = 40;
  if (arcs) request.output.kicad.form = KiCadForm::Arcs;
  return request;
}

// A ring of 70001 points, a whole turn's last point left out.
Request Ring(bool vias, bool tracks, OutputFormat format, Extended end = 375) {
  RingShape ring;
  ring.arc = {1000, 500, 15, end, 300, 70000, 10, 2};
  if (vias) ring.vias = ViaSize{4, 2};
  else ring.pads = PadSize{6, 6, 1, 0};
  ring.tracks = tracks;
  Request request{ring, {}};
  request.output.format = format;
  request.output.kicad.net = "GND";
  return request;
}

Request OnThreads(Request request, unsigned threads) {
  request.output.threads = threads;
  return request;
}

struct Outcome {
  std::string text;
  std::optional<Extended> length;
  std::optional<std::string> error;
};

Outcome Make(const Request& request) {
  Outcome outcome;
  try {
    const MadeShape made = MakeShapeText(request, [&outcome](std::string_view bytes) { outcome.text.append(bytes); });
    if (made.coil) outcome.length = made.coil->trackLengthMils;
  } catch (const std::exception& error) {
    outcome.error = error.what();
  }
  return outcome;
}

struct ShapeCase {
  const char* name;
  Request request;
  bool fails = false;
  std::size_t atLeast = 2000000;  // bytes, so that it takes many blocks
  friend void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }
};

class ShapeThreads : public testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeThreads, AreTheOneThreadBytesForEveryWorkerCount) {
  const ShapeCase& c = GetParam();
  const Outcome one = Make(OnThreads(c.request, 1));
  EXPECT_EQ(one.error.has_value(), c.fails) << one.error.value_or("");
  if (!c.fails) {
    ASSERT_GT(one.text.size(), c.atLeast);
  }
  for (const unsigned threads : {2U, 3U, 16U}) {
    SCOPED_TRACE(threads);
    const Outcome many = Make(OnThreads(c.request, threads));
    EXPECT_TRUE(many.text == one.text) << "the text differs from the one thread's";
    EXPECT_EQ(many.length, one.length);
    EXPECT_EQ(many.error, one.error);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeThreads,
    testing::Values(ShapeCase{"CoilOnOneLayer", Coil({1}, OutputFormat::Autotrax)},
                    ShapeCase{"CoilOnThreeLayers", Coil({1, 6, 3}, OutputFormat::Autotrax)},
                    ShapeCase{"KiCadCoilOnOneLayer", Coil({6}, OutputFormat::KiCad)},
                    ShapeCase{"KiCadCoilOnFourLayers", Coil({1, 2, 5, 6}, OutputFormat::KiCad)},
                    ShapeCase{"RoundedSquareCoil", Outlined({1, 6}, OutputFormat::Autotrax, CoilOutline::Square)},
                    ShapeCase{"RoundedRectangleCoil",
                              Outlined({1, 2, 6}, OutputFormat::Autotrax, CoilOutline::Rectangle)},
                    ShapeCase{"KiCadRoundedHexagonCoil", Outlined({1, 6}, OutputFormat::KiCad, CoilOutline::Hexagon)},
                    // A corner's one arc from points of two blocks.
                    ShapeCase{"KiCadOctagonCoilWithArcs",
                              Outlined({6, 1}, OutputFormat::KiCad, CoilOutline::Octagon, true), false, 30000},
                    ShapeCase{"ViaRingWithTracks", Ring(true, true, OutputFormat::Autotrax)},
                    ShapeCase{"PadRing", Ring(false, false, OutputFormat::Autotrax, 45)},
                    ShapeCase{"KiCadViaRingWithTracks", Ring(true, true, OutputFormat::KiCad)},
                    // Beyond KiCad's 2147.48 mm on its outer turns: refused, nothing written.
                    ShapeCase{"KiCadCoilBeyondKiCadsReach",
                              [] {
                                Request request = Coil({1, 6}, OutputFormat::KiCad);
                                std::get<CoilParameters>(request.shape).centreX = 84300;
                                return request;
                              }(),
                              true}),
    testing_support::CaseName());

TEST(ShapeThreads, RingIsTheOnePassText) {
  const Request request = Ring(false, false, OutputFormat::Autotrax);
  const RingShape& ring = std::get<RingShape>(request.shape);
  std::string text = std::string(kPcbOpeningLine).append(kPcbLineEnd);
  std::int64_t number = 0;
  GenerateRingPoints(ring.arc, [&](const MilPoint& point) {
    AppendPadRecord(text, PadAt(RoundedPoint(point), *ring.pads, ring.arc.layer, ++number), kPcbLineEnd);
  });
  text.append(kPcbClosingLine).append(kPcbLineEnd);
  EXPECT_TRUE(Make(OnThreads(request, 16)).text == text);
}

}  // namespace
}  // namespace kelvane
