<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Board</name>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>No level</source>
        <translation>Kein Level</translation>
    </message>
    <message>
        <source>%1: figure at row %2, column %3; %4 of %5 pieces on cans; moves %6</source>
        <translation>%1: Figur in Zeile %2, Spalte %3; Müllstücke auf Tonnen: %4 von %5; Züge: %6</translation>
    </message>
    <message>
        <source>wall</source>
        <translation>Mauer</translation>
    </message>
    <message>
        <source>figure on a can</source>
        <translation>Figur auf einer Tonne</translation>
    </message>
    <message>
        <source>figure</source>
        <translation>Figur</translation>
    </message>
    <message>
        <source>trash on a can</source>
        <translation>Müllstück auf einer Tonne</translation>
    </message>
    <message>
        <source>trash</source>
        <translation>Müllstück</translation>
    </message>
    <message>
        <source>empty can</source>
        <translation>leere Tonne</translation>
    </message>
    <message>
        <source>outside</source>
        <translation>außerhalb</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>Boden</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>CollectionFile</name>
    <message>
        <source>it holds no level</source>
        <translation>sie enthält kein Level</translation>
    </message>
    <message>
        <source>it cannot be found</source>
        <translation>sie wurde nicht gefunden</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>its size cannot be read</source>
        <translation>ihre Größe lässt sich nicht feststellen</translation>
    </message>
    <message>
        <source>it is larger than 64 MB</source>
        <translation>sie ist größer als 64 MB</translation>
    </message>
    <message>
        <source>Cannot open level file %s: %s.</source>
        <translation>Die Leveldatei %s kann nicht geöffnet werden: %s.</translation>
    </message>
    <message>
        <source>it draws no level that the game can play</source>
        <translation>sie enthält kein spielbares Level</translation>
    </message>
    <message>
        <source>it holds more than the game can keep in memory</source>
        <translation>sie enthält mehr, als das Spiel im Speicher halten kann</translation>
    </message>
    <message>
        <source>it cannot be read (%s)</source>
        <translation>sie kann nicht gelesen werden (%s)</translation>
    </message>
    <message>
        <source>code %lu</source>
        <translation>Code %lu</translation>
    </message>
    <message>
        <source>level %lu %s</source>
        <translation>Level %lu %s</translation>
    </message>
    <message>
        <source>has walls that leave the figure&apos;s area open</source>
        <translation>hat Mauern, die den Bereich der Figur offen lassen</translation>
    </message>
    <message>
        <source>has a piece outside the figure&apos;s area</source>
        <translation>hat ein Müllstück außerhalb des Bereichs der Figur</translation>
    </message>
    <message>
        <source>has no figure</source>
        <translation>hat keine Figur</translation>
    </message>
    <message>
        <source>has %lu figures</source>
        <translation>hat %lu Figuren</translation>
    </message>
    <message>
        <source>is solved from the start</source>
        <translation>ist schon zu Beginn aufgeräumt</translation>
    </message>
    <message>
        <source>has more pieces (%lu) than cans (%lu)</source>
        <translation>hat mehr Müllstücke (%lu) als Tonnen (%lu)</translation>
    </message>
    <message>
        <source>has more rows than the board&apos;s limit of %lu</source>
        <translation>hat mehr Zeilen, als ein Spielfeld haben kann (höchstens %lu)</translation>
    </message>
    <message>
        <source>has more columns than the board&apos;s limit of %lu</source>
        <translation>hat mehr Spalten, als ein Spielfeld haben kann (höchstens %lu)</translation>
    </message>
    <message>
        <source>has %s, which draws no square, in row %lu at character %lu</source>
        <translation>hat das Zeichen %s, das für kein Feld steht, in Zeile %lu an Stelle %lu</translation>
    </message>
    <message>
        <source>has more squares than the game can hold</source>
        <translation>hat mehr Felder, als das Spiel fassen kann</translation>
    </message>
    <message numerus="yes">
        <source>; and %lu more</source>
        <translation>
            <numerusform>; dazu %lu weiteres Level</numerusform>
            <numerusform>; dazu %lu weitere Level</numerusform>
        </translation>
    </message>
    <message>
        <source>none of its %lu levels can be played: %s</source>
        <translation>keines ihrer %lu Level ist spielbar: %s</translation>
    </message>
    <message>
        <source>it cannot be read: out of memory</source>
        <translation>sie kann nicht gelesen werden, weil der Speicher nicht reicht</translation>
    </message>
    <message>
        <source>it is not well-formed XML (line %lu: %s)</source>
        <translation>sie ist kein wohlgeformtes XML (Zeile %lu: %s)</translation>
    </message>
    <message>
        <source>it has no LevelCollection element</source>
        <translation>sie hat kein Element LevelCollection</translation>
    </message>
    <message>
        <source>it declares the entity %s, and the game expands none but the predefined</source>
        <translation>sie deklariert die Entität %s, das Spiel kennt aber nur die vordefinierten</translation>
    </message>
    <message>
        <source>has a %s that is not a whole number above 0</source>
        <translation>hat als %s keine ganze Zahl über 0</translation>
    </message>
    <message>
        <source>claims more columns than the board&apos;s limit of %lu</source>
        <translation>gibt mehr Spalten an, als ein Spielfeld haben kann (höchstens %lu)</translation>
    </message>
    <message>
        <source>claims more rows than the board&apos;s limit of %lu</source>
        <translation>gibt mehr Zeilen an, als ein Spielfeld haben kann (höchstens %lu)</translation>
    </message>
    <message>
        <source>claims more squares than the game can hold</source>
        <translation>gibt mehr Felder an, als das Spiel fassen kann</translation>
    </message>
    <message>
        <source>has more rows than its height of %lu</source>
        <translation>hat mehr Zeilen als die angegebene Höhe von %lu</translation>
    </message>
    <message>
        <source>has row %lu wider than its width of %lu</source>
        <translation>ist in Zeile %lu breiter als die angegebene Breite von %lu</translation>
    </message>
    <message>
        <source>has no rows</source>
        <translation>hat keine Zeilen</translation>
    </message>
    <message>
        <source>it is in UTF-16, an encoding the game does not read</source>
        <translation>sie ist in UTF-16, einer Kodierung, die das Spiel nicht liest</translation>
    </message>
    <message>
        <source>it holds a piece of markup longer than %lu bytes</source>
        <translation>sie enthält ein Markup-Element, das länger als %lu Bytes ist</translation>
    </message>
    <message>
        <source>Reading %s ...</source>
        <translation>%s wird gelesen ...</translation>
    </message>
    <message>
        <source>it nests elements deeper than the %lu levels a collection needs</source>
        <translation>sie schachtelt Elemente tiefer als die %lu Ebenen, die eine Sammlung braucht</translation>
    </message>
