#pragma once

// A test on a board that pcb-rnd makes from its own footprints, fresh for
// each test, with its bytes as made.

#include <gtest/gtest.h>

#include <string>

#include "interop/PcbRndBoards.hpp"
#include "interop/PcbRndImport.hpp"
#include "support/RunProcess.hpp"
#include "support/TempDir.hpp"

namespace kelvane::testing_support {

class PcbRndBoardTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(PcbRndAvailable()) << kPcbRndMissing;
    ASSERT_TRUE(MakeBoardWithPcbRnd(TypicalBoard(), Board()));
    made_ = ReadBytes(Board());
  }

  std::string Board() const { return dir_.File("board.pcb"); }

  TempDir dir_;
  std::string made_;
};

}  // namespace kelvane::testing_support
