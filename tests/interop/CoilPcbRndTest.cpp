// A coil on two layers read back by pcb-rnd: the tracks of each layer on
// the spiral, and the two layers meeting the via between them.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "interop/PcbRndImport.hpp"
#include "support/RunProcess.hpp"
#include "support/TempDir.hpp"

namespace kelvane {
namespace {

using testing_support::ImportedTrack;

// Three turns of 24 chords each, from radius 300 round (2000, 1500),
// 30 mils apart: the radius grows by 1.25 mils a chord.
constexpr double kCentreX = 2000;
constexpr double kCentreY = 1500;
constexpr int kChords = 72;

std::vector<ImportedTrack> OnLayer(const std::vector<ImportedTrack>& tracks, const std::string& layer) {
  std::vector<ImportedTrack> on;
  for (const ImportedTrack& track : tracks) {
    if (track.layer == layer) on.push_back(track);
  }
  return on;
}

// Point j of a layer, outward or inward: its distance from the centre is
// the spiral's there, within the rounding of both coordinates.
void ExpectOnTheSpiral(const std::vector<ImportedTrack>& tracks, bool outward) {
  ASSERT_EQ(tracks.size(), static_cast<std::size_t>(kChords + 1));
  for (int j = 0; j <= kChords; ++j) {
    const ImportedTrack& track = tracks[static_cast<std::size_t>(j)];
    const double radius = 300 + 1.25 * (outward ? j : kChords - j);
    EXPECT_NEAR(std::hypot(track.x1 - kCentreX, track.y1 - kCentreY), radius, std::sqrt(0.5) + 1e-9) << j;
    if (j > 0) {
      EXPECT_NEAR(track.x2, tracks[static_cast<std::size_t>(j - 1)].x1, 0.01);
      EXPECT_NEAR(track.y2, tracks[static_cast<std::size_t>(j - 1)].y1, 0.01);
    }
  }
}

TEST(CoilInPcbRnd, TwoLayersOnTheSpiralMeetingTheirVia) {
  ASSERT_TRUE(testing_support::PcbRndAvailable()) << testing_support::kPcbRndMissing;
  const testing_support::TempDir dir;
  const std::string file = dir.File("coil.pcb");
  const testing_support::ProcessResult made = testing_support::RunProcess(
      KELVANE_ARC_PATH,
      {"--x", "2000",     "--y", "1500",    "--start", "45",       "--radius", "300",   "--turns", "3",  "--pitch",
       "30",  "--points", "24",  "--width", "12",      "--layers", "1,6",      "--via", "40:20",   "-o", file});
  ASSERT_EQ(made.exitStatus, 0) << made.err;
  const testing_support::PcbRndImport imported = testing_support::ImportWithPcbRnd(file, dir.path().string());
  ASSERT_TRUE(imported.ran) << imported.log;
  const std::vector<ImportedTrack> top = OnLayer(imported.tracks, "top copper");
  const std::vector<ImportedTrack> bottom = OnLayer(imported.tracks, "bottom copper");
  ASSERT_EQ(top.size() + bottom.size(), imported.tracks.size());
  ExpectOnTheSpiral(top, true);
  ExpectOnTheSpiral(bottom, false);
  ASSERT_EQ(imported.padstacks.size(), 1U);
  const testing_support::ImportedPadstack& via = imported.padstacks.front();
  for (const auto& [x, y] : {std::pair{top.back().x1, top.back().y1}, std::pair{bottom.front().x1, bottom.front().y1},
                             std::pair{bottom.front().x2, bottom.front().y2}}) {
    EXPECT_NEAR(x, via.x, 0.01);
    EXPECT_NEAR(y, via.y, 0.01);
  }
  EXPECT_NEAR(via.diameter, 40, 0.01);
  EXPECT_NEAR(via.hole, 20, 0.01);
  for (const ImportedTrack& track : imported.tracks) EXPECT_NEAR(track.width, 12, 0.01);
}

}  // namespace
}  // namespace kelvane