</context>
<context>
    <name>CollectionList</name>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Müllstücke</translation>
    </message>
    <message>
        <source>Cannot be played: it %1</source>
        <translation>Nicht spielbar: es %1</translation>
    </message>
    <message>
        <source>(cannot be played: it %1)</source>
        <translation>(nicht spielbar: es %1)</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Level</translation>
    </message>
</context>
<context>
    <name>ControlTemplate</name>
    <message>
        <source>~Set</source>
        <translation>~Übernehmen</translation>
    </message>
    <message>
        <source>~Cancel</source>
        <translation>~Abbrechen</translation>
    </message>
    <message>
        <source>New Bitmap Size:</source>
        <translation>Neue Feldgröße:</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>~Ok</source>
        <translation>~OK</translation>
    </message>
    <message>
        <source>~OK</source>
        <translation>~OK</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Glückwunsch!</translation>
    </message>
    <message>
        <source>~Next Level</source>
        <translation>~Nächstes Level</translation>
    </message>
    <message>
        <source>~Restart Level</source>
        <translation>Level ~neu starten</translation>
    </message>
    <message>
        <source>You have successfully cleaned up this level.</source>
        <translation>Du hast dieses Level erfolgreich aufgeräumt.</translation>
    </message>
    <message>
        <source>Environmental Facts</source>
        <translation>Umweltfakten</translation>
    </message>
    <message>
        <source>Total Moves:</source>
        <translation>Züge gesamt:</translation>
    </message>
    <message>
        <source>Best this level:</source>
        <translation>Bestwert:</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Scrubbix developers</source>
        <translation>Copyright © 2026 Die Scrubbix-Entwickler</translation>
    </message>
    <message>
        <source>Versi~on 1.2</source>
        <translation>Versi~on 1.2</translation>
    </message>
    <message>
        <source>Free software under the MIT License</source>
        <translation>Freie Software unter der MIT-Lizenz</translation>
    </message>
    <message>
        <source>Report problems as described in the README</source>
        <translation>Probleme bitte wie in der README beschrieben melden</translation>
    </message>
    <message>
        <source>New Level:</source>
        <translation>Neues Level:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DialogTemplate</name>
    <message>
        <source>Select Background Color</source>
        <translation>Hintergrundfarbe wählen</translation>
    </message>
    <message>
        <source>Custom Bitmap Size</source>
        <translation>Eigene Feldgröße</translation>
    </message>
    <message>
        <source>Scrubbix High Scores</source>
        <translation>Scrubbix-Bestenliste</translation>
    </message>
    <message>
        <source>You Did It!</source>
        <translation>Geschafft!</translation>
    </message>
    <message>
        <source>Scrubbix Product Information</source>
        <translation>Scrubbix-Produktinformation</translation>
    </message>
    <message>
        <source>Select Game Level</source>
        <translation>Level wählen</translation>
    </message>
</context>
<context>
    <name>Facts</name>
    <message>
        <source>Tons of carbon entering the earth&apos;s atmosphere every year through the burning of fossil fuels:
1950: 1,630 million
1960: 2,569 million
1970: 4,053 million
1980: 5,301 million
1990: 6,074 million
(Counted as carbon, cement making and gas flaring included)
(Source: CDIAC, Global, Regional, and National Fossil-Fuel CO2 Emissions)</source>
        <translation>Tonnen Kohlenstoff, die jedes Jahr durch das Verbrennen fossiler Brennstoffe in die Erdatmosphäre gelangen:
1950: 1.630 Millionen
1960: 2.569 Millionen
1970: 4.053 Millionen
1980: 5.301 Millionen
1990: 6.074 Millionen
(Als Kohlenstoff gezählt, Zementherstellung und Abfackeln von Gas eingeschlossen)
(Quelle: CDIAC, Global, Regional, and National Fossil-Fuel CO2 Emissions)</translation>
    </message>
    <message>
        <source>Tons of ozone-destroying chlorofluorocarbons (CFCs) produced worldwide in:
1960: 149,142
1974: 812,522
1986: 748,511
1988: 796,988
1990: 463,866
(CFC-11 and CFC-12, from the reporting companies)
(Source: AFEAS, Production and Sales of Fluorocarbons)</source>
        <translation>Tonnen ozonzerstörender Fluorchlorkohlenwasserstoffe (FCKW), weltweit hergestellt:
1960: 149.142
1974: 812.522
1986: 748.511
1988: 796.988
1990: 463.866
(CFC-11 und CFC-12, nach Angaben der meldenden Unternehmen)
(Quelle: AFEAS, Production and Sales of Fluorocarbons)</translation>
    </message>
    <message>
        <source>Total world energy research and development budget 1990: (Of the 21 International Energy Agency countries)
US$12,679 million at 2022 prices, counted over today&apos;s IEA members

Nuclear: 6,238 million (49%)
Fossil fuels: 2,718 million (21%)
Energy efficiency: 895 million (7%)
Renewable energy: 847 million (7%)
Other: 1,980 million
(Source: IEA, Energy Technology RD&amp;D Budgets)</source>
        <translation>Weltweites Budget für Energieforschung und -entwicklung 1990: (der 21 Länder der Internationalen Energieagentur)
12.679 Millionen US-Dollar zu Preisen von 2022, gezählt über die heutigen IEA-Mitglieder

Kernenergie: 6.238 Millionen (49 %)
Fossile Brennstoffe: 2.718 Millionen (21 %)
Energieeffizienz: 895 Millionen (7 %)
Erneuerbare Energie: 847 Millionen (7 %)
Sonstiges: 1.980 Millionen
(Quelle: IEA, Energy Technology RD&amp;D Budgets)</translation>
    </message>
    <message>
        <source>Total IEA funding for renewable energy in 1979:
US$2,659 million at 2022 prices

1974: 179 million
1980: 3,004 million, the peak
1990: 847 million, about 68% less than in 1979
(Source: IEA, Energy Technology RD&amp;D Budgets)</source>
        <translation>Mittel der IEA für erneuerbare Energie 1979:
2.659 Millionen US-Dollar zu Preisen von 2022

1974: 179 Millionen
1980: 3.004 Millionen, der Höchststand
1990: 847 Millionen, etwa 68 % weniger als 1979
(Quelle: IEA, Energy Technology RD&amp;D Budgets)</translation>
    </message>
    <message>
        <source>Amount spent on nuclear research in Japan per person per year:
About 2,411 yen in 1990

On renewable energy: about 113 yen
Nuclear budget 1990: 298,070 million yen
(Source: IEA, Energy Technology RD&amp;D Budgets; CIA World Factbook 1990)</source>
        <translation>Ausgaben für Kernforschung in Japan pro Kopf und Jahr:
Etwa 2.411 Yen im Jahr 1990

