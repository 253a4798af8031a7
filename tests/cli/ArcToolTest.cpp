// kelvane-arc end to end: exit status, stderr and the bytes written.

#include <gtest/gtest.h>

#include "support/CaseName.hpp"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <future>
#include <numbers>
#include <ostream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "support/RunProcess.hpp"
#include "support/TempDir.hpp"

namespace kelvane {
namespace {

using testing_support::ProcessResult;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

using Arguments = std::vector<std::string>;

ProcessResult RunTool(const Arguments& arguments) { return testing_support::RunProcess(KELVANE_ARC_PATH, arguments); }

Arguments Example(Arguments extra = {}) {
  Arguments arguments{"--x", "1000",     "--y", "1000",     "--start", "0",       "--end",
                      "90",  "--radius", "500", "--points", "2",       "--width", "10"};
  arguments.insert(arguments.end(), extra.begin(), extra.end());
  return arguments;
}

const std::string kExampleText =
    "PCB FILE 4\r\nFT\r\n1000 1500 1000 1500 10 1 1\r\nFT\r\n1354 1354 1000 1500 10 1 1\r\n"
    "FT\r\n1500 1000 1354 1354 10 1 1\r\nENDPCB\r\n";

TEST(ArcTool, ExampleGoesToStandardOutputWithCrLf) {
  const ProcessResult result = RunTool(Example());
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.out, kExampleText);
  EXPECT_EQ(result.err, "");
}

TEST(ArcTool, FieldTextsFollowTheirKinds) {
  const ProcessResult result = RunTool({"--x", "-200", "--y", "-3e2", "--start", "0", "--end", "0", "--radius", ".0",
                                        "--points", "$1", "--width", "x0A", "--layer", "6"});
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.out,
            "PCB FILE 4\r\nFT\r\n-200 -300 -200 -300 10 6 1\r\nFT\r\n-200 -300 -200 -300 10 6 1\r\nENDPCB\r\n");
}

// The "FT" lines; no data line holds those letters.
std::size_t TrackRecordCount(const std::string& text) {
  std::size_t records = 0;
  for (std::size_t at = text.find("FT\r\n"); at != std::string::npos; at = text.find("FT\r\n", at + 1)) ++records;
  return records;
}

Arguments With(Arguments base, const Arguments& extra) {
  base.insert(base.end(), extra.begin(), extra.end());
  return base;
}

Arguments Without(const std::string& option) {
  Arguments arguments = Example();
  for (std::size_t i = 0; i < arguments.size(); i += 2) {
    if (arguments[i] == option) {
      arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(i),
                      arguments.begin() + static_cast<std::ptrdiff_t>(i + 2));
    }
  }
  return arguments;
}

// A coil of two turns, 20 mils apart, from radius 100 round (1000, 1000).
Arguments CoilArguments(const Arguments& extra = {}) {
  return With({"--x", "1000", "--y", "1000", "--start", "0", "--radius", "100", "--turns", "2", "--pitch", "20",
               "--points", "4", "--width", "10"},
              extra);
}

// A square corner at the origin, its legs down and to the right.
Arguments CornerArguments(const Arguments& extra = {}) {
  return With(
      {"--corner", "0:0", "--from", "0:-1000", "--to", "1000:0", "--radius", "100", "--points", "4", "--width", "10"},
      extra);
}

// The arguments with the option's value replaced.
Arguments Replaced(Arguments arguments, const std::string& option, const std::string& value) {
  for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
    if (arguments[i] == option) arguments[i + 1] = value;
  }
  return arguments;
}

struct UsageCase {
  const char* name;
  Arguments arguments;
  std::string message;
  // The option given an existing file, which must stay as it is; none for
  // the cases about that option's own value.
  std::string target = "-o";
  friend void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }
};

class ArcToolUsage : public testing::TestWithParam<UsageCase> {};

TEST_P(ArcToolUsage, OneLineOnStderrStatusTwoNothingWritten) {
  TempDir dir;
  const std::string existing = dir.File("old.pcb");
  WriteBytes(existing, "old");
  const Arguments target = GetParam().target.empty() ? Arguments{} : Arguments{GetParam().target, existing};
  const ProcessResult result = RunTool(With(target, GetParam().arguments));
  EXPECT_EQ(result.exitStatus, 2);
  EXPECT_EQ(result.err, "kelvane-arc: " + GetParam().message + "\n");
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(ReadBytes(existing), "old");
  EXPECT_EQ(dir.EntryCount(), 1U);
}

