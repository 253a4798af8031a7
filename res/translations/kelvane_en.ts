<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>kelvane::ui::BoardErrorMessage</name>
    <message numerus="yes">
        <source>the %n tracks added are no longer there as they were added; nothing was taken out</source>
        <translation>
            <numerusform>the track added is no longer there as it was added; nothing was taken out</numerusform>
            <numerusform>the %n tracks added are no longer there as they were added; nothing was taken out</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvane::ui::BoardInUse</name>
    <message numerus="yes">
        <source>%n components</source>
        <translation>
            <numerusform>%n component</numerusform>
            <numerusform>%n components</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pads</source>
        <translation>
            <numerusform>%n pad</numerusform>
            <numerusform>%n pads</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n tracks are already on %1. Add them again?</source>
        <translation>
            <numerusform>The track is already on %1. Add it again?</numerusform>
            <numerusform>All %n tracks are already on %1. Add them again?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n of them are already on it.</source>
        <translation>
            <numerusform> %n of them is already on it.</numerusform>
            <numerusform> %n of them are already on it.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Took the %n tracks added to %1 out again.</source>
        <translation>
            <numerusform>Took the track added to %1 out again.</numerusform>
            <numerusform>Took the %n tracks added to %1 out again.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n of the board&apos;s tracks end where the shape now begins.</source>
        <translation>
            <numerusform> One of the board&apos;s tracks ends where the shape now begins.</numerusform>
            <numerusform> %n of the board&apos;s tracks end where the shape now begins.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvane::ui::ChordStatement</name>
    <message numerus="yes">
        <source>%n points keep within 1 mil (%1 mil).</source>
        <translation>
            <numerusform>%n point keeps within 1 mil (%1 mil).</numerusform>
            <numerusform>%n points keep within 1 mil (%1 mil).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points keep within 0.0254 mm (%1 mm).</source>
        <translation>
            <numerusform>%n point keeps within 0.0254 mm (%1 mm).</numerusform>
            <numerusform>%n points keep within 0.0254 mm (%1 mm).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvane::ui::CoilDescriptions</name>
    <message numerus="yes">
        <source>Vias: %1.</source>
        <translation>
            <numerusform>Via: %1.</numerusform>
            <numerusform>Vias: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Inductance not worked out for more than %n tracks.</source>
        <translation>
            <numerusform>Inductance not worked out for more than %n track.</numerusform>
            <numerusform>Inductance not worked out for more than %n tracks.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvane::ui::CreateStatus</name>
    <message numerus="yes">
        <source>The bus&apos;s %n arcs, about one centre; each track is trimmed as it is added.</source>
        <translation>
            <numerusform>The bus&apos;s arc, about its centre; its track is trimmed as it is added.</numerusform>
            <numerusform>The bus&apos;s %n arcs, about one centre; each track is trimmed as it is added.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvane::ui::FollowingDescriptions</name>
    <message numerus="yes">
        <source>%n vias beside</source>
        <translation>
            <numerusform>%n via beside</numerusform>
            <numerusform>%n vias beside</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tracks.</source>
        <translation>
            <numerusform>%n track.</numerusform>
            <numerusform>%n tracks.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left out within the clearance of other copper, the first at %1.</source>
        <translation>
            <numerusform>%n left out within the clearance of other copper, at %1.</numerusform>
            <numerusform>%n left out within the clearance of other copper, the first at %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with a teardrop already</source>
        <translation>
            <numerusform>%n with a teardrop already</numerusform>
            <numerusform>%n with a teardrop already</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with other copper within the clearance</source>
        <translation>
            <numerusform>%n with other copper within the clearance</numerusform>
            <numerusform>%n with other copper within the clearance</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n on pads no wider than their tracks</source>
        <translation>
            <numerusform>%n on a pad no wider than its track</numerusform>
            <numerusform>%n on pads no wider than their tracks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n teardrops</source>
        <translation>
            <numerusform>%n teardrop</numerusform>
            <numerusform>%n teardrops</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>of %n tracks.</source>
        <translation>
            <numerusform>of %n track.</numerusform>
            <numerusform>of %n tracks.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n junctions skipped (%1), the first at %2.</source>
        <translation>
            <numerusform>%n junction skipped (%1), at %2.</numerusform>
            <numerusform>%n junctions skipped (%1), the first at %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvane::ui::MainWindow</name>
    <message numerus="yes">
        <source>A chain of %n tracks on %1, %2 mil long.</source>
        <translation>
            <numerusform>A chain of %n track on %1, %2 mil long.</numerusform>
            <numerusform>A chain of %n tracks on %1, %2 mil long.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A chain of %n tracks on %1, %2 mm long.</source>
        <translation>
            <numerusform>A chain of %n track on %1, %2 mm long.</numerusform>
            <numerusform>A chain of %n tracks on %1, %2 mm long.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvane::ui::MemoryWords</name>
    <message numerus="yes">
        <source>Not enough memory to make %1 chords.</source>
        <translation>
            <numerusform>Not enough memory to make %1 chord.</numerusform>
            <numerusform>Not enough memory to make %1 chords.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not enough memory to make %1 points.</source>
        <translation>
            <numerusform>Not enough memory to make %1 point.</numerusform>
            <numerusform>Not enough memory to make %1 points.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not enough memory to make %1 tracks.</source>
        <translation>
            <numerusform>Not enough memory to make %1 track.</numerusform>
            <numerusform>Not enough memory to make %1 tracks.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvane::ui::RecordWords</name>
    <message numerus="yes">
        <source>%n tracks</source>
        <translation>
            <numerusform>%n track</numerusform>
            <numerusform>%n tracks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n vias</source>
        <translation>
            <numerusform>%n via</numerusform>
            <numerusform>%n vias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pads</source>
        <translation>
            <numerusform>%n pad</numerusform>
            <numerusform>%n pads</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvane::ui::RingStatement</name>
    <message numerus="yes">
        <source>%n vias on the arc&apos;s points.</source>
        <translation>
            <numerusform>%n via on the arc&apos;s point.</numerusform>
            <numerusform>%n vias on the arc&apos;s points.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pads on the arc&apos;s points.</source>
        <translation>
            <numerusform>%n pad on the arc&apos;s point.</numerusform>
            <numerusform>%n pads on the arc&apos;s points.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 turns on each of %n layers, %2 chords a turn.</source>
        <translation>
            <numerusform>%1 turns on %n layer, %2 chords a turn.</numerusform>
            <numerusform>%1 turns on each of %n layers, %2 chords a turn.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 turns on each of %n layers.</source>
        <translation>
            <numerusform>%1 turns on %n layer.</numerusform>
            <numerusform>%1 turns on each of %n layers.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvane::ui::WarningSentences</name>
    <message numerus="yes">
        <source>%n legs are as long as their arcs&apos; tangent length and trimmed to tracks of no length.</source>
        <translation>
            <numerusform>%n leg is as long as its arc&apos;s tangent length and trimmed to a track of no length.</numerusform>
            <numerusform>%n legs are as long as their arcs&apos; tangent length and trimmed to tracks of no length.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tracks after the first round to zero length</source>
        <translation>
            <numerusform>%n track after the first rounds to zero length</numerusform>
            <numerusform>%n tracks after the first round to zero length</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %n points or fewer avoid that.</source>
        <translation>
            <numerusform>%1; %n point avoids that.</numerusform>
            <numerusform>%1; %n points or fewer avoid that.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 tracks are already on the board.</source>
        <translation>
            <numerusform>%n of %1 tracks is already on the board.</numerusform>
            <numerusform>%n of %1 tracks are already on the board.</numerusform>
        </translation>
    </message>
</context>
</TS>
