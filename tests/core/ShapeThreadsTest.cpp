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
#include "operations/Overloaded.hpp"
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

ShapeRequest Coil(std::vector<std::int32_t> layers, ArcFormat format) {
  CoilRequest request;
  request.coil = LongCoil(std::move(layers));
  request.format = format;
  request.net = "GND";
  return request;
}

// A ring of 70001 points, a whole turn's last point left out.
ShapeRequest Ring(bool vias, bool tracks, ArcFormat format, Extended end = 375) {
  RingRequest ring;
  ring.arc.arc = {1000, 500, 15, end, 300, 70000, 10, 2};
  ring.arc.format = format;
  ring.arc.net = "GND";
  if (vias) ring.vias = ViaSize{4, 2};
  else ring.pads = PadSize{6, 6, 1, 0};
  ring.tracks = tracks;
  return ring;
}

ShapeRequest OnThreads(ShapeRequest shape, unsigned threads) {
  std::visit(Overloaded{[&](RingRequest& ring) { ring.arc.threads = threads; },
                        [&](CoilRequest& coil) { coil.threads = threads; }, [](CornerRequest&) {}},
             shape);
  return shape;
}

struct Outcome {
  std::string text;
  std::optional<Extended> length;
  std::optional<std::string> error;
};

Outcome Make(const ShapeRequest& shape) {
  Outcome outcome;
  try {
    const ShapeResult result = MakeShapeText(shape, [&outcome](std::string_view bytes) { outcome.text.append(bytes); });
    if (result.coil) outcome.length = result.coil->trackLengthMils;
  } catch (const std::exception& error) {
    outcome.error = error.what();
  }
  return outcome;
}

struct ShapeCase {
  const char* name;
  ShapeRequest shape;
  bool fails = false;
  friend void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }
};

class ShapeThreads : public testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeThreads, AreTheOneThreadBytesForEveryWorkerCount) {
  const ShapeCase& c = GetParam();
  const Outcome one = Make(OnThreads(c.shape, 1));
  EXPECT_EQ(one.error.has_value(), c.fails) << one.error.value_or("");
  if (!c.fails) {
    ASSERT_GT(one.text.size(), 2000000U);
  }
  for (const unsigned threads : {2U, 3U, 16U}) {
    SCOPED_TRACE(threads);
    const Outcome many = Make(OnThreads(c.shape, threads));
    EXPECT_TRUE(many.text == one.text) << "the text differs from the one thread's";
    EXPECT_EQ(many.length, one.length);
    EXPECT_EQ(many.error, one.error);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapeThreads,
                         testing::Values(ShapeCase{"CoilOnOneLayer", Coil({1}, ArcFormat::Autotrax)},
                                         ShapeCase{"CoilOnThreeLayers", Coil({1, 6, 3}, ArcFormat::Autotrax)},
                                         ShapeCase{"KiCadCoilOnOneLayer", Coil({6}, ArcFormat::KiCad)},
                                         ShapeCase{"KiCadCoilOnFourLayers", Coil({1, 2, 5, 6}, ArcFormat::KiCad)},
                                         ShapeCase{"ViaRingWithTracks", Ring(true, true, ArcFormat::Autotrax)},
                                         ShapeCase{"PadRing", Ring(false, false, ArcFormat::Autotrax, 45)},
                                         ShapeCase{"KiCadViaRingWithTracks", Ring(true, true, ArcFormat::KiCad)},
                                         // Beyond KiCad's 2147.48 mm on its outer turns: refused, nothing written.
                                         ShapeCase{"KiCadCoilBeyondKiCadsReach",
                                                   [] {
                                                     ShapeRequest shape = Coil({1, 6}, ArcFormat::KiCad);
                                                     std::get<CoilRequest>(shape).coil.centreX = 84300;
                                                     return shape;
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
  const ShapeRequest shape = Coil({1, 6, 3}, ArcFormat::Autotrax);
  EXPECT_TRUE(Make(OnThreads(shape, 16)).text == OnePass(std::get<CoilRequest>(shape).coil));
}

TEST(ShapeThreads, RingIsTheOnePassText) {
  const ShapeRequest shape = Ring(false, false, ArcFormat::Autotrax);
  const RingRequest& ring = std::get<RingRequest>(shape);
  std::string text = std::string(kPcbOpeningLine).append(kPcbLineEnd);
  std::int64_t number = 0;
  GenerateRingPoints(ring.arc.arc, [&](const MilPoint& point) {
    AppendPadRecord(text, PadAt(RoundedPoint(point), *ring.pads, ring.arc.arc.layer, ++number), kPcbLineEnd);
  });
  text.append(kPcbClosingLine).append(kPcbLineEnd);
  EXPECT_TRUE(Make(OnThreads(shape, 16)).text == text);
}

}  // namespace
}  // namespace kelvane