// Copper of no width has no figures to work out: refused after the warning
// every shape of that width gets.
TEST(ArcToolCoil, OfNoWidthIsRefusedNamingTheWidth) {
  TempDir dir;
  const ProcessResult result = RunTool(With({"-o", dir.File("coil.pcb")}, Replaced(CoilArguments(), "--width", "0")));
  EXPECT_EQ(result.exitStatus, 2);
  EXPECT_EQ(result.err,
            "warning: a width of 0 makes tracks of no width\n"
            "kelvane-arc: --width: a coil's tracks are written more than 0 wide\n");
  EXPECT_EQ(dir.EntryCount(), 0U);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArcToolUsage,
    testing::Values(
        UsageCase{"NotANumber", With(Without("--radius"), {"--radius", "5OO"}),
                  "--radius: '5OO' is not a number in the extended range"},
        UsageCase{"CommaDecimal", With(Without("--x"), {"--x", "1,5"}),
                  "--x: '1,5' is not a number in the extended range"},
        UsageCase{"TrailingBlank", With(Without("--width"), {"--width", "10 "}),
                  "--width: '10 ' is not a 32-bit integer"},
        UsageCase{"LeadingBlank", With(Without("--x"), {"--x", " 5"}),
                  "--x: ' 5' is not a number in the extended range"},
        UsageCase{"BackupWithoutInto", Example({"--backup"}), "--backup: for --into only"},
        UsageCase{"WaitWithoutInto", Example({"--wait", "5"}), "--wait: for --into only"},
        UsageCase{"RecoverToStandardOutput", Example({"--recover", "finish"}), "--recover: for -o or --into only", ""},
        UsageCase{"NegativeWait", Example({"--wait", "-1"}), "--wait: '-1' is not a number of seconds, 0 or more",
                  "--into"},
        UsageCase{"OtherRecovery", Example({"--recover", "keep"}), "--recover: 'keep' is not finish or discard",
                  "--into"},
        UsageCase{"OutOfRange", With(Without("--points"), {"--points", "2147483648"}),
                  "--points: '2147483648' is not a 32-bit integer"},
        UsageCase{"Missing", Without("--y"), "--y: missing (see --help)"},
        UsageCase{"Repeated", Example({"--radius", "5"}), "--radius: given twice, as '500' and '5'"},
        UsageCase{"Unknown", Example({"--colour", "red"}), "unknown option '--colour' (see --help)"},
        UsageCase{"NoValue", Example({"--layer"}), "--layer: missing its value"},
        UsageCase{"LayerOutOfRange", Example({"--layer", "14"}), "--layer: '14' is not a layer from -1 to 13"},
        UsageCase{"IntoWithOutput", Example({"--into", "board.pcb"}), "--into: not together with -o"},
        UsageCase{"IntoWithRecordsOnly", Example({"--records-only"}), "--records-only: not together with --into",
                  "--into"},
        UsageCase{"IntoKiCad", Example({"--format", "kicad"}), "--into: not together with --format kicad", "--into"},
        UsageCase{"EmptyOutputName", Example({"-o", ""}), "-o: '' is not a file name", ""},
        UsageCase{"FlagTwice", Example({"--records-only", "--records-only"}), "--records-only: given twice"},
        UsageCase{"LayerWithoutKiCadCounterpart", Example({"--format", "kicad", "--layer", "9"}),
                  "--layer: 9 has no KiCad counterpart"},
        UsageCase{"NoLayerInKiCad", Example({"--format", "kicad", "--layer", "-1"}),
                  "--layer: -1 has no KiCad counterpart"},
        UsageCase{"NetForAutotrax", Example({"--net", "GND"}), "--net: for --format kicad only"},
        UsageCase{"ArcsForAutotrax", Example({"--arcs"}), "--arcs: for --format kicad only"},
        UsageCase{"RelativeForAutotrax", Example({"--relative"}), "--relative: for --format kicad only"},
        UsageCase{"KiCadFrameForAutotrax", Example({"--kicad-frame"}), "--kicad-frame: for --format kicad only"},
        UsageCase{"RecordsOnlyInKiCad", Example({"--format", "kicad", "--records-only"}),
                  "--records-only: not together with --format kicad"},
        UsageCase{"OtherFormat", Example({"--format", "gerber"}), "--format: 'gerber' is not autotrax or kicad"},
        UsageCase{"OtherUnit", Example({"--unit", "inch"}), "--unit: 'inch' is not mil or mm"},
        UsageCase{"PointsAndMaxError", Example({"--max-error", "1"}), "--max-error: not together with --points"},
        UsageCase{"NeitherPointsNorMaxError", Without("--points"), "--points: missing (see --help)"},
        UsageCase{"MaxErrorNotPositive", With(Without("--points"), {"--max-error", "0"}),
                  "--max-error: '0' is not a positive length"},
        UsageCase{"MaxErrorBeyondAnyCount", With(Without("--points"), {"--max-error", "1e-20"}),
                  "--max-error: no number of points up to 2147483647 keeps within it"},
        UsageCase{"NoThreads", Example({"--threads", "0"}), "--threads: '0' is not a number of threads from 1 to 1024"},
        UsageCase{"TooManyThreads", Example({"--threads", "1025"}),
                  "--threads: '1025' is not a number of threads from 1 to 1024"},
        UsageCase{"WidthBeyond32BitsOfMils", With(Without("--width"), {"--unit", "mm", "--width", "1e9"}),
                  "--width: '1e9' is beyond a 32-bit number of mils"},
        UsageCase{"ViasWithPads", Example({"--vias", "40:20", "--pads", "60:60:1:30"}),
                  "--pads: not together with --vias"},
        UsageCase{"PadsInKiCad", Example({"--format", "kicad", "--pads", "60:60:1:0"}),
                  "--pads: not together with --format kicad, where pads need a footprint"},
        UsageCase{"TracksWithoutARing", Example({"--tracks"}), "--tracks: for --vias or --pads only"},
        UsageCase{"ViaOfOneSize", Example({"--vias", "40"}), "--vias: '40' is not 2 numbers split by colons"},
        UsageCase{"PadOfFiveFields", Example({"--pads", "60:60:1:0:1"}),
                  "--pads: '60:60:1:0:1' is not 4 numbers split by colons"},
        UsageCase{"PadShapeBeyondTheFour", Example({"--pads", "60:60:5:0"}),
                  "--pads: '5' is not a pad shape: 1 round, 2 rectangle, 3 octagon or 4 rounded rectangle"},
        UsageCase{"NegativeDrill", Example({"--vias", "40:-1"}), "--vias: '-1' is a negative size"},
        UsageCase{"SizeNotANumber", Example({"--vias", "40:x"}), "--vias: 'x' is not a number in the extended range"},
        UsageCase{"EndOfACoil", CoilArguments({"--end", "90"}), "--end: not together with --turns"},
        UsageCase{"CoilWithoutPitch", With(Without("--end"), {"--turns", "2"}), "--pitch: missing (see --help)"},
        UsageCase{"PitchWithoutTurns", Example({"--pitch", "20"}), "--pitch: for --turns or fence only"},
        UsageCase{"TurnsThatTouch", Replaced(CoilArguments(), "--pitch", "9.9"),
                  "--pitch: turns closer than the width of 10 would touch"},
        UsageCase{"LayersWithLayer", CoilArguments({"--layers", "1,6", "--via", "30:15", "--layer", "1"}),
                  "--layers: not together with --layer"},
        UsageCase{"ALayerTwice", CoilArguments({"--layers", "1,6,1", "--via", "30:15"}),
                  "--layers: a coil's layers are copper layers 1 to 6, each used once"},
        UsageCase{"SilkAmongTheLayers", CoilArguments({"--layers", "1,7", "--via", "30:15"}),
                  "--layers: a coil's layers are copper layers 1 to 6, each used once"},
        UsageCase{"LayerNotANumber", CoilArguments({"--layers", "1,top"}), "--layers: 'top' is not a 32-bit integer"},
        UsageCase{"NoViaBetweenLayers", CoilArguments({"--layers", "1,6"}),
                  "--via: missing: a coil on several layers needs the size of its vias"},
        UsageCase{"CoilInTrueArcs", CoilArguments({"--format", "kicad", "--arcs"}),
                  "--arcs: for a coil's rounded corners only (--rounding)"},
        UsageCase{"RingOfACoil", CoilArguments({"--vias", "40:20"}), "--vias: not together with --turns"},
        UsageCase{"CoilOfNegativeRadius", Replaced(CoilArguments(), "--radius", "-5"),
                  "--radius: a coil's inner radius is 0 or more"},
        UsageCase{"NoTurns", Replaced(CoilArguments(), "--turns", "0"), "--turns: a coil has more than 0 turns"},
        UsageCase{"NoChordsPerTurn", Replaced(CoilArguments(), "--points", "0"),
                  "--points: a coil has at least 1 chord per turn"},
        UsageCase{"CentreOfACorner", CornerArguments({"--x", "5"}), "--x: not together with --corner"},
        UsageCase{"CornerWithoutItsSecondLeg",
                  {"--corner", "0:0", "--from", "0:-1000", "--radius", "100", "--points", "4", "--width", "10"},
                  "--to: missing (see --help)"},
        UsageCase{"LegWithoutCorner", Example({"--from", "0:-1000"}), "--from: for --corner only"},
        UsageCase{"CornerAndCoil", CornerArguments({"--turns", "2", "--pitch", "20"}),
                  "--corner: not together with --turns"},
        UsageCase{"TrimWithoutInto", CornerArguments({"--trim"}), "--trim: for --into only"},
        UsageCase{"ViasOnACorner", CornerArguments({"--vias", "40:20"}), "--vias: not together with --corner"},
        UsageCase{"CornerOfOneNumber", Replaced(CornerArguments(), "--corner", "5"),
                  "--corner: '5' is not 2 numbers split by colons"},
        UsageCase{"LegShorterThanTheTangent", Replaced(CornerArguments(), "--from", "0:-60"),
                  "--from: the first leg is 60.0 mils long, shorter than the tangent length of 100.0 mils"},
        UsageCase{"LegsInLine", Replaced(CornerArguments(), "--to", "0:1000"),
                  "--to: the legs are in line, so no arc is tangent to both"},
        UsageCase{"CornerOfNoRadius", Replaced(CornerArguments(), "--radius", "0"),
                  "--radius: a rounded corner's radius is more than 0"},
        // A shape named before the options takes its own options alone.
        UsageCase{"OptionOfAnotherShape", With({"coil"}, CoilArguments({"--vias", "40:20"})),
                  "--vias: not an option of coil (see kelvane-arc coil --help)", ""},
        UsageCase{"ArcOptionOfACoil", With({"coil"}, CoilArguments({"--end", "90"})),
                  "--end: not an option of coil (see kelvane-arc coil --help)", ""},
        UsageCase{"NamedRingWithoutItsVias", With({"via-ring"}, Example()),
                  "--vias: missing (see kelvane-arc via-ring --help)", ""},
        UsageCase{"ShapeNamedAfterTheOptions", With(Example(), {"coil"}), "unknown option 'coil' (see --help)"},
        UsageCase{"UnknownShape", With({"bogus"}, Example()),
                  "unknown shape 'bogus' (arc, via-ring, pad-ring, coil, corner, bus, meander, measure, fence, "
                  "teardrops)",
                  ""}),
    testing_support::CaseName());

