#pragma once

// Boards for the tests, made by pcb-rnd from its own footprints and saved in
// its Autotrax writer's form; and pcb-rnd's reading of a board, to show that
// a board we wrote into holds what it held before and the records we added.

#include <string>
#include <vector>

namespace kelvane::testing_support {

struct Placement {
  std::string footprint;  // from pcb-rnd's library, e.g. "dip(8)" or "1206"
  std::string designator;
  std::string value;
  int x = 0;  // mils, as pcb-rnd places them (Y down)
  int y = 0;
  bool loose = false;  // broken up into free records
};

struct BoardPlan {
  std::vector<Placement> parts;
  std::vector<std::string> nets;  // "GND U1-4 R1-2": a net and its pins
  bool withFill = false;          // a rectangle of copper on the bottom
};

// The parts most tests use: a DIP-8 and a 1206 resistor placed as
// components, a TO-220 and a second DIP-8 broken up into free tracks, arcs,
// strings and pads, and a fill.
BoardPlan TypicalBoard();

// Two free tracks on Top, 12 wide, meeting square at (3500, 3000): one down
// to (3500, 2000), one right to (4500, 3000); a corner to round and trim.
inline constexpr const char* kCornerLegs = "FT\r\n3500 3000 3500 2000 12 1 1\r\nFT\r\n4500 3000 3500 3000 12 1 1\r\n";

// The typical board as pcb-rnd makes it, with the corner's legs added
// before its closing line. False when pcb-rnd fails.
bool MakeBoardWithCorner(const std::string& path);

// A track on Top, 20 wide, from the typical board's U2 pin 8 (a round pad of
// 80 at (1800, 2500)) right to a via of 50 at (2300, 2500): a junction at
// each end for teardrops.
inline constexpr const char* kPinToVia = "FT\r\n1800 2500 2300 2500 20 1 1\r\nFV\r\n2300 2500 50 28\r\n";

// The typical board with a bus of four tracks turning a corner (the
// innermost's legs the corner's, FourTrackBus), a meander's chains
// (MeanderChains), the first of them bent and so a via fence's run too, and
// the pin's track to a via (kPinToVia): the board of kelvane-arc's examples
// and of the guide's pictures. False when pcb-rnd fails.
bool MakeExamplesBoard(const std::string& path);

// Has pcb-rnd place the parts on an empty board and save it as an Autotrax
// board (CR LF line ends, "PCB FILE 4") at `path`. False when it fails.
bool MakeBoardWithPcbRnd(const BoardPlan& plan, const std::string& path);

std::string WithLfLineEnds(const std::string& bytes);
// The same board as Easytrax writes it: "PCB FILE 5".
std::string AsVersion5(const std::string& bytes);

// The board with `records` put in just before its last "ENDPCB".
std::string InsertedBeforeClosing(const std::string& board, const std::string& records);

// pcb-rnd reads the board and writes it again; its records, each COMP with
// its contents as one, in pcb-rnd's order. Empty when pcb-rnd fails.
std::vector<std::string> PcbRndRecords(const std::string& boardFile, const std::string& workFolder);

// What `after` holds beyond `before`, as multisets; and whether it holds
// all of `before`.
struct RecordDifference {
  std::vector<std::string> added;
  std::vector<std::string> lost;
};
RecordDifference CompareRecords(std::vector<std::string> before, std::vector<std::string> after);

// The records of a text as PcbRndRecords gives them.
std::vector<std::string> RecordsOf(const std::string& text);

}  // namespace kelvane::testing_support
