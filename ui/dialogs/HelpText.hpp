/*
 * Holds the help text as an array of source strings, marked for translation but not translated
 * here. QT_TRANSLATE_NOOP leaves just the literal in the array and lets lupdate collect it;
 * whoever shows the text has to look each line up at run time, with kHelpContext as context and
 * the line itself as key. The context is repeated in every macro because lupdate reads the source
 * and needs a literal there. If kHelpContext changes, the macros must change with it, or lookups
 * find no translation and give back the English line.
 */
#pragma once

#include <QtGlobal>
#include <array>

namespace kelvane::ui {

// The help window's text, line by line, spaces as they stand: the first
// steps as the help has always read, then what came since. Each line is
// translated on its own, so that a translation keeps the lines' breaks and
// every line still fits the window's width.
inline constexpr char kHelpContext[] = "kelvane::ui::HelpText";
// The size must match the list: with more than 68 entries it does not compile, while with fewer
// the rest are null pointers, which a loop over the array would meet as lines. The two empty
// entries are the blank lines before "Use:" and "More:", unmarked as they hold nothing to
// translate. Spaces matter twice: they make the indents, and they are part of the lookup key, so
// changing even a trailing one cuts a line off from its existing translation. Sentences are broken
// by hand across entries, so rewording one can change several keys.
inline constexpr std::array<const char*, 68> kHelpLines{
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "Kelvane is an utility used to create arcs of any "),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "radius and position, not limited to the 4  quadrents "),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "available in Autotrax.  "),
    "",
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "Use:"),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "1) Set the center x and y co-ordinates of the arc"),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "    in 1/1000s of an inch.  ie 1000 = 1 inch."),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "2) Set the radius of the arc in 1/1000s of an inch. "),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "     ie 500 = 1/2 inch."),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "3) Select the start and end angles of the arc in "),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "    degrees.  The arc will be drawn clockwise.  "),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "    The  start angle must be smaller than the end"),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "    angle,  so if 0 degrees will be crossed, start "),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "    with a negative angle.  ie -15 to 15"),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "4) Select the number of points (line segments) the "),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "    arc will be drawn with."),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "5) Select the layer you want the arc placed on."),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "6) Select the line width the arc will be drawn with."),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "7) Click the create button to generate the arc."),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "8) Cut and paste the arc from the code window"),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "    into the PCB file, or click on save to file, to"),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "    save the code in a new PCB file, and import"),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "    the new pcb file into your design."),
    "",
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "More:"),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "- File > Open Board shows a board in the preview"),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "    behind the arc. A click on a pad, via or part"),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "    there puts its centre into X and Y Offset."),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "    A .pcb file dropped on the window opens so"),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "    too, as does one named at start: kelvane"),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "    board.pcb. File > Open Recent Board has the"),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "    last eight boards opened or added to."),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "- File > Add to Board puts the code window's"),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "    tracks into a board, just before its ENDPCB,"),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "    after asking. The board is read again as it is"),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "    then, so nothing another program saved is lost."),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "    Edit > Undo Add to Board takes them out again."),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "- In the preview, + and - zoom about the centre,"),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "    the arrows move the view, 0 or Home fits it."),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "    View > Layers hides and shows layers."),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "- Edit > Copy Tracks copies the FT records alone,"),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "    to paste into a board file."),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "- Edit > Copy for KiCad copies the arc as a KiCad"),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "    board with its centre at 0,0: in KiCad paste"),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "    with Ctrl+V and the centre follows the cursor."),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "    File > Export KiCad Board writes it to a file."),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "    Net names the copper's net. Edit > KiCad"),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "    Options: KiCad's frame takes X and Y as KiCad"),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "    shows them (Y down); true arcs make one arc"),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "    track, which KiCad 6 and later read."),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "- View > Units: Millimetre reads X and Y Offset,"),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "    Radius and Line Width in mm; the code window"),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "    stays in mils, the format's unit."),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "- View > Shape picks other shapes; they use the"),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "    arc's centre, radius, angles, points, width"),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "    and layer. Via ring: vias on the arc's points,"),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "    e.g. Via 24:12. Pad ring: pads 1, 2, ... each,"),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "    e.g. 60 x 60 round, drill 32. Coil: a spiral"),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "    from the radius, e.g. 5 turns, pitch 20, on"),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "    layers 1,6 joined by a via; the status line"),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "    gives its ends, length and, on one layer, an"),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "    estimate of its inductance. Rounded corner:"),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "    open a board and click where two tracks meet;"),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "    Create rounds it with the Radius, and Add to"),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "    Board trims the two tracks back to the arc."),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "    Close the Shape window for arcs again."),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "- kelvane-arc does the same from the command"),
    QT_TRANSLATE_NOOP("kelvane::ui::HelpText", "    line, for scripts: kelvane-arc --help."),
};

}  // namespace kelvane::ui
