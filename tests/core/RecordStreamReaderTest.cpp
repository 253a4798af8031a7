// Counting the records of an add's text as it passes: the same counts
// however the text is cut into pieces, a line cut anywhere.

#include "autotrax/reader/RecordStreamReader.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CaseName.hpp"

namespace kelvane {
namespace {

struct CountCase {
  std::string name;
  std::string text;
  std::size_t tracks = 0;
  std::size_t vias = 0;
  std::size_t pads = 0;
};

class CountRecords : public testing::TestWithParam<CountCase> {};

void ExpectCounts(const RecordCount& count, const CountCase& expected, const std::string& how) {
  EXPECT_EQ(count.tracks, expected.tracks) << how;
  EXPECT_EQ(count.vias, expected.vias) << how;
  EXPECT_EQ(count.pads, expected.pads) << how;
}

TEST_P(CountRecords, InPiecesCutAnywhere) {
  const std::string& text = GetParam().text;
  for (std::size_t cut = 0; cut <= text.size(); ++cut) {
    RecordStreamReader counter;
    counter.Add(std::string_view(text).substr(0, cut));
    counter.Add(std::string_view(text).substr(cut));
    ExpectCounts(counter.Finish(), GetParam(), "cut at " + std::to_string(cut));
  }
  RecordStreamReader byteByByte;
  for (const char c : text) byteByByte.Add(std::string_view(&c, 1));
  ExpectCounts(byteByByte.Finish(), GetParam(), "byte by byte");
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CountRecords,
    testing::Values(
        CountCase{"Tracks", "FT\r\n1 2 3 4 10 1 1\r\nFT\r\n5 6 7 8 10 1 1\r\n", 2, 0, 0},
        CountCase{"LfLineEnds", "FT\n1 2 3 4 10 1 1\nFV\n1 2 40 20\n", 1, 1, 0},
        CountCase{"ViasAndPads", "FV\r\n1 2 40 20\r\nFP\r\n1 2 60 60 1 30 1 1\r\nP1\r\nFT\r\n1 2 3 4 10 1 1\r\n", 1, 1,
                  1},
        // A pad's name is a name, whatever its word, and may be empty.
        CountCase{"PadNamedAsAKeyword", "FP\n1 2 60 60 1 30 1 1\nFT\nFP\n1 2 60 60 1 30 1 6\n\nFV\n1 2 4 2\n", 0, 1, 2},
        CountCase{"BlankLinesBetweenRecords", "\r\nFT\r\n\r\n1 2 3 4 10 1 1\r\n\r\nFT\r\n1 2 3 4 10 1 1\r\n", 2, 0, 0},
        CountCase{"LastLineWithoutItsEnd", "FT\n1 2 3 4 10 1 1\nFV", 1, 1, 0}, CountCase{"Nothing", "", 0, 0, 0}),
    testing_support::CaseName());

}  // namespace
}  // namespace kelvane