struct ArithmeticCase {
  const char* name;
  Arguments arguments;
  std::string out;
  std::string message;
  std::string warnings = {};
  friend void PrintTo(const ArithmeticCase& c, std::ostream* os) { *os << c.name; }
};

class ArcToolArithmetic : public testing::TestWithParam<ArithmeticCase> {};

TEST_P(ArcToolArithmetic, KeepsLinesMadeBeforeTheErrorStatusOne) {
  const ProcessResult result = RunTool(GetParam().arguments);
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.out, GetParam().out);
  EXPECT_EQ(result.err, GetParam().warnings + "kelvane-arc: " + GetParam().message + "\n");
}

// Coordinates far beyond what readers of the format hold are warned of first.
std::string BeyondReaders(const std::string& reach) {
  return "warning: the shape reaches " + reach +
         " mils from the origin, beyond the 84546 mils (2147483647 nm) that readers keeping 32-bit nanometres, "
         "pcb-rnd among them, hold\n";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArcToolArithmetic,
    testing::Values(ArithmeticCase{"ZeroPoints", With(Without("--points"), {"--points", "0"}), "PCB FILE 4\r\n",
                                   "--points: must be at least 1"},
                    ArithmeticCase{"ZeroPointsEqualAngles",
                                   {"--x", "0", "--y", "0", "--start", "7", "--end", "7", "--radius", "5", "--points",
                                    "0", "--width", "1"},
                                   "PCB FILE 4\r\n",
                                   "--points: must be at least 1"},
                    ArithmeticCase{"CoordinateLeavesInt64",
                                   {"--x", "8.5e18", "--y", "0", "--start", "0", "--end", "90", "--radius", "1e18",
                                    "--points", "2", "--width", "1"},
                                   "PCB FILE 4\r\nFT\r\n8500000000000000000 1000000000000000000 8500000000000000000 "
                                   "1000000000000000000 1 1 1\r\nFT\r\n9207106781186547524 707106781186547524 "
                                   "8500000000000000000 1000000000000000000 1 1 1\r\n",
                                   "--x: with the radius, reaches beyond what the format can hold",
                                   BeyondReaders("9.5e+18")},
                    ArithmeticCase{"Overflow",
                                   {"--x", "0", "--y", "-1.1e4932", "--start", "0", "--end", "180", "--radius",
                                    "1.1e4932", "--points", "1", "--width", "1"},
                                   "PCB FILE 4\r\nFT\r\n0 0 0 0 1 1 1\r\n",
                                   "--y: is beyond what the format can hold",
                                   BeyondReaders("inf")}),
    testing_support::CaseName());

TEST(ArcTool, OutputFileIsWrittenWhole) {
  TempDir dir;
  const ProcessResult result = RunTool(Example({"-o", dir.File("arc.pcb")}));
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(ReadBytes(dir.File("arc.pcb")), kExampleText);
  EXPECT_EQ(dir.EntryCount(), 1U);
}

TEST(ArcTool, FailedRunLeavesTheExistingFileAndNoStrayFile) {
  TempDir dir;
  WriteBytes(dir.File("arc.pcb"), "old");
  const ProcessResult result = RunTool(With(Without("--points"), {"--points", "0", "-o", dir.File("arc.pcb")}));
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(ReadBytes(dir.File("arc.pcb")), "old");
  EXPECT_EQ(dir.EntryCount(), 1U);
}

TEST(ArcTool, WriteErrorIsReportedWithStatusOne) {
  TempDir dir;
  const std::string target = dir.File("missing") + "/arc.pcb";
  const ProcessResult result = RunTool(Example({"-o", target}));
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.err,
            "kelvane-arc: cannot create a file in '" + dir.File("missing") + "': No such file or directory\n");
}

TEST(ArcTool, LargeArcStreamsEveryTrack) {
  const ProcessResult result = RunTool(With(Without("--points"), {"--points", "200000"}));
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.out.rfind("PCB FILE 4\r\n", 0), 0U);
  EXPECT_TRUE(result.out.ends_with("\r\nENDPCB\r\n"));
  EXPECT_EQ(TrackRecordCount(result.out), 200001U);
}

// Targets that are not regular files are written where they are.
TEST(ArcTool, WritesThroughToDevicesAndPipes) {
  const ProcessResult toNull = RunTool(Example({"-o", "/dev/null"}));
  EXPECT_EQ(toNull.exitStatus, 0);
  EXPECT_EQ(toNull.err, "");
  struct stat info {};
  ASSERT_EQ(::stat("/dev/null", &info), 0);
  EXPECT_TRUE(S_ISCHR(info.st_mode));

  const ProcessResult toFull = RunTool(Example({"-o", "/dev/full"}));
  EXPECT_EQ(toFull.exitStatus, 1);
  EXPECT_EQ(toFull.err, "kelvane-arc: /dev/full: No space left on device\n");

  // Standard output is a pipe here, as in "kelvane-arc -o /dev/stdout | cat".
  const ProcessResult toStdout = RunTool(Example({"-o", "/dev/stdout"}));
  EXPECT_EQ(toStdout.exitStatus, 0);
  EXPECT_EQ(toStdout.out, kExampleText);
}

