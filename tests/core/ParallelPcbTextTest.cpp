// The PCB text made on worker threads against the one made on one thread.

#include <gtest/gtest.h>

#include "support/CaseName.hpp"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>

#include "autotrax/writer/ParallelPcbText.hpp"
#include "autotrax/writer/PcbTextGeneration.hpp"
#include "numbers/FloatingPointError.hpp"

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
    const Outcome many = Collect(
        [&](const auto& emit) { return GeneratePcbTextInParallel(c.arc, c.lineBreak, emit, c.parts, threads); });
    EXPECT_TRUE(many.text == one.text) << "the text differs from the one thread's";
    EXPECT_EQ(many.error, one.error);
    EXPECT_EQ(many.summary.tracks, one.summary.tracks);
    EXPECT_EQ(many.summary.zeroLengthTracks, one.summary.zeroLengthTracks);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParallelPcbText,
    testing::Values(
        // Not a whole number of blocks; most tracks round to no length.
        ArcCase{"Whole", {1000, 1000, -30, 300, 500, 300001, 10, 1}, PcbTextParts::Whole, "\r\n"},
        ArcCase{"RecordsWithLf", {-7.25L, 3e6L, 0, 360, 123456.5L, 299999, 8, 6}, PcbTextParts::RecordsOnly, "\n"},
        // x passes INT64_MAX at about 46 degrees: the text stops in mid-block.
        ArcCase{"CoordinateLeavesInt64MidArc", {8.5e18L, 0, 0, 90, 1e18L, 300000, 1, 1}, PcbTextParts::Whole, "\r\n"},
        // The last step alone fails.
        ArcCase{"LastPointLeavesInt64",
                {9.2e18L, 0, -90, 90, 23372036855775807.0L, 262143, 1, 1},
                PcbTextParts::Whole,
                "\r\n"}),
    testing_support::CaseName());

// The threads of this process as the kernel lists them, by their ids.
std::set<std::string> ThreadsNow() {
  std::set<std::string> threads;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
    threads.insert(entry.path().filename().string());
  }
  return threads;
}

struct ThreadsCase {
  const char* name;
  std::int64_t tracks;
  bool startsWorkers;
  friend void PrintTo(const ThreadsCase& c, std::ostream* os) { *os << c.name; }
};

class ParallelPcbTextThreads : public testing::TestWithParam<ThreadsCase> {};

// Every write is made on the calling thread, the one-thread text; worker
// threads, seen as threads the kernel lists during a write that it did not
// list before, start only from kParallelMinimumTracks tracks up.
TEST_P(ParallelPcbTextThreads, WriteOnTheCallingThreadWithWorkersOnlyForLargeArcs) {
  const ArcParameters arc{0, 0, 0, 90, 100, static_cast<std::int32_t>(GetParam().tracks - 1), 1, 1};
  const Outcome one = Collect([&](const auto& emit) { return GeneratePcbText(arc, "\r\n", emit); });
  const std::thread::id caller = std::this_thread::get_id();
  const std::set<std::string> before = ThreadsNow();
  bool othersWrote = false;
  bool workersSeen = false;
  std::string text;
  GeneratePcbTextInParallel(
      arc, "\r\n",
      [&](std::string_view bytes) {
        othersWrote = othersWrote || std::this_thread::get_id() != caller;
        text.append(bytes);
        for (const std::string& thread : ThreadsNow()) workersSeen = workersSeen || !before.contains(thread);
      },
      PcbTextParts::Whole, 8);
  EXPECT_FALSE(othersWrote);
  EXPECT_EQ(workersSeen, GetParam().startsWorkers);
  EXPECT_TRUE(text == one.text) << "the text differs from the one thread's";
}

INSTANTIATE_TEST_SUITE_P(Sizes, ParallelPcbTextThreads,
                         testing::Values(ThreadsCase{"OneTrackShortOfTheMinimum", kParallelMinimumTracks - 1, false},
                                         ThreadsCase{"TheMinimum", kParallelMinimumTracks, true}),
                         testing_support::CaseName());

// Asked for far more threads than there are processors, it starts no more
// workers than processors: each would hold a stack and its slots of the ring
// for nothing. The text stays the one thread's.
TEST(ParallelPcbTextWork, NoMoreWorkersThanProcessors) {
  const ArcParameters arc{0, 0, 0, 360, 1e6L, 1000000, 1, 1};
  const Outcome one = Collect([&](const auto& emit) { return GeneratePcbText(arc, "\r\n", emit); });
  const std::set<std::string> before = ThreadsNow();
  std::set<std::string> workers;
  std::string text;
  GeneratePcbTextInParallel(
      arc, "\r\n",
      [&](std::string_view bytes) {
        text.append(bytes);
        for (const std::string& thread : ThreadsNow()) {
          if (!before.contains(thread)) workers.insert(thread);
        }
      },
      PcbTextParts::Whole, 1024);
  EXPECT_GE(workers.size(), 1U);
  EXPECT_LE(workers.size(), std::max(1U, std::thread::hardware_concurrency()));
  EXPECT_TRUE(text == one.text) << "the text differs from the one thread's";
}

// A write that fails part way stops the workers and reaches the caller: it is
// the last write tried.
TEST(ParallelPcbTextWork, FailingEmitStopsTheWorkers) {
  const ArcParameters arc{0, 0, 0, 360, 1e6L, 2000000, 1, 1};
  std::size_t written = 0;
  int failedWrites = 0;
  const auto failAfterAMegabyte = [&](std::string_view bytes) {
    if (written > 1000000) {
      ++failedWrites;
      throw std::runtime_error("disk full");
    }
    written += bytes.size();
  };
  try {
    GeneratePcbTextInParallel(arc, "\r\n", failAfterAMegabyte, PcbTextParts::Whole, 8);
    ADD_FAILURE() << "the failing write did not reach the caller";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "disk full");
  }
  EXPECT_EQ(failedWrites, 1);
}

}  // namespace
}  // namespace kelvane
