// What kelvane-arc refuses to write as a KiCad board: an arc beyond what
// KiCad holds (it would clamp the points and fold the arc onto a line),
// and a net that is not UTF-8. Nothing is written then, to a file or to
// standard output.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "support/CaseName.hpp"
#include "support/RunProcess.hpp"
#include "support/TempDir.hpp"

namespace kelvane {
namespace {

using testing_support::RunProcess;

struct RefusalCase {
  std::string name;
  std::vector<std::string> arguments;
  int exitStatus;
  std::string message;
};

// A small KiCad arc with some of its options given other values.
std::vector<std::string> KiCadArc(const std::vector<std::pair<std::string, std::string>>& changed) {
  std::vector<std::pair<std::string, std::string>> options{{"--x", "0"},     {"--y", "0"},        {"--start", "0"},
                                                           {"--end", "90"},  {"--radius", "100"}, {"--points", "4"},
                                                           {"--width", "10"}};
  for (const auto& [name, value] : changed) {
    const auto same =
        std::find_if(options.begin(), options.end(), [&](const auto& option) { return option.first == name; });
    if (same != options.end()) same->second = value;
    else options.insert(options.begin(), {name, value});
  }
  std::vector<std::string> arguments{"--format", "kicad"};
  for (const auto& [name, value] : options) arguments.insert(arguments.end(), {name, value});
  return arguments;
}

class KiCadRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(KiCadRefusal, WritesNothingAnywhere) {
  const testing_support::ProcessResult toOutput = RunProcess(KELVANE_ARC_PATH, GetParam().arguments);
  EXPECT_EQ(toOutput.exitStatus, GetParam().exitStatus);
  EXPECT_EQ(toOutput.err, "kelvane-arc: " + GetParam().message + "\n");
  EXPECT_EQ(toOutput.out, "");

  const testing_support::TempDir dir;
  std::vector<std::string> toFile = GetParam().arguments;
  toFile.insert(toFile.end(), {"-o", dir.File("arc.kicad_pcb")});
  EXPECT_EQ(RunProcess(KELVANE_ARC_PATH, toFile).exitStatus, GetParam().exitStatus);
  EXPECT_EQ(dir.EntryCount(), 0U);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, KiCadRefusal,
    testing::Values(
        // 84546 mils is 2147.4684 mm: the arc's next point is past the limit.
        RefusalCase{"CentreBeyondKiCad", KiCadArc({{"--x", "84546"}}), 1,
                    "the arc reaches 2148.440416 mm, beyond the 2147.483647 mm that KiCad holds"},
        RefusalCase{
            "LatePointBeyondKiCad",
            KiCadArc({{"--unit", "mm"}, {"--x", "2100"}, {"--radius", "60"}, {"--points", "100000"}, {"--width", "1"}}),
            1, "the arc reaches 2147.48372 mm, beyond the 2147.483647 mm that KiCad holds"},
        RefusalCase{"WidthBeyondKiCad", KiCadArc({{"--unit", "mm"}, {"--width", "2200"}}), 1,
                    "the arc reaches 2200 mm, beyond the 2147.483647 mm that KiCad holds"},
        RefusalCase{"NetNotUtf8", KiCadArc({{"--net", "V\xb5+"}}), 2, "--net: not valid UTF-8"},
        RefusalCase{"NetWithOverlongSlash", KiCadArc({{"--net", "A\xc0\xaf"}}), 2, "--net: not valid UTF-8"},
        RefusalCase{"NetCutShort", KiCadArc({{"--net", "\xe2\x82"}}), 2, "--net: not valid UTF-8"}),
    testing_support::CaseName());

// A KiCad board keeps the width exact, so a width under a mil is a width.
TEST(KiCadWidth, UnderAMilIsNoWidthWarning) {
  const testing_support::ProcessResult run =
      RunProcess(KELVANE_ARC_PATH, KiCadArc({{"--unit", "mm"}, {"--width", "0.01"}}));
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_NE(run.out.find("(width 0.01)"), std::string::npos);
}

// A new KiCad board has the outer copper layers only, and KiCad refuses a
// paste onto a layer the board has not got.
TEST(KiCadLayers, AnInnerLayerIsNoted) {
  for (const auto& [layer, note] : {std::pair{"1", ""}, std::pair{"6", ""},
                                    std::pair{"3",
                                              "warning: In2.Cu is an inner layer: KiCad refuses to paste these "
                                              "tracks into a board without it\n"}}) {
    const testing_support::ProcessResult run = RunProcess(KELVANE_ARC_PATH, KiCadArc({{"--layer", layer}}));
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err, note) << "layer " << layer;
  }
}

}  // namespace
}  // namespace kelvane
