#pragma once

#include <array>
#include <string_view>

namespace kelvane::ui {

// The layer list of the main window: a track's layer number is the position
// of its item here.
inline constexpr std::array<std::string_view, 14> kLayerItems{
    "0 - Select one", "1 - Top",         "2 - 1st mid",        "3 - 2nd mid",     "4 - 3rd mid",
    "5 - 4th mid",    "6 - Bottom",      "7 - Top Overlay",    "8 - Bottom Overlay", "9 - Ground plane",
    "10 - Power plane", "11 - Board",    "12 - Keep out",      "13 - Multi"};

}  // namespace kelvane::ui