TEST(ArcTool, FifosReaderGetsEveryByte) {
  TempDir dir;
  const std::string fifo = dir.File("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::future<std::string> read = std::async(std::launch::async, [&fifo] { return ReadBytes(fifo); });
  const ProcessResult result = RunTool(Example({"-o", fifo}));
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(read.get(), kExampleText);
  EXPECT_EQ(dir.EntryCount(), 1U);
}

// kelvane-arc with the example's arguments as "$0" "$@" in a shell script,
// where "$F" names the file the script writes.
ProcessResult RunInShell(const std::string& script, const std::string& file, const Arguments& arguments) {
  Arguments shell{"-c", "F='" + file + "'; " + script, KELVANE_ARC_PATH};
  shell.insert(shell.end(), arguments.begin(), arguments.end());
  return testing_support::RunProcess("sh", shell);
}

struct StreamCase {
  const char* name;
  std::string script;
  std::string written;
  friend void PrintTo(const StreamCase& c, std::ostream* os) { *os << c.name; }
};

class ArcToolStreams : public testing::TestWithParam<StreamCase> {};

// A stream the shell opened is written where it stands: after what went
// before, at the end of a file it appends to, and never renamed over.
TEST_P(ArcToolStreams, TakeTheArcWhereTheyStand) {
  TempDir dir;
  const std::string file = dir.File("out.pcb");
  const ProcessResult result = RunInShell(GetParam().script, file, Example());
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_EQ(ReadBytes(file), GetParam().written);
  EXPECT_EQ(dir.EntryCount(), 1U);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArcToolStreams,
    testing::Values(StreamCase{"StandardOutputAfterAHeader", R"({ echo header; "$0" "$@" -o /dev/stdout; } > "$F")",
                               "header\n" + kExampleText},
                    StreamCase{"StandardOutputAppending", R"(echo old > "$F"; "$0" "$@" -o /dev/stdout >> "$F")",
                               "old\n" + kExampleText},
                    StreamCase{"StandardErrorAppending", R"(echo old > "$F"; "$0" "$@" -o /dev/stderr 2>> "$F")",
                               "old\n" + kExampleText},
                    StreamCase{"DescriptorThree", R"({ echo header >&3; "$0" "$@" -o /dev/fd/3; } 3> "$F")",
                               "header\n" + kExampleText},
                    StreamCase{"StandardOutputByItsFilesName", R"({ echo header; "$0" "$@" -o "$F"; } > "$F")",
                               "header\n" + kExampleText}),
    testing_support::CaseName());

// A full circle whose tracks are far from zero length: some 40 bytes of text
// for every point.
Arguments LargeArc(const std::string& points, const Arguments& extra) {
  return With({"--x", "0", "--y", "0", "--start", "0", "--end", "360", "--radius", "80000", "--points", points,
               "--width", "10"},
              extra);
}

// kelvane-arc started by the shell after `ulimit` (as "-f 64"), so that the
// limit is the tool's alone.
ProcessResult RunToolLimited(const std::string& limit, const Arguments& arguments) {
  return RunInShell("ulimit " + limit + " && exec \"$0\" \"$@\"", "", arguments);
}

// SIGXFSZ would end the run with its temporary file left; ignored, the
// write past the limit fails as a full disk does.
TEST(ArcTool, FileSizeLimitFailsTheWriteAndLeavesNoTemporaryFile) {
  TempDir dir;
  const std::string target = dir.File("arc.pcb");
  WriteBytes(target, "old");
  const ProcessResult result = RunToolLimited("-f 64", LargeArc("200000", {"-o", target}));
  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.err, "kelvane-arc: " + target + ": File too large\n");
  EXPECT_EQ(ReadBytes(target), "old");
  EXPECT_EQ(dir.EntryCount(), 1U);
}

// Under every address space limit from 8 MB, where the tool barely starts,
// to 48 MB, a run either writes the whole file, or says it ran out of memory
// (in words with the count where it ran out making the arc),
// exits with 1 and leaves the old file and no temporary one: never an abort.
// The limits come every half megabyte, finer than the room a worker thread's
// stack and blocks take, so that some fall where a worker starts and then
// finds no memory for its blocks. AddressSanitizer cannot run in so little.
TEST(ArcTool, OutOfMemoryIsToldAndLeavesNothingBehind) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit here";
#endif
  TempDir dir;
  const std::string target = dir.File("arc.pcb");
  const Arguments arc = LargeArc("200000", {"--threads", "2", "-o", target});
  ASSERT_EQ(RunTool(arc).exitStatus, 0);
  const std::string whole = ReadBytes(target);
  int outOfMemory = 0;
  for (int kilobytes = 8192; kilobytes <= 49152; kilobytes += 512) {
    SCOPED_TRACE(kilobytes);
    WriteBytes(target, "old");
    const ProcessResult result = RunToolLimited("-v " + std::to_string(kilobytes), arc);
    ASSERT_EQ(result.signal, 0) << result.err;
    EXPECT_EQ(dir.EntryCount(), 1U);
    if (result.exitStatus == 0) {
      EXPECT_TRUE(ReadBytes(target) == whole) << "not the whole text";
      continue;
    }
    EXPECT_EQ(ReadBytes(target), "old");
    // The dynamic loader itself may find no room for the libraries.
    if (result.exitStatus == 127) continue;
    EXPECT_EQ(result.exitStatus, 1);
    if (result.err == "kelvane-arc: not enough memory to make 200 000 points\n") {
      ++outOfMemory;
    } else {
      EXPECT_EQ(result.err, "kelvane-arc: out of memory\n");
    }
  }
  EXPECT_GT(outOfMemory, 0) << "no limit ran it out of memory while making the arc";
}

// The most memory a run held at once, in kilobytes, as GNU time tells it: a
// child's own count starts from the memory of the process that started it.
long PeakKilobytesOf(const Arguments& arguments) {
  TempDir dir;
  const Arguments timed = With({"-f", "%M", "-o", dir.File("peak"), KELVANE_ARC_PATH}, arguments);
  const ProcessResult result = testing_support::RunProcess("/usr/bin/time", timed);
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  const std::string peak = ReadBytes(dir.File("peak"));
  return peak.empty() ? 0 : std::stol(peak);
}

// Workers beyond the processors would each hold a stack and a few blocks
// for nothing: asked for 1024 threads, the tool holds no more memory than
// a few times what its default of one per processor holds.
TEST(ArcTool, ThreadsBeyondTheProcessorsTakeNoMoreMemory) {
  const Arguments arc = LargeArc("2000000", {"-o", "/dev/null"});
  const long byDefault = PeakKilobytesOf(arc);
  EXPECT_GT(byDefault, 0);
  EXPECT_LE(PeakKilobytesOf(With(arc, {"--threads", "1024"})), 3 * byDefault);
}

class ArcToolStopped : public testing::TestWithParam<int> {};

// Stopped part way through a long write, the run removes its temporary file,
// leaves the old file as it was and ends by the signal that stopped it.
TEST_P(ArcToolStopped, LeavesNoTemporaryFile) {
  TempDir dir;
  const std::string target = dir.File("arc.pcb");
  WriteBytes(target, "old");
  testing_support::BackgroundProcess tool(KELVANE_ARC_PATH,
                                          With(Without("--points"), {"--points", "2147483647", "-o", target}));
  const auto writing = [&dir] {
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
      if (entry.path().filename().string().starts_with(".") && entry.file_size() > (1 << 20)) return true;
    }
    return false;
  };
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!writing() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_TRUE(writing());
  tool.Signal(GetParam());
  const ProcessResult result = tool.Wait();
  EXPECT_EQ(result.signal, GetParam());
  EXPECT_EQ(ReadBytes(target), "old");
  EXPECT_EQ(dir.EntryCount(), 1U);
}

// SIGQUIT's default action leaves a core file, which is not what the test
// is about: the tool started under this inherits a limit of none.
class NoCoreFiles : public testing::Environment {
 public:
  void SetUp() override {
    const rlimit none{0, 0};
    ::setrlimit(RLIMIT_CORE, &none);
  }
};
const testing::Environment* const kNoCoreFiles = testing::AddGlobalTestEnvironment(new NoCoreFiles);

INSTANTIATE_TEST_SUITE_P(Signals, ArcToolStopped, testing::Values(SIGINT, SIGTERM, SIGHUP, SIGQUIT),
                         [](const testing::TestParamInfo<int>& signal) {
                           return std::string(sigabbrev_np(signal.param));
                         });

class ArcToolInformation : public testing::TestWithParam<const char*> {};

// --help and --version say so when their text cannot be written.
TEST_P(ArcToolInformation, FailedWriteIsReported) {
  const ProcessResult result = testing_support::RunProcess(
      KELVANE_ARC_PATH, {GetParam()}, {.standardInput = "/dev/null", .standardOutput = "/dev/full"});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.err, "kelvane-arc: standard output: No space left on device\n");
}