Für erneuerbare Energie: etwa 113 Yen
Kernforschungsbudget 1990: 298.070 Millionen Yen
(Quelle: IEA, Energy Technology RD&amp;D Budgets; CIA World Factbook 1990)</translation>
    </message>
    <message>
        <source>Number of new cars produced in eight hours:
About 32,200 in 1991

Cars made in the whole year:
1971: 26,453,000
1981: 27,407,000
1991: 35,287,000
(Source: US Bureau of Transportation Statistics)</source>
        <translation>Neu gebaute Autos in acht Stunden:
Etwa 32.200 im Jahr 1991

Im ganzen Jahr gebaute Autos:
1971: 26.453.000
1981: 27.407.000
1991: 35.287.000
(Quelle: US Bureau of Transportation Statistics)</translation>
    </message>
    <message>
        <source>Number of private vehicles in the world in 1950:
53 million cars

1960: 98.3 million
1970: 193.5 million
1980: 320.4 million
1990: 444.9 million

All motor vehicles:
1970: 246.4 million
1990: 583.0 million
(Source: Worldwatch Institute, Vital Signs; Ward&apos;s Communications)</source>
        <translation>Private Fahrzeuge auf der Welt 1950:
53 Millionen Autos

1960: 98,3 Millionen
1970: 193,5 Millionen
1980: 320,4 Millionen
1990: 444,9 Millionen

Alle Kraftfahrzeuge:
1970: 246,4 Millionen
1990: 583,0 Millionen
(Quelle: Worldwatch Institute, Vital Signs; Ward&apos;s Communications)</translation>
    </message>
    <message>
        <source>Tropical forest lost:
15.4 million hectares a year in 1981-1990, 0.8% of the forest a year: about 29 hectares a minute

Latin America and Caribbean: 7.4 million ha a year
Africa: 4.1 million ha a year
Asia and Pacific: 3.9 million ha a year

Forest area: 1,910 million ha at the end of 1980, 1,756 million ha at the end of 1990
(Source: FAO, Forest Resources Assessment 1990)</source>
        <translation>Verlust an Tropenwald:
15,4 Millionen Hektar pro Jahr in den Jahren 1981–1990, 0,8 % des Waldes pro Jahr: etwa 29 Hektar pro Minute

Lateinamerika und Karibik: 7,4 Millionen ha im Jahr
Afrika: 4,1 Millionen ha im Jahr
Asien und Pazifik: 3,9 Millionen ha im Jahr

Waldfläche: 1.910 Millionen ha Ende 1980, 1.756 Millionen ha Ende 1990
(Quelle: FAO, Forest Resources Assessment 1990)</translation>
    </message>
    <message>
        <source>Annual increase in tropical deforestation rate in past ten years:
More than 30 percent, from 11.4 million hectares a year as estimated a decade before, to 15.4 million a year in 1981-1990

142,200 square km cleared in 1989, nearly 90% more than in 1979 (Myers)
(Source: FAO, Forest Resources Assessment 1990; N. Myers, Climatic Change, 1991)</source>
        <translation>Jährliche Zunahme der Tropenwaldrodung in den letzten zehn Jahren:
Mehr als 30 Prozent, von 11,4 Millionen Hektar im Jahr nach der Schätzung ein Jahrzehnt zuvor auf 15,4 Millionen pro Jahr in den Jahren 1981–1990

142.200 Quadratkilometer 1989 gerodet, fast 90 % mehr als 1979 (Myers)
(Quelle: FAO, Forest Resources Assessment 1990; N. Myers, Climatic Change, 1991)</translation>
    </message>
    <message>
        <source>Top ten tropical forest countries and their annual deforestation rates:
Net forest loss 1990-2000, 1000 ha a year:
Brazil 2,890 (0.51%)
Indonesia 1,914 (1.75%)
Sudan 589 (0.80%)
Myanmar 435 (1.17%)
Nigeria 410 (2.68%)
Tanzania 403 (1.02%)
Mexico 354 (0.52%)
Zimbabwe 327 (1.58%)
DR Congo 311 (0.20%)
Argentina 293 (0.88%)
(Source: FAO, Global Forest Resources Assessment 2010)</source>
        <translation>Die zehn größten Tropenwaldländer und ihre jährlichen Rodungsraten:
Netto-Waldverlust 1990–2000, 1000 ha im Jahr:
Brasilien 2.890 (0,51 %)
Indonesien 1.914 (1,75 %)
Sudan 589 (0,80 %)
Myanmar 435 (1,17 %)
Nigeria 410 (2,68 %)
Tansania 403 (1,02 %)
Mexiko 354 (0,52 %)
Simbabwe 327 (1,58 %)
DR Kongo 311 (0,20 %)
Argentinien 293 (0,88 %)
(Quelle: FAO, Global Forest Resources Assessment 2010)</translation>
    </message>
    <message>
        <source>Paper consumption:
Per person per year
United States: more than 300 kg (1992)
Netherlands: just over 200 kg (1992)

In the late 1990s:
Japan: 250 kg
Developing countries: 18 kg
India: 4 kg
Twenty African countries: under 1 kg
(Source: VNP annual review 1992/93; Worldwatch Institute, Paper Cuts, 1999)</source>
        <translation>Papierverbrauch:
Pro Kopf und Jahr
Vereinigte Staaten: mehr als 300 kg (1992)
Niederlande: knapp über 200 kg (1992)

Ende der 1990er Jahre:
Japan: 250 kg
Entwicklungsländer: 18 kg
Indien: 4 kg
Zwanzig afrikanische Länder: unter 1 kg
(Quelle: VNP annual review 1992/93; Worldwatch Institute, Paper Cuts, 1999)</translation>
    </message>
    <message>
        <source>Official development assistance from OECD countries (US$ billions, 1986 exchange rates and prices):
1986: 36.7, or 0.35% of the donors&apos; GNP

1987: 41.2 at current prices, 2% less in real terms, or 0.34% of GNP
(Source: OECD Development Assistance Committee)</source>
        <translation>Öffentliche Entwicklungshilfe der OECD-Länder (Milliarden US-Dollar, Wechselkurse und Preise von 1986):
1986: 36,7 oder 0,35 % des BSP der Geberländer

1987: 41,2 zu laufenden Preisen, real 2 % weniger, oder 0,34 % des BSP
(Quelle: OECD Development Assistance Committee)</translation>
    </message>
    <message>
        <source>Net Financial transfers to developing countries (US$ billions):
1982: +18.2
1987: -38.1
1988: -43 (preliminary)

A minus means that more money flowed out of the developing countries than into them.
(Source: World Bank, World Debt Tables 1988-89)</source>
        <translation>Netto-Finanztransfers in Entwicklungsländer (Milliarden US-Dollar):
1982: +18,2
1987: −38,1
1988: −43 (vorläufig)

