// The layer table as the user meets it: the window's layer list, the layers
// a board keeps and the order the preview stacks them in.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pcb/Layers.hpp"

namespace kelvane {
namespace {

TEST(Layers, ListEveryLayerByNumberAndName) {
  std::vector<std::string> items;
  for (const Layer& layer : kLayers) items.push_back(LayerListItem(layer));
  EXPECT_EQ(items, (std::vector<std::string>{"0 - Select one", "1 - Top", "2 - 1st mid", "3 - 2nd mid", "4 - 3rd mid",
                                             "5 - 4th mid", "6 - Bottom", "7 - Top Overlay", "8 - Bottom Overlay",
                                             "9 - Ground plane", "10 - Power plane", "11 - Board", "12 - Keep out",
                                             "13 - Multi"}));
}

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