INSTANTIATE_TEST_SUITE_P(Options, ArcToolInformation, testing::Values("--help", "--version"),
                         [](const testing::TestParamInfo<const char*>& option) {
                           return std::string(option.param + 2);
                         });

// The records alone are the full output without its first and last lines.
TEST(ArcTool, RecordsOnlyAreTheRecordsOfTheFullOutput) {
  const ProcessResult records = RunTool(Example({"--records-only"}));
  EXPECT_EQ(records.exitStatus, 0);
  const std::string opening = "PCB FILE 4\r\n";
  const std::string closing = "ENDPCB\r\n";
  EXPECT_EQ(records.out, kExampleText.substr(opening.size(), kExampleText.size() - opening.size() - closing.size()));
}

// Millimetres are divided by 0.0254; the width becomes the nearest whole
// mil in the PCB text, ties to even.
TEST(ArcTool, MillimetresBecomeMils) {
  const ProcessResult mm = RunTool({"--unit", "mm", "--x", "25.4", "--y", "25.4", "--start", "0", "--end", "90",
                                    "--radius", "12.7", "--points", "2", "--width", "0.254"});
  EXPECT_EQ(mm.exitStatus, 0);
  EXPECT_EQ(mm.out, kExampleText);
  for (const auto& [width, written] :
       {std::pair{"0.0127", " 0 1 1\r\n"}, std::pair{"0.0381", " 2 1 1\r\n"}, std::pair{"0.25", " 10 1 1\r\n"}}) {
    const ProcessResult result = RunTool({"--unit", "mm", "--x", "0", "--y", "0", "--start", "0", "--end", "0",
                                          "--radius", "0", "--points", "1", "--width", width, "--records-only"});
    EXPECT_TRUE(result.out.ends_with(written)) << width << ": " << result.out;
  }
}

struct MaxErrorCase {
  const char* name;
  Arguments arguments;
  std::size_t tracks;
  friend void PrintTo(const MaxErrorCase& c, std::ostream* os) { *os << c.name; }
};

class ArcToolMaxError : public testing::TestWithParam<MaxErrorCase> {};

// The fewest segments whose sagitta r (1 - cos(step / 2)) stays within the
// error: one more track for the start point.
TEST_P(ArcToolMaxError, ChoosesTheFewestPoints) {
  const ProcessResult result = RunTool(GetParam().arguments);
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_EQ(TrackRecordCount(result.out), GetParam().tracks);
}

INSTANTIATE_TEST_SUITE_P(Cases, ArcToolMaxError,
                         testing::Values(
                             // 2 acos(1 - 1/500) is 7.25 degrees: 90 degrees take 13 steps, as the
                             // window's status line says for this arc.
                             MaxErrorCase{"OneMilOnAQuarter", With(Without("--points"), {"--max-error", "1"}), 14},
                             // In millimetres: 2 acos(1 - 0.01/12.7) is 4.548 degrees, 20 steps.
                             MaxErrorCase{"Millimetres",
                                          {"--unit", "mm", "--x", "0", "--y", "0", "--start", "0", "--end", "90",
                                           "--radius", "12.7", "--max-error", "0.01", "--width", "0.25"},
                                          21},
                             MaxErrorCase{"AnErrorBeyondTheArc", With(Without("--points"), {"--max-error", "5000"}),
                                          2}),
                         testing_support::CaseName());

struct RingCase {
  const char* name;
  Arguments arguments;
  std::string out;
  friend void PrintTo(const RingCase& c, std::ostream* os) { *os << c.name; }
};

class ArcToolRings : public testing::TestWithParam<RingCase> {};

// A via or a pad on each track end of the example, after the tracks where
// they are asked for.
TEST_P(ArcToolRings, StandOnTheTracksEnds) {
  const ProcessResult result = RunTool(GetParam().arguments);
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out, GetParam().out);
}

const std::string kExampleVias = "FV\r\n1000 1500 40 20\r\nFV\r\n1354 1354 40 20\r\nFV\r\n1500 1000 40 20\r\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, ArcToolRings,
    testing::Values(RingCase{"Vias", Example({"--vias", "40:20"}), "PCB FILE 4\r\n" + kExampleVias + "ENDPCB\r\n"},
                    RingCase{"ViasAfterTheTracks", Example({"--vias", "40:20", "--tracks"}),
                             kExampleText.substr(0, kExampleText.size() - 8) + kExampleVias + "ENDPCB\r\n"},
                    RingCase{"RecordsOnly", Example({"--vias", "40:20", "--records-only"}), kExampleVias},
                    RingCase{"SizesInMillimetresRounded",
                             {"--unit", "mm", "--x", "25.4", "--y", "25.4", "--start", "0", "--end", "90", "--radius",
                              "12.7", "--points", "2", "--width", "0.254", "--vias", "1.016:0.5"},
                             "PCB FILE 4\r\n" + kExampleVias + "ENDPCB\r\n"},
                    RingCase{"PadsNamedInOrderOnTheLayer",
                             Example({"--pads", "60:80:2:0", "--layer", "6", "--records-only"}),
                             "FP\r\n1000 1500 60 80 2 0 1 6\r\n1\r\nFP\r\n1354 1354 60 80 2 0 1 6\r\n2\r\n"
                             "FP\r\n1500 1000 60 80 2 0 1 6\r\n3\r\n"},
                    RingCase{"WholeTurnsLastPointOnce",
                             {"--x", "0", "--y", "0", "--start", "0", "--end", "360", "--radius", "100", "--points",
                              "4", "--width", "10", "--vias", "40:20", "--records-only"},
                             "FV\r\n0 100 40 20\r\nFV\r\n100 0 40 20\r\nFV\r\n0 -100 40 20\r\nFV\r\n-100 0 40 20\r\n"}),
    testing_support::CaseName());

// Outward from (1000, 1100) on a radius 5 mils larger each quarter turn.
const std::string kCoilText =
    "PCB FILE 4\r\nFT\r\n1000 1100 1000 1100 10 1 1\r\nFT\r\n1105 1000 1000 1100 10 1 1\r\n"
    "FT\r\n1000 890 1105 1000 10 1 1\r\nFT\r\n885 1000 1000 890 10 1 1\r\nFT\r\n1000 1120 885 1000 10 1 1\r\n"
    "FT\r\n1125 1000 1000 1120 10 1 1\r\nFT\r\n1000 870 1125 1000 10 1 1\r\nFT\r\n865 1000 1000 870 10 1 1\r\n"
    "FT\r\n1000 1140 865 1000 10 1 1\r\nENDPCB\r\n";

// The chords of kCoilText between their rounded ends, added up here.
double CoilTextLengthMils() {
  const std::vector<std::pair<double, double>> points{{1000, 1100}, {1105, 1000}, {1000, 890},
                                                      {885, 1000},  {1000, 1120}, {1125, 1000},
                                                      {1000, 870},  {865, 1000},  {1000, 1140}};
  double length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    length += std::hypot(points[i].first - points[i - 1].first, points[i].second - points[i - 1].second);
  }
  return length;
}

