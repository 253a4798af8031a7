<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>kelvane</name>
    <message>
        <source>Kelvane</source>
        <translation>Kelvane</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::AboutBox</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Kelvane Maker</source>
        <translation>Kelvane Maker</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Kelvane developers</source>
        <translation>Copyright © 2026 die Kelvane-Entwickler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::ArcForm</name>
    <message>
        <source>X offset -in 1/1000s</source>
        <translation>X-Versatz in 1/1000 Zoll</translation>
    </message>
    <message>
        <source>X Offset</source>
        <translation>X-Versatz</translation>
    </message>
    <message>
        <source>X offset - in mm</source>
        <translation>X-Versatz in mm</translation>
    </message>
    <message>
        <source>X Offset mm</source>
        <translation>X-Versatz mm</translation>
    </message>
    <message>
        <source>Y offset - in 1/1000s</source>
        <translation>Y-Versatz in 1/1000 Zoll</translation>
    </message>
    <message>
        <source>Y Offset</source>
        <translation>Y-Versatz</translation>
    </message>
    <message>
        <source>Y offset - in mm</source>
        <translation>Y-Versatz in mm</translation>
    </message>
    <message>
        <source>Y Offset mm</source>
        <translation>Y-Versatz mm</translation>
    </message>
    <message>
        <source>Start degrees</source>
        <translation>Startwinkel in Grad</translation>
    </message>
    <message>
        <source>Start Degrees</source>
        <translation>Startwinkel</translation>
    </message>
    <message>
        <source>End degrees</source>
        <translation>Endwinkel in Grad</translation>
    </message>
    <message>
        <source>End Degrees</source>
        <translation>Endwinkel</translation>
    </message>
    <message>
        <source>Radius - in 1/1000s</source>
        <translation>Radius in 1/1000 Zoll</translation>
    </message>
    <message>
        <source>Radius 1/1000s</source>
        <translation>Radius 1/1000 Zoll</translation>
    </message>
    <message>
        <source>Radius - in mm</source>
        <translation>Radius in mm</translation>
    </message>
    <message>
        <source>Radius mm</source>
        <translation>Radius mm</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>Anzahl der Punkte</translation>
    </message>
    <message>
        <source>Line Width in 1/1000s</source>
        <translation>Leiterbreite in 1/1000 Zoll</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Leiterbreite</translation>
    </message>
    <message>
        <source>Line Width in mm</source>
        <translation>Leiterbreite in mm</translation>
    </message>
    <message>
        <source>Line Width mm</source>
        <translation>Leiterbreite mm</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Lage</translation>
    </message>
    <message>
        <source>KiCad net</source>
        <translation>KiCad-Netz</translation>
    </message>
    <message>
        <source>&amp;Net</source>
        <translation>&amp;Netz</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::BoardErrorMessage</name>
    <message>
        <source>lines end in CR only</source>
        <translation>Zeilen enden nur mit CR</translation>
    </message>
    <message>
        <source>no opening line &quot;PCB FILE 4&quot; or &quot;PCB FILE 5&quot;</source>
        <translation>keine Anfangszeile „PCB FILE 4“ oder „PCB FILE 5“</translation>
    </message>
    <message>
        <source>no closing line &quot;ENDPCB&quot;</source>
        <translation>keine Schlusszeile „ENDPCB“</translation>
    </message>
    <message>
        <source>after the closing line &quot;ENDPCB&quot;</source>
        <translation>nach der Schlusszeile „ENDPCB“</translation>
    </message>
    <message>
        <source>not a record</source>
        <translation>kein Datensatz</translation>
    </message>
    <message>
        <source>ENDCOMP without its COMP</source>
        <translation>ENDCOMP ohne sein COMP</translation>
    </message>
    <message>
        <source>a record without its data line</source>
        <translation>ein Datensatz ohne seine Datenzeile</translation>
    </message>
    <message>
        <source>a record without its text line</source>
        <translation>ein Datensatz ohne seine Textzeile</translation>
    </message>
    <message>
        <source>a COMP record cut short</source>
        <translation>ein abgeschnittener COMP-Datensatz</translation>
    </message>
    <message>
        <source>not the numbers of a COMP record</source>
        <translation>nicht die Zahlen eines COMP-Datensatzes</translation>
    </message>
    <message>
        <source>COMP without its ENDCOMP</source>
        <translation>COMP ohne sein ENDCOMP</translation>
    </message>
    <message>
        <source>a NETDEF record cut short</source>
        <translation>ein abgeschnittener NETDEF-Datensatz</translation>
    </message>
    <message>
        <source>NETDEF without its node list</source>
        <translation>NETDEF ohne seine Knotenliste</translation>
    </message>
    <message>
        <source>NETDEF without its closing &quot;)&quot;</source>
        <translation>NETDEF ohne seine schließende „)“</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>pads on layer %1, which the board program drops; nothing was added</source>
        <translation>Pads auf Lage %1, die das Platinenprogramm verwirft; nichts wurde hinzugefügt</translation>
    </message>
    <message>
        <source>tracks on layer %1, which the board program drops; nothing was added</source>
        <translation>Leiterbahnen auf Lage %1, die das Platinenprogramm verwirft; nichts wurde hinzugefügt</translation>
    </message>
    <message>
        <source>the track ends the add moved are no longer as it left them; nothing was taken out</source>
        <translation>die beim Hinzufügen verschobenen Leiterbahnenden sind nicht mehr so, wie es sie hinterließ; nichts wurde entfernt</translation>
    </message>
    <message>
        <source>no free track runs from the corner %1 towards %2 on layer %3; nothing was changed</source>
        <translation>keine freie Leiterbahn läuft von der Ecke %1 in Richtung %2 auf Lage %3; nichts wurde geändert</translation>
    </message>
    <message>
        <source>%1 free tracks run from the corner %2 towards %3 on layer %4, and only one can be trimmed; nothing was changed</source>
        <translation>%1 freie Leiterbahnen laufen von der Ecke %2 in Richtung %3 auf Lage %4, und nur eine kann gekürzt werden; nichts wurde geändert</translation>
    </message>
    <message>
        <source>the track from the corner %1 towards %2 on layer %3 is %4 mils long, shorter than the tangent length of %5 mils; nothing was changed</source>
        <translation>die Leiterbahn von der Ecke %1 in Richtung %2 auf Lage %3 ist %4 mil lang, kürzer als die Tangentenlänge von %5 mil; nichts wurde geändert</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>the %n tracks added are no longer there as they were added; nothing was taken out</source>
        <translation>
            <numerusform>die hinzugefügte Leiterbahn ist nicht mehr so da, wie sie hinzugefügt wurde; nichts wurde entfernt</numerusform>
            <numerusform>die %n hinzugefügten Leiterbahnen sind nicht mehr so da, wie sie hinzugefügt wurden; nichts wurde entfernt</numerusform>
        </translation>
    </message>
    <message>
        <source>not a board file</source>
        <translation>keine Platinendatei</translation>
    </message>
    <message>
        <source>now leads to %1, not to %2 as when it was read; nothing was changed</source>
        <translation>führt jetzt zu %1, nicht zu %2 wie beim Lesen; nichts wurde geändert</translation>
    </message>
    <message>
        <source>its recovery copy %1 does not read as a board (line %2: %3); nothing was changed</source>
        <translation>ihre Wiederherstellungskopie %1 liest sich nicht als Platine (Zeile %2: %3); nichts wurde geändert</translation>
    </message>
    <message>
        <source>does not read as a board (line %2: %3) and its whole text is only in %1: finish the interrupted write to put it back; nothing was discarded</source>
        <translation>liest sich nicht als Platine (Zeile %2: %3), und ihr ganzer Text ist nur in %1: das unterbrochene Schreiben abzuschließen setzt ihn wieder ein; nichts wurde verworfen</translation>
    </message>
    <message>
        <source>no free track passes within %1 mils of %2; nothing was changed</source>
        <translation>keine freie Leiterbahn verläuft näher als %1 mil an %2; nichts wurde geändert</translation>
    </message>
    <message>
        <source>no two tracks turn a corner at %1, the track end nearest %2; nothing was changed</source>
        <translation>bei %1, dem Leiterbahnende nächst %2, bilden keine zwei Leiterbahnen eine Ecke; nichts wurde geändert</translation>
    </message>
    <message>
        <source>the track %1 on layer %2 is not parallel to the bus&apos;s tracks; nothing was changed</source>
        <translation>die Leiterbahn %1 auf Lage %2 verläuft nicht parallel zu denen des Busses; nichts wurde geändert</translation>
    </message>
    <message>
        <source>the track %1 on layer %2 turns with the bus, whose tracks are on layer %3; nothing was changed</source>
        <translation>die Leiterbahn %1 auf Lage %2 biegt mit dem Bus ab, dessen Leiterbahnen auf Lage %3 liegen; nichts wurde geändert</translation>
    </message>
    <message>
        <source>the track %1 on layer %2 is %3 mils long, shorter than the tangent length of %4 mils of its arc; nothing was changed</source>
        <translation>die Leiterbahn %1 auf Lage %2 ist %3 mil lang, kürzer als die Tangentenlänge von %4 mil ihres Bogens; nichts wurde geändert</translation>
    </message>
    <message>
        <source>a meander on the track %1 on layer %2 makes its chain at most %3 mils long, short of %4; nothing was changed</source>
        <translation>ein Mäander auf der Leiterbahn %1 auf Lage %2 macht ihre Kette höchstens %3 mil lang, weniger als %4; nichts wurde geändert</translation>
    </message>
    <message>
        <source>a spacing of %1 mils is not more than the width of %4 mils of the track %2 on layer %3, so the copper of the meander&apos;s runs would merge; nothing was changed</source>
        <translation>ein Abstand von %1 mil ist nicht mehr als die Breite von %4 mil der Leiterbahn %2 auf Lage %3, so dass das Kupfer der Läufe des Mäanders verschmölze; nichts wurde geändert</translation>
    </message>
    <message>
        <source>an amplitude of %1 mils is less than the %4 mils that the half-turn bends of a meander on the track %2 on layer %3 need at the least; nothing was changed</source>
        <translation>eine Amplitude von %1 mil ist kleiner als die %4 mil, die die Halbkreisbögen eines Mäanders auf der Leiterbahn %2 auf Lage %3 mindestens brauchen; nichts wurde geändert</translation>
    </message>
    <message>
        <source>the track %1 on layer %2 is %3 mils long, too short for a meander of this spacing, which needs at least %4 mils; nothing was changed</source>
        <translation>die Leiterbahn %1 auf Lage %2 ist %3 mil lang, zu kurz für einen Mäander dieses Abstands, der mindestens %4 mil braucht; nichts wurde geändert</translation>
    </message>
    <message>
        <source>a meander on the track %1 on layer %2 makes its chain at least %3 mils long, beyond %4; nothing was changed</source>
        <translation>ein Mäander auf der Leiterbahn %1 auf Lage %2 macht ihre Kette mindestens %3 mil lang, mehr als %4; nichts wurde geändert</translation>
    </message>
    <message>
        <source>is not there, but the whole text of the last write to it is in %1: move that back to keep it; nothing was changed</source>
        <translation>ist nicht da, aber der ganze Text des letzten Schreibens in sie ist in %1: diese zurückverschieben, um ihn zu behalten; nichts wurde geändert</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::BoardInUse</name>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>pcb files (*.pcb)</source>
        <translation>PCB-Dateien (*.pcb)</translation>
    </message>
    <message>
        <source>all files (*)</source>
        <translation>alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open Board</source>
        <translation>Platine öffnen</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Add to Board</source>
        <translation>Zur Platine hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Nothing was added.</source>
        <translation>Nichts wurde hinzugefügt.</translation>
    </message>
    <message>
        <source>Added %1 to %2.</source>
        <translation>%1 zu %2 hinzugefügt.</translation>
    </message>
    <message>
        <source>Add %1 to %2?</source>
        <translation>%1 zu %2 hinzufügen?</translation>
    </message>
    <message>
        <source> The two tracks along the corner&apos;s legs are trimmed back to its arc.</source>
        <translation> Die beiden Leiterbahnen entlang der Schenkel der Ecke werden bis an ihren Bogen gekürzt.</translation>
    </message>
    <message>
        <source>Opened %1: %2, %3.</source>
        <translation>%1 geöffnet: %2, %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n components</source>
        <translation>
            <numerusform>%n Bauteil</numerusform>
            <numerusform>%n Bauteile</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pads</source>
        <translation>
            <numerusform>%n Pad</numerusform>
            <numerusform>%n Pads</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n tracks are already on %1. Add them again?</source>
        <translation>
            <numerusform>Die Leiterbahn ist schon auf %1. Erneut hinzufügen?</numerusform>
            <numerusform>Alle %n Leiterbahnen sind schon auf %1. Erneut hinzufügen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n of them are already on it.</source>
        <translation>
            <numerusform> %n davon ist schon darauf.</numerusform>
            <numerusform> %n davon sind schon darauf.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Took the %n tracks added to %1 out again.</source>
        <translation>
            <numerusform>Die zu %1 hinzugefügte Leiterbahn wieder entfernt.</numerusform>
            <numerusform>Die %n zu %1 hinzugefügten Leiterbahnen wieder entfernt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was changed: the whole text of the interrupted write to %1 stays beside it.</source>
        <translation>Nichts wurde geändert: Der ganze Text des unterbrochenen Schreibens von %1 bleibt daneben liegen.</translation>
    </message>
    <message>
        <source>Stopped waiting for another program to finish with %1; it is as it was.</source>
        <translation>Nicht länger gewartet, bis ein anderes Programm %1 freigibt; die Platine ist unverändert.</translation>
    </message>
    <message numerus="yes">
        <source> %n of the board&apos;s tracks end where the shape now begins.</source>
        <translation>
            <numerusform> %n Leiterbahn der Platine endet, wo die Form nun beginnt.</numerusform>
            <numerusform> %n Leiterbahnen der Platine enden, wo die Form nun beginnt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was added to %1.</source>
        <translation>Zu %1 wurde nichts hinzugefügt.</translation>
    </message>
    <message>
        <source>Took the %1 added to %2 out again.</source>
        <translation>%1, hinzugefügt zu %2, wieder entfernt.</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::BoardLockWait</name>
    <message>
        <source>Waiting for another program to finish with %1…</source>
        <translation>Warten, bis ein anderes Programm %1 freigibt …</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::ChordStatement</name>
    <message>
        <source>Step %1 degrees, chords up to %2 mil off the arc; </source>
        <translation>Schritt %1 Grad, Sehnen bis %2 mil neben dem Bogen; </translation>
    </message>
    <message>
        <source>Step %1 degrees, chords up to %2 mm off the arc; </source>
        <translation>Schritt %1 Grad, Sehnen bis %2 mm neben dem Bogen; </translation>
    </message>
    <message>
        <source>no number of points keeps within 1 mil.</source>
        <translation>keine Punktzahl bleibt innerhalb 1 mil.</translation>
    </message>
    <message>
        <source>no number of points keeps within 0.0254 mm.</source>
        <translation>keine Punktzahl bleibt innerhalb 0,0254 mm.</translation>
    </message>
    <message numerus="yes">
        <source>%n points keep within 1 mil (%1 mil).</source>
        <translation>
            <numerusform>%n Punkt bleibt innerhalb 1 mil (%1 mil).</numerusform>
            <numerusform>%n Punkte bleiben innerhalb 1 mil (%1 mil).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points keep within 0.0254 mm (%1 mm).</source>
        <translation>
            <numerusform>%n Punkt bleibt innerhalb 0,0254 mm (%1 mm).</numerusform>
            <numerusform>%n Punkte bleiben innerhalb 0,0254 mm (%1 mm).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvane::ui::CoilDescriptions</name>
    <message>
        <source>outer at %1 %2 on layer %3</source>
        <translation>außen bei %1 %2 auf Lage %3</translation>
    </message>
    <message>
        <source>inner at %1 %2 on layer %3</source>
        <translation>innen bei %1 %2 auf Lage %3</translation>
    </message>
    <message>
        <source>%1 %2 from layer %3 to %4</source>
        <translation>%1 %2 von Lage %3 zu %4</translation>
    </message>
    <message numerus="yes">
        <source>Vias: %1.</source>
        <translation>
            <numerusform>Via: %1.</numerusform>
            <numerusform>Vias: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Inductance: %1, worked out from the copper drawn.</source>
        <translation>Induktivität: %1, berechnet aus dem gezeichneten Kupfer.</translation>
    </message>
    <message numerus="yes">
        <source>Inductance not worked out for more than %n tracks.</source>
        <translation>
            <numerusform>Induktivität für mehr als %n Leiterbahn nicht berechnet.</numerusform>
            <numerusform>Induktivität für mehr als %n Leiterbahnen nicht berechnet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Asked for %1: reached with %2 turns a layer.</source>
        <translation>Verlangt waren %1: erreicht mit %2 Windungen je Lage.</translation>
    </message>
    <message>
        <source>Current-sheet estimate: %1.</source>
        <translation>Schätzung nach der Current-Sheet-Näherung: %1.</translation>
    </message>
    <message>
        <source>Current-sheet estimate: %1, outside the range its authors give (spacing over 3 widths).</source>
        <translation>Schätzung nach der Current-Sheet-Näherung: %1, außerhalb des Bereichs, den ihre Autoren angeben (Abstand über 3 Breiten).</translation>
    </message>
    <message>
        <source>Coil ends: %1; %2.</source>
        <translation>Spulenenden: %1; %2.</translation>
    </message>
    <message>
        <source>The last layer runs %1 degrees on.</source>
        <translation>Die letzte Lage läuft %1 Grad weiter.</translation>
    </message>
    <message>
        <source>The last layer stops %1 degrees short.</source>
        <translation>Die letzte Lage endet %1 Grad früher.</translation>
    </message>
    <message>
        <source>Coil track length: %1 mils (%2 mm), resistance %3.</source>
        <translation>Länge der Spulenbahn: %1 mil (%2 mm), Widerstand %3.</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::CoilFields</name>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Sechseck</translation>
    </message>
    <message>
        <source>Octagon</source>
        <translation>Achteck</translation>
    </message>
    <message>
        <source>&amp;Outline</source>
        <translation>&amp;Umriss</translation>
    </message>
    <message>
        <source>The first turn is Radius wide and this high, each from the centre</source>
        <translation>Die erste Windung reicht vom Mittelpunkt um Radius zur Seite und um diesen Wert nach oben und unten</translation>
    </message>
    <message>
        <source>Half hei&amp;ght</source>
        <translation>Ha&amp;lbe Höhe</translation>
    </message>
    <message>
        <source>The radius the corners are rounded with, 0 for sharp corners</source>
        <translation>Der Radius, mit dem die Ecken gerundet werden, 0 für scharfe Ecken</translation>
    </message>
    <message>
        <source>Corner &amp;radius</source>
        <translation>E&amp;ckenradius</translation>
    </message>
    <message>
        <source>T&amp;urns</source>
        <translation>&amp;Windungen</translation>
    </message>
    <message>
        <source>none, or as 4.7uH</source>
        <translation>keine, oder etwa 4.7uH</translation>
    </message>
    <message>
        <source>In place of Turns: the fewest turns whose inductance reaches this, as 4.7uH, 330nH or 1mH</source>
        <translation>Statt der Windungen: die wenigsten Windungen, deren Induktivität diesen Wert erreicht, etwa 4.7uH, 330nH oder 1mH</translation>
    </message>
    <message>
        <source>Target &amp;inductance</source>
        <translation>Ziel-&amp;Induktivität</translation>
    </message>
    <message>
        <source>The largest outer radius the coil may take to reach the target inductance</source>
        <translation>Der größte äußere Radius, den die Spule für die Ziel-Induktivität einnehmen darf</translation>
    </message>
    <message>
        <source>Outer radiu&amp;s</source>
        <translation>Äußerer &amp;Radius</translation>
    </message>
    <message>
        <source>How much the radius grows each turn</source>
        <translation>Um wie viel der Radius je Windung wächst</translation>
    </message>
    <message>
        <source>&amp;Pitch</source>
        <translation>&amp;Steigung</translation>
    </message>
    <message>
        <source>&amp;Layers</source>
        <translation>La&amp;gen</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Außen</translation>
    </message>
    <message>
        <source>Inside</source>
        <translation>Innen</translation>
    </message>
    <message>
        <source>With an even number of layers, both ends outside the outermost turn or both inside the innermost; one layer, or an odd number, starts inside and ends outside</source>
        <translation>Bei einer geraden Zahl von Lagen beide Enden außerhalb der äußersten Windung oder beide innerhalb der innersten; eine Lage, oder eine ungerade Zahl, beginnt innen und endet außen</translation>
    </message>
    <message>
        <source>En&amp;ds</source>
        <translation>&amp;Enden</translation>
    </message>
    <message>
        <source>The copper&apos;s thickness, for the resistance and inductance: 35 µm, one ounce, unless changed</source>
        <translation>Die Dicke des Kupfers, für Widerstand und Induktivität: 35 µm (1 oz), solange nicht geändert</translation>
    </message>
    <message>
        <source>Copper thic&amp;kness</source>
        <translation>&amp;Kupferdicke</translation>
    </message>
    <message>
        <source>From the top copper to the bottom, the inner layers evenly between: 1.6 mm unless changed</source>
        <translation>Von der oberen Kupferlage bis zur unteren, die Innenlagen gleichmäßig dazwischen: 1,6 mm, solange nicht geändert</translation>
    </message>
    <message>
        <source>&amp;Board thickness</source>
        <translation>&amp;Platinendicke</translation>
    </message>
    <message>
        <source>Not used: the turns are found for the target inductance</source>
        <translation>Nicht verwendet: die Windungen werden für die Ziel-Induktivität gesucht</translation>
    </message>
    <message>
        <source>The turns on each layer; need not be whole</source>
        <translation>Die Windungen auf jeder Lage; auch nicht ganzzahlig</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::CoilLayerList</name>
    <message>
        <source>The copper layers the coil runs through, in their order: tick them, and drag them or use the buttons to reorder</source>
        <translation>Die Kupferlagen, die die Spule durchläuft, in ihrer Reihenfolge: ankreuzen, und zum Umordnen ziehen oder die Knöpfe nutzen</translation>
    </message>
    <message>
        <source>&amp;Move up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>Nach un&amp;ten</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::CreateFailure</name>
    <message>
        <source>%1 is beyond what the format can hold.</source>
        <translation>%1 liegt außerhalb dessen, was das Format fassen kann.</translation>
    </message>
    <message>
        <source>%1 is too large an angle to work with.</source>
        <translation>%1 ist ein zu großer Winkel, um damit zu rechnen.</translation>
    </message>
    <message>
        <source>Number of points must be at least 1.</source>
        <translation>Die Anzahl der Punkte muss mindestens 1 sein.</translation>
    </message>
    <message>
        <source>Start Degrees</source>
        <translation>Startwinkel</translation>
    </message>
    <message>
        <source>X Offset</source>
        <translation>X-Versatz</translation>
    </message>
    <message>
        <source>Y Offset</source>
        <translation>Y-Versatz</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>End Degrees</source>
        <translation>Endwinkel</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Windungen</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Ecke</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>Anzahl der Punkte</translation>
    </message>
    <message>
        <source>%1 and Radius together reach beyond what the format can hold.</source>
        <translation>%1 und Radius reichen zusammen über das hinaus, was das Format fassen kann.</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::CreateStatus</name>
    <message>
        <source>The corner&apos;s arc, tangent to both legs.</source>
        <translation>Der Bogen der Ecke, tangential zu beiden Schenkeln.</translation>
    </message>
    <message numerus="yes">
        <source>The bus&apos;s %n arcs, about one centre; each track is trimmed as it is added.</source>
        <translation>
            <numerusform>Der Bogen des Busses, um seinen Mittelpunkt; seine Leiterbahn wird beim Hinzufügen gekürzt.</numerusform>
            <numerusform>Die %n Bögen des Busses, um einen Mittelpunkt; jede Leiterbahn wird beim Hinzufügen gekürzt.</numerusform>
        </translation>
    </message>
    <message>
        <source>The meander, %1 mil long in place of its track.</source>
        <translation>Der Mäander, %1 mil lang, statt seiner Leiterbahn.</translation>
    </message>
    <message>
        <source>The meander, %1 mm long in place of its track.</source>
        <translation>Der Mäander, %1 mm lang, statt seiner Leiterbahn.</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::EndMarkPainter</name>
    <message>
        <source>start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>end</source>
        <translation>Ende</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::ErrorReporting</name>
    <message>
        <source>the arc reaches %1 mm, beyond the %2 mm that KiCad holds</source>
        <translation>der Bogen reicht bis %1 mm, über die %2 mm hinaus, die KiCad fassen kann</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Nicht genug Speicher</translation>
    </message>
    <message>
        <source>Every point rounds to the same nanometre point, so the KiCad board would hold nothing; nothing was written</source>
        <translation>Jeder Punkt rundet auf denselben Nanometerpunkt, die KiCad-Platine enthielte also nichts; nichts wurde geschrieben</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::FaultMessage</name>
    <message>
        <source>Floating point division by zero</source>
        <translation>Gleitkomma-Division durch null</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Gleitkomma-Überlauf</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ungültige Gleitkomma-Operation</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::FieldWords</name>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>„%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>„%1“ ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not %2 numbers split by colons</source>
        <translation>„%1“ sind nicht %2 durch Doppelpunkte getrennte Zahlen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a negative size</source>
        <translation>„%1“ ist eine negative Größe</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is beyond what the format can hold</source>
        <translation>„%1“ geht über das hinaus, was das Format fassen kann</translation>
    </message>
    <message>
        <source>%1 (read as %2)</source>
        <translation>%1 (gelesen als %2)</translation>
    </message>
    <message>
        <source>Layer &quot;%1&quot; is no item of the list, written as -1</source>
        <translation>Lage „%1“ steht nicht in der Liste, geschrieben als -1</translation>
    </message>
    <message>
        <source>Layer &quot;%1&quot; names no layer</source>
        <translation>Lage „%1“ bezeichnet keine Lage</translation>
    </message>
    <message>
        <source>Not a number: %1</source>
        <translation>Keine Zahl: %1</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Layer %1 has no KiCad counterpart.</source>
        <translation>Lage %1 hat keine Entsprechung in KiCad.</translation>
    </message>
    <message>
        <source>Pads on a KiCad board need a footprint.</source>
        <translation>Pads auf einer KiCad-Platine brauchen einen Footprint.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an inductance: a number with nH, uH or mH</source>
        <translation>„%1“ ist keine Induktivität: eine Zahl mit nH, uH oder mH</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::FileErrorMessage</name>
    <message>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Ein-/Ausgabefehler %1</translation>
    </message>
    <message>
        <source>%1: write-protected</source>
        <translation>%1: schreibgeschützt</translation>
    </message>
    <message>
        <source>no program is reading %1</source>
        <translation>kein Programm liest %1</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::FollowingDescriptions</name>
    <message numerus="yes">
        <source>%n vias beside</source>
        <translation>
            <numerusform>%n Durchkontaktierung neben</numerusform>
            <numerusform>%n Durchkontaktierungen neben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tracks.</source>
        <translation>
            <numerusform>%n Leiterbahn.</numerusform>
            <numerusform>%n Leiterbahnen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left out within the clearance of other copper, the first at %1.</source>
        <translation>
            <numerusform>%n weggelassen, zu nah an anderem Kupfer, bei %1.</numerusform>
            <numerusform>%n weggelassen, zu nah an anderem Kupfer, die erste bei %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with a teardrop already</source>
        <translation>
            <numerusform>%n schon mit Tropfen</numerusform>
            <numerusform>%n schon mit Tropfen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with other copper within the clearance</source>
        <translation>
            <numerusform>%n mit anderem Kupfer zu nah</numerusform>
            <numerusform>%n mit anderem Kupfer zu nah</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n on pads no wider than their tracks</source>
        <translation>
            <numerusform>%n auf einem Pad, nicht breiter als die Leiterbahn</numerusform>
            <numerusform>%n auf Pads, nicht breiter als ihre Leiterbahnen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n teardrops</source>
        <translation>
            <numerusform>%n Tropfen</numerusform>
            <numerusform>%n Tropfen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>of %n tracks.</source>
        <translation>
            <numerusform>aus %n Leiterbahn.</numerusform>
            <numerusform>aus %n Leiterbahnen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n junctions skipped (%1), the first at %2.</source>
        <translation>
            <numerusform>%n Anschluss übersprungen (%1), bei %2.</numerusform>
            <numerusform>%n Anschlüsse übersprungen (%1), der erste bei %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvane::ui::FollowingFields</name>
    <message>
        <source>X:Y, or click a track</source>
        <translation>X:Y, oder eine Leiterbahn anklicken</translation>
    </message>
    <message>
        <source>A point on a track of the run the fence follows, to its ends, branches or round</source>
        <translation>Ein Punkt auf einer Leiterbahn des Zugs, dem der Zaun folgt, bis zu seinen Enden, Abzweigen oder ganz herum</translation>
    </message>
    <message>
        <source>On trac&amp;k</source>
        <translation>Auf Leiter&amp;bahn</translation>
    </message>
    <message>
        <source>From one via to the next, along the path they stand on</source>
        <translation>Von einer Durchkontaktierung zur nächsten, entlang des Wegs, auf dem sie stehen</translation>
    </message>
    <message>
        <source>Via &amp;pitch</source>
        <translation>&amp;Abstand der Durchkontaktierungen</translation>
    </message>
    <message>
        <source>From the track&apos;s centre line to the vias&apos; centres</source>
        <translation>Von der Mittellinie der Leiterbahn zu den Mitten der Durchkontaktierungen</translation>
    </message>
    <message>
        <source>O&amp;ffset</source>
        <translation>&amp;Versatz</translation>
    </message>
    <message>
        <source>Both sides</source>
        <translation>Beide Seiten</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Left and right going from the run&apos;s end farthest left; a closed run&apos;s left is its inside</source>
        <translation>Links und rechts vom am weitesten links liegenden Ende des Zugs aus gesehen; bei einem geschlossenen Zug ist links innen</translation>
    </message>
    <message>
        <source>&amp;Side</source>
        <translation>&amp;Seite</translation>
    </message>
    <message>
        <source>every pad and via, or click one</source>
        <translation>jedes Pad und jede Durchkontaktierung, oder eines anklicken</translation>
    </message>
    <message>
        <source>X:Y of the pad or via whose tracks get teardrops; empty for all of the board&apos;s</source>
        <translation>X:Y des Pads oder der Durchkontaktierung, deren Leiterbahnen Tropfen bekommen; leer für alle der Platine</translation>
    </message>
    <message>
        <source>&amp;At pad or via</source>
        <translation>&amp;An Pad oder Durchkontaktierung</translation>
    </message>
    <message>
        <source>the pad&apos;s size</source>
        <translation>die Größe des Pads</translation>
    </message>
    <message>
        <source>How far along the track from its end on the pad the taper reaches</source>
        <translation>Wie weit die Verjüngung von ihrem Ende auf dem Pad entlang der Leiterbahn reicht</translation>
    </message>
    <message>
        <source>Taper le&amp;ngth</source>
        <translation>Tropfen&amp;länge</translation>
    </message>
    <message>
        <source>New copper that would come nearer than this to the board&apos;s other copper is left out</source>
        <translation>Neues Kupfer, das dem übrigen Kupfer der Platine näher käme, wird weggelassen</translation>
    </message>
    <message>
        <source>C&amp;learance</source>
        <translation>Mindest&amp;abstand</translation>
    </message>
    <message>
        <source>X1:Y1:X2:Y2, or Shift+drag</source>
        <translation>X1:Y1:X2:Y2, oder mit Umschalt ziehen</translation>
    </message>
    <message>
        <source>In place of a pad or via: those whose centres lie in the area between two corners</source>
        <translation>Statt eines Pads oder einer Durchkontaktierung: die, deren Mitten im Bereich zwischen zwei Ecken liegen</translation>
    </message>
    <message>
        <source>In the a&amp;rea</source>
        <translation>Im Be&amp;reich</translation>
    </message>
    <message>
        <source>&amp;Round the ends</source>
        <translation>&amp;Um die Enden herum</translation>
    </message>
    <message>
        <source>The fence goes round each open end of the run, both sides in one loop</source>
        <translation>Der Zaun geht um jedes offene Ende des Zugs herum, beide Seiten in einer Schleife</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::FormRows</name>
    <message>
        <source>%1 (mil)</source>
        <translation>%1 (mil)</translation>
    </message>
    <message>
        <source>%1 (mm)</source>
        <translation>%1 (mm)</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::HelpText</name>
    <message>
        <source>Kelvane is an utility used to create arcs of any </source>
        <translation>Kelvane ist ein Werkzeug, das Bögen mit jedem </translation>
    </message>
    <message>
        <source>radius and position, not limited to the 4  quadrents </source>
        <translation>Radius und an jeder Stelle erzeugt, nicht nur die </translation>
    </message>
    <message>
        <source>available in Autotrax.  </source>
        <translation>4 Viertelkreise, die Autotrax kennt.  </translation>
    </message>
    <message>
        <source>Use:</source>
        <translation>Gebrauch:</translation>
    </message>
    <message>
        <source>1) Set the center x and y co-ordinates of the arc</source>
        <translation>1) Den Mittelpunkt des Bogens, x und y, in</translation>
    </message>
    <message>
        <source>    in 1/1000s of an inch.  ie 1000 = 1 inch.</source>
        <translation>    1/1000 Zoll angeben.  Also 1000 = 1 Zoll.</translation>
    </message>
    <message>
        <source>2) Set the radius of the arc in 1/1000s of an inch. </source>
        <translation>2) Radius des Bogens in 1/1000 Zoll angeben. </translation>
    </message>
    <message>
        <source>     ie 500 = 1/2 inch.</source>
        <translation>     Also 500 = 1/2 Zoll.</translation>
    </message>
    <message>
        <source>3) Select the start and end angles of the arc in </source>
        <translation>3) Start- und Endwinkel des Bogens in Grad </translation>
    </message>
    <message>
        <source>    degrees.  The arc will be drawn clockwise.  </source>
        <translation>    wählen.  Der Bogen läuft im Uhrzeigersinn.  </translation>
    </message>
    <message>
        <source>    The  start angle must be smaller than the end</source>
        <translation>    Der Startwinkel muss kleiner als der End-</translation>
    </message>
    <message>
        <source>    angle,  so if 0 degrees will be crossed, start </source>
        <translation>    winkel sein; liegt 0 Grad dazwischen, mit </translation>
    </message>
    <message>
        <source>    with a negative angle.  ie -15 to 15</source>
        <translation>    negativem Winkel beginnen.  Etwa -15 bis 15</translation>
    </message>
    <message>
        <source>4) Select the number of points (line segments) the </source>
        <translation>4) Die Anzahl der Punkte (Strecken) wählen, aus </translation>
    </message>
    <message>
        <source>    arc will be drawn with.</source>
        <translation>    denen der Bogen gezeichnet wird.</translation>
    </message>
    <message>
        <source>5) Select the layer you want the arc placed on.</source>
        <translation>5) Die Lage wählen, auf die der Bogen kommt.</translation>
    </message>
    <message>
        <source>6) Select the line width the arc will be drawn with.</source>
        <translation>6) Die Leiterbreite des Bogens wählen.</translation>
    </message>
    <message>
        <source>7) Click the create button to generate the arc.</source>
        <translation>7) Auf Erzeugen klicken, um den Bogen zu bilden.</translation>
    </message>
    <message>
        <source>8) Cut and paste the arc from the code window</source>
        <translation>8) Den Bogen im Codefenster ausschneiden</translation>
    </message>
    <message>
        <source>    into the PCB file, or click on save to file, to</source>
        <translation>    und in die PCB-Datei einfügen, oder mit</translation>
    </message>
    <message>
        <source>    save the code in a new PCB file, and import</source>
        <translation>    Speichern den Code in einer neuen PCB-Datei</translation>
    </message>
    <message>
        <source>    the new pcb file into your design.</source>
        <translation>    sichern und diese in den Entwurf importieren.</translation>
    </message>
    <message>
        <source>More:</source>
        <translation>Mehr:</translation>
    </message>
    <message>
        <source>- File &gt; Open Board shows a board in the preview</source>
        <translation>- Datei &gt; Platine öffnen zeigt eine Platine in</translation>
    </message>
    <message>
        <source>    behind the arc. A click on a pad, via or part</source>
        <translation>    der Vorschau hinter dem Bogen. Ein Klick auf</translation>
    </message>
    <message>
        <source>    there puts its centre into X and Y Offset.</source>
        <translation>    Pad, Via oder Bauteil setzt dessen Mitte als</translation>
    </message>
    <message>
        <source>    A .pcb file dropped on the window opens so</source>
        <translation>    X- und Y-Versatz. Eine .pcb-Datei, auf das</translation>
    </message>
    <message>
        <source>    too, as does one named at start: kelvane</source>
        <translation>    Fenster gezogen, öffnet sich so, auch eine</translation>
    </message>
    <message>
        <source>    board.pcb. File &gt; Open Recent Board has the</source>
        <translation>    beim Start genannte: kelvane board.pcb. Datei</translation>
    </message>
    <message>
        <source>    last eight boards opened or added to.</source>
        <translation>    &gt; Zuletzt geöffnete Platine: die letzten acht.</translation>
    </message>
    <message>
        <source>- File &gt; Add to Board puts the code window&apos;s</source>
        <translation>- Datei &gt; Zur Platine hinzufügen setzt nach</translation>
    </message>
    <message>
        <source>    tracks into a board, just before its ENDPCB,</source>
        <translation>    Rückfrage die Leiterbahnen des Codefensters</translation>
    </message>
    <message>
        <source>    after asking. The board is read again as it is</source>
        <translation>    vor das ENDPCB einer Platine, die dann neu</translation>
    </message>
    <message>
        <source>    then, so nothing another program saved is lost.</source>
        <translation>    gelesen wird: was andere sicherten, bleibt.</translation>
    </message>
    <message>
        <source>    Edit &gt; Undo Add to Board takes them out again.</source>
        <translation>    Bearbeiten &gt; Rückgängig nimmt sie heraus.</translation>
    </message>
    <message>
        <source>- In the preview, + and - zoom about the centre,</source>
        <translation>- In der Vorschau zoomen + und - um die Mitte,</translation>
    </message>
    <message>
        <source>    the arrows move the view, 0 or Home fits it.</source>
        <translation>    die Pfeile schieben, 0 oder Pos1 passt ein.</translation>
    </message>
    <message>
        <source>    View &gt; Layers hides and shows layers.</source>
        <translation>    Ansicht &gt; Lagen blendet Lagen aus und ein.</translation>
    </message>
    <message>
        <source>- Edit &gt; Copy Tracks copies the FT records alone,</source>
        <translation>- Bearbeiten &gt; Leiterbahnen kopieren kopiert</translation>
    </message>
    <message>
        <source>    to paste into a board file.</source>
        <translation>    nur die FT-Einträge, für eine Platinendatei.</translation>
    </message>
    <message>
        <source>- Edit &gt; Copy for KiCad copies the arc as a KiCad</source>
        <translation>- Bearbeiten &gt; Für KiCad kopieren kopiert den</translation>
    </message>
    <message>
        <source>    board with its centre at 0,0: in KiCad paste</source>
        <translation>    Bogen als KiCad-Platine, Mitte bei 0,0: in</translation>
    </message>
    <message>
        <source>    with Ctrl+V and the centre follows the cursor.</source>
        <translation>    KiCad mit Strg+V einfügen, die Mitte folgt</translation>
    </message>
    <message>
        <source>    File &gt; Export KiCad Board writes it to a file.</source>
        <translation>    dem Zeiger. Datei &gt; KiCad-Platine exportieren</translation>
    </message>
    <message>
        <source>    Net names the copper&apos;s net. Edit &gt; KiCad</source>
        <translation>    schreibt sie in eine Datei. Netz benennt das</translation>
    </message>
    <message>
        <source>    Options: KiCad&apos;s frame takes X and Y as KiCad</source>
        <translation>    Netz. Bearbeiten &gt; KiCad-Optionen: KiCads</translation>
    </message>
    <message>
        <source>    shows them (Y down); true arcs make one arc</source>
        <translation>    Rahmen: X, Y wie KiCad sie zeigt (Y unten);</translation>
    </message>
    <message>
        <source>    track, which KiCad 6 and later read.</source>
        <translation>    echte Bögen: eine Bogenbahn, ab KiCad 6.</translation>
    </message>
    <message>
        <source>- View &gt; Units: Millimetre reads X and Y Offset,</source>
        <translation>- Ansicht &gt; Einheiten: Millimeter liest X- und</translation>
    </message>
    <message>
        <source>    Radius and Line Width in mm; the code window</source>
        <translation>    Y-Versatz, Radius und Leiterbreite in mm; das</translation>
    </message>
    <message>
        <source>    stays in mils, the format&apos;s unit.</source>
        <translation>    Codefenster bleibt in mil, wie das Format.</translation>
    </message>
    <message>
        <source>- kelvane-arc does the same from the command</source>
        <translation>- kelvane-arc tut dasselbe auf der Kommando-</translation>
    </message>
    <message>
        <source>    line, for scripts: kelvane-arc --help.</source>
        <translation>    zeile, für Skripte: kelvane-arc --help.</translation>
    </message>
    <message>
        <source>- View &gt; Shape picks other shapes; they use the</source>
        <translation>- Ansicht &gt; Form wählt andere Formen; sie</translation>
    </message>
    <message>
        <source>    arc&apos;s centre, radius, angles, points, width</source>
        <translation>    nutzen Mitte, Radius, Winkel, Punkte, Breite</translation>
    </message>
    <message>
        <source>    and layer. Via ring: vias on the arc&apos;s points,</source>
        <translation>    und Lage. Via-Ring: Vias auf den Punkten,</translation>
    </message>
    <message>
        <source>    e.g. Via 24:12. Pad ring: pads 1, 2, ... each,</source>
        <translation>    etwa Via 24:12. Pad-Ring: Pads 1, 2, ... je</translation>
    </message>
    <message>
        <source>    e.g. 60 x 60 round, drill 32. Coil: a spiral</source>
        <translation>    etwa 60 x 60 rund, Bohrung 32. Spule: eine</translation>
    </message>
    <message>
        <source>    open a board and click where two tracks meet;</source>
        <translation>    Platine öffnen, auf den Stoß zweier Bahnen</translation>
    </message>
    <message>
        <source>    Create rounds it with the Radius, and Add to</source>
        <translation>    klicken; Erzeugen rundet ihn mit dem Radius,</translation>
    </message>
    <message>
        <source>    Board trims the two tracks back to the arc.</source>
        <translation>    Hinzufügen kürzt beide Bahnen bis zum Bogen.</translation>
    </message>
    <message>
        <source>    Close the Shape window for arcs again.</source>
        <translation>    Fenster Form schließen: wieder Bögen.</translation>
    </message>
    <message>
        <source>    While another program holds the board, a</source>
        <translation>    Hält ein anderes Programm die Platine, wartet</translation>
    </message>
    <message>
        <source>    progress dialog waits, with Cancel. A board</source>
        <translation>    ein Fortschrittsdialog mit Abbrechen. Hat ein</translation>
    </message>
    <message>
        <source>    a stop left half written has a recovery copy</source>
        <translation>    Abbruch die Platine halb geschrieben, liegt</translation>
    </message>
    <message>
        <source>    beside it: Kelvane asks whether to finish or</source>
        <translation>    eine Rettungskopie daneben; vor Änderungen</translation>
    </message>
    <message>
        <source>    discard it before it changes the board.</source>
        <translation>    fragt Kelvane: fertigstellen oder verwerfen?</translation>
    </message>
    <message>
        <source>    from the radius, e.g. 5 turns, pitch 20, round</source>
        <translation>    Spirale ab dem Radius, etwa 5 Windungen,</translation>
    </message>
    <message>
        <source>    or square, hexagon..., on layers joined by</source>
        <translation>    Steigung 20, rund, quadratisch, sechseckig...,</translation>
    </message>
    <message>
        <source>    vias; the status line gives its inductance and</source>
        <translation>    auf Lagen mit Vias verbunden; die Statuszeile</translation>
    </message>
    <message>
        <source>    resistance worked out from the copper drawn,</source>
        <translation>    nennt Induktivität, Widerstand aus dem Kupfer,</translation>
    </message>
    <message>
        <source>    its length and both ends. Rounded corner:</source>
        <translation>    Länge und beide Enden. Abgerundete Ecke:</translation>
    </message>
    <message>
        <source>    Bus rounded together: click inside the corner</source>
        <translation>    Bus gemeinsam abgerundet: in die Ecke</translation>
    </message>
    <message>
        <source>    of parallel tracks; each is rounded about one</source>
        <translation>    paralleler Bahnen klicken; alle werden um</translation>
    </message>
    <message>
        <source>    centre. Meander: click a track and give the</source>
        <translation>    einen Mittelpunkt gerundet. Mäander: Bahn</translation>
    </message>
    <message>
        <source>    Length its chain reaches. A click on a track</source>
        <translation>    anklicken, Länge der Kette angeben. Klick</translation>
    </message>
    <message>
        <source>    tells its chain&apos;s length; an arc&apos;s Length</source>
        <translation>    auf eine Bahn nennt die Länge der Kette;</translation>
    </message>
    <message>
        <source>    stands in for its End angle.</source>
        <translation>    die Länge eines Bogens ersetzt Endwinkel.</translation>
    </message>
    <message>
        <source>    Via fence: open a board and click a track;</source>
        <translation>    Zaun: Platine öffnen, Leiterbahn klicken;</translation>
    </message>
    <message>
        <source>    Create lays vias at the pitch beside its run,</source>
        <translation>    Erstellen setzt Durchkontaktierungen</translation>
    </message>
    <message>
        <source>    round bends and arcs, the offset from it.</source>
        <translation>    neben den Zug, auch um Bögen herum.</translation>
    </message>
    <message>
        <source>    Teardrops: click a pad or via, Shift+drag</source>
        <translation>    Tropfen: ein Pad anklicken, mit Umschalt</translation>
    </message>
    <message>
        <source>    over an area, or leave both empty for all.</source>
        <translation>    einen Bereich ziehen, oder leer für alle.</translation>
    </message>
    <message>
        <source>    Both leave out copper within the clearance</source>
        <translation>    Beide lassen Kupfer zu nah an anderem</translation>
    </message>
    <message>
        <source>    of other copper; the status line tells how</source>
        <translation>    Kupfer weg; die Statuszeile sagt, wie viele</translation>
    </message>
    <message>
        <source>    many were made and left out, and where.</source>
        <translation>    gemacht und weggelassen wurden, und wo.</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::HelpWindow</name>
    <message>
        <source>Kelvane Help</source>
        <translation>Kelvane-Hilfe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::KiCadOptionsMenu</name>
    <message>
        <source>KiCad &amp;Options</source>
        <translation>KiCad-&amp;Optionen</translation>
    </message>
    <message>
        <source>KiCad&apos;s &amp;Frame (Y Grows Down)</source>
        <translation>KiCads &amp;Koordinaten (Y wächst nach unten)</translation>
    </message>
    <message>
        <source>True &amp;Arcs (KiCad 6 and Later)</source>
        <translation>Echte &amp;Bögen (ab KiCad 6)</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::LayerLegend</name>
    <message>
        <source>layer %1</source>
        <translation>Lage %1</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::LayerNames</name>
    <message>
        <source>Select one</source>
        <translation>Bitte wählen</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oberseite</translation>
    </message>
    <message>
        <source>1st mid</source>
        <translation>1. Innenlage</translation>
    </message>
    <message>
        <source>2nd mid</source>
        <translation>2. Innenlage</translation>
    </message>
    <message>
        <source>3rd mid</source>
        <translation>3. Innenlage</translation>
    </message>
    <message>
        <source>4th mid</source>
        <translation>4. Innenlage</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unterseite</translation>
    </message>
    <message>
        <source>Top Overlay</source>
        <translation>Bestückungsdruck oben</translation>
    </message>
    <message>
        <source>Bottom Overlay</source>
        <translation>Bestückungsdruck unten</translation>
    </message>
    <message>
        <source>Ground plane</source>
        <translation>Masselage</translation>
    </message>
    <message>
        <source>Power plane</source>
        <translation>Versorgungslage</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Platinenumriss</translation>
    </message>
    <message>
        <source>Keep out</source>
        <translation>Sperrfläche</translation>
    </message>
    <message>
        <source>Multi</source>
        <translation>Alle Lagen</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::LayersMenu</name>
    <message>
        <source>&amp;Layers</source>
        <translation>&amp;Lagen</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::LengthText</name>
    <message>
        <source>mil</source>
        <translation>mil</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::MainWindow</name>
    <message>
        <source>Create Kelvane</source>
        <translation>Kelvane erzeugen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>pcb files (*.pcb)</source>
        <translation>PCB-Dateien (*.pcb)</translation>
    </message>
    <message>
        <source>all files (*)</source>
        <translation>alle Dateien (*)</translation>
    </message>
    <message>
        <source>KiCad boards (*.kicad_pcb)</source>
        <translation>KiCad-Platinen (*.kicad_pcb)</translation>
    </message>
    <message>
        <source>Export KiCad Board</source>
        <translation>KiCad-Platine exportieren</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Erzeugen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Open Board…</source>
        <translation>Platine ö&amp;ffnen …</translation>
    </message>
    <message>
        <source>Add to &amp;Board…</source>
        <translation>Zur Platine &amp;hinzufügen …</translation>
    </message>
    <message>
        <source>Export &amp;KiCad Board…</source>
        <translation>&amp;KiCad-Platine exportieren …</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo Add to Board</source>
        <translation>&amp;Rückgängig: Zur Platine hinzufügen</translation>
    </message>
    <message>
        <source>Copy &amp;Tracks</source>
        <translation>&amp;Leiterbahnen kopieren</translation>
    </message>
    <message>
        <source>Copy for &amp;KiCad</source>
        <translation>Für &amp;KiCad kopieren</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Copied the last Create&apos;s arc as a KiCad board.</source>
        <translation>Den Bogen des letzten Erzeugens als KiCad-Platine kopiert.</translation>
    </message>
    <message>
        <source> In KiCad, paste with Ctrl+V: the arc&apos;s centre follows the cursor.</source>
        <translation> In KiCad mit Strg+V einfügen: Der Mittelpunkt des Bogens folgt dem Mauszeiger.</translation>
    </message>
    <message>
        <source>Centre set to %1, %2: %3.</source>
        <translation>Mittelpunkt auf %1, %2 gesetzt: %3.</translation>
    </message>
    <message>
        <source>Centre set to %1, %2 mm: %3.</source>
        <translation>Mittelpunkt auf %1, %2 mm gesetzt: %3.</translation>
    </message>
    <message>
        <source>Lengths are in mils.</source>
        <translation>Längen sind in mil.</translation>
    </message>
    <message>
        <source>Lengths are in millimetres; the code window stays in mils, the format&apos;s unit.</source>
        <translation>Längen sind in Millimetern; das Codefenster bleibt in mil, der Einheit des Formats.</translation>
    </message>
    <message>
        <source>More than %1 points: the code window holds at most %1. Use kelvane-arc for larger arcs</source>
        <translation>Mehr als %1 Punkte: Das Codefenster fasst höchstens %1. Für größere Bögen kelvane-arc verwenden</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 gespeichert.</translation>
    </message>
    <message>
        <source> KiCad keeps the net %1 on a paste only if the board has it already; File &gt; Append Board adds it.</source>
        <translation> KiCad behält das Netz %1 beim Einfügen nur, wenn die Platine es schon hat; Datei &gt; Platine anhängen fügt es hinzu.</translation>
    </message>
    <message>
        <source>Exported the last Create&apos;s arc to %1.</source>
        <translation>Den Bogen des letzten Erzeugens nach %1 exportiert.</translation>
    </message>
    <message>
        <source> The code window&apos;s text since is not in it.</source>
        <translation> Der seitdem geänderte Text des Codefensters ist nicht darin.</translation>
    </message>
    <message>
        <source>S&amp;hape</source>
        <translation>&amp;Form</translation>
    </message>
    <message>
        <source>More than %1 chords: the code window holds at most %1. Use kelvane-arc for larger coils</source>
        <translation>Mehr als %1 Sehnen: Das Codefenster fasst höchstens %1. Für größere Spulen kelvane-arc verwenden</translation>
    </message>
    <message>
        <source>Copied %1.</source>
        <translation>%1 kopiert.</translation>
    </message>
    <message>
        <source>Corner at %1, %2 between two tracks on %3</source>
        <translation>Ecke bei %1, %2 zwischen zwei Leiterbahnen auf %3</translation>
    </message>
    <message>
        <source>The bus&apos;s corner is the one nearest %1, %2; Create rounds it.</source>
        <translation>Die Ecke des Busses ist die %1, %2 nächste; Erzeugen rundet sie.</translation>
    </message>
    <message>
        <source>Copied the last Create&apos;s shape as a KiCad board.</source>
        <translation>Die Form des letzten Erzeugens als KiCad-Platine kopiert.</translation>
    </message>
    <message>
        <source> In KiCad, paste with Ctrl+V: the shape&apos;s centre follows the cursor.</source>
        <translation> In KiCad mit Strg+V einfügen: Der Mittelpunkt der Form folgt dem Mauszeiger.</translation>
    </message>
    <message>
        <source>Exported the last Create&apos;s shape to %1.</source>
        <translation>Die Form des letzten Erzeugens nach %1 exportiert.</translation>
    </message>
    <message>
        <source>The legs are %1 mil wide, the arc %2 mil, as Line Width says.</source>
        <translation>Die Schenkel sind %1 mil breit, der Bogen %2 mil, wie es die Leiterbreite sagt.</translation>
    </message>
    <message>
        <source>The legs are %1 mm wide, the arc %2 mm, as Line Width says.</source>
        <translation>Die Schenkel sind %1 mm breit, der Bogen %2 mm, wie es die Leiterbreite sagt.</translation>
    </message>
    <message>
        <source> It has no closing ENDPCB: the last Create stopped short.</source>
        <translation> Ihr fehlt die abschließende Zeile ENDPCB: das letzte Erstellen brach ab.</translation>
    </message>
    <message>
        <source> It has no closing ENDPCB.</source>
        <translation> Ihr fehlt die abschließende Zeile ENDPCB.</translation>
    </message>
    <message>
        <source>Open the board whose bus is to be rounded first.</source>
        <translation>Zuerst die Platine öffnen, deren Bus abgerundet werden soll.</translation>
    </message>
    <message>
        <source>Open the board whose track is to become a meander first.</source>
        <translation>Zuerst die Platine öffnen, deren Leiterbahn ein Mäander werden soll.</translation>
    </message>
    <message numerus="yes">
        <source>A chain of %n tracks on %1, %2 mil long.</source>
        <translation>
            <numerusform>Eine Kette von %n Leiterbahn auf %1, %2 mil lang.</numerusform>
            <numerusform>Eine Kette von %n Leiterbahnen auf %1, %2 mil lang.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A chain of %n tracks on %1, %2 mm long.</source>
        <translation>
            <numerusform>Eine Kette von %n Leiterbahn auf %1, %2 mm lang.</numerusform>
            <numerusform>Eine Kette von %n Leiterbahnen auf %1, %2 mm lang.</numerusform>
        </translation>
    </message>
    <message>
        <source>Open a board first: a via fence and teardrops follow its tracks.</source>
        <translation>Zuerst eine Platine öffnen: Durchkontaktierungszaun und Tropfen folgen ihren Leiterbahnen.</translation>
    </message>
    <message>
        <source>Teardrops at %1: %2.</source>
        <translation>Tropfen bei %1: %2.</translation>
    </message>
    <message>
        <source>Via fence along the track at %1.</source>
        <translation>Durchkontaktierungszaun entlang der Leiterbahn bei %1.</translation>
    </message>
    <message>
        <source>Teardrops on the pads and vias from %1 to %2.</source>
        <translation>Tropfen an den Pads und Durchkontaktierungen von %1 bis %2.</translation>
    </message>
    <message>
        <source> A round coil&apos;s spiral follows no circle, so it is written as segments.</source>
        <translation> Die Spirale einer runden Spule folgt keinem Kreis, daher wird sie als Strecken geschrieben.</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::MeanderFields</name>
    <message>
        <source>X:Y, or click a track</source>
        <translation>X:Y, oder eine Leiterbahn anklicken</translation>
    </message>
    <message>
        <source>&amp;Along</source>
        <translation>E&amp;ntlang</translation>
    </message>
    <message>
        <source>&amp;Length</source>
        <translation>&amp;Länge</translation>
    </message>
    <message>
        <source>none, or X:Y on the chain to match</source>
        <translation>keine, oder X:Y auf der Kette, deren Länge erreicht wird</translation>
    </message>
    <message>
        <source>In place of Length: the length of the chain of tracks through this point</source>
        <translation>Statt der Länge: die Länge der Kette von Leiterbahnen durch diesen Punkt</translation>
    </message>
    <message>
        <source>&amp;Match</source>
        <translation>&amp;Abgleich mit</translation>
    </message>
    <message>
        <source>three spacings</source>
        <translation>drei Abstände</translation>
    </message>
    <message>
        <source>The farthest the meander&apos;s runs reach from the track</source>
        <translation>Wie weit die Schleifen des Mäanders von der Leiterbahn reichen</translation>
    </message>
    <message>
        <source>Am&amp;plitude</source>
        <translation>Amplit&amp;ude</translation>
    </message>
    <message>
        <source>three widths</source>
        <translation>drei Breiten</translation>
    </message>
    <message>
        <source>Between the meander&apos;s runs, centre to centre</source>
        <translation>Zwischen den Schleifen des Mäanders, Mitte zu Mitte</translation>
    </message>
    <message>
        <source>&amp;Spacing</source>
        <translation>Ab&amp;stand</translation>
    </message>
    <message>
        <source>the chain&apos;s length to reach</source>
        <translation>die Länge, die die Kette erreicht</translation>
    </message>
    <message>
        <source>none, or in place of End angle</source>
        <translation>keine, oder statt des Endwinkels</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::MemoryWords</name>
    <message numerus="yes">
        <source>Not enough memory to make %1 chords.</source>
        <translation>
            <numerusform>Nicht genug Speicher für %1 Sehne.</numerusform>
            <numerusform>Nicht genug Speicher für %1 Sehnen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not enough memory to make %1 points.</source>
        <translation>
            <numerusform>Nicht genug Speicher für %1 Punkt.</numerusform>
            <numerusform>Nicht genug Speicher für %1 Punkte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not enough memory to make %1 tracks.</source>
        <translation>
            <numerusform>Nicht genug Speicher für %1 Leiterbahn.</numerusform>
            <numerusform>Nicht genug Speicher für %1 Leiterbahnen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvane::ui::PickDescriptions</name>
    <message>
        <source>pad %1</source>
        <translation>Pad %1</translation>
    </message>
    <message>
        <source>pad %1 of %2</source>
        <translation>Pad %1 von %2</translation>
    </message>
    <message>
        <source>via</source>
        <translation>Via</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::PreviewCanvas</name>
    <message>
        <source>start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::PreviewWindow</name>
    <message>
        <source>Kelvane Preview</source>
        <translation>Kelvane-Vorschau</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Kelvane Preview — %1</source>
        <translation>Kelvane-Vorschau — %1</translation>
    </message>
    <message>
        <source>line %1 (%2)</source>
        <translation>Zeile %1 (%2)</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>%1 weitere</translation>
    </message>
    <message>
        <source> over %1</source>
        <translation> über %1</translation>
    </message>
    <message>
        <source>; not read: </source>
        <translation>; nicht gelesen: </translation>
    </message>
    <message>
        <source>; to check: </source>
        <translation>; zu prüfen: </translation>
    </message>
    <message>
        <source>X %1 mil, Y %2 mil</source>
        <translation>X %1 mil, Y %2 mil</translation>
    </message>
    <message>
        <source>Nothing drawn</source>
        <translation>Nichts gezeichnet</translation>
    </message>
    <message>
        <source>%1 drawn</source>
        <translation>%1 gezeichnet</translation>
    </message>
    <message>
        <source>X %1 mm, Y %2 mm</source>
        <translation>X %1 mm, Y %2 mm</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::RecentBoardsMenu</name>
    <message>
        <source>Open &amp;Recent Board</source>
        <translation>&amp;Zuletzt geöffnete Platine</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Leeren</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::RecordWords</name>
    <message numerus="yes">
        <source>%n tracks</source>
        <translation>
            <numerusform>%n Leiterbahn</numerusform>
            <numerusform>%n Leiterbahnen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n vias</source>
        <translation>
            <numerusform>%n Via</numerusform>
            <numerusform>%n Vias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pads</source>
        <translation>
            <numerusform>%n Pad</numerusform>
            <numerusform>%n Pads</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvane::ui::RecoveryQuestion</name>
    <message>
        <source>Interrupted Write</source>
        <translation>Unterbrochenes Schreiben</translation>
    </message>
    <message>
        <source>The last write to %1 stopped before its end. Its whole text is kept in %2.</source>
        <translation>Das letzte Schreiben von %1 brach vor seinem Ende ab. Sein ganzer Text liegt in %2.</translation>
    </message>
    <message>
        <source>Finish puts that text into %1, as the write meant to. Discard keeps %1 as the write left it, which may be part old and part new, and removes the copy.</source>
        <translation>Abschließen schreibt diesen Text in %1, wie es das Schreiben vorhatte. Verwerfen lässt %1, wie das Schreiben es hinterließ, womöglich teils alt und teils neu, und entfernt die Kopie.</translation>
    </message>
    <message>
        <source>&amp;Finish the Interrupted Write</source>
        <translation>Unterbrochenes Schreiben ab&amp;schließen</translation>
    </message>
    <message>
        <source>&amp;Discard It</source>
        <translation>&amp;Verwerfen</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::RingStatement</name>
    <message numerus="yes">
        <source>%n vias on the arc&apos;s points.</source>
        <translation>
            <numerusform>%n Via auf dem Punkt des Bogens.</numerusform>
            <numerusform>%n Vias auf den Punkten des Bogens.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pads on the arc&apos;s points.</source>
        <translation>
            <numerusform>%n Pad auf dem Punkt des Bogens.</numerusform>
            <numerusform>%n Pads auf den Punkten des Bogens.</numerusform>
        </translation>
    </message>
    <message>
        <source> Neighbours stand %1 mil apart at the closest.</source>
        <translation> Nachbarn stehen mindestens %1 mil auseinander.</translation>
    </message>
    <message>
        <source> Neighbours stand %1 mm apart at the closest.</source>
        <translation> Nachbarn stehen mindestens %1 mm auseinander.</translation>
    </message>
    <message numerus="yes">
        <source>%1 turns on each of %n layers, %2 chords a turn.</source>
        <translation>
            <numerusform>%1 Windungen auf %n Lage, %2 Sehnen je Windung.</numerusform>
            <numerusform>%1 Windungen auf jeder von %n Lagen, %2 Sehnen je Windung.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 turns on each of %n layers.</source>
        <translation>
            <numerusform>%1 Windungen auf %n Lage.</numerusform>
            <numerusform>%1 Windungen auf jeder von %n Lagen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvane::ui::SaveDialogs</name>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>File exists, Replace?</source>
        <translation>Datei existiert, ersetzen?</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::ShapeDock</name>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Bogen</translation>
    </message>
    <message>
        <source>Via ring</source>
        <translation>Via-Ring</translation>
    </message>
    <message>
        <source>Pad ring</source>
        <translation>Pad-Ring</translation>
    </message>
    <message>
        <source>Coil</source>
        <translation>Spule</translation>
    </message>
    <message>
        <source>Rounded corner</source>
        <translation>Abgerundete Ecke</translation>
    </message>
    <message>
        <source>S&amp;hape</source>
        <translation>&amp;Form</translation>
    </message>
    <message>
        <source>The via&apos;s diameter and drill, as DIAMETER:DRILL</source>
        <translation>Durchmesser und Bohrung des Vias, als DURCHMESSER:BOHRUNG</translation>
    </message>
    <message>
        <source>&amp;Via diameter:drill</source>
        <translation>&amp;Via Durchmesser:Bohrung</translation>
    </message>
    <message>
        <source>Pad &amp;X size</source>
        <translation>Pad-Größe &amp;X</translation>
    </message>
    <message>
        <source>Pad &amp;Y size</source>
        <translation>Pad-Größe &amp;Y</translation>
    </message>
    <message>
        <source>1 - Round</source>
        <translation>1 - Rund</translation>
    </message>
    <message>
        <source>2 - Rectangle</source>
        <translation>2 - Rechteck</translation>
    </message>
    <message>
        <source>3 - Octagon</source>
        <translation>3 - Achteck</translation>
    </message>
    <message>
        <source>4 - Rounded rectangle</source>
        <translation>4 - Abgerundetes Rechteck</translation>
    </message>
    <message>
        <source>Pad sh&amp;ape</source>
        <translation>Pad-F&amp;orm</translation>
    </message>
    <message>
        <source>0 for a surface pad</source>
        <translation>0 für ein SMD-Pad</translation>
    </message>
    <message>
        <source>Pad &amp;drill</source>
        <translation>Pad-&amp;Bohrung</translation>
    </message>
    <message>
        <source>&amp;Tracks as well</source>
        <translation>Auch &amp;Leiterbahnen</translation>
    </message>
    <message>
        <source>X:Y, or click a corner</source>
        <translation>X:Y, oder eine Ecke anklicken</translation>
    </message>
    <message>
        <source>&amp;Corner</source>
        <translation>&amp;Ecke</translation>
    </message>
    <message>
        <source>X:Y along the first leg</source>
        <translation>X:Y entlang des ersten Schenkels</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Von</translation>
    </message>
    <message>
        <source>X:Y along the second leg</source>
        <translation>X:Y entlang des zweiten Schenkels</translation>
    </message>
    <message>
        <source>T&amp;o</source>
        <translation>&amp;Bis</translation>
    </message>
    <message>
        <source>Bus rounded together</source>
        <translation>Bus gemeinsam abgerundet</translation>
    </message>
    <message>
        <source>Meander</source>
        <translation>Mäander</translation>
    </message>
    <message>
        <source>X:Y, or click inside the bus&apos;s corner</source>
        <translation>X:Y, oder in die Ecke des Busses klicken</translation>
    </message>
    <message>
        <source>Via fence</source>
        <translation>Durchkontaktierungszaun</translation>
    </message>
    <message>
        <source>Teardrops</source>
        <translation>Tropfen</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::UnitsMenu</name>
    <message>
        <source>&amp;Units</source>
        <translation>E&amp;inheiten</translation>
    </message>
    <message>
        <source>&amp;Mil (1/1000 Inch)</source>
        <translation>&amp;Mil (1/1000 Zoll)</translation>
    </message>
    <message>
        <source>Milli&amp;metre</source>
        <translation>Milli&amp;meter</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::WarningSentences</name>
    <message>
        <source>Layer %1 is no board layer, so the board program drops these tracks.</source>
        <translation>Lage %1 ist keine Lage der Platine, daher verwirft das Platinenprogramm diese Leiterbahnen.</translation>
    </message>
    <message>
        <source>A width of %1 makes tracks of no width.</source>
        <translation>Eine Breite von %1 ergibt Leiterbahnen ohne Breite.</translation>
    </message>
    <message>
        <source>A width of %1 mm makes tracks of no width.</source>
        <translation>Eine Breite von %1 mm ergibt Leiterbahnen ohne Breite.</translation>
    </message>
    <message>
        <source>A width of %1 mm rounds to 0 mils, which makes tracks of no width.</source>
        <translation>Eine Breite von %1 mm rundet auf 0 mil und ergibt so Leiterbahnen ohne Breite.</translation>
    </message>
    <message>
        <source>A negative radius mirrors the arc through its centre.</source>
        <translation>Ein negativer Radius spiegelt den Bogen an seinem Mittelpunkt.</translation>
    </message>
    <message>
        <source>%1 is an inner layer: KiCad refuses to paste these tracks into a board without it.</source>
        <translation>%1 ist eine Innenlage: KiCad fügt diese Leiterbahnen in keine Platine ohne sie ein.</translation>
    </message>
    <message>
        <source>Neighbouring vias overlap: their centres stand %1 mils apart, less than their diameter of %2 mils</source>
        <translation>Benachbarte Vias überlappen sich: ihre Mittelpunkte liegen %1 mil auseinander, weniger als ihr Durchmesser von %2 mil</translation>
    </message>
    <message>
        <source>Neighbouring pads overlap: their centres stand %1 mils apart, less than their larger size of %2 mils</source>
        <translation>Benachbarte Pads überlappen sich: ihre Mittelpunkte liegen %1 mil auseinander, weniger als ihre größere Abmessung von %2 mil</translation>
    </message>
    <message>
        <source>The shape reaches %1 mils from the origin, beyond the %2 mils (2147483647 nm) that readers keeping 32-bit nanometres, pcb-rnd among them, hold.</source>
        <translation>Die Form reicht %1 mil vom Ursprung, über die %2 mil (2147483647 nm) hinaus, die Leser mit 32-Bit-Nanometern, darunter pcb-rnd, fassen.</translation>
    </message>
    <message numerus="yes">
        <source>%n tracks after the first round to zero length</source>
        <translation>
            <numerusform>%n Leiterbahn nach der ersten rundet auf die Länge null</numerusform>
            <numerusform>%n Leiterbahnen nach der ersten runden auf die Länge null</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %n points or fewer avoid that.</source>
        <translation>
            <numerusform>%1; mit %n Punkt lässt sich das vermeiden.</numerusform>
            <numerusform>%1; mit %n oder weniger Punkten lässt sich das vermeiden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 tracks are already on the board.</source>
        <translation>
            <numerusform>%n von %1 Leiterbahnen ist schon auf der Platine.</numerusform>
            <numerusform>%n von %1 Leiterbahnen sind schon auf der Platine.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is a temporary file of the board, most likely left by a run that was killed; it may be removed.</source>
        <translation>%1 ist eine temporäre Datei der Platine, wohl von einem abgebrochenen Lauf zurückgelassen; sie kann entfernt werden.</translation>
    </message>
    <message>
        <source>A pad of %1 with a drill of %2 keeps no copper round its hole.</source>
        <translation>Ein Pad von %1 mit einer Bohrung von %2 lässt kein Kupfer um sein Loch.</translation>
    </message>
    <message>
        <source>A via of %1 with a drill of %2 keeps no copper round its hole.</source>
        <translation>Ein Via von %1 mit einer Bohrung von %2 lässt kein Kupfer um sein Loch.</translation>
    </message>
    <message>
        <source>The meander makes its chain %1 mils long as written, not the %2 mils asked.</source>
        <translation>Der Mäander macht seine Kette, wie geschrieben, %1 mil lang, nicht die verlangten %2 mil.</translation>
    </message>
    <message numerus="yes">
        <source>%n legs are as long as their arcs&apos; tangent length and trimmed to tracks of no length.</source>
        <translation>
            <numerusform>%n Schenkel ist so lang wie die Tangentenlänge seines Bogens und wird zu einer Leiterbahn ohne Länge gekürzt.</numerusform>
            <numerusform>%n Schenkel sind so lang wie die Tangentenlänge ihrer Bögen und werden zu Leiterbahnen ohne Länge gekürzt.</numerusform>
        </translation>
    </message>
</context>
</TS>
