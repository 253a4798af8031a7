<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>kelvane</name>
    <message>
        <source>Kelvane</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::ui::AboutBox</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvane Maker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © 2026 the Kelvane developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::ui::ChordStatement</name>
    <message>
        <source>Step %1 degrees, chords up to %2 mil off the arc; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1 degrees, chords up to %2 mm off the arc; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no number of points keeps within 1 mil.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no number of points keeps within 0.0254 mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 points keep within 1 mil (%2 mil).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 points keep within 0.0254 mm (%2 mm).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::ui::CreateFailure</name>
    <message>
        <source>%1 is beyond what the format can hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is too large an angle to work with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of points must be at least 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Offset and Radius together reach beyond what the format can hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Offset and Radius together reach beyond what the format can hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Degrees</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::ui::FaultMessage</name>
    <message>
        <source>Floating point division by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::ui::FieldProblems</name>
    <message>
        <source>%1 (read as %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer &quot;%1&quot; is no item of the list, written as -1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer &quot;%1&quot; names no layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a number: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::ui::FileErrorMessage</name>
    <message>
        <source>File access denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: write-protected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no program is reading %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::ui::HelpWindow</name>
    <message>
        <source>Kelvane Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::ui::KiCadOptionsMenu</name>
    <message>
        <source>KiCad &amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KiCad&apos;s &amp;Frame (Y Grows Down)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True &amp;Arcs (KiCad 6 and Later)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::ui::LayerLegend</name>
    <message>
        <source>layer %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::ui::LayerNames</name>
    <message>
        <source>Select one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st mid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd mid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3rd mid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4th mid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Overlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Overlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ground plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::ui::LayersMenu</name>
    <message>
        <source>&amp;Layers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::ui::LengthText</name>
    <message>
        <source>mil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::ui::MainWindow</name>
    <message>
        <source>Create Kelvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X offset -in 1/1000s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X offset - in mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Offset mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y offset - in 1/1000s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y offset - in mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Offset mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius - in 1/1000s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius 1/1000s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius - in mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Width in 1/1000s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Width in mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Width mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KiCad net</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pcb files (*.pcb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KiCad boards (*.kicad_pcb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export KiCad Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Board…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to &amp;Board…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &amp;KiCad Board…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo Add to Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;Tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy for &amp;KiCad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied %1 tracks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied the last Create&apos;s arc as a KiCad board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> In KiCad, paste with Ctrl+V: the arc&apos;s centre follows the cursor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre set to %1, %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre set to %1, %2 mm: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lengths are in mils.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lengths are in millimetres; the code window stays in mils, the format&apos;s unit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Width is beyond what the format can hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than %1 points: the code window holds at most %1. Use kelvane-arc for larger arcs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> KiCad keeps the net %1 on a paste only if the board has it already; File &gt; Append Board adds it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported the last Create&apos;s arc to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The code window&apos;s text since is not in it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opened %1: %2 components, %3 pads.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added %1 tracks to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Took the %1 tracks added to %2 out again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add %1 tracks to %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All %1 tracks are already on %2. Add them again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 of them are already on it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::ui::PreviewCanvas</name>
    <message>
        <source>start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::ui::PreviewWindow</name>
    <message>
        <source>Kelvane Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvane Preview — %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 track drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 tracks drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> over %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; not read: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; to check: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X %1 mil, Y %2 mil</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::ui::RecentBoardsMenu</name>
    <message>
        <source>Open &amp;Recent Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::ui::SaveDialogs</name>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File exists, Replace?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::ui::UnitsMenu</name>
    <message>
        <source>&amp;Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mil (1/1000 Inch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Milli&amp;metre</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