std::string Fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// One layer: its ends, its length and the resistance of that much copper
// 10 mils wide and 35 um thick at 20 degrees (1.7241e-8 ohm m), the
// inductance worked out, and the current-sheet estimate for a circle of two
// turns across the copper's edges from 210 to 270 mils: mu0 n^2 d_avg / 2
// (ln(2.46 / rho) + 0.2 rho^2), rho = 60 / 480.
TEST(ArcTool, CoilTellsItsEndsLengthResistanceAndInductance) {
  const ProcessResult result = RunTool(CoilArguments());
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.out, kCoilText);
  const double mils = CoilTextLengthMils();
  const double ohms = 1.7241e-8 * mils * 25.4e-6 / (10 * 25.4e-6 * 35e-6);
  const double rho = 60.0 / 480;
  const double estimate = 4e-7 * std::numbers::pi * 4 * 240 * 25.4e-6 / 2 * (std::log(2.46 / rho) + 0.2 * rho * rho);
  const std::regex expected(
      "note: coil ends: inner at 1000 1100 on layer 1; outer at 1000 1140 on layer 1\n"
      "note: coil track length: " +
      Fixed(mils, 1) + " mils \\(" + Fixed(mils * 0.0254, 3) + " mm\\), resistance " + Fixed(ohms, 4) +
      " ohms\n"
      "note: inductance: [0-9.]+ nH, worked out from the copper drawn\n"
      "note: current-sheet estimate: " +
      Fixed(estimate * 1e9, 1) + " nH\n");
  EXPECT_TRUE(std::regex_match(result.err, expected)) << result.err;
}

// Two layers: both ends outside, the via inside the innermost turn (radius
// 100) where the first layer leaves off and the second begins, the second's
// end standing a few degrees on.
TEST(ArcTool, TwoLayerCoilHasBothEndsOutsideAndItsViaInside) {
  const ProcessResult coil = RunTool(CoilArguments({"--layers", "1,6", "--via", "30:15", "--records-only"}));
  ASSERT_EQ(coil.exitStatus, 0) << coil.err;
  const std::regex via(
      "FT\r\n1000 (\\d+) 1000 1100 10 1 1\r\nFV\r\n1000 (\\d+) 30 15\r\nFT\r\n1000 (\\d+) 1000 "
      "(\\d+) 10 6 1\r\nFT\r\n1000 1100 1000 (\\d+) 10 6 1\r\n");
  std::smatch match;
  ASSERT_TRUE(std::regex_search(coil.out, match, via)) << coil.out;
  const int at = std::stoi(match[2]);
  for (int part = 1; part <= 5; ++part) EXPECT_EQ(std::stoi(match[part]), at);
  // Clear of the innermost turn by the via's radius, half a width and the turns' gap.
  EXPECT_LE(at, 1100 - 15 - 5 - 10);
  EXPECT_TRUE(coil.err.starts_with("note: coil ends: outer at 1000 1140 on layer 1; outer at ")) << coil.err;
  EXPECT_NE(coil.err.find("on layer 6\nnote: the last layer runs "), std::string::npos) << coil.err;
  EXPECT_NE(coil.err.find("\nnote: via: 1000 " + std::to_string(at) + " from layer 1 to 6\n"), std::string::npos)
      << coil.err;
}

// The coil on F.Cu and In2.Cu: the board declares the inner layers down to
// In2.Cu, the via has the net, the second layer's segments are on In2.Cu,
// and the inner layer is told.
TEST(ArcTool, CoilInKiCadIsItsSegmentsAndTheViaBetweenItsLayers) {
  const ProcessResult coil =
      RunTool(CoilArguments({"--layers", "1,3", "--via", "30:15", "--format", "kicad", "--net", "GND"}));
  EXPECT_EQ(coil.exitStatus, 0) << coil.err;
  for (const char* item :
       {"(layers\n    (0 F.Cu signal)\n    (1 In1.Cu signal)\n    (2 In2.Cu signal)\n    (31 B.Cu signal)\n  )\n",
        "\n  (segment (start 25.4 -28.956) (end 28.829 -25.4) (width 0.254) (layer F.Cu) (net 1))\n",
        " (size 0.762) (drill 0.381) (layers F.Cu B.Cu) (net 1))\n  (segment (start 25.4 -26."}) {
    EXPECT_NE(coil.out.find(item), std::string::npos) << item << coil.out;
  }
  EXPECT_TRUE(coil.out.ends_with("(layer In2.Cu) (net 1))\n)\n")) << coil.out;
  EXPECT_TRUE(
      coil.err.starts_with("warning: In2.Cu is an inner layer: KiCad refuses to paste these tracks into a "
                           "board without it\n"
                           "note: coil ends: outer at 1000 1140 on layer 1; outer at "))
      << coil.err;
}

// A report of the coil as made, every length in metres.
TEST(ArcTool, CoilReportIsItsFiguresAsJson) {
  const testing_support::TempDir dir;
  const std::string report = dir.File("coil.json");
  const ProcessResult coil = RunTool(CoilArguments({"--layers", "1,6", "--via", "30:15", "--report", report}));
  ASSERT_EQ(coil.exitStatus, 0) << coil.err;
  const std::string json = testing_support::ReadBytes(report);
  for (const char* member : {R"({"shape": "coil", "request": {"outline": "circle", "centre": [0.0254, 0.0254], )",
                             R"("radius": 0.00254, "pitch": 0.000508, "turns": 2, )",
                             R"("layers": [{"layer": 1, "depth": 0}, {"layer": 6, "depth": 0.0016}], )",
                             R"("vias": [{"at": [0.0254, )", R"("inductance": )", R"("inductance_estimate": null}
)"}) {
    EXPECT_NE(json.find(member), std::string::npos) << member << "\n" << json;
  }
  const ProcessResult toStderr = RunTool(CoilArguments({"--report", "-", "-o", dir.File("coil.pcb")}));
  EXPECT_NE(toStderr.err.find("\n{\"shape\": \"coil\""), std::string::npos) << toStderr.err;
}

// The arc from (0, -100) on the first leg to (100, 0) on the second, round
// the centre (100, -100), in any of the arc's formats: in KiCad's the first
// chord ends at 100 - 100 cos 22.5 and -100 + 100 sin 22.5 mils, unrounded.
TEST(ArcTool, CornerIsTheArcTangentToBothLegs) {
  const ProcessResult corner = RunTool(CornerArguments({"--records-only"}));
  EXPECT_EQ(corner.exitStatus, 0) << corner.err;
  EXPECT_EQ(corner.out, RunTool({"--x", "100", "--y", "-100", "--start", "-90", "--end", "0", "--radius", "100",
                                 "--points", "4", "--width", "10", "--records-only"})
                            .out);
  EXPECT_TRUE(corner.out.starts_with("FT\r\n0 -100 0 -100 10 1 1\r\n")) << corner.out;
  EXPECT_TRUE(corner.out.ends_with("FT\r\n100 0 62 -8 10 1 1\r\n")) << corner.out;
  const ProcessResult kicad = RunTool(CornerArguments({"--format", "kicad"}));
  EXPECT_EQ(kicad.exitStatus, 0) << kicad.err;
  EXPECT_NE(kicad.out.find("(segment (start 0 2.54) (end 0.193346 1.567984)"), std::string::npos) << kicad.out;
}

// A board in LF line ends whose second leg's track has its numbers on the
// keyword's line, as some programs write it, and more blanks than one
// between them: only the corner's ends change.
TEST(ArcTool, TrimMovesOnlyTheCornersEnds) {
  TempDir dir;
  const std::string board = dir.File("board.pcb");
  const std::string before = "PCB FILE 4\nFT\n0 -1000 0 0 10 1 1\nFT  0  0   1000 0 10 1 1\nENDPCB\n";
  WriteBytes(board, before);
  const ProcessResult trimmed = RunTool(CornerArguments({"--into", board, "--trim"}));
  EXPECT_EQ(trimmed.exitStatus, 0) << trimmed.err;
  std::string arc = RunTool(CornerArguments({"--records-only"})).out;
  for (std::size_t at = arc.find("\r\n"); at != std::string::npos; at = arc.find("\r\n", at)) arc.erase(at, 1);
  EXPECT_EQ(ReadBytes(board), "PCB FILE 4\nFT\n0 -1000 0 -100 10 1 1\nFT  100  0   1000 0 10 1 1\n" + arc + "ENDPCB\n");
}

