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
  friend void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }
};

class ShapeThreads : public testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeThreads, AreTheOneThreadBytesForEveryWorkerCount) {
  const ShapeCase& c = GetParam();
  const Outcome one = Make(OnThreads(c.request, 1));
  EXPECT_EQ(one.error.has_value(), c.fails) << one.error.value_or("");
  if (!c.fails) {
    ASSERT_GT(one.text.size(), 2000000U);
  }
  for (const unsigned threads : {2U, 3U, 16U}) {
    SCOPED_TRACE(threads);
    const Outcome many = Make(OnThreads(c.request, threads));
    EXPECT_TRUE(many.text == one.text) << "the text differs from the one thread's";
    EXPECT_EQ(many.length, one.length);
    EXPECT_EQ(many.error, one.error);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapeThreads,
                         testing::Values(ShapeCase{"CoilOnOneLayer", Coil({1}, OutputFormat::Autotrax)},
                                         ShapeCase{"CoilOnThreeLayers", Coil({1, 6, 3}, OutputFormat::Autotrax)},
                                         ShapeCase{"KiCadCoilOnOneLayer", Coil({6}, OutputFormat::KiCad)},
                                         ShapeCase{"KiCadCoilOnFourLayers", Coil({1, 2, 5, 6}, OutputFormat::KiCad)},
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

// The coil's text as it was written before the blocks: layer by layer from
// the first point to the last, through one writer.
std::string OnePass(const CoilParameters& coil) {
  const std::int64_t chords = ChordsPerLayer(coil);
  const Extended step = CoilStep(coil, chords);
  std::string text;
  PcbTextWriter writer(text, kPcbLineEnd);
  writer.Begin();
  for (std::size_t k = 0; k < coil.layers.size(); ++k) {
    ArcParameters layer;
    layer.width = coil.width;
    layer.layer = coil.layers[k];
    MilPoint previous = CoilPoint(coil, step, chords, k, 0);
    if (k > 0) AppendViaRecord(text, ViaAt(RoundedPoint(previous), coil.via), kPcbLineEnd);
    for (std::int64_t j = 0; j <= chords; ++j) {
      const MilPoint next = j == 0 ? previous : CoilPoint(coil, step, chords, k, j);
      writer.Track(MakeTrack(next, previous, layer));
      previous = next;
    }
  }
  writer.End();
  return text;
}

TEST(ShapeThreads, CoilIsTheOnePassText) {
  const Request request = Coil({1, 6, 3}, OutputFormat::Autotrax);
  EXPECT_TRUE(Make(OnThreads(request, 16)).text == OnePass(std::get<CoilParameters>(request.shape)));
}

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
