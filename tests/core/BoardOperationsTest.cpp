// Adding shapes to a board file: the bytes written, and the board handed
// back for drawing, which must be the board the file now reads as.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arc/ArcGenerator.hpp"
#include "autotrax/reader/BoardReader.hpp"
#include "files/RecoveryCopy.hpp"
#include "operations/BoardChanges.hpp"
#include "operations/ShapeText.hpp"
#include "support/CaseName.hpp"
#include "support/TempDir.hpp"

namespace kelvane {
namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

// The board's bytes before the add, and the exact bytes expected once kTwoTracks has gone in.
struct AddCase {
  std::string name;
  std::string board;
  std::string expected;
};

class AddTracks : public testing::TestWithParam<AddCase> {};

// The fields are both ends, the width and the layer. In the file each record's number line ends
// with a further 1, so the first track is written as "10 20 30 40 8 1 1".
const std::vector<TrackSegment> kTwoTracks{{10, 20, 30, 40, 8, 1}, {-5, 0, 10, 20, 12, 6}};

// The board handed back against the file read again.
void ExpectTheBoardOf(const Board& added, const std::string& written) {
  const BoardReading reread = ReadBoard(written);
  ASSERT_TRUE(reread.problems.empty());
  ASSERT_EQ(added.tracks.size(), reread.board.tracks.size());
  for (std::size_t i = 0; i < added.tracks.size(); ++i) {
    const BoardTrack& a = added.tracks[i];
    const BoardTrack& b = reread.board.tracks[i];
    EXPECT_EQ(static_cast<const TrackSegment&>(a), static_cast<const TrackSegment&>(b)) << "track " << i;
    EXPECT_EQ(a.place, b.place) << "track " << i;
  }
  EXPECT_EQ(added.closingLine, reread.board.closingLine);
  EXPECT_EQ(added.closingOffset, reread.board.closingOffset);
  EXPECT_EQ(added.components.size(), reread.board.components.size());
  EXPECT_TRUE(added == reread.board) << "the board handed back differs from the file beyond its tracks";
}

// The board comes back for a reading handed over, as the window opened it
// before its question.
TEST_P(AddTracks, RecordsGoJustBeforeTheClosingLineAndTheBoardReadsAsWritten) {
  const TempDir dir;
  const std::string path = dir.File("board.pcb");
  WriteBytes(path, GetParam().board);
  const BoardFile seen = OpenBoard(path);
  const AddedShape added = AddShapeToBoard(path, {{TrackList{kTwoTracks}, {}}}, {}, &seen);

  const std::string written = ReadBytes(path);
  EXPECT_EQ(written, GetParam().expected);
  EXPECT_EQ(added.addition.added.tracks, kTwoTracks.size());
  ASSERT_TRUE(added.board.has_value());
  ExpectTheBoardOf(*added.board, written);
}

// Another program wrote the board after the window read it: the add reads it
// again, and the board handed back is the one written, not the one seen.
TEST_P(AddTracks, GoIntoTheBoardAsItIsNowWhereItChangedSinceItWasSeen) {
  const TempDir dir;
  const std::string path = dir.File("board.pcb");
  WriteBytes(path, "PCB FILE 4\r\nFT\r\n7 7 7 7 7 7 1\r\nFT\r\n8 8 8 8 8 8 1\r\nENDPCB\r\n");
  const BoardFile seen = OpenBoard(path);
  WriteBytes(path, GetParam().board);
  const AddedShape added = AddShapeToBoard(path, {{TrackList{kTwoTracks}, {}}}, {}, &seen);

  const std::string written = ReadBytes(path);
  EXPECT_EQ(written, GetParam().expected);
  ASSERT_TRUE(added.board.has_value());
  ExpectTheBoardOf(*added.board, written);
}

// Without a reading, the board is only checked, and none comes back.
TEST_P(AddTracks, GoInTheSameWithoutAReadingHandedOver) {
  const TempDir dir;
  const std::string path = dir.File("board.pcb");
  WriteBytes(path, GetParam().board);
  const AddedShape added = AddShapeToBoard(path, {{TrackList{kTwoTracks}, {}}});
  EXPECT_EQ(ReadBytes(path), GetParam().expected);
  EXPECT_EQ(added.addition.added.tracks, kTwoTracks.size());
  EXPECT_FALSE(added.board.has_value());
}

// New records take the line end the board already uses, CR LF or LF. A closing line without a line
// end stays without one, and the DOS end-of-file byte keeps its place after it. After a component
// the records follow ENDCOMP, so they are free tracks and not part of the component.
INSTANTIATE_TEST_SUITE_P(
    Boards, AddTracks,
    testing::Values(
        AddCase{
            "CrLf", "PCB FILE 4\r\nFT\r\n1 2 3 4 5 6 1\r\nENDPCB\r\n",
            "PCB FILE 4\r\nFT\r\n1 2 3 4 5 6 1\r\nFT\r\n10 20 30 40 8 1 1\r\nFT\r\n-5 0 10 20 12 6 1\r\nENDPCB\r\n"},
        AddCase{"Lf", "PCB FILE 4\nFT\n1 2 3 4 5 6 1\nENDPCB\n",
                "PCB FILE 4\nFT\n1 2 3 4 5 6 1\nFT\n10 20 30 40 8 1 1\nFT\n-5 0 10 20 12 6 1\nENDPCB\n"},
        AddCase{"ClosingLineWithoutLineEnd", "PCB FILE 4\nENDPCB",
                "PCB FILE 4\nFT\n10 20 30 40 8 1 1\nFT\n-5 0 10 20 12 6 1\nENDPCB"},
        AddCase{"DosEndOfFileAfterTheLastLine", "PCB FILE 4\r\nENDPCB\r\n\x1a",
                "PCB FILE 4\r\nFT\r\n10 20 30 40 8 1 1\r\nFT\r\n-5 0 10 20 12 6 1\r\nENDPCB\r\n\x1a"},
        AddCase{"DosEndOfFileRightAfterClosing", "PCB FILE 4\nENDPCB\x1a",
                "PCB FILE 4\nFT\n10 20 30 40 8 1 1\nFT\n-5 0 10 20 12 6 1\nENDPCB\x1a"},
        AddCase{"AfterAComponent",
                "PCB FILE 4\r\nCOMP\r\nU1\r\nDIP8\r\n\r\n0 0 0 0 0 0\r\n0 0 0 0 0 0\r\n0 0\r\nCT\r\n1 2 3 4 5 6 1\r\n"
                "ENDCOMP\r\nENDPCB\r\n",
                "PCB FILE 4\r\nCOMP\r\nU1\r\nDIP8\r\n\r\n0 0 0 0 0 0\r\n0 0 0 0 0 0\r\n0 0\r\nCT\r\n1 2 3 4 5 6 1\r\n"
                "ENDCOMP\r\nFT\r\n10 20 30 40 8 1 1\r\nFT\r\n-5 0 10 20 12 6 1\r\nENDPCB\r\n"}),
    testing_support::CaseName());

TEST(OpenBoard, RefusesABoardThatDoesNotReadWholeAndLeavesItAlone) {
  const TempDir dir;
  const std::string path = dir.File("broken.pcb");
  WriteBytes(path, "PCB FILE 4\nFT\n1 2 3\nENDPCB\n");
  try {
    OpenBoard(path);
    FAIL() << "a broken board was opened";
  } catch (const BoardError& error) {
    EXPECT_EQ(std::string(error.what()), path + ": line 3: not the 6 to 8 numbers of a FT or CT record");
  }
  EXPECT_EQ(ReadBytes(path), "PCB FILE 4\nFT\n1 2 3\nENDPCB\n");
}

// A corner rounded with its legs trimmed, then the add taken out again: the
// trimmed ends are put back with the records taken out, every byte as before.
TEST(TakeOutAddition, PutsBackTheTrimmedEndsOfACorner) {
  const TempDir dir;
  const std::string path = dir.File("corner.pcb");
  const std::string before =
      "PCB FILE 4\r\nFT\r\n1000 1000 1000 2000 10 1 1\r\nFT\r\n2000 1000 1000 1000 10 1 1\r\nENDPCB\r\n";
  WriteBytes(path, before);
  CornerShape corner;
  corner.arc.points = 4;
  corner.arc.width = 10;
  corner.arc.layer = 1;
  corner.corner = {{1000, 1000}, {1000, 2000}, {2000, 1000}, 200};
  corner.trim = true;
  const AddedShape added = AddShapeToBoard(path, {{corner, {}}});
  const std::string trimmed = ReadBytes(path);
  const std::string legs = "PCB FILE 4\r\nFT\r\n1000 1200 1000 2000 10 1 1\r\nFT\r\n2000 1000 1200 1000 10 1 1\r\n";
  EXPECT_EQ(trimmed.substr(0, legs.size()), legs);
  EXPECT_EQ(added.addition.changed.size(), 4u);  // each number moved
  EXPECT_EQ(added.addition.added.tracks, 5u);
  TakeOutAddition(added.addition);
  EXPECT_EQ(ReadBytes(path), before);
}

// The legs' corner ends move from 0 to 200, two bytes longer each, before a
// component and the added arc: the board handed back has the moved ends
// and the offsets after them as the file reads.
TEST(AddShapeToBoard, HandsBackTheBoardWithACornersLegsTrimmed) {
  const TempDir dir;
  const std::string path = dir.File("corner.pcb");
  WriteBytes(path,
             "PCB FILE 4\nFT\n0 0 0 2000 10 1 1\nFT\n2000 0 0 0 10 1 1\nFT\n5 5 50 50 10 1 1\n"
             "COMP\nU1\nDIP8\n555\n1 2 3 4 5 6\n1 2 3 4 5 6\n1 2\nCT\n1 2 3 4 5 6 1\nENDCOMP\nENDPCB\n");
  const BoardFile seen = OpenBoard(path);
  CornerShape corner;
  corner.arc.points = 4;
  corner.arc.width = 10;
  corner.arc.layer = 1;
  corner.corner = {{0, 0}, {0, 2000}, {2000, 0}, 200};
  corner.trim = true;
  const AddedShape added = AddShapeToBoard(path, {{corner, {}}}, {}, &seen);

  const std::string written = ReadBytes(path);
  const std::string legs = "PCB FILE 4\nFT\n0 200 0 2000 10 1 1\nFT\n2000 0 200 0 10 1 1\nFT\n5 5 50 50 10 1 1\n";
  EXPECT_EQ(written.substr(0, legs.size()), legs);
  ASSERT_TRUE(added.board.has_value());
  ExpectTheBoardOf(*added.board, written);
}

struct ShapeAddCase {
  std::string name;
  ShapeRequest shape;
};

class ShapeAddedToASeenBoard : public testing::TestWithParam<ShapeAddCase> {};

// The board handed back takes the vias and pads as they stream past, a
// pad's name on a line of its own: it must be the board the file reads as.
TEST_P(ShapeAddedToASeenBoard, ComesBackAsTheFileReads) {
  const TempDir dir;
  const std::string path = dir.File("board.pcb");
  const std::string before =
      "PCB FILE 4\r\nFT\r\n1 2 3 4 10 1 1\r\nCOMP\r\nU1\r\nDIP8\r\n555\r\n1 2 3 4 5 6\r\n1 2 3 4 5 6\r\n1 2\r\n"
      "CT\r\n1 2 3 4 5 6 1\r\nENDCOMP\r\nENDPCB\r\n";
  WriteBytes(path, before);
  const BoardFile seen = OpenBoard(path);
  const AddedShape added = AddShapeToBoard(path, {{GetParam().shape, {}}}, {}, &seen);

  const std::string written = ReadBytes(path);
  EXPECT_EQ(written.substr(0, before.size() - 8), before.substr(0, before.size() - 8));
  const BoardReading reread = ReadBoard(written);
  EXPECT_GT(reread.board.vias.size() + reread.board.pads.size(), 0U);
  EXPECT_EQ(added.addition.added.tracks, reread.board.tracks.size() - 2);
  EXPECT_EQ(added.addition.added.vias, reread.board.vias.size());
  EXPECT_EQ(added.addition.added.pads, reread.board.pads.size());
  ASSERT_TRUE(added.board.has_value());
  ExpectTheBoardOf(*added.board, written);
}

RingShape RingOf(std::optional<ViaSize> vias, std::optional<PadSize> pads, bool tracks) {
  RingShape ring;
  ring.arc = {1000, 1000, 0, 270, 400, 6, 10, 1};
  ring.vias = vias;
  ring.pads = pads;
  ring.tracks = tracks;
  return ring;
}

CoilParameters TwoLayerCoil() {
  CoilParameters coil;
  coil.centreX = 2000;
  coil.centreY = 2000;
  coil.innerRadius = 100;
  coil.pitch = 25;
  coil.turns = 1.5L;
  coil.pointsPerTurn = 12;
  coil.width = 10;
  coil.layers = {1, 6};
  coil.via = {40, 20};
  return coil;
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapeAddedToASeenBoard,
                         testing::Values(ShapeAddCase{"ViaRingWithTracks", RingOf(ViaSize{40, 20}, std::nullopt, true)},
                                         ShapeAddCase{"PadRing", RingOf(std::nullopt, PadSize{60, 60, 1, 30}, false)},
                                         ShapeAddCase{"CoilOnTwoLayers", TwoLayerCoil()}),
                         testing_support::CaseName());

// What another program does to the board between an add and its Undo, given
// the board's bytes and where the added records stand in them.
struct ChangeBeforeUndo {
  std::string name;
  // A change that ends in takenOut is applied twice: to the board with the records in it, and to
  // the original board with a size of 0 to build the expected bytes. Such a change must therefore
  // not rely on the records being there.
  std::function<void(std::string& board, std::size_t records, std::size_t size)> change;
  bool takenOut = false;  // else refused, the board left as the other program left it
};

class UndoAfterAnotherProgram : public testing::TestWithParam<ChangeBeforeUndo> {};

// A byte of the records changed, a digit of a number, so that the board still reads.
void ChangeDigitFrom(std::string& board, std::size_t at) {
  // Swaps one digit for another, so the length of the file and the places of all other bytes stay
  // the same. The caller must pass a position that has a digit at or after it.
  at = board.find_first_of("0123456789", at);
  board[at] = board[at] == '9' ? '8' : static_cast<char>(board[at] + 1);
}

// Records of more than the few KiB by which Undo first looks for them, so
// that a byte changed after those is found by their hash.
TEST_P(UndoAfterAnotherProgram, TakesTheRecordsOutOnlyWhereEveryByteIsAsAdded) {
  const TempDir dir;
  const std::string path = dir.File("board.pcb");
  const std::string before = "PCB FILE 4\r\nFT\r\n1 2 3 4 10 1 1\r\nENDPCB\r\n";
  WriteBytes(path, before);
  const ArcParameters arc{0, 0, 0, 90, 100000, 400, 10, 1};
  const BoardAddition addition = AddShapeToBoard(path, {{arc, {}}}).addition;
  ASSERT_GT(addition.records.size, kFingerprintHead);
  std::string changed = ReadBytes(path);
  GetParam().change(changed, addition.offset, addition.records.size);
  WriteBytes(path, changed);
  if (GetParam().takenOut) {
    const Board board = TakeOutAddition(addition);
    std::string expected = before;
    GetParam().change(expected, addition.offset, 0);
    EXPECT_EQ(ReadBytes(path), expected);
    EXPECT_EQ(board.tracks.size(), ReadBoard(expected).board.tracks.size());
    return;
  }
  try {
    TakeOutAddition(addition);
    FAIL() << "records no longer as added were taken out";
  } catch (const BoardError& error) {
    EXPECT_EQ(error.refusal(), BoardRefusal::AddedTracksGone);
    EXPECT_EQ(error.values(), std::vector<std::string>{std::to_string(addition.added.tracks)});
    EXPECT_EQ(std::string(error.what()), path + ": the " + std::to_string(addition.added.tracks) +
                                             " tracks added are no longer there as they were added; nothing was "
                                             "taken out");
  }
  EXPECT_EQ(ReadBytes(path), changed);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, UndoAfterAnotherProgram,
    testing::Values(ChangeBeforeUndo{"None", [](std::string&, std::size_t, std::size_t) {}, true},
                    ChangeBeforeUndo{"BytesInsertedBeforeThem",
                                     [](std::string& board, std::size_t, std::size_t) {
                                       // Puts 21 bytes after the first line, so the records now
                                       // stand 21 bytes beyond the offset kept in the addition and
                                       // have to be found at their new place.
                                       board.insert(board.find('\n') + 1, "FV\r\n1000 1000 50 28\r\n");
                                     },
                                     true},
                    ChangeBeforeUndo{"AByteChangedInTheirFirstLines",
                                     [](std::string& board, std::size_t records, std::size_t) {
                                       // Byte 10 falls within the first track's y of 100000, after
                                       // "FT", the line end and "0 ", and turns it into 100010.
                                       ChangeDigitFrom(board, records + 10);
                                     }},
                    ChangeBeforeUndo{"AByteChangedInTheirLastLine",
                                     [](std::string& board, std::size_t records, std::size_t size) {
                                       // Twelve bytes from the end is the first digit of the y
                                       // before the width: the last line ends in "393 10 1 1" and
                                       // its line end, and 393 becomes 493.
                                       ChangeDigitFrom(board, records + size - 12);
                                     }},
                    ChangeBeforeUndo{"TheirLastLineTakenOut",
                                     [](std::string& board, std::size_t records, std::size_t size) {
                                       // The search runs backwards from the end of the records and
                                       // so stops at the start of the last one. Erasing from there
                                       // to the end removes a whole record, and the board still
                                       // reads.
                                       const std::size_t last = board.rfind("FT", records + size);
                                       board.erase(last, records + size - last);
                                     }}),
    testing_support::CaseName());

// Gives only the number line of a record; the caller writes the FT or CT line before it. The
// closing 1 matches what the add writes, and line ends are LF.
std::string TrackLines(const TrackSegment& track) {
  return std::to_string(track.x1) + " " + std::to_string(track.y1) + " " + std::to_string(track.x2) + " " +
         std::to_string(track.y2) + " " + std::to_string(track.width) + " " + std::to_string(track.layer) + " 1\n";
}

// The board is only checked before the arc goes in, its free tracks kept as
// hashes: the arc's tracks it already has are counted exactly, those of a
// component not among them. The plan asked first counts them the same.
TEST(AddShapeToBoard, CountsTheArcsFreeTracksTheBoardHasAlready) {
  const ArcParameters shape{0, 0, 0, 90, 100, 4, 10, 1};
  std::vector<TrackSegment> arc;
  GenerateArc(shape, [&arc](const TrackSegment& track) { arc.push_back(track); });
  ASSERT_EQ(arc.size(), 5U);
  const std::string board = "PCB FILE 4\nFT\n" + TrackLines(arc[1]) + "FT\n" + TrackLines(arc[3]) +
                            "FT\n1 2 3 4 10 1 1\nCOMP\nU1\nDIP8\n555\n1 2 3 4 5 6\n1 2 3 4 5 6\n1 2\nCT\n" +
                            TrackLines(arc[2]) + "ENDCOMP\nENDPCB\n";
  const TempDir dir;
  const std::string path = dir.File("board.pcb");
  WriteBytes(path, board);
  const AddPlan plan = PlanAdd(OpenBoard(path), {shape, {}});
  EXPECT_EQ(plan.tracksAlreadyThere, 2U);
  EXPECT_EQ(plan.records.tracks, arc.size());
  EXPECT_EQ(plan.tracksTrimmed, 0U);
  EXPECT_EQ(ReadBytes(path), board);
  std::vector<std::string> warnings;
  const AddedShape added = AddShapeToBoard(path, {{shape, {}}}, [&](const ArcWarning& warning) {
    if (warning.kind == ArcWarningKind::AlreadyOnBoard) warnings.push_back(warning.text);
  });
  EXPECT_EQ(added.tracksAlreadyThere, 2U);
  EXPECT_EQ(warnings, std::vector<std::string>{"2 of 5 tracks are already on the board"});
  const std::string after = ReadBytes(path);
  EXPECT_EQ(after.substr(0, board.size() - 7), board.substr(0, board.size() - 7));
  EXPECT_TRUE(ReadBoard(after).problems.empty());
  EXPECT_EQ(ReadBoard(after).board.tracks.size(), 4U + arc.size());
}

TEST(AddShapeToBoard, RefusesABoardThatDoesNotReadWholeAndLeavesItAlone) {
  const TempDir dir;
  const std::string path = dir.File("broken.pcb");
  WriteBytes(path, "PCB FILE 4\nFT\n1 2 3\nENDPCB\n");
  const ArcParameters arc{0, 0, 0, 90, 100, 4, 10, 1};
  try {
    AddShapeToBoard(path, {{arc, {}}});
    FAIL() << "an arc was added to a broken board";
  } catch (const BoardError& error) {
    EXPECT_EQ(std::string(error.what()), path + ": line 3: not the 6 to 8 numbers of a FT or CT record");
  }
  EXPECT_EQ(ReadBytes(path), "PCB FILE 4\nFT\n1 2 3\nENDPCB\n");
}

// Another program changed the board after the window read it, keeping its
// size to the byte: the add still reads it again, and keeps the change.
TEST(AddShapeToBoard, ReadsAgainABoardChangedToTheSameSize) {
  const TempDir dir;
  const std::string path = dir.File("board.pcb");
  WriteBytes(path, "PCB FILE 4\r\nFT\r\n7 7 7 7 7 7 1\r\nENDPCB\r\n");
  const BoardFile seen = OpenBoard(path);
  WriteBytes(path, "PCB FILE 4\r\nFT\r\n8 8 8 8 8 6 1\r\nENDPCB\r\n");
  const AddedShape added = AddShapeToBoard(path, {{TrackList{{kTwoTracks[0]}}, {}}}, {}, &seen);
  const std::string written = ReadBytes(path);
  EXPECT_EQ(written, "PCB FILE 4\r\nFT\r\n8 8 8 8 8 6 1\r\nFT\r\n10 20 30 40 8 1 1\r\nENDPCB\r\n");
  ASSERT_TRUE(added.board.has_value());
  ExpectTheBoardOf(*added.board, written);
}

// Moved away since the window read it, a write to it having stopped with
// its last text in the recovery copy: the add is refused naming the copy, as
// opening the board is, and the copy is kept.
TEST(AddShapeToBoard, OfABoardSeenAndGoneSinceNamesTheRecoveryCopyLeft) {
  const TempDir dir;
  const std::string path = dir.File("board.pcb");
  WriteBytes(path, "PCB FILE 4\r\nFT\r\n7 7 7 7 7 7 1\r\nENDPCB\r\n");
  const BoardFile seen = OpenBoard(path);
  const std::string copy = RecoveryNameOf(path);
  ASSERT_EQ(std::rename(path.c_str(), copy.c_str()), 0);
  try {
    AddShapeToBoard(path, {{TrackList{{kTwoTracks[0]}}, {}}}, {}, &seen);
    ADD_FAILURE() << "added to a board that is not there";
  } catch (const BoardError& error) {
    EXPECT_EQ(error.refusal(), BoardRefusal::GoneButRecoveryCopyLeft);
    EXPECT_EQ(std::string(error.what()), path + ": is not there, but the whole text of the last write to it is in " +
                                             copy + ": move that back to keep it; nothing was changed");
  } catch (const std::exception& error) {
    ADD_FAILURE() << error.what();
  }
  EXPECT_EQ(ReadBytes(copy), "PCB FILE 4\r\nFT\r\n7 7 7 7 7 7 1\r\nENDPCB\r\n");
}

// A track the shape repeats is counted each time it repeats, where the board
// has it once: an arc of no sweep is its start point's track again and again.
TEST(AddShapeToBoard, CountsEachRepeatOfATrackTheBoardHas) {
  const ArcParameters shape{100, 100, 30, 30, 50, 3, 10, 1};
  std::vector<TrackSegment> arc;
  GenerateArc(shape, [&arc](const TrackSegment& track) { arc.push_back(track); });
  ASSERT_EQ(arc.size(), 4U);
  const TempDir dir;
  const std::string path = dir.File("board.pcb");
  WriteBytes(path, "PCB FILE 4\nFT\n" + TrackLines(arc[0]) + "ENDPCB\n");
  EXPECT_EQ(PlanAdd(OpenBoard(path), {shape, {}}).tracksAlreadyThere, 4U);
  EXPECT_EQ(AddShapeToBoard(path, {{shape, {}}}).tracksAlreadyThere, 4U);
}

// A corner whose legs run from (0, 0): the trimmed ends' numbers grow from
// "0" to "200", and Undo puts back every byte as it was.
constexpr std::string_view kCornerAtTheOrigin =
    "PCB FILE 4\r\nFT\r\n0 0 0 2000 10 1 1\r\nFT\r\n2000 0 0 0 10 1 1\r\nENDPCB\r\n";

CornerShape CornerAtTheOrigin() {
  CornerShape corner;
  corner.arc = {0, 0, 0, 0, 0, 4, 10, 1};
  corner.corner = {{0, 0}, {0, 2000}, {2000, 0}, 200};
  corner.trim = true;
  return corner;
}

TEST(TakeOutAddition, PutsBackTrimmedEndsWhoseNumbersChangedLength) {
  const TempDir dir;
  const std::string path = dir.File("corner.pcb");
  WriteBytes(path, std::string(kCornerAtTheOrigin));
  const AddedShape added = AddShapeToBoard(path, {{CornerAtTheOrigin(), {}}});
  EXPECT_NE(ReadBytes(path).find("FT\r\n0 200 0 2000 10 1 1\r\nFT\r\n2000 0 200 0 10 1 1\r\n"), std::string::npos);
  TakeOutAddition(added.addition);
  EXPECT_EQ(ReadBytes(path), kCornerAtTheOrigin);
}

// Another program moved a trimmed end again after the add: Undo refuses,
// and leaves the board as that program left it.
TEST(TakeOutAddition, RefusesWhereATrimmedEndWasMovedSince) {
  const TempDir dir;
  const std::string path = dir.File("corner.pcb");
  WriteBytes(path, std::string(kCornerAtTheOrigin));
  const AddedShape added = AddShapeToBoard(path, {{CornerAtTheOrigin(), {}}});
  std::string moved = ReadBytes(path);
  moved.replace(moved.find("0 200 0 2000"), 12, "0 300 0 2000");
  WriteBytes(path, moved);
  try {
    TakeOutAddition(added.addition);
    FAIL() << "an end another program moved was put back";
  } catch (const BoardError& error) {
    EXPECT_EQ(error.refusal(), BoardRefusal::MovedEndsChanged);
  }
  EXPECT_EQ(ReadBytes(path), moved);
}

// A component's own tracks are the component's: a trim never moves them,
// and refuses a corner whose legs are only those.
TEST(AddShapeToBoard, TrimsNoTrackOfAComponent) {
  const TempDir dir;
  const std::string path = dir.File("corner.pcb");
  const std::string board =
      "PCB FILE 4\r\nCOMP\r\nU1\r\nDIP8\r\n\r\n0 0 0 0 0 0\r\n0 0 0 0 0 0\r\n0 0\r\n"
      "CT\r\n0 0 0 2000 10 1 1\r\nCT\r\n2000 0 0 0 10 1 1\r\nENDCOMP\r\nENDPCB\r\n";
  WriteBytes(path, board);
  try {
    AddShapeToBoard(path, {{CornerAtTheOrigin(), {}}});
    FAIL() << "a component's track was trimmed";
  } catch (const BoardError& error) {
    EXPECT_EQ(error.refusal(), BoardRefusal::NoTrackAlongLeg);
  }
  EXPECT_EQ(ReadBytes(path), board);
}

}  // namespace
}  // namespace kelvane
