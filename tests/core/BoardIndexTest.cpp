// The board's index finds every record whose ink reaches into a box, as
// looking at each record in turn does, and meets each once: tracks, vias,
// pads and fills at random, some wide enough to span many buckets, asked
// about boxes at random, on a board small enough to be indexed on one thread
// and on one large enough for all of them. Its paint order is the layers'.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "autotrax/reader/BoardReader.hpp"
#include "geometry/BoardIndex.hpp"

namespace kelvane {
namespace {

Board RandomBoard(std::mt19937_64& random, int records) {
  std::uniform_int_distribution<int> at(-5000, 5000), size(1, 80), wide(1, 4000);
  std::string text = "PCB FILE 4\r\n";
  for (int k = 0; k < records; ++k) {
    const std::string x = std::to_string(at(random)), y = std::to_string(at(random));
    const std::string far = std::to_string(at(random) / (k % 50 == 0 ? 1 : 20));
    switch (k % 4) {
      case 0:
        text += "FT\r\n" + x + " " + y + " " + far + " " + y + " " + std::to_string(size(random)) + " " +
                std::to_string(1 + k % 6) + " 1\r\n";
        break;
      case 1:
        text += "FV\r\n" + x + " " + y + " " + std::to_string(size(random)) + " 10\r\n";
        break;
      case 2:
        text += "FP\r\n" + x + " " + y + " " + std::to_string(size(random)) + " " + std::to_string(size(random)) +
                " 2 0 1 1\r\n1\r\n";
        break;
      default:
        text += "FF\r\n" + x + " " + y + " " + std::to_string(std::stoi(x) + wide(random)) + " " +
                std::to_string(std::stoi(y) + size(random)) + " 6\r\n";
    }
  }
  const BoardReading reading = ReadBoard(text + "ENDPCB\r\n");
  EXPECT_TRUE(reading.problems.empty());
  return reading.board;
}

class BoardIndexOfSize : public testing::TestWithParam<int> {};

TEST_P(BoardIndexOfSize, FindsEveryRecordThatLooksAtEachInTurnFindsOnceEach) {
  std::mt19937_64 random(20270101);
  const Board board = RandomBoard(random, GetParam());
  const BoardIndex index(board);
  ASSERT_EQ(index.PaintOrder().size(),
            board.tracks.size() + board.vias.size() + board.pads.size() + board.fills.size());
  std::vector<MilBox> inks;
  for (const BoardItem& item : index.PaintOrder())
    inks.push_back(VisitRecord(board, item, [](const auto& record) { return InkBox(record); }));
  std::uniform_real_distribution<double> at(-6000, 6000), size(0, 500);
  for (int query = 0; query < 300; ++query) {
    MilBox box;
    const MilPoint corner{at(random), at(random)};
    box.Include(corner);
    box.Include(MilPoint{corner.x + size(random), corner.y + size(random)});
    std::set<std::uint32_t> expected;
    for (std::uint32_t place = 0; place < inks.size(); ++place) {
      if (Overlap(box, inks[place])) expected.insert(place);
    }
    std::map<std::uint32_t, int> met;
    index.AnyNear(box, [&](std::uint32_t place) {
      ++met[place];
      return false;
    });
    std::set<std::uint32_t> near;
    for (const auto& [place, times] : met) {
      near.insert(place);
      EXPECT_EQ(times, 1) << "query " << query << ", place " << place;
    }
    EXPECT_TRUE(std::ranges::includes(near, expected)) << "query " << query;
    const std::vector<std::uint32_t> touching = index.Touching(box);
    EXPECT_TRUE(std::ranges::includes(std::set<std::uint32_t>(touching.begin(), touching.end()), expected))
        << "query " << query;
  }
}

INSTANTIATE_TEST_SUITE_P(OneThreadAndAll, BoardIndexOfSize, testing::Values(2000, 40000));

// Painted from the bottom layer up (Bottom, the mid layers from the lowest,
// Top, then the multilayer with the vias after its pads), fills, tracks,
// arcs, pads and texts in that order within a layer, each kind's records in
// the board's order.
TEST(BoardIndex, PaintsTheLowerLayersFirstAndEachKindInTheBoardsOrder) {
  const Board board = ReadBoard(
                          "PCB FILE 4\r\n"
                          "FT\r\n0 0 10 0 5 1 1\r\n"
                          "FT\r\n0 0 10 0 5 6 1\r\n"
                          "FV\r\n5 5 20 10\r\n"
                          "FP\r\n0 0 20 20 1 0 1 13\r\n1\r\n"
                          "FT\r\n0 0 10 0 5 1 1\r\n"
                          "FF\r\n0 0 10 10 1\r\n"
                          "FT\r\n0 0 10 0 5 3 1\r\n"
                          "ENDPCB\r\n")
                          .board;
  const BoardIndex index(board);
  const std::vector<BoardItem> expected{{BoardItem::Track, 1}, {BoardItem::Track, 3}, {BoardItem::Fill, 0},
                                        {BoardItem::Track, 0}, {BoardItem::Track, 2}, {BoardItem::Pad, 0},
                                        {BoardItem::Via, 0}};
  EXPECT_EQ(index.PaintOrder(), expected);
}

}  // namespace
}  // namespace kelvane
