// What a click on a board picks and how far the board reaches, over a small
// board written by hand so that every size and place is known.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <variant>

#include "autotrax/reader/BoardReader.hpp"
#include "geometry/BoardExtent.hpp"
#include "geometry/BoardPicking.hpp"
#include "geometry/CornerPicking.hpp"
#include "support/CaseName.hpp"

namespace kelvane {

void PrintTo(const BoardPick& pick, std::ostream* os) {
  *os << static_cast<int>(pick.kind) << " " << pick.name << " of " << pick.of << " at " << pick.centre.x << ", "
      << pick.centre.y;
}

void PrintTo(const MilBox& box, std::ostream* os) {
  *os << "from " << box.left << ", " << box.bottom << " to " << box.right << ", " << box.top;
}

namespace {

// U1's reference point stands away from its pads, whose middle is
// (1250, 2150); each of its pads is 60 wide and 100 high. R9 has no pads.
// C5's outline is an arc of radius 200 about its two pads. Pads A and B
// overlap between x 4950 and 5050. The free arc reaches lowest, C5's arc
// farthest right.
const std::string kBoard =
    "PCB FILE 4\r\n"
    "COMP\r\nU1\r\nDIP4\r\n555\r\n1100 2400 60 0 10 7\r\n1100 1900 60 0 10 7\r\n1000 1000 1 1 1\r\n"
    "CP\r\n1100 2000 60 100 2 32 1 13\r\n1\r\n"
    "CP\r\n1400 2000 60 100 2 32 1 13\r\n2\r\n"
    "CP\r\n1400 2300 60 100 2 32 1 13\r\n3\r\n"
    "CP\r\n1100 2300 60 100 2 32 1 13\r\n4\r\n"
    "CT\r\n1050 1900 1450 1900 10 7 1\r\n"
    "ENDCOMP\r\n"
    "COMP\r\nR9\r\nAXIAL\r\n10k\r\n6000 6400 60 0 10 7\r\n6000 5900 60 0 10 7\r\n7000 7000 1 1 1\r\n"
    "CT\r\n6000 6000 6400 6000 10 7 1\r\n"
    "CT\r\n6000 6000 6000 6300 10 7 1\r\n"
    "ENDCOMP\r\n"
    "COMP\r\nC5\r\nRB.2\r\n10u\r\n9000 3300 60 0 10 7\r\n9000 2700 60 0 10 7\r\n8950 3000 1 1 1\r\n"
    "CA\r\n9000 3000 200 15 10 7\r\n"
    "CP\r\n8950 3000 40 40 1 20 1 13\r\n1\r\n"
    "CP\r\n9050 3000 40 40 1 20 1 13\r\n2\r\n"
    "ENDCOMP\r\n"
    "FV\r\n3000 3000 50 20\r\n"
    "FP\r\n5000 5000 100 100 1 0 1 1\r\nA\r\n"
    "FP\r\n5060 5000 100 100 1 0 1 1\r\nB\r\n"
    "FA\r\n8000 0 500 15 20 7\r\n"
    "ENDPCB\r\n";

const std::string kEmptyBoard = "PCB FILE 4\r\nENDPCB\r\n";

// Two pads past 2^53 mils, where a double no longer holds every whole mil:
// their middle is 2^53 + 11.
const std::string kFarBoard =
    "PCB FILE 4\r\n"
    "COMP\r\nU9\r\nFAR\r\nfar out\r\n0 0 60 0 10 7\r\n0 0 60 0 10 7\r\n0 0 1 1 1\r\n"
    "CP\r\n9007199254740993 0 10 10 1 0 1 13\r\n1\r\n"
    "CP\r\n9007199254741013 0 10 10 1 0 1 13\r\n2\r\n"
    "ENDCOMP\r\n"
    "ENDPCB\r\n";

const std::string kInt64Max = "9223372036854775807";
const std::string kInt64Min = "-9223372036854775808";

// A pad as wide and as high as its fields let it be, the height negative.
const std::string kLargestPadBoard =
    "PCB FILE 4\r\nFP\r\n0 0 " + kInt64Max + " " + kInt64Min + " 1 0 1 1\r\nA\r\nENDPCB\r\n";

// A click at a point within `tolerance` mils picks this, or nothing.
struct Pick {
  MilPoint at;
  Extended tolerance = 0;
  std::optional<BoardPick> picked;
};

struct GeometryCase {
  const char* name;
  std::string board;
  std::variant<Pick, MilBox> expected;  // a pick, or the board's extent
  friend void PrintTo(const GeometryCase& c, std::ostream* os) { *os << c.name; }
};

class BoardGeometry : public testing::TestWithParam<GeometryCase> {};

TEST_P(BoardGeometry, PicksAndReachesAsDrawn) {
  const BoardReading reading = ReadBoard(GetParam().board);
  ASSERT_TRUE(reading.problems.empty()) << FirstProblem(reading);
  if (const Pick* pick = std::get_if<Pick>(&GetParam().expected)) {
    EXPECT_EQ(PickAt(reading.board, pick->at, pick->tolerance), pick->picked);
  } else {
    EXPECT_EQ(BoardExtent(reading.board), std::get<MilBox>(GetParam().expected));
  }
}

BoardPick Pad(std::int64_t x, std::int64_t y, const char* name, const char* of = "") {
  return {PickKind::Pad, {x, y}, name, of};
}

INSTANTIATE_TEST_SUITE_P(
    Board, BoardGeometry,
    testing::Values(
        GeometryCase{"PadBeforeItsComponent", kBoard, Pick{{1100, 2000}, 0, Pad(1100, 2000, "1", "U1")}},
        GeometryCase{"PadReachesHalfItsHeightUp", kBoard, Pick{{1100, 2045}, 0, Pad(1100, 2000, "1", "U1")}},
        // Past half the pad's width, the component's body at the middle of its
        // pads, not at its reference point.
        GeometryCase{"BesideAPadItsComponent", kBoard,
                     Pick{{1135, 2000}, 0, BoardPick{PickKind::Component, {1250, 2150}, "U1", "DIP4"}}},
        GeometryCase{"WithinToleranceOfAPad", kBoard, Pick{{1135, 2000}, 6, Pad(1100, 2000, "1", "U1")}},
        GeometryCase{"Via", kBoard, Pick{{3010, 3010}, 0, BoardPick{PickKind::Via, {3000, 3000}, {}, {}}}},
        GeometryCase{"BeyondTheVia", kBoard, Pick{{3030, 3000}, 0, std::nullopt}},
        GeometryCase{"WithinToleranceOfTheVia", kBoard,
                     Pick{{3030, 3000}, 6, BoardPick{PickKind::Via, {3000, 3000}, {}, {}}}},
        GeometryCase{"NearerOfTwoPadsOnTheLeft", kBoard, Pick{{5020, 5000}, 0, Pad(5000, 5000, "A")}},
        GeometryCase{"NearerOfTwoPadsOnTheRight", kBoard, Pick{{5040, 5000}, 0, Pad(5060, 5000, "B")}},
        GeometryCase{"ComponentWithoutPadsAtItsReferencePoint", kBoard,
                     Pick{{6200, 6100}, 0, BoardPick{PickKind::Component, {7000, 7000}, "R9", "AXIAL"}}},
        GeometryCase{"ComponentsOutlineArc", kBoard,
                     Pick{{9000, 3150}, 0, BoardPick{PickKind::Component, {9000, 3000}, "C5", "RB.2"}}},
        GeometryCase{"ExtentOfEveryRecordWithItsWidthAndSize", kBoard, MilBox{1045, -510, 9205, 6305}},
        GeometryCase{"EmptyBoardHasNoExtent", kEmptyBoard, MilBox()},
        GeometryCase{"ArcOfTheLargestRadius", "PCB FILE 4\r\nFA\r\n0 0 9223372036854775807 15 10 7\r\nENDPCB\r\n",
                     MilBox{-0x1p63L - 4, -0x1p63L - 4, 0x1p63L + 4, 0x1p63L + 4}},
        // Sizes and widths at the ends of their fields, at the board's corners:
        // each half exact, and no sum made in 64 bits.
        GeometryCase{"PadOfTheLargestSizes", kLargestPadBoard,
                     MilBox{-0x1p62L + 0.5L, -0x1p62L, 0x1p62L - 0.5L, 0x1p62L}},
        GeometryCase{"WithinThePadOfTheLargestSizes", kLargestPadBoard,
                     Pick{{0x1p62L - 1, -0x1p62L}, 0, Pad(0, 0, "A")}},
        GeometryCase{"ViaOfTheLargestDiameterInACorner",
                     "PCB FILE 4\r\nFV\r\n" + kInt64Max + " " + kInt64Min + " " + kInt64Min + " 0\r\nENDPCB\r\n",
                     MilBox{0x1p62L - 1, -0x1p63L - 0x1p62L, 0x1p63L + 0x1p62L - 1, -0x1p62L}},
        GeometryCase{"ArcOfTheLargestRadiusAndWidthInACorner",
                     "PCB FILE 4\r\nFA\r\n" + kInt64Min + " 0 " + kInt64Max + " 15 9223372036854775806 7\r\nENDPCB\r\n",
                     MilBox{-0x1p64L - 0x1p62L + 2, -0x1p63L - 0x1p62L + 2, 0x1p62L - 2, 0x1p63L + 0x1p62L - 2}},
        GeometryCase{"TrackOfTheMostNegativeWidthAcrossTheBoard",
                     "PCB FILE 4\r\nFT\r\n" + kInt64Min + " " + kInt64Max + " " + kInt64Max + " " + kInt64Min +
                         " -2147483648 1 1\r\nENDPCB\r\n",
                     MilBox{-0x1p63L - 0x1p30L, -0x1p63L - 0x1p30L, 0x1p63L - 1 + 0x1p30L, 0x1p63L - 1 + 0x1p30L}},
        GeometryCase{
            "ComponentFarOutCentredToTheMil", kFarBoard,
            Pick{{9007199254741003.0L, 0}, 0, BoardPick{PickKind::Component, {9007199254741003, 0}, "U9", "FAR"}}}),
    testing_support::CaseName());

// An L of two tracks on Top meeting at (1000, 1000), the second written the
// other way round; a T of three on Bottom at (3000, 1000); a corner that a
// component's track shares; a zero-length track beside the L's far end; an L
// on Bottom of tracks 12 and 8 mils wide at (7000, 1000).
const std::string kCornerBoard =
    "PCB FILE 4\r\n"
    "FT\r\n1000 1000 1000 2000 10 1 1\r\n"
    "FT\r\n2000 1000 1000 1000 10 1 1\r\n"
    "FT\r\n1000 2000 1000 2000 10 1 1\r\n"
    "FT\r\n3000 1000 3000 2000 10 6 1\r\n"
    "FT\r\n3000 1000 4000 1000 10 6 1\r\n"
    "FT\r\n3000 1000 2500 1000 10 6 1\r\n"
    "FT\r\n5000 1000 5000 2000 10 1 1\r\n"
    "FT\r\n7000 1000 7000 2000 12 6 1\r\n"
    "FT\r\n7000 1000 8000 1000 8 6 1\r\n"
    "COMP\r\nR1\r\nAXIAL\r\n1k\r\n0 0 60 0 10 7\r\n0 0 60 0 10 7\r\n0 0 1 1 1\r\n"
    "CT\r\n5000 1000 6000 1000 10 1 1\r\n"
    "ENDCOMP\r\n"
    "ENDPCB\r\n";

struct CornerCase {
  const char* name;
  MilPoint at;
  Extended tolerance;
  std::optional<CornerPick> pick;
  friend void PrintTo(const CornerCase& c, std::ostream* os) { *os << c.name; }
};

class CornerPicking : public testing::TestWithParam<CornerCase> {};

TEST_P(CornerPicking, PicksTheSharedEndOfTwoFreeTracks) {
  const BoardReading reading = ReadBoard(kCornerBoard);
  ASSERT_TRUE(reading.problems.empty());
  EXPECT_EQ(PickCorner(reading.board, GetParam().at, GetParam().tolerance), GetParam().pick);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, CornerPicking,
    testing::Values(CornerCase{"OnTheCorner", {1000, 1000}, 0, CornerPick{{1000, 1000}, {1000, 2000}, {2000, 1000}, 1, 10}},
                    CornerCase{
                        "WithinTheTolerance", {1003, 996}, 5, CornerPick{{1000, 1000}, {1000, 2000}, {2000, 1000}, 1, 10}},
                    CornerCase{"BeyondTheTolerance", {1010, 1000}, 5, std::nullopt},
                    CornerCase{"AnEndWithAZeroLengthTrack", {1000, 2000}, 5, std::nullopt},
                    CornerCase{"ThreeTracksMeet", {3000, 1000}, 5, std::nullopt},
                    CornerCase{"OneOfThemAComponents", {5000, 1000}, 5, std::nullopt},
                    // Legs of two widths make a corner of no one width.
                    CornerCase{"LegsOfTwoWidths", {7000, 1000}, 5,
                               CornerPick{{7000, 1000}, {7000, 2000}, {8000, 1000}, 6, std::nullopt}}),
    testing_support::CaseName());

}  // namespace
}  // namespace kelvane
