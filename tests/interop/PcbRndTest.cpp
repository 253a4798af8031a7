// Files written by kelvane-arc read back by an independent reader of the
// format, pcb-rnd: every track's ends, width and layer as written.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "autotrax/reader/TrackTextReader.hpp"
#include "interop/PcbRndImport.hpp"
#include "support/CaseName.hpp"
#include "support/RunProcess.hpp"
#include "support/TempDir.hpp"

namespace kelvane {
namespace {

using testing_support::ImportedTrack;
using testing_support::TempDir;

const std::map<std::int32_t, std::string> kPcbRndLayerNames{{1, "top copper"}, {6, "bottom copper"}, {7, "top silk"}};

struct ArcCase {
  const char* name;
  std::vector<std::string> arguments;
  friend void PrintTo(const ArcCase& c, std::ostream* os) { *os << c.name; }
};

class PcbRndReadsBack : public testing::TestWithParam<ArcCase> {};

void ExpectSameTracks(const TrackTextReading& written, const std::vector<ImportedTrack>& imported) {
  ASSERT_EQ(imported.size(), written.tracks.size());
  for (std::size_t i = 0; i < imported.size(); ++i) {
    const TrackSegment& w = written.tracks[i];
    const ImportedTrack& r = imported[i];
    SCOPED_TRACE("track " + std::to_string(i));
    EXPECT_EQ(r.layer, kPcbRndLayerNames.at(w.layer));
    EXPECT_NEAR(r.x1, static_cast<double>(w.x1), 0.01);
    EXPECT_NEAR(r.y1, static_cast<double>(w.y1), 0.01);
    EXPECT_NEAR(r.x2, static_cast<double>(w.x2), 0.01);
    EXPECT_NEAR(r.y2, static_cast<double>(w.y2), 0.01);
    EXPECT_NEAR(r.width, w.width, 0.01);
  }
}

TEST_P(PcbRndReadsBack, EveryTrackAsWritten) {
  ASSERT_TRUE(testing_support::PcbRndAvailable()) << testing_support::kPcbRndMissing;
  TempDir dir;
  const std::string file = dir.File("arc.pcb");
  std::vector<std::string> arguments = GetParam().arguments;
  arguments.insert(arguments.end(), {"-o", file});
  ASSERT_EQ(testing_support::RunProcess(KELVANE_ARC_PATH, arguments).exitStatus, 0);
  const TrackTextReading written = ReadTrackText(testing_support::ReadBytes(file));
  ASSERT_TRUE(written.unreadable.empty());
  const testing_support::PcbRndImport imported = testing_support::ImportWithPcbRnd(file, dir.path().string());
  ASSERT_TRUE(imported.ran) << imported.log;
  ExpectSameTracks(written, imported.tracks);
}

INSTANTIATE_TEST_SUITE_P(Arcs, PcbRndReadsBack,
                         testing::Values(ArcCase{"QuarterOnTop",
                                                 {"--x", "1000", "--y", "1000", "--start", "0", "--end", "90",
                                                  "--radius", "500", "--points", "8", "--width", "10", "--layer", "1"}},
                                         ArcCase{"CrossingZeroOnBottom",
                                                 {"--x", "2000", "--y", "3000", "--start", "-15", "--end", "15",
                                                  "--radius", "250", "--points", "3", "--width", "12", "--layer", "6"}},
                                         ArcCase{
                                             "AnticlockwiseOnTopOverlay",
                                             {"--x", "1500", "--y", "1200", "--start", "300", "--end", "45", "--radius",
                                              "1000", "--points", "40", "--width", "8", "--layer", "7"}}),
                         testing_support::CaseName());

// The format's range as its readers hold it: pcb-rnd keeps nanometres in 32
// bits, so 84546 mils reads back as written and 84547 does not; kelvane-arc
// warns of the second, and writes it all the same.
TEST(PcbRndRange, BeyondItsNanometresIsWarnedOf) {
  ASSERT_TRUE(testing_support::PcbRndAvailable()) << testing_support::kPcbRndMissing;
  TempDir dir;
  for (const auto& [x, warned] : {std::pair{84546, false}, std::pair{84547, true}, std::pair{-84547, true}}) {
    SCOPED_TRACE(x);
    const std::string file = dir.File("edge.pcb");
    const auto run = testing_support::RunProcess(
        KELVANE_ARC_PATH, {"--x", std::to_string(x), "--y", "1000", "--start", "0", "--end", "0", "--radius", "0",
                           "--points", "1", "--width", "10", "-o", file});
    ASSERT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err.find("warning: the shape reaches " + std::to_string(std::abs(x)) +
                           " mils from the origin, beyond the 84546 mils") != std::string::npos,
              warned)
        << run.err;
    const testing_support::PcbRndImport imported = testing_support::ImportWithPcbRnd(file, dir.path().string());
    ASSERT_TRUE(imported.ran) << imported.log;
    ASSERT_FALSE(imported.tracks.empty());
    const bool readAsWritten = std::fabs(imported.tracks.front().x1 - x) < 0.01;
    EXPECT_EQ(readAsWritten, !warned) << imported.tracks.front().x1;
  }
}

}  // namespace
}  // namespace kelvane