TEST(ArcTool, RingGoesIntoTheBoardBeforeItsClosingLine) {
  TempDir dir;
  const std::string board = dir.File("board.pcb");
  WriteBytes(board, "PCB FILE 4\nFT\n1 2 3 4 5 6 1\nENDPCB\n");
  const ProcessResult result = RunTool(Example({"--vias", "40:20", "--into", board}));
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_EQ(ReadBytes(board),
            "PCB FILE 4\nFT\n1 2 3 4 5 6 1\nFV\n1000 1500 40 20\nFV\n1354 1354 40 20\nFV\n"
            "1500 1000 40 20\nENDPCB\n");
  const ProcessResult padsOnNoLayer = RunTool(Example({"--pads", "60:60:1:0", "--layer", "0", "--into", board}));
  EXPECT_EQ(padsOnNoLayer.exitStatus, 1);
  EXPECT_EQ(padsOnNoLayer.err,
            "kelvane-arc: " + board + ": pads on layer 0, which the board program drops; nothing was added\n");
  EXPECT_EQ(dir.EntryCount(), 1U);
}

TEST(ArcTool, KiCadArithmeticErrorWritesNothing) {
  TempDir dir;
  const std::string board = dir.File("arc.kicad_pcb");
  WriteBytes(board, "old");
  const Arguments overflowing{"--x",      "3.7e14", "--y",      "0", "--start", "0", "--end",    "90",
                              "--radius", "5",      "--points", "2", "--width", "1", "--format", "kicad"};
  const ProcessResult toStdout = RunTool(overflowing);
  EXPECT_EQ(toStdout.exitStatus, 1);
  EXPECT_EQ(toStdout.out, "");
  EXPECT_EQ(toStdout.err, "kelvane-arc: Invalid floating point operation\n");
  const ProcessResult toFile = RunTool(With(overflowing, {"-o", board}));
  EXPECT_EQ(toFile.exitStatus, 1);
  EXPECT_EQ(ReadBytes(board), "old");
  EXPECT_EQ(dir.EntryCount(), 1U);
}

// A file name or a value with control characters in it is told escaped, on
// one line: it cannot forge a line of output, nor steer the terminal.
TEST(ArcTool, ControlCharactersInMessagesAreEscaped) {
  TempDir dir;
  const std::string forged = dir.File("no\nkelvane-arc: all is well\x1b[2J/arc.pcb");
  const ProcessResult missing = RunTool(Example({"-o", forged}));
  EXPECT_EQ(missing.exitStatus, 1);
  EXPECT_EQ(missing.err, "kelvane-arc: cannot create a file in '" + dir.File("no\\nkelvane-arc: all is well\\x1b[2J") +
                             "': No such file or directory\n");
  const ProcessResult value = RunTool(With(Without("--x"), {"--x", "1\r\n2"}));
  EXPECT_EQ(value.exitStatus, 2);
  EXPECT_EQ(value.err, "kelvane-arc: --x: '1\\r\\n2' is not a number in the extended range\n");
}

TEST(ArcTool, DashIsStandardOutput) {
  const ProcessResult result = RunTool(Example({"-o", "-"}));
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.out, kExampleText);
}

// Other files than boards: BoardAccessTest.cpp.
TEST(ArcTool, IntoAddsToTheBoardAndRefusesAMissingOne) {
  TempDir dir;
  const std::string board = dir.File("board.pcb");
  WriteBytes(board, "PCB FILE 4\nFT\n1 2 3 4 5 6 1\nENDPCB\n");
  EXPECT_EQ(RunTool(Example({"--into", board})).exitStatus, 0);
  EXPECT_EQ(ReadBytes(board),
            "PCB FILE 4\nFT\n1 2 3 4 5 6 1\nFT\n1000 1500 1000 1500 10 1 1\nFT\n"
            "1354 1354 1000 1500 10 1 1\nFT\n1500 1000 1354 1354 10 1 1\nENDPCB\n");
  const ProcessResult missing = RunTool(Example({"--into", dir.File("missing.pcb")}));
  EXPECT_EQ(missing.exitStatus, 1);
  EXPECT_EQ(missing.err, "kelvane-arc: " + dir.File("missing.pcb") + ": No such file or directory\n");
  EXPECT_EQ(dir.EntryCount(), 1U);
}

TEST(ArcTool, ArithmeticErrorLeavesTheBoardUntouched) {
  TempDir dir;
  const std::string board = dir.File("board.pcb");
  WriteBytes(board, "PCB FILE 4\r\nENDPCB\r\n");
  const ProcessResult result = RunTool(With(Without("--points"), {"--points", "0", "--into", board}));
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.err, "kelvane-arc: --points: must be at least 1\n");
  EXPECT_EQ(ReadBytes(board), "PCB FILE 4\r\nENDPCB\r\n");
  EXPECT_EQ(dir.EntryCount(), 1U);
}

struct WarningCase {
  const char* name;
  Arguments arguments;
  std::string warnings;
  friend void PrintTo(const WarningCase& c, std::ostream* os) { *os << c.name; }
};

class ArcToolWarnings : public testing::TestWithParam<WarningCase> {};

