// Every example of kelvane-arc's manual page runs as it is printed there, in
// a folder of its own that holds the board pcb-rnd makes where it adds to
// one: it ends with status 0 and writes what the guide shows of it, each
// file read back by pcb-rnd or by KiCad's pcbnew.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "interop/KiCadImport.hpp"
#include "interop/PcbRndBoards.hpp"
#include "interop/PcbRndImport.hpp"
#include "support/RunProcess.hpp"
#include "support/TempDir.hpp"

namespace kelvane::testing_support {
namespace {

using Arguments = std::vector<std::string>;

struct Example {
  std::string line;  // as the page prints it, on one line
  Arguments arguments;
  friend void PrintTo(const Example& example, std::ostream* os) { *os << example.line; }
};

// The printed text of a roff line: "\-" is a minus, "\e" a backslash.
std::string Printed(const std::string& roff) {
  std::string text;
  for (std::size_t at = 0; at < roff.size(); ++at) {
    if (roff[at] == '\\' && at + 1 < roff.size() && (roff[at + 1] == '-' || roff[at + 1] == 'e')) {
      text += roff[at + 1] == '-' ? '-' : '\\';
      ++at;
    } else {
      text += roff[at];
    }
  }
  return text;
}

Arguments Words(const std::string& line) {
  std::istringstream words(line);
  Arguments split;
  for (std::string word; words >> word;) split.push_back(word);
  return split;
}

// The words parted by one blank.
std::string Joined(const Arguments& words) {
  std::string line;
  for (const std::string& word : words) {
    if (!line.empty()) line += ' ';
    line += word;
  }
  return line;
}

// Each .EX block of the EXAMPLES section, its lines ending in a backslash
// joined to the next, as the shell joins them.
std::vector<Example> ManPageExamples() {
  std::ifstream page(KELVANE_MAN_PAGE);
  std::vector<Example> examples;
  bool inSection = false;
  bool inExample = false;
  std::string command;
  for (std::string line; std::getline(page, line);) {
    if (line.starts_with(".SH")) inSection = line == ".SH EXAMPLES";
    if (!inSection) continue;
    if (line == ".EX") {
      inExample = true;
      command.clear();
    } else if (line == ".EE") {
      inExample = false;
      examples.push_back({Joined(Words(command)), Words(command)});
    } else if (inExample) {
      std::string printed = Printed(line);
      const bool continued = printed.ends_with('\\');
      if (continued) printed.pop_back();
      command += printed + (continued ? " " : "");
    }
  }
  return examples;
}

// The commands of the guide's sh blocks, each on one line.
std::vector<std::string> GuideCommands() {
  std::ifstream guide(KELVANE_GUIDE);
  std::vector<std::string> commands;
  bool inBlock = false;
  std::string command;
  for (std::string line; std::getline(guide, line);) {
    if (line.starts_with("```")) {
      inBlock = line == "```sh";
      continue;
    }
    if (!inBlock) continue;
    const bool continued = line.ends_with('\\');
    if (continued) line.pop_back();
    command += line + (continued ? " " : "");
    if (!continued) {
      commands.push_back(Joined(Words(command)));
      command.clear();
    }
  }
  return commands;
}

// The value that follows `option`, empty without it.
std::string ValueOf(const Arguments& arguments, const std::string& option) {
  const auto at = std::find(arguments.begin(), arguments.end(), option);
  return at == arguments.end() || at + 1 == arguments.end() ? std::string() : *(at + 1);
}

bool Has(const Arguments& arguments, const std::string& option) {
  return std::find(arguments.begin(), arguments.end(), option) != arguments.end();
}

std::size_t Count(const std::string& text, const std::string& record) {
  std::size_t count = 0;
  for (std::size_t at = text.find(record); at != std::string::npos; at = text.find(record, at + 1)) ++count;
  return count;
}

class ManExamplesTest : public testing::TestWithParam<Example> {
 protected:
  TempDir dir_;
};

// A file of PCB text: whole, and pcb-rnd finds every track, via and pad.
void ExpectPcbText(const std::string& path, const std::string& work) {
  const std::string text = WithLfLineEnds(ReadBytes(path));
  EXPECT_TRUE(text.starts_with("PCB FILE 4\n")) << text.substr(0, 40);
  EXPECT_TRUE(text.ends_with("\nENDPCB\n"));
  const std::size_t tracks = Count(text, "\nFT\n");
  const std::size_t padstacks = Count(text, "\nFV\n") + Count(text, "\nFP\n");
  EXPECT_GT(tracks + padstacks, 0U);
  const PcbRndImport read = ImportWithPcbRnd(path, work);
  ASSERT_TRUE(read.ran) << read.log;
  EXPECT_EQ(read.tracks.size(), tracks) << read.log;
  EXPECT_EQ(read.padstacks.size(), padstacks) << read.log;
}

// A KiCad board that pcbnew reads, its copper in tracks.
void ExpectKiCadBoard(const std::string& path) {
  const KiCadImport read = ImportWithKiCad(path);
  ASSERT_TRUE(read.ran) << read.log;
  const auto tracks =
      std::count_if(read.items.begin(), read.items.end(), [](const KiCadItem& item) { return item.kind == "segment"; });
  EXPECT_GT(tracks, 0) << read.log;
}

TEST_P(ManExamplesTest, RunsAndWritesWhatItSays) {
  const Example& example = GetParam();
  ASSERT_FALSE(example.arguments.empty());
  ASSERT_EQ(example.arguments.front(), "kelvane-arc");
  ASSERT_TRUE(PcbRndAvailable()) << kPcbRndMissing;
  // Every example's folder holds the board, for those that add to it,
  // lay a shape on it or measure it.
  ASSERT_TRUE(MakeExamplesBoard(dir_.File("board.pcb")));
  const std::string into = ValueOf(example.arguments, "--into");
  std::vector<std::string> before;
  if (!into.empty()) {
    before = PcbRndRecords(dir_.File(into), dir_.path().string());
    ASSERT_FALSE(before.empty());
  }
  // kelvane-arc in place of the page's name for it, run in the folder.
  Arguments shell{"-c", "cd \"$0\" && exec \"$@\"", dir_.path().string(), KELVANE_ARC_PATH};
  shell.insert(shell.end(), example.arguments.begin() + 1, example.arguments.end());
  const ProcessResult result = RunProcess("/bin/sh", shell);
  ASSERT_EQ(result.exitStatus, 0) << result.err;

  const std::string output = ValueOf(example.arguments, "-o");
  if (output.ends_with(".kicad_pcb")) {
    ASSERT_TRUE(PcbnewAvailable()) << kPcbnewMissing;
    ExpectKiCadBoard(dir_.File(output));
  } else if (!output.empty()) {
    ExpectPcbText(dir_.File(output), dir_.path().string());
  }
  if (!into.empty()) {
    // Added to, nothing lost but the tracks a trim shortens or a bend
    // replaces: a corner's two legs, the bus's eight, the meander's one.
    const RecordDifference difference = CompareRecords(before, PcbRndRecords(dir_.File(into), dir_.path().string()));
    EXPECT_FALSE(difference.added.empty());
    std::size_t replaced = 0;
    if (Has(example.arguments, "--trim")) replaced = 2;
    if (Has(example.arguments, "bus")) replaced = 8;
    if (Has(example.arguments, "meander")) replaced = 1;
    EXPECT_EQ(difference.lost.size(), replaced);
    for (const std::string& lost : difference.lost) EXPECT_TRUE(lost.starts_with("FT")) << lost;
  }
  // A measure tells the chain's length and writes nothing.
  if (Has(example.arguments, "measure")) {
    EXPECT_TRUE(result.out.find(Has(example.arguments, "mm") ? " mm, " : " mil, ") != std::string::npos) << result.out;
  }
  const std::string report = ValueOf(example.arguments, "--report");
  if (!report.empty()) {
    EXPECT_TRUE(ReadBytes(dir_.File(report)).starts_with("{"));
  }
}

std::string ExampleName(const testing::TestParamInfo<Example>& info) {
  const Arguments& words = info.param.arguments;
  std::string file = ValueOf(words, "-o");
  if (file.empty()) file = ValueOf(words, "--into");
  if (file.empty()) file = words.size() > 1 ? words[1] : std::string();
  std::string name = std::to_string(info.index) + "_";
  for (const char c : file) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(ManPage, ManExamplesTest, testing::ValuesIn(ManPageExamples()), ExampleName);

// The section is there, with an example for each shape and board action
// the guide shows.
TEST(ManExamples, EveryShapeAndBoardActionHasOne) {
  const std::vector<Example> examples = ManPageExamples();
  const auto any = [&examples](const std::vector<std::string>& words) {
    return std::any_of(examples.begin(), examples.end(), [&words](const Example& example) {
      return std::all_of(words.begin(), words.end(),
                         [&example](const std::string& word) { return Has(example.arguments, word); });
    });
  };
  EXPECT_TRUE(any({"-o"}));
  EXPECT_TRUE(any({"via-ring"}));
  EXPECT_TRUE(any({"pad-ring"}));
  EXPECT_TRUE(any({"coil"}));
  for (const char* outline : {"square", "rectangle", "hexagon", "octagon"}) EXPECT_TRUE(any({"--outline", outline}));
  EXPECT_TRUE(any({"coil", "--layers"}));
  EXPECT_TRUE(any({"corner", "--trim", "--into"}));
  EXPECT_TRUE(any({"--into"}));
  EXPECT_TRUE(any({"--format", "kicad"}));
  EXPECT_TRUE(any({"--relative"}));
  EXPECT_TRUE(any({"bus", "--into"}));
  EXPECT_TRUE(any({"meander", "--into"}));
  EXPECT_TRUE(any({"fence", "--into"}));
  EXPECT_TRUE(any({"teardrops", "--at", "--into"}));
  EXPECT_TRUE(any({"measure"}));
  EXPECT_TRUE(any({"--length"}));
}

// Every command line the guide shows is one of the page's, so that it runs
// as the tests run it.
TEST(ManExamples, TheGuidesCommandsAreAmongThem) {
  std::vector<std::string> lines;
  for (const Example& example : ManPageExamples()) lines.push_back(example.line);
  const std::vector<std::string> commands = GuideCommands();
  EXPECT_GE(commands.size(), 10U);
  for (const std::string& command : commands) {
    EXPECT_NE(std::find(lines.begin(), lines.end(), command), lines.end()) << command;
  }
}

}  // namespace
}  // namespace kelvane::testing_support
