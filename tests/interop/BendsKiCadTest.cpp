// A meander and a bus written as KiCad boards of true arcs from a board
// that is only read, and read back by KiCad's own reader: the meander's
// segments and arcs measure the length asked, the bus's arcs turn about one
// centre a spacing apart.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "interop/KiCadImport.hpp"
#include "support/BendBoards.hpp"
#include "support/RunProcess.hpp"
#include "support/TempDir.hpp"

namespace kelvane {
namespace {

using testing_support::KiCadImport;
using testing_support::KiCadItem;

constexpr double kNanometresPerMil = 25400;

// A track of 2000 mils, and the four tracks of the bus.
std::string Board() {
  return "PCB FILE 4\r\nFT\r\n1000 5000 3000 5000 20 1 1\r\n" + testing_support::FourTrackBus() + "ENDPCB\r\n";
}

class BendsInKiCad : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testing_support::PcbnewAvailable()) << testing_support::kPcbnewMissing;
    testing_support::WriteBytes(board_, Board());
  }

  KiCadImport Written(std::vector<std::string> arguments) {
    arguments.insert(arguments.end(), {"--on", board_, "--format", "kicad", "--arcs", "-o", kicad_});
    const testing_support::ProcessResult result = testing_support::RunProcess(KELVANE_ARC_PATH, arguments);
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    return testing_support::ImportWithKiCad(kicad_);
  }

  testing_support::TempDir dir_;
  std::string board_ = dir_.File("board.pcb");
  std::string kicad_ = dir_.File("bends.kicad_pcb");
};

TEST_F(BendsInKiCad, MeanderMeasuresItsLength) {
  const KiCadImport imported = Written({"meander", "--along", "2000:5000", "--length", "2750"});
  ASSERT_TRUE(imported.ran) << imported.log;
  double nanometres = 0;
  int arcs = 0;
  for (const KiCadItem& item : imported.items) {
    if (item.kind == "arc") {
      ++arcs;
      nanometres += item.radius * std::fabs(item.tenthsOfDegree) / 1800 * std::numbers::pi;
    } else {
      nanometres += std::hypot(static_cast<double>(item.x2 - item.x1), static_cast<double>(item.y2 - item.y1));
    }
  }
  EXPECT_GE(arcs, 3);
  EXPECT_NEAR(nanometres / kNanometresPerMil, 2750, 0.5);
}

TEST_F(BendsInKiCad, BusArcsShareOneCentre) {
  const KiCadImport imported = Written({"bus", "--corner", "3560:2940", "--radius", "200"});
  ASSERT_TRUE(imported.ran) << imported.log;
  std::vector<KiCadItem> arcs;
  for (const KiCadItem& item : imported.items) {
    if (item.kind == "arc") arcs.push_back(item);
  }
  ASSERT_EQ(arcs.size(), 4U);
  // (3700, 2800) as KiCad has it, Y down.
  for (std::size_t i = 0; i < arcs.size(); ++i) {
    EXPECT_NEAR(static_cast<double>(arcs[i].centreX), 3700 * kNanometresPerMil, 2000) << "arc " << i;
    EXPECT_NEAR(static_cast<double>(arcs[i].centreY), -2800 * kNanometresPerMil, 2000) << "arc " << i;
    EXPECT_NEAR(arcs[i].radius / kNanometresPerMil, 200 + 50.0 * static_cast<double>(i), 0.1) << "arc " << i;
    EXPECT_NEAR(std::fabs(arcs[i].tenthsOfDegree), 900, 0.1) << "arc " << i;
  }
}

}  // namespace
}  // namespace kelvane
