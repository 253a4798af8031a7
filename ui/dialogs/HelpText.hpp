#pragma once

#include <array>
#include <string_view>

namespace kelvane::ui {

// The help window's text, line by line, spaces as they stand: the first
// steps as the help has always read, then what came since.
inline constexpr std::array<std::string_view, 55> kHelpLines{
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
    "",
    "More:",
    "- File > Open Board shows a board in the preview",
    "    behind the arc. A click on a pad, via or part",
    "    there puts its centre into X and Y Offset.",
    "    A .pcb file dropped on the window opens so",
    "    too, as does one named at start: kelvane",
    "    board.pcb. File > Open Recent Board has the",
    "    last eight boards opened or added to.",
    "- File > Add to Board puts the code window's",
    "    tracks into a board, just before its ENDPCB,",
    "    after asking. The board is read again as it is",
    "    then, so nothing another program saved is lost.",
    "    Edit > Undo Add to Board takes them out again.",
    "- In the preview, + and - zoom about the centre,",
    "    the arrows move the view, 0 or Home fits it.",
    "    View > Layers hides and shows layers.",
    "- Edit > Copy Tracks copies the FT records alone,",
    "    to paste into a board file.",
    "- Edit > Copy for KiCad copies the arc as a KiCad",
    "    board with its centre at 0,0: in KiCad paste",
    "    with Ctrl+V and the centre follows the cursor.",
    "    File > Export KiCad Board writes it to a file.",
    "    Net names the copper's net. Edit > KiCad",
    "    Options: KiCad's frame takes X and Y as KiCad",
    "    shows them (Y down); true arcs make one arc",
    "    track, which KiCad 6 and later read.",
    "- View > Units: Millimetre reads X and Y Offset,",
    "    Radius and Line Width in mm; the code window",
    "    stays in mils, the format's unit.",
    "- kelvane-arc does the same from the command",
    "    line, for scripts: kelvane-arc --help.",
};

}  // namespace kelvane::ui