Ein Minus heißt, dass mehr Geld aus den Entwicklungsländern hinaus- als in sie hineinfloss.
(Quelle: Weltbank, World Debt Tables 1988-89)</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Link: %1</source>
        <translation>Verweis: %1</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vor</translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>Level %2d - %5d</source>
        <translation>Level %2d – %5d</translation>
    </message>
    <message>
        <source>Level %2d - Not completed</source>
        <translation>Level %2d – nicht geschafft</translation>
    </message>
    <message>
        <source>Level %2d - %5d, %lu pushes</source>
        <translation>Level %2d - %5d, %lu Schübe</translation>
    </message>
    <message>
        <source>Level %1: %2 moves</source>
        <translation>Level %1: %2 Züge</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>The game shows the chosen language from its next start.</source>
        <translation>Das Spiel zeigt die gewählte Sprache ab dem nächsten Start.</translation>
    </message>
</context>
<context>
    <name>LevelBrowser</name>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Spielen</translation>
    </message>
    <message>
        <source>Cannot be played</source>
        <translation>Nicht spielbar</translation>
    </message>
    <message>
        <source>Level %lu</source>
        <translation>Level %lu</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Not solved yet</source>
        <translation>Noch nicht gelöst</translation>
    </message>
    <message>
        <source>Shortest: %1 moves, %2 pushes</source>
        <translation>Kürzeste Lösung: %1 Züge, %2 Schübe</translation>
    </message>
    <message>
        <source>Solved %lu of %lu</source>
        <translation>%lu von %lu gelöst</translation>
    </message>
    <message>
        <source>Solved: best %1 moves</source>
        <translation>Gelöst: beste %1 Züge</translation>
    </message>
    <message>
        <source>Solved: best %1 moves, %2 pushes</source>
        <translation>Gelöst: beste %1 Züge, %2 Schübe</translation>
    </message>
    <message>
        <source>The built-in levels</source>
        <translation>Die eingebauten Level</translation>
    </message>
</context>
<context>
    <name>LevelSharing</name>
    <message>
        <source>Cannot play the pasted text: %s.</source>
        <translation>Die Zwischenablage lässt sich nicht spielen: %s.</translation>
    </message>
    <message>
        <source>Scrubbix level %lu</source>
        <translation>Scrubbix-Level %lu</translation>
    </message>
