// An add to a board through a link that is turned to another board while
// the add goes on: the add reads and writes the board the link led to when
// it began, or refuses; the other board never takes the first one's text.
// The link is turned from within the calls the add makes, interposed here:
// once the board is read to its end, or once the new board is flushed to disk.

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "operations/BoardChanges.hpp"
#include "support/CaseName.hpp"
#include "support/TempDir.hpp"

namespace {

enum class Turn {
  BetweenOpeningAndAdding,  // as the window's question is open
  OnceTheBoardIsRead,
  OnceTheNewBoardIsFlushed,
};

// The link to turn, and when; nothing while unset.
std::optional<Turn> turnWhen;
std::filesystem::path boardLink;

void TurnTheLinkIf(Turn now) {
  if (turnWhen != now) return;
  turnWhen.reset();
  const std::filesystem::path turned = boardLink.string() + ".turned";
  std::filesystem::create_symlink("rev4.pcb", turned);
  std::filesystem::rename(turned, boardLink);
}

template <typename Function>
Function Real(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" ssize_t pread(int fd, void* into, std::size_t size, off_t offset) {
  const ssize_t got = Real<ssize_t (*)(int, void*, std::size_t, off_t)>("pread")(fd, into, size, offset);
  if (got == 0) TurnTheLinkIf(Turn::OnceTheBoardIsRead);
  return got;
}

extern "C" int fsync(int fd) {
  TurnTheLinkIf(Turn::OnceTheNewBoardIsFlushed);
  return Real<int (*)(int)>("fsync")(fd);
}

namespace kelvane {
namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

const std::string kRev3 = "PCB FILE 4\nFT\n3 3 3 3 10 1 1\nENDPCB\n";
const std::string kRev4 = "PCB FILE 4\nFT\n4 4 4 4 10 1 1\nENDPCB\n";
const std::string kTrack = "FT\n10 20 30 40 8 1 1\n";

struct TurnCase {
  const char* name;
  Turn turn;
  std::string rev3;  // after the add; empty where it is refused
  friend void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }
};

class LinkTurned : public testing::TestWithParam<TurnCase> {};

TEST_P(LinkTurned, NeverGivesTheOtherBoardTheFirstOnesText) {
  TempDir dir;
  WriteBytes(dir.File("rev3.pcb"), kRev3);
  WriteBytes(dir.File("rev4.pcb"), kRev4);
  boardLink = dir.File("current.pcb");
  std::filesystem::create_symlink("rev3.pcb", boardLink);
  const BoardAdd add{{TrackList{{{10, 20, 30, 40, 8, 1}}}, {}}};
  std::optional<std::string> refusal;
  try {
    if (GetParam().turn == Turn::BetweenOpeningAndAdding) {
      const BoardFile seen = OpenBoardToAdd(boardLink);
      turnWhen = Turn::BetweenOpeningAndAdding;
      TurnTheLinkIf(Turn::BetweenOpeningAndAdding);
      AddShapeToBoard(boardLink, add, {}, &seen);
    } else {
      turnWhen = GetParam().turn;
      AddShapeToBoard(boardLink, add);
    }
  } catch (const BoardError& error) {
    EXPECT_EQ(error.refusal(), BoardRefusal::LinkMoved);
    refusal = error.what();
  }
  EXPECT_FALSE(turnWhen.has_value()) << "the link was never turned";
  turnWhen.reset();
  EXPECT_EQ(ReadBytes(dir.File("rev4.pcb")), kRev4);
  const std::string real = std::filesystem::canonical(dir.path()).string();
  if (GetParam().rev3.empty()) {
    EXPECT_EQ(refusal, boardLink.string() + ": now leads to " + real + "/rev4.pcb, not to " + real +
                           "/rev3.pcb as when it was read; nothing was changed");
    EXPECT_EQ(ReadBytes(dir.File("rev3.pcb")), kRev3);
  } else {
    EXPECT_EQ(refusal, std::nullopt);
    EXPECT_EQ(ReadBytes(dir.File("rev3.pcb")), GetParam().rev3);
  }
  EXPECT_EQ(dir.EntryCount(), 3U);
}

INSTANTIATE_TEST_SUITE_P(Turns, LinkTurned,
                         testing::Values(TurnCase{"BetweenOpeningAndAdding", Turn::BetweenOpeningAndAdding, ""},
                                         TurnCase{"OnceTheBoardIsRead", Turn::OnceTheBoardIsRead, ""},
                                         // Too late to refuse: the board written is the one read.
                                         TurnCase{"OnceTheNewBoardIsFlushed", Turn::OnceTheNewBoardIsFlushed,
                                                  "PCB FILE 4\nFT\n3 3 3 3 10 1 1\n" + kTrack + "ENDPCB\n"}),
                         testing_support::CaseName());

}  // namespace
}  // namespace kelvane