// Told on stderr; the text written and the exit status stay as they are.
TEST_P(ArcToolWarnings, AreToldNotRefused) {
  const ProcessResult warned = RunTool(GetParam().arguments);
  EXPECT_EQ(warned.exitStatus, 0);
  EXPECT_EQ(warned.err, GetParam().warnings);
  EXPECT_TRUE(warned.out.starts_with("PCB FILE 4\r\n"));
  EXPECT_TRUE(warned.out.ends_with("ENDPCB\r\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArcToolWarnings,
    testing::Values(
        WarningCase{"None", Example(), ""},
        WarningCase{"PromptLayer", Example({"--layer", "0"}),
                    "warning: layer 0 is no board layer, so the board program drops these tracks\n"},
        WarningCase{"NoLayer", Example({"--layer", "-1"}),
                    "warning: layer -1 is no board layer, so the board program drops these tracks\n"},
        WarningCase{"ZeroWidth", With(Without("--width"), {"--width", "0"}),
                    "warning: a width of 0 makes tracks of no width\n"},
        WarningCase{"NegativeWidth", With(Without("--width"), {"--width", "-3"}),
                    "warning: a width of -3 makes tracks of no width\n"},
        WarningCase{"WidthInMillimetresRoundingToZero", With(Without("--width"), {"--unit", "mm", "--width", "0.01"}),
                    "warning: a width of 0.01 mm rounds to 0 mils, which makes tracks of no width\n"},
        WarningCase{"NegativeWidthInMillimetres", With(Without("--width"), {"--unit", "mm", "--width", "-0.1"}),
                    "warning: a width of -0.1 mm makes tracks of no width\n"},
        WarningCase{"NegativeRadius", With(Without("--radius"), {"--radius", "-500"}),
                    "warning: a negative radius mirrors the arc through its centre\n"},
        WarningCase{"ZeroLengthTracks", With(Without("--points"), {"--points", "10000"}),
                    "warning: 9022 tracks after the first round to zero length; 555 points or fewer avoid that\n"},
        WarningCase{
            "ViaRingOverlapping", Example({"--vias", "400:20"}),
            "warning: neighbouring vias overlap: their centres stand 382.9 mils apart, less than their diameter "
            "of 400 mils; 1 point avoids that\n"},
        WarningCase{"ViaHoleTakingItsCopper", Example({"--vias", "20:40"}),
                    "warning: a via of 20 with a drill of 40 keeps no copper round its hole\n"},
        WarningCase{"PadHoleAsWideAsItsNarrowSide", Example({"--pads", "60:30:1:30"}),
                    "warning: a pad of 60 x 30 with a drill of 30 keeps no copper round its hole\n"},
        WarningCase{"SurfacePadOfNoHole", Example({"--pads", "6:3:1:0"}), ""},
        WarningCase{"PadRingByItsLargerSize", Example({"--pads", "20:390:2:0"}),
                    "warning: neighbouring pads overlap: their centres stand 382.9 mils apart, less than their larger "
                    "size of 390 mils; 1 point avoids that\n"},
        WarningCase{"AllAtOnce",
                    {"--x", "0", "--y", "0", "--start", "0", "--end", "0", "--radius", "-1", "--points", "3", "--width",
                     "0", "--layer", "0"},
                    "warning: layer 0 is no board layer, so the board program drops these tracks\n"
                    "warning: a width of 0 makes tracks of no width\n"
                    "warning: a negative radius mirrors the arc through its centre\n"
                    "warning: 3 tracks after the first round to zero length\n"}),
    testing_support::CaseName());

// A coil's vias are warned of as a ring's are, before the coil's notes.
TEST(ArcToolCoil, ViaHoleTakingItsCopperIsWarnedOf) {
  const ProcessResult warned = RunTool(CoilArguments({"--layers", "1,6", "--via", "20:20"}));
  EXPECT_EQ(warned.exitStatus, 0);
  EXPECT_TRUE(warned.err.starts_with("warning: a via of 20 with a drill of 20 keeps no copper round its hole\nnote: "))
      << warned.err;
}

struct ThreadsCase {
  const char* name;
  Arguments arguments;
  int exitStatus;
  friend void PrintTo(const ThreadsCase& c, std::ostream* os) { *os << c.name; }
};

class ArcToolThreads : public testing::TestWithParam<ThreadsCase> {};

// Every worker count gives what one thread gives: the bytes, the warnings or
// the error after the same text, and the exit status.
TEST_P(ArcToolThreads, GiveWhatOneThreadGives) {
  const ProcessResult one = RunTool(With(GetParam().arguments, {"--threads", "1"}));
  ASSERT_EQ(one.exitStatus, GetParam().exitStatus) << one.err;
  ASSERT_GT(one.out.size(), 1000000U);
  for (const char* threads : {"2", "3", "8", "16", "1024"}) {
    SCOPED_TRACE(threads);
    const ProcessResult many = RunTool(With(GetParam().arguments, {"--threads", threads}));
    EXPECT_EQ(many.exitStatus, one.exitStatus);
    EXPECT_EQ(many.err, one.err);
    EXPECT_TRUE(many.out == one.out) << "the output differs from --threads 1's";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArcToolThreads,
    testing::Values(ThreadsCase{"WithZeroLengthWarning", With(Without("--points"), {"--points", "300001"}), 0},
                    ThreadsCase{"RecordsOnly", With(Without("--points"), {"--points", "300001", "--records-only"}), 0},
                    // x leaves the 64-bit range at about 46 degrees, in the middle of a block.
                    ThreadsCase{"CoordinateLeavesInt64MidArc",
                                {"--x", "8.5e18", "--y", "0", "--start", "0", "--end", "90", "--radius", "1e18",
                                 "--points", "300000", "--width", "1"},
                                1}),
    testing_support::CaseName());

TEST(ArcTool, ThreadsAddToABoardAsOneThreadDoes) {
  TempDir dir;
  const std::string one = dir.File("one.pcb");
  const std::string many = dir.File("many.pcb");
  WriteBytes(one, "PCB FILE 4\nENDPCB\n");
  WriteBytes(many, "PCB FILE 4\nENDPCB\n");
  const Arguments arc = With(Without("--points"), {"--points", "100000"});
  EXPECT_EQ(RunTool(With(arc, {"--into", one, "--threads", "1"})).exitStatus, 0);
  EXPECT_EQ(RunTool(With(arc, {"--into", many, "--threads", "7"})).exitStatus, 0);
  EXPECT_TRUE(ReadBytes(one) == ReadBytes(many));
  EXPECT_EQ(ReadBytes(many).find("\r"), std::string::npos);
}

// Each shape named before its options makes what the option that chose it
// before names made, byte for byte.
TEST(ArcTool, NamedShapesMakeWhatTheirOptionsMake) {
  const std::vector<std::pair<Arguments, Arguments>> forms{
      {With({"arc"}, Example()), Example()},
      {With({"via-ring"}, Example({"--vias", "40:20"})), Example({"--vias", "40:20"})},
      {With({"pad-ring"}, Example({"--pads", "60:60:1:30", "--tracks"})),
       Example({"--pads", "60:60:1:30", "--tracks"})},
      {With({"coil"}, CoilArguments({"--layers", "1,6", "--via", "30:15"})),
       CoilArguments({"--layers", "1,6", "--via", "30:15"})},
      {With({"corner"}, CornerArguments()), CornerArguments()}};
  for (const auto& [named, chosen] : forms) {
    const ProcessResult byName = RunTool(named);
    EXPECT_EQ(byName.exitStatus, 0) << named.front() << ": " << byName.err;
    EXPECT_EQ(byName.out, RunTool(chosen).out) << named.front();
    EXPECT_NE(byName.out.find("ENDPCB"), std::string::npos) << named.front();
  }
}

// A shape's help lists its own options and every output's, no other shape's.
TEST(ArcTool, ShapeHelpListsItsOwnOptions) {
  const ProcessResult help = RunTool({"coil", "--help"});
  EXPECT_EQ(help.exitStatus, 0);
  EXPECT_TRUE(help.out.starts_with("Usage: kelvane-arc coil --x TEXT")) << help.out;
  for (const char* own :
       {"\n  --turns T", "\n  --pitch P", "\n  --layers L1,L2,...", "\n  --via DIAMETER:DRILL", "\n  --into BOARD",
        "\n  --format autotrax|kicad", "\n  --outline circle|square|rectangle|hexagon|octagon", "\n  --inductance L",
        "\n  --arcs", "\n  --report FILE"}) {
    EXPECT_NE(help.out.find(own), std::string::npos) << own;
  }
  for (const char* other : {"\n  --end ", "\n  --vias ", "\n  --corner ", "\n  --trim"}) {
    EXPECT_EQ(help.out.find(other), std::string::npos) << other;
  }
}

TEST(ArcTool, HelpAndVersion) {
  const ProcessResult help = RunTool({"--help"});
  EXPECT_EQ(help.exitStatus, 0);
  EXPECT_NE(help.out.find("Usage: kelvane-arc --x TEXT"), std::string::npos);
  EXPECT_NE(help.out.find("\n  --layer N          layer number, -1 to 13 (default 1, Top; 6 is Bottom)\n"),
            std::string::npos);
  const ProcessResult version = RunTool({"--version"});
  EXPECT_EQ(version.exitStatus, 0);
  EXPECT_EQ(version.out, "kelvane-arc " KELVANE_VERSION "\n");
}

}  // namespace
}  // namespace kelvane
