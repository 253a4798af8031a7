// The board's index finds every record whose ink reaches into a box, as
// looking at each record in turn does: tracks, vias, pads and fills at
// random, some wide enough to span many buckets, asked about boxes at random.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>

#include "autotrax/reader/BoardReader.hpp"
#include "geometry/BoardIndex.hpp"

namespace kelvane {
namespace {

Board RandomBoard(std::mt19937_64& random) {
  std::uniform_int_distribution<int> at(-5000, 5000), size(1, 80), wide(1, 4000);
  std::string text = "PCB FILE 4\r\n";
  for (int k = 0; k < 2000; ++k) {
    const std::string x = std::to_string(at(random)), y = std::to_string(at(random));
    const std::string far = std::to_string(at(random) / (k % 50 == 0 ? 1 : 20));
    switch (k % 4) {
      case 0:
        text += "FT\r\n" + x + " " + y + " " + far + " " + y + " " + std::to_string(size(random)) + " 1 1\r\n";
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

TEST(BoardIndex, FindsEveryRecordThatLooksAtEachInTurnFinds) {
  std::mt19937_64 random(20270101);
  const Board board = RandomBoard(random);
  const BoardIndex index(board);
  ASSERT_EQ(index.PaintOrder().size(),
            board.tracks.size() + board.vias.size() + board.pads.size() + board.fills.size());
  std::uniform_real_distribution<double> at(-6000, 6000), size(0, 500);
  for (int query = 0; query < 500; ++query) {
    MilBox box;
    const MilPoint corner{at(random), at(random)};
    box.Include(corner);
    box.Include(MilPoint{corner.x + size(random), corner.y + size(random)});
    std::set<std::uint32_t> expected;
    for (std::uint32_t place = 0; place < index.PaintOrder().size(); ++place) {
      const MilBox ink =
          VisitRecord(board, index.PaintOrder()[place], [](const auto& record) { return InkBox(record); });
      if (Overlap(box, ink)) expected.insert(place);
    }
    std::set<std::uint32_t> near;
    index.AnyNear(box, [&](std::uint32_t place) {
      near.insert(place);
      return false;
    });
    EXPECT_TRUE(std::ranges::includes(near, expected)) << "query " << query;
    const std::vector<std::uint32_t> touching = index.Touching(box);
    EXPECT_TRUE(std::ranges::includes(std::set<std::uint32_t>(touching.begin(), touching.end()), expected))
        << "query " << query;
  }
}

}  // namespace
}  // namespace kelvane
