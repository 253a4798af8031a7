#include "interop/PcbRndBoards.hpp"

#include <algorithm>
#include <iterator>
#include <set>
#include <sstream>

#include "support/BendBoards.hpp"
#include "support/RunProcess.hpp"
#include "support/TempDir.hpp"

namespace kelvane::testing_support {

namespace {

std::string Actions(const BoardPlan& plan, const std::string& netFile, const std::string& path) {
  std::ostringstream actions;
  for (const Placement& part : plan.parts) {
    actions << "LoadFootprint(\"" << part.footprint << "\", " << part.designator << ", " << part.value << ")\n";
    if (part.loose) actions << "PasteBuffer(Restore)\n";
    actions << "PasteBuffer(ToLayout, " << part.x << ", " << part.y << ", mil)\n";
  }
  if (plan.withFill)
    actions << "PolyNewFromRectangle(pcb, \"#3\", 100mil, 3000mil, 600mil, 3400mil, 10mil, clearpoly)\n";
  if (!plan.nets.empty()) actions << "LoadFrom(Netlist, " << netFile << ")\n";
  actions << "SaveTo(LayoutAs, " << path << ", Protel autotrax)\n";
  return actions.str();
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

bool StartsRecord(const std::string& line) {
  static const std::set<std::string> kKeywords{"FT", "CT", "FA", "CA", "FV",   "CV",     "FP",     "CP",
                                               "FF", "CF", "FS", "CS", "COMP", "NETDEF", "ENDPCB", "PCB"};
  return kKeywords.contains(line.substr(0, line.find(' ')));
}

}  // namespace

BoardPlan TypicalBoard() {
  return {{{"dip(8)", "U1", "555", 1000, 1000, false},
           {"1206", "R1", "10k", 2000, 1500, false},
           {"TO220", "Q1", "BD139", 3000, 800, true},
           {"dip(8)", "U2", "LM358", 1500, 2500, true}},
          {},
          true};
}

bool MakeBoardWithPcbRnd(const BoardPlan& plan, const std::string& path) {
  TempDir work;
  const std::string netFile = work.File("nets.net");
  std::string netLines;
  for (const std::string& net : plan.nets) netLines += net + "\n";
  WriteBytes(netFile, netLines);
  WriteBytes(work.File("actions"), Actions(plan, netFile, path));
  const ProcessResult result =
      RunProcess("pcb-rnd", {"--gui", "batch"}, {.standardInput = work.File("actions"), .standardOutput = {}});
  return result.exitStatus == 0 && ReadBytes(path).starts_with("PCB FILE 4\r\n");
}

bool MakeBoardWithCorner(const std::string& path) {
  if (!MakeBoardWithPcbRnd(TypicalBoard(), path)) return false;
  WriteBytes(path, InsertedBeforeClosing(ReadBytes(path), kCornerLegs));
  return true;
}

bool MakeExamplesBoard(const std::string& path) {
  if (!MakeBoardWithPcbRnd(TypicalBoard(), path)) return false;
  WriteBytes(path, InsertedBeforeClosing(ReadBytes(path), FourTrackBus() + MeanderChains() + kPinToVia));
  return true;
}

std::string WithLfLineEnds(const std::string& bytes) { return Replaced(bytes, "\r\n", "\n"); }

std::string AsVersion5(const std::string& bytes) {
  return "PCB FILE 5" + bytes.substr(std::string("PCB FILE 4").size());
}

std::string InsertedBeforeClosing(const std::string& board, const std::string& records) {
  const std::size_t closing = board.rfind("ENDPCB");
  return board.substr(0, closing) + records + board.substr(closing);
}

std::vector<std::string> RecordsOf(const std::string& text) {
  std::istringstream lines(WithLfLineEnds(text));
  std::vector<std::string> records;
  bool inComponent = false;
  for (std::string line; std::getline(lines, line);) {
    if (!inComponent && (records.empty() || StartsRecord(line))) records.emplace_back();
    records.back() += line + "\n";
    if (line == "COMP") inComponent = true;
    if (line == "ENDCOMP") inComponent = false;
  }
  return records;
}

std::vector<std::string> PcbRndRecords(const std::string& boardFile, const std::string& workFolder) {
  const std::string written = workFolder + "/pcb-rnd-wrote.pcb";
  const std::string actions = workFolder + "/pcb-rnd-actions";
  WriteBytes(actions, "SaveTo(LayoutAs, " + written + ", Protel autotrax)\n");
  const ProcessResult result =
      RunProcess("pcb-rnd", {"--gui", "batch", boardFile}, {.standardInput = actions, .standardOutput = {}});
  if (result.exitStatus != 0) return {};
  return RecordsOf(ReadBytes(written));
}

RecordDifference CompareRecords(std::vector<std::string> before, std::vector<std::string> after) {
  std::sort(before.begin(), before.end());
  std::sort(after.begin(), after.end());
  RecordDifference difference;
  std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(difference.added));
  std::set_difference(before.begin(), before.end(), after.begin(), after.end(), std::back_inserter(difference.lost));
  return difference;
}

}  // namespace kelvane::testing_support
