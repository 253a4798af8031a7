// --corner --trim on a board pcb-rnd made, to which two free tracks meeting
// at a corner were added as another program would add them: the arc goes in
// before ENDPCB and the two tracks' corner ends move to it, every other byte
// as it was; a board without such tracks, or with two along a leg, is left
// untouched.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "interop/PcbRndBoardTest.hpp"
#include "interop/PcbRndBoards.hpp"
#include "interop/PcbRndImport.hpp"
#include "support/CaseName.hpp"
#include "support/RunProcess.hpp"
#include "support/TempDir.hpp"

namespace kelvane {
namespace {

using testing_support::ReadBytes;
using testing_support::RunProcess;
using testing_support::WriteBytes;

using Arguments = std::vector<std::string>;

// A square corner at (3500, 3000), its legs down to (3500, 2000) and right
// to (4500, 3000): an arc of radius 200 meets them at (3500, 2800) and
// (3700, 3000), round the centre (3700, 2800).
const Arguments kCorner{"--corner", "3500:3000", "--from", "3500:2000", "--to", "4500:3000", "--radius",
                        "200",      "--points",  "8",      "--width",   "12",   "--layer",   "1"};

Arguments With(Arguments base, const Arguments& extra) {
  base.insert(base.end(), extra.begin(), extra.end());
  return base;
}

// The legs' tracks, the first drawn from the corner and the second to it.
const std::string kLegs = "FT\r\n3500 3000 3500 2000 12 1 1\r\nFT\r\n4500 3000 3500 3000 12 1 1\r\n";
const std::string kTrimmedLegs = "FT\r\n3500 2800 3500 2000 12 1 1\r\nFT\r\n4500 3000 3700 3000 12 1 1\r\n";

using TrimOnAPcbRndBoard = testing_support::PcbRndBoardTest;

TEST_F(TrimOnAPcbRndBoard, MovesExactlyTheTwoEndsAndAddsTheArc) {
  WriteBytes(Board(), testing_support::InsertedBeforeClosing(made_, kLegs));
  const testing_support::ProcessResult trimmed =
      RunProcess(KELVANE_ARC_PATH, With(kCorner, {"--into", Board(), "--trim"}));
  ASSERT_EQ(trimmed.exitStatus, 0) << trimmed.err;
  EXPECT_EQ(trimmed.err, "");
  const testing_support::ProcessResult arc = RunProcess(KELVANE_ARC_PATH, With(kCorner, {"--records-only"}));
  ASSERT_TRUE(arc.out.starts_with("FT\r\n3500 2800 3500 2800 12 1 1\r\n")) << arc.out;
  ASSERT_TRUE(arc.out.ends_with("FT\r\n3700 3000 3661 2996 12 1 1\r\n")) << arc.out;
  EXPECT_EQ(ReadBytes(Board()), testing_support::InsertedBeforeClosing(made_, kTrimmedLegs + arc.out));
  const testing_support::PcbRndImport imported = testing_support::ImportWithPcbRnd(Board(), dir_.path().string());
  ASSERT_TRUE(imported.ran) << imported.log;
  const auto runs = [&imported](double x1, double y1, double x2, double y2) {
    return std::ranges::count_if(imported.tracks, [&](const testing_support::ImportedTrack& track) {
      return std::fabs(track.x1 - x1) + std::fabs(track.y1 - y1) + std::fabs(track.x2 - x2) + std::fabs(track.y2 - y2) <
             0.01;
    });
  };
  EXPECT_EQ(runs(3500, 2800, 3500, 2000), 1);
  EXPECT_EQ(runs(4500, 3000, 3700, 3000), 1);
  EXPECT_EQ(runs(3500, 2800, 3500, 2800), 1);  // the arc's first track, on the first leg's new end
}

struct RefusalCase {
  const char* name;
  std::string records;  // added to the board first
  std::string reason;
  friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

class TrimRefused : public TrimOnAPcbRndBoard, public testing::WithParamInterface<RefusalCase> {};

TEST_P(TrimRefused, LeavesTheBoardUntouched) {
  const std::string before = testing_support::InsertedBeforeClosing(made_, GetParam().records);
  WriteBytes(Board(), before);
  const testing_support::ProcessResult refused =
      RunProcess(KELVANE_ARC_PATH, With(kCorner, {"--into", Board(), "--trim", "--backup=numbered"}));
  EXPECT_EQ(refused.exitStatus, 1);
  EXPECT_EQ(refused.err, "kelvane-arc: " + Board() + ": " + GetParam().reason + "; nothing was changed\n");
  EXPECT_EQ(ReadBytes(Board()), before);
  EXPECT_EQ(dir_.EntryCount(), 1U);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, TrimRefused,
    testing::Values(
        RefusalCase{"NoTrackAlongALeg", "",
                    "no free track runs from the corner 3500:3000 towards 3500:2000 on layer 1"},
        RefusalCase{"OnlyOnAnotherLayer", "FT\r\n3500 3000 3500 2000 12 6 1\r\nFT\r\n4500 3000 3500 3000 12 6 1\r\n",
                    "no free track runs from the corner 3500:3000 towards 3500:2000 on layer 1"},
        RefusalCase{"TwoAlongTheSecondLeg", kLegs + "FT\r\n3500 3000 4000 3000 12 1 1\r\n",
                    "2 free tracks run from the corner 3500:3000 towards 4500:3000 on layer 1, and only one can be "
                    "trimmed"},
        RefusalCase{"EndingBeforeTheArc", "FT\r\n3500 3000 3500 2900 12 1 1\r\nFT\r\n4500 3000 3500 3000 12 1 1\r\n",
                    "the track from the corner 3500:3000 towards 3500:2000 on layer 1 is 100.0 mils long, shorter than "
                    "the tangent length of 200.0 mils"}),
    testing_support::CaseName());

}  // namespace
}  // namespace kelvane
