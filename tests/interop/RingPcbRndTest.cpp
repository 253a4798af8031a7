// Rings of vias and pads read back by pcb-rnd, in a file of their own and
// added to a board pcb-rnd made: each centre on a track end of the arc.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autotrax/reader/BoardReader.hpp"
#include "autotrax/reader/TrackTextReader.hpp"
#include "interop/PcbRndBoards.hpp"
#include "interop/PcbRndImport.hpp"
#include "pcb/Point.hpp"
#include "support/RunProcess.hpp"
#include "support/TempDir.hpp"

namespace kelvane {
namespace {

using testing_support::ImportedPadstack;
using testing_support::ReadBytes;
using testing_support::RunProcess;
using testing_support::TempDir;

using Arguments = std::vector<std::string>;

Arguments With(Arguments base, const Arguments& extra) {
  base.insert(base.end(), extra.begin(), extra.end());
  return base;
}

// A whole turn on Bottom, its last point its first.
const Arguments kWholeTurn{"--x",      "1500", "--y",      "1200", "--start", "30", "--end",   "390",
                           "--radius", "400",  "--points", "12",   "--width", "10", "--layer", "6"};

// The arc's track ends as kelvane-arc writes its tracks: where the ring's
// centres must be, the last left out on a whole turn.
std::vector<BoardPoint> TrackEnds(const Arguments& arc, bool lastIsFirst) {
  const testing_support::ProcessResult tracks = RunProcess(KELVANE_ARC_PATH, arc);
  EXPECT_EQ(tracks.exitStatus, 0) << tracks.err;
  std::vector<BoardPoint> ends;
  for (const TrackSegment& track : ReadTrackText(tracks.out).tracks) ends.push_back({track.x1, track.y1});
  if (lastIsFirst) ends.pop_back();
  return ends;
}

void ExpectPadstacksOn(const std::vector<ImportedPadstack>& padstacks, const std::vector<BoardPoint>& centres,
                       double hole, double diameter) {
  ASSERT_EQ(padstacks.size(), centres.size());
  for (std::size_t i = 0; i < centres.size(); ++i) {
    SCOPED_TRACE("padstack " + std::to_string(i));
    EXPECT_NEAR(padstacks[i].x, static_cast<double>(centres[i].x), 0.01);
    EXPECT_NEAR(padstacks[i].y, static_cast<double>(centres[i].y), 0.01);
    EXPECT_NEAR(padstacks[i].hole, hole, 0.01);
    EXPECT_NEAR(padstacks[i].diameter, diameter, 0.01);
  }
}

class RingInPcbRnd : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(testing_support::PcbRndAvailable()) << testing_support::kPcbRndMissing; }

  testing_support::PcbRndImport Import(const std::string& file) const {
    const testing_support::PcbRndImport imported = testing_support::ImportWithPcbRnd(file, dir_.path().string());
    EXPECT_TRUE(imported.ran) << imported.log;
    return imported;
  }

  TempDir dir_;
};

TEST_F(RingInPcbRnd, ViasStandOnTheArcsPointsWithTheirSizes) {
  const std::string file = dir_.File("vias.pcb");
  ASSERT_EQ(RunProcess(KELVANE_ARC_PATH, With(kWholeTurn, {"--vias", "50:28", "-o", file})).exitStatus, 0);
  const testing_support::PcbRndImport imported = Import(file);
  EXPECT_TRUE(imported.tracks.empty());
  ExpectPadstacksOn(imported.padstacks, TrackEnds(kWholeTurn, true), 28, 50);
}

TEST_F(RingInPcbRnd, TracksAndViasTogether) {
  const Arguments quarter{"--x", "1000",     "--y", "1000",     "--start", "0",       "--end",
                          "90",  "--radius", "500", "--points", "8",       "--width", "10"};
  const std::string file = dir_.File("both.pcb");
  ASSERT_EQ(RunProcess(KELVANE_ARC_PATH, With(quarter, {"--vias", "40:20", "--tracks", "-o", file})).exitStatus, 0);
  const testing_support::PcbRndImport imported = Import(file);
  EXPECT_EQ(imported.tracks.size(), 9U);
  ExpectPadstacksOn(imported.padstacks, TrackEnds(quarter, false), 20, 40);
}

// Added to a board pcb-rnd made, the pads stand after its own, on the arc's
// points in order; pcb-rnd keeps no name of a free pad, so the names, 1 to
// 12 in the ring's order, are read from the board by the board reader.
TEST_F(RingInPcbRnd, PadsAddedToABoardInOrderAndNamed) {
  const std::string board = dir_.File("board.pcb");
  ASSERT_TRUE(testing_support::MakeBoardWithPcbRnd(testing_support::TypicalBoard(), board));
  const std::vector<ImportedPadstack> before = Import(board).padstacks;
  const testing_support::ProcessResult added =
      RunProcess(KELVANE_ARC_PATH, With(kWholeTurn, {"--pads", "70:70:1:30", "--into", board}));
  ASSERT_EQ(added.exitStatus, 0) << added.err;
  const std::vector<ImportedPadstack> after = Import(board).padstacks;
  ASSERT_EQ(after.size(), before.size() + 12);
  ExpectPadstacksOn(std::vector<ImportedPadstack>(after.end() - 12, after.end()), TrackEnds(kWholeTurn, true), 30, 70);
  const BoardReading reading = ReadBoard(ReadBytes(board));
  ASSERT_TRUE(reading.problems.empty());
  ASSERT_GE(reading.board.pads.size(), 12U);
  const std::vector<BoardPad> ring(reading.board.pads.end() - 12, reading.board.pads.end());
  for (std::size_t i = 0; i < ring.size(); ++i) {
    EXPECT_EQ(ring[i].name, std::to_string(i + 1));
    EXPECT_EQ(ring[i].layer, 6);
    EXPECT_EQ(ring[i].place.component, -1);
  }
}

}  // namespace
}  // namespace kelvane
