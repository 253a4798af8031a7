#pragma once

#include <array>
#include <string_view>

namespace kelvane::ui {

// The help window's text, line by line, spaces as they stand.
inline constexpr std::array<std::string_view, 23> kHelpLines{
    "Kelvane is an utility used to create arcs of any ",
    "radius and position, not limited to the 4  quadrents ",
    "available in Autotrax.  ",
    "",
    "Use:",
    "1) Set the center x and y co-ordinates of the arc",
    "    in 1/1000s of an inch.  ie 1000 = 1 inch.",
    "2) Set the radius of the arc in 1/1000s of an inch. ",
    "     ie 500 = 1/2 inch.",
    "3) Select the start and end angles of the arc in ",
    "    degrees.  The arc will be drawn clockwise.  ",
    "    The  start angle must be smaller than the end",
    "    angle,  so if 0 degrees will be crossed, start ",
    "    with a negative angle.  ie -15 to 15",
    "4) Select the number of points (line segments) the ",
    "    arc will be drawn with.",
    "5) Select the layer you want the arc placed on.",
    "6) Select the line width the arc will be drawn with.",
    "7) Click the create button to generate the arc.",
    "8) Cut and paste the arc from the code window",
    "    into the PCB file, or click on save to file, to",
    "    save the code in a new PCB file, and import",
    "    the new pcb file into your design.",
};

}  // namespace kelvane::ui
