// The layer table as the user meets it: the layers a board keeps and the
// order the preview stacks them in. The window's list of them is tried in
// the window's translation test.

#include <gtest/gtest.h>

#include <vector>

#include "pcb/Layers.hpp"

namespace kelvane {
namespace {

TEST(Layers, BoardLayersAreOneToThirteen) {
  for (int number = -2; number <= 15; ++number) {
    EXPECT_EQ(IsBoardLayer(number), number >= 1 && number <= 13) << number;
  }
  EXPECT_EQ(LayerOf(-1), nullptr);
  EXPECT_EQ(LayerOf(14), nullptr);
}

// The outline and planes at the bottom of the stack, the signal layers from
// Bottom up to Top, then Multi, and the overlays over everything.
TEST(Layers, PreviewStacksCopperUnderMultiUnderTheOverlays) {
  EXPECT_EQ(std::vector<int>(kLayersInPaintOrder.begin(), kLayersInPaintOrder.end()),
            (std::vector<int>{11, 12, 10, 9, 6, 5, 4, 3, 2, 1, 13, 8, 7}));
}

}  // namespace
}  // namespace kelvane
