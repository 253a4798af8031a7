// A via fence and teardrops added to a board file through the one add:
// laid on the board as it is read under the lock, their records just before
// its closing line, taken out again byte for byte; a second add of either
// finds its copper there already and writes nothing.

#include <gtest/gtest.h>

#include <string>

#include "operations/BoardChanges.hpp"
#include "operations/BoardCopper.hpp"
#include "operations/FollowingReading.hpp"
#include "support/BentRoute.hpp"
#include "support/TempDir.hpp"

namespace kelvane {
namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

const std::string kBoard = "PCB FILE 4\r\n" + testing_support::RouteRecords(testing_support::BentRoutePoints(), 10, 1) +
                           "FP\r\n1000 1000 60 60 1 30 1 13\r\n1\r\nENDPCB\r\n";

Request FenceRequest() {
  FenceShape fence;
  fence.values.along = {1500, 1000};
  fence.values.diameter = 24;
  fence.values.drill = 12;
  fence.values.spacing = {50, 40, FenceSide::Both};
  fence.values.clearance = kDefaultClearance;
  return {fence, {}};
}

Request TeardropRequest() {
  TeardropShape drops;
  drops.values.clearance = kDefaultClearance;
  return {drops, {}};
}

class FollowingAdd : public testing::TestWithParam<Request (*)()> {};

TEST_P(FollowingAdd, GoesInBeforeTheClosingLineAndComesOutByteForByte) {
  const TempDir dir;
  const std::string path = dir.File("board.pcb");
  WriteBytes(path, kBoard);
  const AddedShape added = AddShapeToBoard(path, {GetParam()()});
  const std::string after = ReadBytes(path);
  ASSERT_GT(added.addition.records.size, 0U);
  EXPECT_EQ(after.substr(0, kBoard.size() - 8), kBoard.substr(0, kBoard.size() - 8));
  EXPECT_TRUE(after.ends_with("\r\nENDPCB\r\n"));
  EXPECT_TRUE(added.made.fence || added.made.teardrops);
  // What the add tells is what went in.
  const std::size_t records = added.made.fence ? added.made.fence->vias.size() : added.made.teardrops->tracks.size();
  EXPECT_EQ(added.addition.added.vias + added.addition.added.tracks, records);

  const AddedShape again = AddShapeToBoard(path, {GetParam()()});
  EXPECT_EQ(ReadBytes(path), after) << "the second add wrote";
  EXPECT_EQ(again.addition.records.size, 0U);
  EXPECT_FALSE(DescribeOnBoard(again.made).empty());

  TakeOutAddition(added.addition);
  EXPECT_EQ(ReadBytes(path), kBoard);
}

INSTANTIATE_TEST_SUITE_P(FenceAndTeardrops, FollowingAdd, testing::Values(&FenceRequest, &TeardropRequest));

TEST(FollowingText, IsRefusedUntilLaidOnABoard) {
  EXPECT_THROW(MakeShapeText(FenceRequest(), [](std::string_view) {}), std::invalid_argument);
}

TEST(FollowingText, TellsWhatWasMadeAndLeftOut) {
  const TempDir dir;
  const std::string path = dir.File("board.pcb");
  // A via in the fence's way on the first straight.
  WriteBytes(path, kBoard.substr(0, kBoard.size() - 8) + "FV\r\n1500 1045 30 15\r\nENDPCB\r\n");
  const AddedShape added = AddShapeToBoard(path, {FenceRequest()});
  const std::vector<std::string> lines = DescribeOnBoard(added.made);
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_EQ(lines[0], std::to_string(added.made.fence->vias.size()) + " vias beside 18 tracks");
  ASSERT_EQ(added.made.fence->leftOut.size(), 1U);
  EXPECT_TRUE(lines[1].starts_with("1 via left out, within the clearance of other copper: at ")) << lines[1];
  EXPECT_NE(lines[1].find("(a via)"), std::string::npos) << lines[1];
}

}  // namespace
}  // namespace kelvane