</context>
<context>
    <name>MenuEntry</name>
    <message>
        <source>~Game</source>
        <translation>~Spiel</translation>
    </message>
    <message>
        <source>~Restart	F2</source>
        <translation>~Neu starten	F2</translation>
    </message>
    <message>
        <source>~Previous Level	F5</source>
        <translation>V~origes Level	F5</translation>
    </message>
    <message>
        <source>Ne~xt Level	F6</source>
        <translation>Nä~chstes Level	F6</translation>
    </message>
    <message>
        <source>~Select Level...	F8</source>
        <translation>Level ~wählen...	F8</translation>
    </message>
    <message>
        <source>Save Posi~tion	F9</source>
        <translation>Stellung ~sichern	F9</translation>
    </message>
    <message>
        <source>Restore P~osition	F10</source>
        <translation>Stellung wieder~herstellen	F10</translation>
    </message>
    <message>
        <source>~High Scores...</source>
        <translation>B~estenliste...</translation>
    </message>
    <message>
        <source>~Undo Move	Ctrl+Z</source>
        <translation>~Zug zurücknehmen	Strg+Z</translation>
    </message>
    <message>
        <source>Re~do Move	Ctrl+Y</source>
        <translation>Zug wie~derholen	Strg+Y</translation>
    </message>
    <message>
        <source>Open Level ~File...	Ctrl+O</source>
        <translation>Leveldatei ö~ffnen...	Strg+O</translation>
    </message>
    <message>
        <source>~Quit	Ctrl+Q</source>
        <translation>~Beenden	Strg+Q</translation>
    </message>
    <message>
        <source>~Options</source>
        <translation>~Optionen</translation>
    </message>
    <message>
        <source>~Size</source>
        <translation>~Feldgröße</translation>
    </message>
    <message>
        <source>VGA  (18x18)</source>
        <translation>VGA  (18x18)</translation>
    </message>
    <message>
        <source>SVGA (26x26)</source>
        <translation>SVGA (26x26)</translation>
    </message>
    <message>
        <source>XGA  (32x32)</source>
        <translation>XGA  (32x32)</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Eigene...</translation>
    </message>
    <message>
        <source>S~ound</source>
        <translation>~Ton</translation>
    </message>
    <message>
        <source>~Background Color...</source>
        <translation>~Hintergrundfarbe...</translation>
    </message>
    <message>
        <source>~Language</source>
        <translation>~Sprache</translation>
    </message>
    <message>
        <source>~As the Desktop</source>
        <translation>~Wie der Desktop</translation>
    </message>
    <message>
        <source>~English</source>
        <translation>~English</translation>
    </message>
    <message>
        <source>~Deutsch</source>
        <translation>~Deutsch</translation>
    </message>
    <message>
        <source>~Help</source>
        <translation>~Hilfe</translation>
    </message>
    <message>
        <source>Help ~index</source>
        <translation>Hilfe~index</translation>
    </message>
    <message>
        <source>~General help</source>
        <translation>~Allgemeine Hilfe</translation>
    </message>
    <message>
        <source>~Using help</source>
        <translation>~Hilfe benutzen</translation>
    </message>
    <message>
        <source>~Product information</source>
        <translation>~Produktinformation</translation>
    </message>
    <message>
        <source>H~int	Ctrl+H</source>
        <translation>~Tipp	Strg+H</translation>
    </message>
    <message>
        <source>Sho~w Solution	Ctrl+L</source>
        <translation>Lösung zei~gen	Strg+L</translation>
    </message>
    <message>
        <source>Undo to Last Winna~ble Position	Ctrl+U</source>
        <translation>Zurück zur letzten lösbaren Stell~ung	Strg+U</translation>
    </message>
    <message>
        <source>Replay ~My Best</source>
        <translation>~Meine beste Lösung abspielen</translation>
    </message>
    <message>
        <source>~Copy Solution</source>
        <translation>Lösung ~kopieren</translation>
    </message>
    <message>
        <source>Paste Le~vel	Ctrl+V</source>
        <translation>Level e~infügen	Strg+V</translation>
    </message>
    <message>
        <source>Cop~y Level as It Stands	Ctrl+C</source>
        <translation>~Level in dieser Stellung kopieren	Strg+C</translation>
    </message>
    <message>
        <source>Solvability ~Watch</source>
        <translation>~Lösbarkeit überwachen</translation>
    </message>
    <message>
        <source>Sn~apshots...	Ctrl+Shift+S</source>
        <translation>Schna~ppschüsse...	Strg+Umschalt+S</translation>
    </message>
    <message>
        <source>~Levels...	Ctrl+B</source>
        <translation>Level~übersicht...	Strg+B</translation>
    </message>
    <message>
        <source>~Resume Position</source>
        <translation>Stellung fo~rtsetzen</translation>
    </message>
    <message>
        <source>Fit to ~Window</source>
        <translation>An ~Fenster anpassen</translation>
    </message>
    <message>
        <source>S~tatus Bar</source>
        <translation>Statusl~eiste</translation>
    </message>
    <message>
        <source>~Full Screen	F11</source>
        <translation>~Vollbild	F11</translation>
    </message>
    <message>
        <source>~Playback Speed</source>
        <translation>~Abspieltempo</translation>
    </message>
    <message>
        <source>~Slow</source>
        <translation>~Langsam</translation>
    </message>
    <message>
        <source>~Normal</source>
        <translation>~Normal</translation>
    </message>
    <message>
        <source>~Fast</source>
        <translation>~Schnell</translation>
    </message>
    <message>
        <source>~Instant</source>
        <translation>S~ofort</translation>
    </message>
    <message>
        <source>~Edit Level	Ctrl+E</source>
        <translation>Level be~arbeiten	Strg+E</translation>
    </message>
    <message>
        <source>~New Level...	Ctrl+N</source>
        <translation>Neues Le~vel...	Strg+N</translation>
    </message>
    <message>
        <source>Board ~Colours</source>
        <translation>S~pielfeldfarben</translation>
    </message>
    <message>
        <source>~Standard</source>
        <translation>~Standard</translation>
    </message>
    <message>
        <source>~Dark</source>
        <translation>~Dunkel</translation>
    </message>
    <message>
        <source>~High Contrast</source>
        <translation>~Hoher Kontrast</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Initialization failed.</source>
        <translation>Die Initialisierung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Failed to create main window.</source>
        <translation>Das Hauptfenster konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Cannot open input file.</source>
        <translation>Die Eingabedatei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Failed to load help manager.</source>
        <translation>Die Hilfe konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Failed to load string.</source>
        <translation>Ein Text konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Failed to display help panel.</source>
        <translation>Die Hilfeseite kann nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>Cannot load Exit List processor.</source>
        <translation>Die Routinen für das Beenden des Spiels können nicht geladen werden.</translation>
    </message>
    <message>
        <source>Data file SCRUBBIX.DAT not found!</source>
        <translation>Die Datendatei SCRUBBIX.DAT wurde nicht gefunden!</translation>
    </message>
    <message>
        <source>Cannot open or create score file.</source>
        <translation>Die Bestwertdatei kann weder geöffnet noch angelegt werden.</translation>
    </message>
    <message>
        <source>Cannot store the new best score:</source>
        <translation>Der neue Bestwert kann nicht gespeichert werden:</translation>
    </message>
    <message>
        <source>Level file records are kept for this run only:</source>
        <translation>Die Bestwerte der Level aus Dateien werden nur bis zum Beenden des Spiels behalten:</translation>
    </message>
    <message>
        <source>The settings are kept for this run only:</source>
        <translation>Die Einstellungen werden nur bis zum Beenden des Spiels behalten:</translation>
    </message>
    <message>
        <source>Cannot save the settings:</source>
        <translation>Die Einstellungen können nicht gespeichert werden:</translation>
    </message>
    <message>
        <source>Cannot keep the moves of the new best:</source>
        <translation>Züge des neuen Bestwerts nicht behalten:</translation>
    </message>
    <message>
        <source>The best scores are kept for this run only:</source>
        <translation>Die Bestwerte werden nur für diesen Lauf behalten:</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Spielen</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Level files (%1 %2)</source>
        <translation>Leveldateien (%1 %2)</translation>
    </message>
    <message>
        <source>Text levels (%1)</source>
        <translation>Textlevel (%1)</translation>
    </message>
    <message>
        <source>Level collections (%1)</source>
        <translation>Levelsammlungen (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>QtProfileStore</name>
    <message>
        <source>$HOME and $XDG_CONFIG_HOME name no folder of the user</source>
        <translation>$HOME und $XDG_CONFIG_HOME nennen keinen Ordner des Benutzers</translation>
    </message>
    <message>
        <source>the folder&apos;s name is not valid UTF-8</source>
        <translation>der Name des Ordners ist kein gültiges UTF-8</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>the record file cannot be opened</source>
        <translation>die Rekorddatei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>the record file is not a regular file</source>
        <translation>die Rekorddatei ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the record file is larger than 16 MB</source>
        <translation>die Rekorddatei ist größer als 16 MB</translation>
    </message>
    <message>
        <source>the record file cannot be read</source>
        <translation>die Rekorddatei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the record file cannot be written</source>
        <translation>die Rekorddatei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the record file write was interrupted</source>
        <translation>das Schreiben der Rekorddatei wurde unterbrochen</translation>
    </message>
    <message>
        <source>the record file cannot be replaced</source>
        <translation>die Rekorddatei kann nicht ersetzt werden</translation>
    </message>
    <message>
        <source>the record file&apos;s folder cannot be made</source>
        <translation>der Ordner der Rekorddatei kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the record file is in use by another run of the game</source>
        <translation>die Rekorddatei wird gerade von einem anderen laufenden Spiel benutzt</translation>
    </message>
    <message>
        <source>the record file cannot be locked</source>
        <translation>die Rekorddatei kann nicht gesperrt werden</translation>
    </message>
</context>
<context>
    <name>ScoreLocation</name>
    <message>
        <source>$HOME and $XDG_DATA_HOME name no folder of the user</source>
        <translation>$HOME und $XDG_DATA_HOME nennen keinen Ordner des Benutzers</translation>
    </message>
</context>
<context>
    <name>ShellHost</name>
    <message>
        <source>$HOME and $XDG_DATA_HOME name no folder of the user</source>
        <translation>$HOME und $XDG_DATA_HOME verweisen auf keinen Ordner des Benutzers</translation>
    </message>
</context>
<context>
    <name>Snapshots</name>
    <message>
        <source>%1 moves, %2 pushes, %3</source>
        <translation>%1 Züge, %2 Schübe, %3</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Take Snapshot...</source>
        <translation>Schnappschuss &amp;machen...</translation>
    </message>
    <message>
        <source>After %1 moves</source>
        <translation>Nach %1 Zügen</translation>
    </message>
    <message>
        <source>Name of the snapshot:</source>
        <translation>Name des Schnappschusses:</translation>
    </message>
    <message>
        <source>No snapshots of this level yet.</source>
        <translation>Von diesem Level gibt es noch keine Schnappschüsse.</translation>
    </message>
    <message>
        <source>Re&amp;name...</source>
        <translation>&amp;Umbenennen...</translation>
    </message>
    <message>
        <source>Rename Snapshot</source>
        <translation>Schnappschuss umbenennen</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Schnappschüsse</translation>
    </message>
    <message>
        <source>Take Snapshot</source>
        <translation>Schnappschuss machen</translation>
    </message>
    <message>
        <source>The snapshots cannot be kept: %1.</source>
        <translation>Die Schnappschüsse können nicht gespeichert werden: %1.</translation>
    </message>
</context>
<context>
    <name>SolutionFile</name>
    <message>
        <source>the solution file cannot be opened</source>
        <translation>die Lösungsdatei ist nicht zu öffnen</translation>
    </message>
    <message>
        <source>the solution file is not a regular file</source>
        <translation>die Lösungsdatei ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the solution file is larger than 16 MB</source>
        <translation>die Lösungsdatei ist größer als 16 MB</translation>
    </message>
    <message>
        <source>the solution file cannot be read</source>
        <translation>die Lösungsdatei ist nicht zu lesen</translation>
    </message>
    <message>
        <source>the solution file cannot be written</source>
        <translation>die Lösungsdatei ist nicht zu schreiben</translation>
    </message>
    <message>
        <source>the solution file cannot be replaced</source>
        <translation>die Lösungsdatei ist nicht zu ersetzen</translation>
    </message>
    <message>
        <source>the solution file write was interrupted</source>
        <translation>das Schreiben der Lösungsdatei wurde unterbrochen</translation>
    </message>
    <message>
        <source>the solution file&apos;s folder cannot be made</source>
        <translation>der Ordner der Lösungsdatei ist nicht anzulegen</translation>
    </message>
    <message>
        <source>the solution file is in use by another run of the game</source>
        <translation>die Lösungsdatei wird von einem anderen Lauf des Spiels benutzt</translation>
    </message>
    <message>
        <source>the solution file cannot be locked</source>
        <translation>die Lösungsdatei ist nicht zu sperren</translation>
    </message>
</context>
<context>
    <name>SolverHelp</name>
    <message>
        <source>Solver</source>
        <translation>Lösungssuche</translation>
    </message>
    <message>
        <source>Searching: %L1 positions so far</source>
        <translation>Die Suche läuft: %L1 Stellungen sind bisher geprüft.</translation>
    </message>
    <message>
        <source>~Cancel</source>
        <translation>~Abbrechen</translation>
    </message>
    <message>
        <source>Search progress</source>
        <translation>Fortschritt der Suche</translation>
    </message>
</context>
<context>
    <name>SolverNotes</name>
    <message>
        <source>The watch could not tell within its limit whether this can still be won.</source>
        <translation>Die Überwachung konnte innerhalb ihrer Grenzen nicht klären, ob diese Stellung noch lösbar ist.</translation>
    </message>
    <message>
        <source>This position can no longer be won. Ctrl+U goes back to the last winnable position.</source>
        <translation>Diese Stellung ist nicht mehr lösbar. Strg+U geht zurück zur letzten lösbaren Stellung.</translation>
    </message>
    <message>
        <source>This board is too large for the solver.</source>
        <translation>Dieses Spielfeld ist zu groß für die Lösungssuche.</translation>
    </message>
    <message>
        <source>No solution: this position can no longer be won. Ctrl+U goes back to the last winnable position.</source>
        <translation>Es gibt keine Lösung: Diese Stellung ist nicht mehr lösbar. Strg+U geht zurück zur letzten lösbaren Stellung.</translation>
    </message>
    <message>
        <source>No solution found within the search&apos;s limits.</source>
        <translation>Innerhalb der Grenzen der Suche wurde keine Lösung gefunden.</translation>
    </message>
    <message>
        <source>This solution is not proven shortest.</source>
        <translation>Diese Lösung ist nicht sicher die kürzeste.</translation>
    </message>
    <message>
        <source>Hint: push the marked piece as the arrow shows; ask again to make it.</source>
        <translation>Tipp: Schieb das markierte Müllstück in Pfeilrichtung; fragst du noch einmal, schiebt das Spiel es für dich.</translation>
    </message>
    <message>
        <source>Hint (not proven shortest): push the marked piece; ask again to make it.</source>
        <translation>Tipp (nicht sicher die kürzeste Lösung): Schieb das markierte Müllstück; fragst du noch einmal, schiebt das Spiel es für dich.</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Level %d</source>
        <translation>Level %d</translation>
    </message>
    <message>
        <source>Level %d, Moves=%ld</source>
        <translation>Level %d, Züge=%ld</translation>
    </message>
    <message>
        <source>, Level %d</source>
        <translation>, Level %d</translation>
    </message>
    <message>
        <source>, Moves=%ld</source>
        <translation>, Züge=%ld</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>*.SBX</source>
        <translation>*.SBX</translation>
    </message>
    <message>
        <source>Scrubbix</source>
        <translation>Scrubbix</translation>
    </message>
    <message>
        <source>Scrubbix.HLP</source>
        <translation>Scrubbix.HLP</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Scrubbix Help</source>
        <translation>Scrubbix-Hilfe</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
</context>
<context>
    <name>Verdicts</name>
    <message>
        <source>First time to complete this level!</source>
        <translation>Du hast dieses Level zum ersten Mal geschafft!</translation>
    </message>
    <message>
        <source>New Best Score!</source>
        <translation>Neuer Bestwert!</translation>
    </message>
    <message>
        <source>You tied your previous best score!</source>
        <translation>Du hast deinen Bestwert genau erreicht!</translation>
    </message>
    <message numerus="yes">
        <source>Sorry, previous best was %lu moves less!</source>
        <translation>
            <numerusform>Schade, dein Bestwert lag %lu Zug darunter!</numerusform>
            <numerusform>Schade, dein Bestwert lag %lu Züge darunter!</numerusform>
        </translation>
    </message>
    <message>
        <source>Solved with help: no new best is stored.</source>
        <translation>Mit Hilfe gelöst: Es wird kein neuer Bestwert gespeichert.</translation>
    </message>
    <message>
        <source>It is written at the next new best or when the game ends.</source>
        <translation>Er wird beim nächsten neuen Bestwert oder beim Beenden des Spiels geschrieben.</translation>
    </message>
    <message>
        <source>the score file is in use by another run of the game</source>
        <translation>die Bestwertdatei wird von einem anderen Lauf des Spiels benutzt</translation>
    </message>
</context>
<context>
    <name>WorkAside</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Level %d</source>
        <translation>Level %d</translation>
    </message>
    <message>
        <source>Moves: %ld</source>
        <translation>Züge: %ld</translation>
    </message>
    <message>
        <source>Pushes: %ld</source>
        <translation>Schübe: %ld</translation>
    </message>
    <message>
        <source>Best: %lu moves, %lu pushes</source>
        <translation>Bestwert: %lu Züge, %lu Schübe</translation>
    </message>
    <message>
        <source>Best: %lu moves</source>
        <translation>Bestwert: %lu Züge</translation>
    </message>
    <message>
        <source>Best: %lu pushes</source>
        <translation>Bestwert: %lu Schübe</translation>
    </message>
    <message>
        <source>Best: none yet</source>
        <translation>Bestwert: noch keiner</translation>
    </message>
    <message>
        <source>Solution copied</source>
        <translation>Lösung kopiert</translation>
    </message>
    <message>
        <source>Level copied</source>
        <translation>Level kopiert</translation>
    </message>
    <message>
        <source>Position saved</source>
        <translation>Stellung gesichert</translation>
    </message>
</context>
<context>
    <name>EditorChecks</name>
    <message>
        <source>%d figures (one is needed)</source>
        <translation>%d Figuren (eine wird gebraucht)</translation>
    </message>
    <message>
        <source>%d pieces the figure can never reach</source>
        <translation>%d Müllstücke, die die Figur nie erreicht</translation>
    </message>
    <message>
        <source>%d trash but %d cans</source>
        <translation>%d Müllstücke, aber %d Tonnen</translation>
    </message>
    <message>
        <source>Checks passed.</source>
        <translation>Prüfungen bestanden.</translation>
    </message>
    <message>
        <source>Not playable yet:</source>
        <translation>Noch nicht spielbar:</translation>
    </message>
    <message>
        <source>every piece is on a can already</source>
        <translation>jedes Müllstück liegt schon auf einer Tonne</translation>
    </message>
    <message>
        <source>no figure</source>
        <translation>keine Figur</translation>
    </message>
    <message>
        <source>no trash</source>
        <translation>kein Müllstück</translation>
    </message>
    <message>
        <source>the walls leave the figure's area open</source>
        <translation>die Mauern lassen den Bereich der Figur offen</translation>
    </message>
</context>
<context>
    <name>EditorDialogs</name>
    <message>
        <source>&amp;Author:</source>
        <translation>&amp;Autor:</translation>
    </message>
    <message>
        <source>&amp;Columns inside the walls:</source>
        <translation>&amp;Spalten innerhalb der Mauern:</translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation>&amp;Spalten:</translation>
    </message>
    <message>
        <source>&amp;Level number to replace:</source>
        <translation>Nummer des zu ersetzenden &amp;Levels:</translation>
    </message>
    <message>
        <source>&amp;Pieces:</source>
        <translation>&amp;Müllstücke:</translation>
    </message>
    <message>
        <source>&amp;Rows inside the walls:</source>
        <translation>&amp;Zeilen innerhalb der Mauern:</translation>
    </message>
    <message>
        <source>&amp;Rows:</source>
        <translation>&amp;Zeilen:</translation>
    </message>
    <message>
        <source>&amp;Seed:</source>
        <translation>Start&amp;wert:</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>C&amp;omment:</source>
        <translation>&amp;Kommentar:</translation>
    </message>
    <message>
        <source>Generate a Room</source>
        <translation>Einen Raum erzeugen</translation>
    </message>
    <message>
        <source>New Level</source>
        <translation>Neues Level</translation>
    </message>
    <message>
        <source>Save &amp;into:</source>
        <translation>Speichern &amp;in:</translation>
    </message>
    <message>
        <source>Save Level</source>
        <translation>Level speichern</translation>
    </message>
</context>
<context>
    <name>EditorMode</name>
    <message>
        <source>Edited level</source>
        <translation>Bearbeitetes Level</translation>
    </message>
    <message>
        <source>Level Editor</source>
        <translation>Level-Editor</translation>
    </message>
    <message>
        <source>New level</source>
        <translation>Neues Level</translation>
    </message>
    <message>
        <source>No room of that shape came out; try another size or seed.</source>
        <translation>Kein Raum dieser Form kam heraus; versuche eine andere Größe oder einen anderen Startwert.</translation>
    </message>
    <message>
        <source>The level has changes that are not saved. Discard them?</source>
        <translation>Das Level hat Änderungen, die nicht gespeichert sind. Verwerfen?</translation>
    </message>
</context>
<context>
    <name>EditorPanel</name>
    <message>
        <source>&amp;Room</source>
        <translation>&amp;Raum</translation>
    </message>
    <message>
        <source>Checks</source>
        <translation>Prüfungen</translation>
    </message>
    <message>
        <source>Level editor</source>
        <translation>Level-Editor</translation>
    </message>
    <message>
        <source>Ge&amp;nerate...</source>
        <translation>&amp;Erzeugen...</translation>
    </message>
    <message>
        <source>Test &amp;Play</source>
        <translation>&amp;Probespiel</translation>
    </message>
    <message>
        <source>Play &amp;Solution</source>
        <translation>&amp;Lösung abspielen</translation>
    </message>
    <message>
        <source>Sa&amp;ve...</source>
        <translation>Spei&amp;chern...</translation>
    </message>
    <message>
        <source>&amp;Back to the Game</source>
        <translation>&amp;Zurück zum Spiel</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Raum</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
</context>
<context>
    <name>EditorVerdict</name>
    <message>
        <source>Proven solvable: %d moves, %d pushes (optimal).</source>
        <translation>Beweisbar lösbar: %d Züge, %d Schübe (optimal).</translation>
    </message>
    <message>
        <source>Proven unsolvable.</source>
        <translation>Beweisbar unlösbar.</translation>
    </message>
    <message>
        <source>Solvable: a solution of %d moves found (not proven shortest).</source>
        <translation>Lösbar: eine Lösung mit %d Zügen gefunden (nicht als kürzeste bewiesen).</translation>
    </message>
    <message>
        <source>The solver is looking at the level...</source>
        <translation>Die Lösungssuche sieht sich das Level an...</translation>
    </message>
    <message>
        <source>Too big for the solver.</source>
        <translation>Zu groß für die Lösungssuche.</translation>
    </message>
    <message>
        <source>Undecided within the limits.</source>
        <translation>Innerhalb der Grenzen nicht entschieden.</translation>
    </message>
</context>
<context>
    <name>KindRow</name>
    <message>
        <source>A new XML collection</source>
        <translation>Eine neue XML-Sammlung</translation>
    </message>
    <message>
        <source>A new collection</source>
        <translation>Eine neue Sammlung</translation>
    </message>
    <message>
        <source>A text level file</source>
        <translation>Eine Textleveldatei</translation>
    </message>
    <message>
        <source>Appended to a collection</source>
        <translation>An eine Sammlung angehängt</translation>
    </message>
    <message>
        <source>In place of a level of a collection</source>
        <translation>Anstelle eines Levels einer Sammlung</translation>
    </message>
    <message>
        <source>The clipboard</source>
        <translation>Die Zwischenablage</translation>
    </message>
</context>
<context>
    <name>LevelSaving</name>
    <message>
        <source>Cannot save the level into %s: %s.</source>
        <translation>Das Level kann nicht in %s gespeichert werden: %s.</translation>
    </message>
    <message>
        <source>a level of an XML collection cannot be replaced; append it instead</source>
        <translation>ein Level einer XML-Sammlung lässt sich nicht ersetzen; hänge es stattdessen an</translation>
    </message>
    <message>
        <source>a text level file holds at most 93 columns and no figure on a can</source>
        <translation>eine Textleveldatei fasst höchstens 93 Spalten und keine Figur auf einer Tonne</translation>
    </message>
    <message>
        <source>it cannot be found</source>
        <translation>sie ist nicht zu finden</translation>
    </message>
    <message>
        <source>it has no LevelCollection element</source>
        <translation>sie hat kein LevelCollection-Element</translation>
    </message>
    <message>
        <source>it has no level %lu</source>
        <translation>sie hat kein Level %lu</translation>
    </message>
    <message>
        <source>the built-in levels are never written; save as a new collection</source>
        <translation>die eingebauten Level werden nie geschrieben; speichere als neue Sammlung</translation>
    </message>
</context>
<context>
    <name>RoomRow</name>
    <message>
        <source>Add a Column at the Left</source>
        <translation>Links eine Spalte hinzufügen</translation>
    </message>
    <message>
        <source>Add a Column at the Right</source>
        <translation>Rechts eine Spalte hinzufügen</translation>
    </message>
    <message>
        <source>Add a Row at the Bottom</source>
        <translation>Unten eine Zeile hinzufügen</translation>
    </message>
    <message>
        <source>Add a Row at the Top</source>
        <translation>Oben eine Zeile hinzufügen</translation>
    </message>
    <message>
        <source>Mirror Left to Right</source>
        <translation>Links und rechts spiegeln</translation>
    </message>
    <message>
        <source>Mirror Top to Bottom</source>
        <translation>Oben und unten spiegeln</translation>
    </message>
    <message>
        <source>Remove the Bottom Row</source>
        <translation>Die untere Zeile entfernen</translation>
    </message>
    <message>
        <source>Remove the Left Column</source>
        <translation>Die linke Spalte entfernen</translation>
    </message>
    <message>
        <source>Remove the Right Column</source>
        <translation>Die rechte Spalte entfernen</translation>
    </message>
    <message>
        <source>Remove the Top Row</source>
        <translation>Die obere Zeile entfernen</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Rotate Counter-Clockwise</source>
        <translation>Gegen den Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Trim to the Walls</source>
        <translation>Auf die Mauern zuschneiden</translation>
    </message>
</context>
<context>
    <name>ToolRow</name>
    <message>
        <source>&amp;Can</source>
        <translation>&amp;Tonne</translation>
    </message>
    <message>
        <source>&amp;Floor</source>
        <translation>&amp;Boden</translation>
    </message>
    <message>
        <source>&amp;Outside</source>
        <translation>&amp;Außen</translation>
    </message>
    <message>
        <source>&amp;Trash</source>
        <translation>&amp;Müllstück</translation>
    </message>
    <message>
        <source>&amp;Wall</source>
        <translation>Mau&amp;er</translation>
    </message>
    <message>
        <source>Figure (&amp;M)</source>
        <translation>Figur (&amp;M)</translation>
    </message>
    <message>
        <source>Trash on a Can (&amp;D)</source>
        <translation>Müllstück auf Tonne (&amp;D)</translation>
    </message>
</context>
<context>
    <name>HintWords</name>
    <message>
        <source>up</source>
        <translation>nach oben</translation>
    </message>
    <message>
        <source>down</source>
        <translation>nach unten</translation>
    </message>
    <message>
        <source>right</source>
        <translation>nach rechts</translation>
    </message>
    <message>
        <source>left</source>
        <translation>nach links</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%d %s</source>
        <translation>%d %s</translation>
    </message>
    <message>
        <source>push the piece at row %d, column %d %s</source>
        <translation>schieb das Müllstück in Zeile %d, Spalte %d %s</translation>
    </message>
    <message>
        <source>walk %s, then %s</source>
        <translation>geh %s, dann %s</translation>
    </message>
</context>
<context>
    <name>MoveWords</name>
    <message>
        <source>up</source>
        <translation>nach oben</translation>
    </message>
    <message>
        <source>down</source>
        <translation>nach unten</translation>
    </message>
    <message>
        <source>right</source>
        <translation>nach rechts</translation>
    </message>
    <message>
        <source>left</source>
        <translation>nach links</translation>
    </message>
    <message>
        <source>stepped %s</source>
        <translation>Schritt %s</translation>
    </message>
    <message>
        <source>pushed a piece %s onto a can</source>
        <translation>Müllstück %s auf eine Tonne geschoben</translation>
    </message>
    <message>
        <source>pushed a piece %s off its can</source>
        <translation>Müllstück %s von seiner Tonne geschoben</translation>
    </message>
    <message>
        <source>pushed a piece %s</source>
        <translation>Müllstück %s geschoben</translation>
    </message>
    <message>
        <source>could not move %s: a wall</source>
        <translation>kein Schritt %s möglich: eine Mauer</translation>
    </message>
    <message>
        <source>could not move %s: the piece is blocked</source>
        <translation>kein Schritt %s möglich: das Müllstück sitzt fest</translation>
    </message>
    <message>
        <source>took back a step %s</source>
        <translation>Schritt %s zurückgenommen</translation>
    </message>
    <message>
        <source>took back a push %s</source>
        <translation>Schieben %s zurückgenommen</translation>
    </message>
    <message>
        <source>stepped %s again</source>
        <translation>Schritt %s wiederholt</translation>
    </message>
    <message>
        <source>pushed a piece %s again</source>
        <translation>Müllstück wieder %s geschoben</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <translation>kein Zug zum Zurücknehmen</translation>
    </message>
    <message>
        <source>nothing to redo</source>
        <translation>kein Zug zum Wiederholen</translation>
    </message>
    <message>
        <source>, row %d</source>
        <translation>, Zeile %d</translation>
    </message>
    <message>
        <source>, column %d</source>
        <translation>, Spalte %d</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Closes this window</source>
        <translation>Schließt dieses Fenster</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <source>Dark blue</source>
        <translation>Dunkelblau</translation>
    </message>
    <message>
        <source>Dark red</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <source>Dark pink</source>
        <translation>Dunkelrosa</translation>
    </message>
    <message>
        <source>Dark green</source>
        <translation>Dunkelgrün</translation>
    </message>
    <message>
        <source>Dark cyan</source>
        <translation>Dunkelcyan</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>Pale grey</source>
        <translation>Hellgrau</translation>
    </message>
</context>
</TS>
