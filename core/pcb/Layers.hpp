#pragma once

namespace kelvane {

// Layer numbers of the PCB text: 1 Top to 13 Multi name the board's layers;
// 0 is the layer list's prompt and -1 means no layer was picked.
inline constexpr int kNoLayer = -1;
inline constexpr int kPromptLayer = 0;
inline constexpr int kTopLayer = 1;
inline constexpr int kLowestBoardLayer = 1;
inline constexpr int kHighestBoardLayer = 13;

}  // namespace kelvane
