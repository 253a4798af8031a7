#pragma once

// The layers of the PCB text, each with everything the program knows of it:
// the window's layer list, the KiCad board, the preview, the reader and the
// command line all take their layers from this one table.

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvane {

// -1 means no layer was picked; 0 is the layer list's prompt, which names no
// layer of a board.
inline constexpr int kNoLayer = -1;
inline constexpr int kPromptLayer = 0;
inline constexpr int kTopLayer = 1;
inline constexpr int kBottomLayer = 6;
// Copper through every layer: through-hole pads, and the layer vias are drawn on.
inline constexpr int kMultiLayer = 13;

enum class KiCadLayerUse { Copper, Graphic };

struct KiCadLayer {
  int number = 0;         // KiCad's own numbering
  std::string_view name;  // "F.Cu"
  KiCadLayerUse use = KiCadLayerUse::Copper;
};

struct Layer {
  int number = 0;
  std::string_view name;  // as the layer list shows it after the number: "Top"
  bool onBoard = false;   // a layer the board program keeps tracks on
  std::optional<KiCadLayer> kicad;
  // The preview draws the board's layers from 0 up, so that those drawn later
  // lie over the earlier ones; -1 for the prompt, which is never drawn.
  int paintOrder = -1;
};

// Each layer at the position of its number, as the layer list has them.
inline constexpr std::array<Layer, 14> kLayers{{
    {kPromptLayer, "Select one", false, std::nullopt, -1},
    {kTopLayer, "Top", true, KiCadLayer{0, "F.Cu", KiCadLayerUse::Copper}, 9},
    {2, "1st mid", true, KiCadLayer{1, "In1.Cu", KiCadLayerUse::Copper}, 8},
    {3, "2nd mid", true, KiCadLayer{2, "In2.Cu", KiCadLayerUse::Copper}, 7},
    {4, "3rd mid", true, KiCadLayer{3, "In3.Cu", KiCadLayerUse::Copper}, 6},
    {5, "4th mid", true, KiCadLayer{4, "In4.Cu", KiCadLayerUse::Copper}, 5},
    {kBottomLayer, "Bottom", true, KiCadLayer{31, "B.Cu", KiCadLayerUse::Copper}, 4},
    {7, "Top Overlay", true, KiCadLayer{37, "F.SilkS", KiCadLayerUse::Graphic}, 12},
    {8, "Bottom Overlay", true, KiCadLayer{36, "B.SilkS", KiCadLayerUse::Graphic}, 11},
    {9, "Ground plane", true, std::nullopt, 3},
    {10, "Power plane", true, std::nullopt, 2},
    {11, "Board", true, KiCadLayer{44, "Edge.Cuts", KiCadLayerUse::Graphic}, 0},
    {12, "Keep out", true, std::nullopt, 1},
    {kMultiLayer, "Multi", true, std::nullopt, 10},
}};

static_assert(std::ranges::all_of(kLayers,
                                  [](const Layer& layer) {
                                    return &kLayers[static_cast<std::size_t>(layer.number)] == &layer;
                                  }),
              "a layer stands at the position of its number");

// The layer of that number, or none for -1 and numbers beyond the table.
constexpr const Layer* LayerOf(std::int64_t number) {
  if (number < 0 || number >= static_cast<std::int64_t>(kLayers.size())) return nullptr;
  return &kLayers[static_cast<std::size_t>(number)];
}

constexpr bool IsBoardLayer(std::int64_t number) {
  const Layer* layer = LayerOf(number);
  return layer != nullptr && layer->onBoard;
}

inline constexpr int kLowestBoardLayer = std::ranges::find_if(kLayers, &Layer::onBoard)->number;
inline constexpr int kHighestBoardLayer =
    std::ranges::find_if(kLayers.rbegin(), kLayers.rend(), &Layer::onBoard)->number;
inline constexpr int kHighestLayer = kLayers.back().number;

// The board's layers in the order the preview draws them.
inline constexpr auto kLayersInPaintOrder = [] {
  std::array<int, std::ranges::count_if(kLayers, &Layer::onBoard)> order{};
  for (const Layer& layer : kLayers) {
    if (layer.onBoard) order.at(static_cast<std::size_t>(layer.paintOrder)) = layer.number;
  }
  return order;
}();

}  // namespace kelvane
