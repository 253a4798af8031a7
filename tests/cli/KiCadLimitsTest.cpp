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
  // A flag is given with no value.
  for (const auto& [name, value] : options) {
    arguments.push_back(name);
    if (!value.empty()) arguments.push_back(value);
  }
  return arguments;
}

const std::string kNothingLeft =
    "every point rounds to the same nanometre point, so the KiCad board would hold nothing; nothing was written";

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
        // KiCad clamps a coordinate beyond 1518.485687 mm, on either side: a
        // nanometre beyond is refused (within, see KiCadReadBackTest).
        RefusalCase{"CentreANanometreBeyondKiCad",
                    KiCadArc({{"--unit", "mm"}, {"--x", "1518.485688"}, {"--radius", "0"}, {"--width", "1"}}), 1,
                    "the arc reaches 1518.485688 mm, beyond the 1518.485687 mm that KiCad holds"},
        RefusalCase{"CentreANanometreBeyondKiCadBelow",
                    KiCadArc({{"--unit", "mm"}, {"--y", "1518.485688"}, {"--radius", "0"}, {"--width", "1"}}), 1,
                    "the arc reaches -1518.485688 mm, beyond the 1518.485687 mm that KiCad holds"},
        RefusalCase{"CentreANanometreBeyondKiCadLeft",
                    KiCadArc({{"--unit", "mm"}, {"--x", "-1518.485688"}, {"--radius", "0"}, {"--width", "1"}}), 1,
                    "the arc reaches -1518.485688 mm, beyond the 1518.485687 mm that KiCad holds"},
        RefusalCase{
            "LatePointBeyondKiCad",
            KiCadArc({{"--unit", "mm"}, {"--x", "1470"}, {"--radius", "60"}, {"--points", "100000"}, {"--width", "1"}}),
            1, "the arc reaches 1518.486118 mm, beyond the 1518.485687 mm that KiCad holds"},
        RefusalCase{"WidthBeyondKiCad", KiCadArc({{"--unit", "mm"}, {"--width", "2200"}}), 1,
                    "the arc reaches 2200 mm, beyond the 2147.483647 mm that KiCad holds"},
        // Too small for nanometres: every chord, or every piece of a true arc,
        // would be left out, and the board hold nothing.
        RefusalCase{"ArcWithinANanometre", KiCadArc({{"--radius", "0.00001"}}), 1, kNothingLeft},
        RefusalCase{"TrueArcWithinANanometre", KiCadArc({{"--radius", "0.00001"}, {"--arcs", ""}}), 1, kNothingLeft},
        RefusalCase{"ChordsUnderANanometre", KiCadArc({{"--radius", "10"}, {"--end", "0.000001"}}), 1, kNothingLeft},
        RefusalCase{"NoPoints", KiCadArc({{"--points", "-1"}}), 1, kNothingLeft},
        RefusalCase{"CoilWithinANanometre",
                    {"coil", "--format", "kicad",   "--unit",   "mm",       "--x",     "0",
                     "--y",  "0",        "--start", "0",        "--radius", "0",       "--turns",
                     "1",    "--pitch",  "1e-7",    "--points", "8",        "--width", "1e-7"},
                    1,
                    kNothingLeft},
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
