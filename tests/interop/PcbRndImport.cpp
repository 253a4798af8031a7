/*
 * Runs pcb-rnd on a board file, has it save the board as lihata text, and picks tracks and
 * padstacks out of that text with regular expressions. ImportWithPcbRnd drives it: it writes an
 * action script, feeds it to the program as standard input, then hands the saved text to
 * ReadTracks and ReadPadstacks. Both convert lengths through ToMils and flip Y by the height from
 * BoardHeightMils.
 */
#include "interop/PcbRndImport.hpp"

#include <cstdlib>
#include <regex>
#include <sstream>

#include "support/RunProcess.hpp"
#include "support/TempDir.hpp"

namespace kelvane::testing_support {

namespace {

constexpr double kNanometresPerMil = 25400;

// A lihata coordinate such as "1.354in", "0.254784mm", "10.0mil" or a bare
// number of nanometres, in mils.
double ToMils(const std::string& text) {
  std::size_t end = 0;
  // stod stops at the first character that is not part of the number, and throws when there is no
  // number; the rest is the unit. "1.354in" gives 1354, and "0.254784mm" gives 254784 / 25400,
  // about 10.03.
  const double value = std::stod(text, &end);
  const std::string unit = text.substr(end);
  if (unit == "mil") return value;
  if (unit == "in") return value * 1000;
  if (unit == "mm") return value * 1e6 / kNanometresPerMil;
  if (unit == "um") return value * 1e3 / kNanometresPerMil;
  return value / kNanometresPerMil;
}

// The board's height, about which pcb-rnd turns Y downwards.
double BoardHeightMils(const std::string& board) {
  std::smatch match;
  static const std::regex size(R"(ha:size \{[^}]*?\n\s*y = (\S+))");
  // Without a size block the height is 0, and flipped Y values come out negated.
  return std::regex_search(board, match, size) ? ToMils(match[1]) : 0;
}

std::vector<ImportedTrack> ReadTracks(const std::string& board) {
  static const std::regex layerHeader(R"(^    (?:\{ha:([^}]*)\}|ha:(\S+)) \{$)");
  static const std::regex line(R"(x1=([^;]+); y1=([^;]+); x2=([^;]+); y2=([^;]+); thickness=([^;]+);)");
  const double height = BoardHeightMils(board);
  // The layers come before the font, whose glyphs are lines too.
  std::istringstream lines(board.substr(0, board.find("\n ha:font {")));
  std::vector<ImportedTrack> tracks;
  std::string layer;
  for (std::string text; std::getline(lines, text);) {
    std::smatch match;
    // A name in braces may hold spaces and lands in the first group, a bare one in the second. It
    // holds for the lines after it until the next header.
    if (std::regex_match(text, match, layerHeader)) {
      layer = match[1].matched ? match[1].str() : match[2].str();
    } else if (std::regex_search(text, match, line)) {
      tracks.push_back({layer, ToMils(match[1]), height - ToMils(match[2]), ToMils(match[3]), height - ToMils(match[4]),
                        ToMils(match[5])});
    }
  }
  return tracks;
}

struct PadstackShape {
  double hole = 0;
  double diameter = 0;
};

// Each prototype's hole and first round shape, by its number.
std::vector<PadstackShape> ReadPrototypes(const std::string& board) {
  static const std::regex prototype(R"(ha:ps_proto_v6\.\d+ \{\s*hdia=([^;]+);)");
  static const std::regex circle(R"(ha:ps_circ \{[^}]*dia=([^;]+);)");
  std::vector<PadstackShape> shapes;
  for (auto it = std::sregex_iterator(board.begin(), board.end(), prototype); it != std::sregex_iterator(); ++it) {
    const std::size_t from = static_cast<std::size_t>(it->position() + it->length());
    // The search for a circle ends at the next prototype, so one without a circle gets 0 and not
    // its neighbour's diameter. After the last prototype find returns npos, and substr cuts the
    // length to what is left.
    const std::string rest = board.substr(from, board.find("ha:ps_proto_v6.", from) - from);
    std::smatch round;
    const double diameter = std::regex_search(rest, round, circle) ? ToMils(round[1]) : 0;
    shapes.push_back({ToMils((*it)[1]), diameter});
  }
  return shapes;
}

std::vector<ImportedPadstack> ReadPadstacks(const std::string& board) {
  static const std::regex reference(R"(ha:padstack_ref\.\d+ \{\s*proto=(\d+); x=([^;]+); y=([^;]+);)");
  const std::vector<PadstackShape> shapes = ReadPrototypes(board);
  const double height = BoardHeightMils(board);
  std::vector<ImportedPadstack> padstacks;
  for (auto it = std::sregex_iterator(board.begin(), board.end(), reference); it != std::sregex_iterator(); ++it) {
    // The number is used as a position, so the prototypes must stand in the text in the order of
    // their numbers from 0; at() throws on one past the end.
    const PadstackShape shape = shapes.at(std::stoul((*it)[1]));
    padstacks.push_back({ToMils((*it)[2]), height - ToMils((*it)[3]), shape.hole, shape.diameter});
  }
  return padstacks;
}

}  // namespace

bool PcbRndAvailable() { return std::system("command -v pcb-rnd >/dev/null 2>&1") == 0; }

PcbRndImport ImportWithPcbRnd(const std::string& pcbFile, const std::string& workFolder) {
  const std::string board = workFolder + "/board.lht";
  const std::string actions = workFolder + "/actions";
  WriteBytes(actions, "SaveTo(LayoutAs, " + board + ", lihata board v6)\n");
  const ProcessResult result =
      RunProcess("pcb-rnd", {"--gui", "batch", pcbFile}, {.standardInput = actions, .standardOutput = {}});
  PcbRndImport import;
  import.log = result.out + result.err;
  // A missing board file reads as an empty string, which leaves ran false and both lists empty.
  const std::string text = ReadBytes(board);
  import.ran = result.exitStatus == 0 && !text.empty();
  import.tracks = ReadTracks(text);
  import.padstacks = ReadPadstacks(text);
  return import;
}

}  // namespace kelvane::testing_support
