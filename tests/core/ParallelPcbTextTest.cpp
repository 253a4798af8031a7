// The PCB text made on worker threads against the one made on one thread.

#include <gtest/gtest.h>

#include "support/CaseName.hpp"

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "numbers/FloatingPointError.hpp"
#include "autotrax/ParallelPcbText.hpp"
#include "autotrax/PcbTextGeneration.hpp"

namespace kelvane {
namespace {

struct Outcome {
  std::string text;
  GenerationSummary summary;
  std::optional<std::string> error;
};

template <typename Generate>
Outcome Collect(Generate&& generate) {
  Outcome outcome;
  try {
    outcome.summary = generate([&outcome](std::string_view bytes) { outcome.text.append(bytes); });
  } catch (const FloatingPointError& error) {
    outcome.error = error.what();
  }
  return outcome;
}

struct ArcCase {
  const char* name;
  ArcParameters arc;
  PcbTextParts parts;
  std::string_view lineBreak;
  friend void PrintTo(const ArcCase& c, std::ostream* os) { *os << c.name; }
};

class ParallelPcbText : public testing::TestWithParam<ArcCase> {};

TEST_P(ParallelPcbText, IsTheOneThreadTextForEveryWorkerCount) {
  const ArcCase& c = GetParam();
  const Outcome one = Collect([&](const auto& emit) { return GeneratePcbText(c.arc, c.lineBreak, emit, c.parts); });
  ASSERT_GT(one.text.size(), 1000000U);
  for (unsigned threads : {1U, 2U, 3U, 8U, 16U}) {
    SCOPED_TRACE(threads);
    const Outcome many = Collect([&](const auto& emit) {
      return GeneratePcbTextInParallel(c.arc, c.lineBreak, emit, c.parts, threads);
    });
    EXPECT_TRUE(many.text == one.text) << "the text differs from the one thread's";
    EXPECT_EQ(many.error, one.error);
    EXPECT_EQ(many.summary.tracks, one.summary.tracks);
    EXPECT_EQ(many.summary.zeroLengthTracks, one.summary.zeroLengthTracks);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ParallelPcbText, testing::Values(
    // Not a whole number of blocks; most tracks round to no length.
    ArcCase{"Whole", {1000, 1000, -30, 300, 500, 300001, 10, 1}, PcbTextParts::Whole, "\r\n"},
    ArcCase{"RecordsWithLf", {-7.25L, 3e6L, 0, 360, 123456.5L, 299999, 8, 6}, PcbTextParts::RecordsOnly, "\n"},
    // x passes INT64_MAX at about 46 degrees: the text stops in mid-block.
    ArcCase{"CoordinateLeavesInt64MidArc", {8.5e18L, 0, 0, 90, 1e18L, 300000, 1, 1}, PcbTextParts::Whole, "\r\n"},
    // The last step alone fails.
    ArcCase{"LastPointLeavesInt64", {9.2e18L, 0, -90, 90, 23372036855775807.0L, 262143, 1, 1},
            PcbTextParts::Whole, "\r\n"}),
    testing_support::CaseName());

TEST(ParallelPcbTextWork, SmallArcsStayOnTheCallingThread) {
  const ArcParameters arc{0, 0, 0, 90, 100, static_cast<std::int32_t>(kParallelMinimumTracks - 2), 1, 1};
  const Outcome one = Collect([&](const auto& emit) { return GeneratePcbText(arc, "\r\n", emit); });
  const Outcome many = Collect([&](const auto& emit) {
    return GeneratePcbTextInParallel(arc, "\r\n", emit, PcbTextParts::Whole, 8);
  });
  EXPECT_TRUE(many.text == one.text);
}

// A write that fails part way stops the workers and reaches the caller.
TEST(ParallelPcbTextWork, FailingEmitStopsTheWorkers) {
  const ArcParameters arc{0, 0, 0, 360, 1e6L, 2000000, 1, 1};
  std::size_t written = 0;
  const auto failAfterAMegabyte = [&written](std::string_view bytes) {
    if (written > 1000000) throw std::runtime_error("disk full");
    written += bytes.size();
  };
  EXPECT_THROW(GeneratePcbTextInParallel(arc, "\r\n", failAfterAMegabyte, PcbTextParts::Whole, 8), std::runtime_error);
  EXPECT_LT(written, 2000000U);
}

}  // namespace
}  // namespace kelvane
