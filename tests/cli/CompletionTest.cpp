// The bash completion script that the build makes from the option table,
// run in bash as the shell runs it on Tab.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/CaseName.hpp"
#include "support/RunProcess.hpp"
#include "support/TempDir.hpp"

namespace kelvane {
namespace {

struct CompletionCase {
  const char* name;
  std::vector<std::string> words;  // after the program's name, the last one being completed
  std::string offered;             // one a line, sorted
  friend void PrintTo(const CompletionCase& c, std::ostream* os) { *os << c.name; }
};

class Completion : public testing::TestWithParam<CompletionCase> {};

std::string Offered(const std::vector<std::string>& words, const std::string& folder) {
  std::string array = "kelvane-arc";
  for (const std::string& word : words) array += " '" + word + "'";
  const std::string script = "cd '" + folder + "' && source '" KELVANE_COMPLETION_SCRIPT "' && COMP_WORDS=(" + array +
                             ") && COMP_CWORD=" + std::to_string(words.size()) +
                             " && _kelvane_arc && printf '%s\\n' \"${COMPREPLY[@]}\" | LC_ALL=C sort";
  return testing_support::RunProcess("bash", {"-c", script}).out;
}

TEST_P(Completion, OffersWhatTheOptionTakes) {
  testing_support::TempDir dir;
  testing_support::WriteBytes(dir.File("board.pcb"), "");
  testing_support::WriteBytes(dir.File("bottom.pcb"), "");
  EXPECT_EQ(Offered(GetParam().words, dir.path().string()), GetParam().offered);
}

INSTANTIATE_TEST_SUITE_P(
    Words, Completion,
    testing::Values(CompletionCase{"OptionName", {"--ra"}, "--radius\n"},
                    CompletionCase{"AllThatStartSo", {"--r"}, "--radius\n--records-only\n--recover\n--relative\n--report\n--rounding\n"},
                    CompletionCase{"Recoveries", {"--recover", ""}, "discard\nfinish\n"},
                    CompletionCase{"NoGuessForSeconds", {"--wait", ""}, "\n"},
                    CompletionCase{"Layers", {"--layer", "1"}, "1\n10\n11\n12\n13\n"},
                    CompletionCase{"BoardFile", {"--into", "bo"}, "board.pcb\nbottom.pcb\n"},
                    CompletionCase{"OutputFile", {"-o", "boa"}, "board.pcb\n"},
                    CompletionCase{"NoGuessForANumber", {"--x", ""}, "\n"},
                    CompletionCase{"Formats", {"--format", ""}, "autotrax\nkicad\n"},
                    CompletionCase{"Units", {"--unit", "m"}, "mil\nmm\n"},
                    CompletionCase{"NoGuessForANet", {"--net", "G"}, "\n"},
                    CompletionCase{"LongOptions", {"--max"}, "--max-error\n"},
                    CompletionCase{"ShapeOptions", {"--t"},
                                   "--teardrop-length\n--temperature\n--threads\n--to\n--tracks\n--trim\n--turns\n"},
                    CompletionCase{"NoGuessForASize", {"--vias", ""}, "\n"},
                    CompletionCase{"ShapeNames", {"co"}, "coil\ncorner\n"},
                    // After a shape's name, only its own options.
                    CompletionCase{"OptionsOfTheNamedShape", {"coil", "--v"}, "--via\n"},
                    CompletionCase{"OptionsOfTheNamedRing", {"via-ring", "--t"}, "--threads\n--tracks\n"},
                    CompletionCase{"NoShapeNamesLater", {"--x", "1", "co"}, "\n"}),
    testing_support::CaseName());

}  // namespace
}  // namespace kelvane
