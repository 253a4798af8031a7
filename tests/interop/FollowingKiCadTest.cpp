// A via fence and teardrops made on a board read only (--on) and written
// as KiCad boards with a net: pcbnew reads every via and segment back, on
// the board's own coordinates, with the net.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "interop/KiCadImport.hpp"
#include "support/BentRoute.hpp"
#include "support/RunProcess.hpp"
#include "support/TempDir.hpp"

namespace kelvane {
namespace {

using namespace testing_support;

constexpr double kNanometresPerMil = 25400;

// The bent route, a via in the fence's way, and a pad with a track leaving it.
const std::string kBoard = "PCB FILE 4\r\n" + RouteRecords(BentRoutePoints(), 10, 1) +
                           "FV\r\n1500 1045 30 15\r\nFP\r\n4000 1000 60 60 1 30 1 13\r\n1\r\n"
                           "FT\r\n4000 1000 4300 1100 10 1 1\r\nENDPCB\r\n";

long Told(const std::string& err, const std::string& words) {
  std::smatch match;
  if (!std::regex_search(err, match, std::regex("note: (\\d+) " + words))) return -1;
  return std::stol(match[1]);
}

std::vector<KiCadItem> Made(const TempDir& dir, std::vector<std::string> arguments, std::string& err) {
  const std::string board = dir.File("board.pcb");
  const std::string file = dir.File("made.kicad_pcb");
  WriteBytes(board, kBoard);
  arguments.insert(arguments.end(), {"--on", board, "--format", "kicad", "--net", "GND", "-o", file});
  const ProcessResult made = RunProcess(KELVANE_ARC_PATH, arguments);
  EXPECT_EQ(made.exitStatus, 0) << made.err;
  EXPECT_EQ(ReadBytes(board), kBoard);
  err = made.err;
  const KiCadImport imported = ImportWithKiCad(file);
  EXPECT_TRUE(imported.ran) << imported.log;
  return imported.items;
}

TEST(FollowingInKiCad, FenceViasWithTheNet) {
  ASSERT_TRUE(PcbnewAvailable()) << kPcbnewMissing;
  const TempDir dir;
  std::string err;
  const std::vector<KiCadItem> items =
      Made(dir, {"fence", "--along", "1500:1000", "--via", "24:12", "--pitch", "50", "--offset", "40"}, err);
  const long laid = Told(err, "vias beside 18 tracks");
  ASSERT_GT(laid, 0) << err;
  EXPECT_GT(Told(err, "vias? left out"), 0) << err;
  ASSERT_EQ(items.size(), static_cast<std::size_t>(laid));
  for (const KiCadItem& via : items) {
    EXPECT_EQ(via.kind, "via");
    EXPECT_EQ(via.net, "GND");
    EXPECT_EQ(via.width, 24 * 25400);
    EXPECT_EQ(via.drill, 12 * 25400);
    const double x = static_cast<double>(via.x1) / kNanometresPerMil,
                 y = -static_cast<double>(via.y1) / kNanometresPerMil;
    EXPECT_NEAR(DistanceToRoute(x, y, BentRoutePoints()), 40, 0.75) << x << ":" << y;
  }
}

TEST(FollowingInKiCad, TeardropSegmentsWithTheNet) {
  ASSERT_TRUE(PcbnewAvailable()) << kPcbnewMissing;
  const TempDir dir;
  std::string err;
  const std::vector<KiCadItem> items = Made(dir, {"teardrops", "--at", "4000:1000"}, err);
  EXPECT_EQ(Told(err, "teardrop of"), 1) << err;
  const long tracks = [&] {
    std::smatch match;
    return std::regex_search(err, match, std::regex("teardrop of (\\d+) tracks")) ? std::stol(match[1]) : -1L;
  }();
  ASSERT_EQ(items.size(), static_cast<std::size_t>(tracks)) << err;
  for (const KiCadItem& segment : items) {
    EXPECT_EQ(segment.kind, "segment");
    EXPECT_EQ(segment.layer, "F.Cu");
    EXPECT_EQ(segment.net, "GND");
    EXPECT_EQ(segment.width, 10 * 25400);
  }
}

}  // namespace
}  // namespace kelvane
