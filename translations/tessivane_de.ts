<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>Watch the symmetries of the cube carry a point of space to its 48 images.</source>
        <translation>Sehen Sie zu, wie die Symmetrien des Würfels einen Punkt des Raumes in seine 48 Bilder überführen.</translation>
    </message>
    <message>
        <source>Licensed under %1.</source>
        <translation>Lizenziert unter %1.</translation>
    </message>
    <message>
        <source>About Tessivane</source>
        <translation>Über Tessivane</translation>
    </message>
</context>
<context>
    <name>ApplicationStart</name>
    <message>
        <source>no display could be opened; set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to a running display server, or choose a platform with QT_QPA_PLATFORM</source>
        <translation>es ließ sich keine Anzeige öffnen; setzen Sie DISPLAY (X11) oder WAYLAND_DISPLAY (Wayland) auf einen laufenden Anzeigeserver, oder wählen Sie eine Plattform mit QT_QPA_PLATFORM</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the six pole points.</source>
        <translation>Die sechs Polpunkte zeigen.</translation>
    </message>
    <message>
        <source>Hide the centre lines.</source>
        <translation>Die Mittellinien ausblenden.</translation>
    </message>
    <message>
        <source>After the first picture, press the roll buttons Left, Right, Up and Down in the order of the letters L, R, U and D in SEQ (e.g. RRUU).</source>
        <translation>Nach dem ersten Bild die Drehknöpfe Left, Right, Up und Down in der Reihenfolge der Buchstaben L, R, U und D in SEQ drücken (z. B. RRUU).</translation>
    </message>
    <message>
        <source>Draw the picture into FILE and exit, without a window; the extension chooses PNG, SVG or PDF.</source>
        <translation>Das Bild ohne Fenster in FILE zeichnen und beenden; die Endung wählt PNG, SVG oder PDF.</translation>
    </message>
    <message>
        <source>Draw a PNG export at the device pixel ratio S, above 0 and up to %1; 1 when not given.</source>
        <translation>Eine PNG-Ausgabe beim Gerätepixelverhältnis S zeichnen, größer als 0 und bis %1; ohne Angabe 1.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumente:</translation>
    </message>
    <message>
        <source>Shows the images of a vector X, Y, Z under the 48 symmetries of the cube.</source>
        <translation>Zeigt die Bilder eines Vektors X, Y, Z unter den 48 Symmetrien des Würfels.</translation>
    </message>
    <message>
        <source>The vector, 2 5 1 when not given; each coordinate a number or a fraction such as 1/4.</source>
        <translation>Der Vektor, ohne Angabe 2 5 1; jede Koordinate eine Zahl oder ein Bruch wie 1/4.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>fehlender Wert nach &apos;%1&apos;</translation>
    </message>
    <message>
        <source>expected the three coordinates X Y Z, got %1: %2</source>
        <translation>erwartet wurden die drei Koordinaten X Y Z, erhalten %1: %2</translation>
    </message>
    <message>
        <source>--turn takes the letters L, R, U and D, not &apos;%1&apos;</source>
        <translation>--turn nimmt die Buchstaben L, R, U und D, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--export writes a .png, .svg or .pdf file, not &apos;%1&apos;</source>
        <translation>--export schreibt eine .png-, .svg- oder .pdf-Datei, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--scale takes a number above 0 and up to %1, not &apos;%2&apos;</source>
        <translation>--scale nimmt eine Zahl größer als 0 und bis %1, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Print the special positions of the point group as tab-separated rows and exit: multiplicity, site symmetry and coordinates.</source>
        <translation>Die speziellen Lagen der Punktgruppe als tabulatorgetrennte Zeilen ausgeben und beenden: Zähligkeit, Lagesymmetrie und Koordinaten.</translation>
    </message>
    <message>
        <source>Start with the zoom bar at V, from %1 (smallest) to %2 (largest); %3 when not given. With V &apos;%4&apos; the bar is set to fit every circle of the picture, after the turns.</source>
        <translation>Mit dem Zoombalken bei V beginnen, von %1 (am kleinsten) bis %2 (am größten); ohne Angabe %3. Mit V &apos;%4&apos; wird der Balken nach den Drehungen so gestellt, dass jeder Kreis des Bildes hineinpasst.</translation>
    </message>
    <message>
        <source>Draw the x, y and z axes beneath the points.</source>
        <translation>Die x-, y- und z-Achse unter den Punkten zeichnen.</translation>
    </message>
    <message>
        <source>--zoom takes a whole number from %1 to %2 or &apos;%3&apos;, not &apos;%4&apos;</source>
        <translation>--zoom nimmt eine ganze Zahl von %1 bis %2 oder &apos;%3&apos;, nicht &apos;%4&apos;</translation>
    </message>
    <message>
        <source>--export needs a name before the extension, not &apos;%1&apos;</source>
        <translation>--export braucht vor der Endung einen Namen, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>What --export draws: VIEW is perspective, the picture (when not given), or stereogram, the stereogram of the group, 4 inches square.</source>
        <translation>Was --export zeichnet: VIEW ist perspective, das Bild (ohne Angabe), oder stereogram, das Stereogramm der Gruppe, 4 Zoll im Quadrat.</translation>
    </message>
    <message>
        <source>Open the stereogram&apos;s window beside the main one.</source>
        <translation>Das Fenster des Stereogramms neben dem Hauptfenster öffnen.</translation>
    </message>
    <message>
        <source>Draw the stereogram without its symmetry elements.</source>
        <translation>Das Stereogramm ohne seine Symmetrieelemente zeichnen.</translation>
    </message>
    <message>
        <source>Draw the stereogram&apos;s points in the colours of the picture, by sign pattern.</source>
        <translation>Die Punkte des Stereogramms in den Farben des Bildes zeichnen, nach Vorzeichenmuster.</translation>
    </message>
    <message>
        <source>--view takes perspective or stereogram, not &apos;%1&apos;</source>
        <translation>--view nimmt perspective oder stereogram, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Weitere Informationen mit &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>no point group is named &apos;%1&apos;</source>
        <translation>keine Punktgruppe heißt &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Try &apos;%1 --groups&apos; for their names.</source>
        <translation>Ihre Namen zeigt &apos;%1 --groups&apos;.</translation>
    </message>
    <message>
        <source>The outputs --table, --groups, --positions, --export and the window exclude
each other. An option that the chosen output does not use is refused, and so
is an option given twice.</source>
        <translation>Die Ausgaben --table, --groups, --positions, --export und das Fenster
schließen einander aus. Eine Option, die die gewählte Ausgabe nicht verwendet,
wird abgelehnt, ebenso eine zweimal angegebene Option.</translation>
    </message>
    <message>
        <source>Print the vector&apos;s images under the point group as tab-separated rows and exit, without a window; with --poles the poles count among the points behind the eye.</source>
        <translation>Die Bilder des Vektors unter der Punktgruppe als tabulatorgetrennte Zeilen ohne Fenster ausgeben und beenden; mit --poles zählen die Pole zu den Punkten hinter dem Auge.</translation>
    </message>
    <message>
        <source>the window without --stereogram</source>
        <translation>das Fenster ohne --stereogram</translation>
    </message>
    <message>
        <source>the window</source>
        <translation>das Fenster</translation>
    </message>
    <message>
        <source>%1 does not use %2</source>
        <translation>%1 verwendet %2 nicht</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 ist zweimal angegeben</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be used together</source>
        <translation>%1 und %2 können nicht zusammen verwendet werden</translation>
    </message>
    <message>
        <source>the vector X Y Z</source>
        <translation>den Vektor X Y Z</translation>
    </message>
    <message>
        <source>%1; did you mean %2?</source>
        <translation>%1; war %2 gemeint?</translation>
    </message>
    <message>
        <source>Show the orbit under the point group NAME: one that --groups lists, the Schoenflies symbol of its type (D6h), or a Hermann-Mauguin symbol in full or with spaces; m-3m when not given.</source>
        <translation>Die Bahn unter der Punktgruppe NAME zeigen: einer, die --groups aufführt, dem Schoenflies-Symbol ihres Typs (D6h) oder einem Hermann-Mauguin-Symbol, ausgeschrieben oder mit Leerzeichen; ohne Angabe m-3m.</translation>
    </message>
    <message>
        <source>Print the point groups of cubic and hexagonal axes as tab-separated rows and exit: name, type, order, orientation, axes and Schoenflies symbol.</source>
        <translation>Die Punktgruppen kubischer und hexagonaler Achsen als tabulatorgetrennte Zeilen ausgeben und beenden: Name, Typ, Ordnung, Orientierung, Achsen und Schoenflies-Symbol.</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [X Y Z]
       %1 --export FILE [options] [X Y Z]
       %1 --play ENTRY --export FILE [options] [X Y Z]
       %1 --table [--group NAME] [--poles] [X Y Z]
       %1 --groups
       %1 --positions [--group NAME]
</source>
        <translation>Aufruf: %1 [Optionen] [X Y Z]
        %1 --export FILE [Optionen] [X Y Z]
        %1 --play ENTRY --export FILE [Optionen] [X Y Z]
        %1 --table [--group NAME] [--poles] [X Y Z]
        %1 --groups
        %1 --positions [--group NAME]
</translation>
    </message>
    <message>
        <source>--play takes an entry of the table, not &apos;%1&apos;</source>
        <translation>--play nimmt einen Eintrag der Tabelle, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Try &apos;%1 --table&apos; for the entries.</source>
        <translation>Die Einträge zeigt &apos;%1 --table&apos;.</translation>
    </message>
    <message>
        <source>entry %1 is a pole, a projection and not an operation</source>
        <translation>Eintrag %1 ist ein Pol, eine Projektion und keine Operation</translation>
    </message>
    <message>
        <source>entry %1 is not an operation of %2</source>
        <translation>Eintrag %1 ist keine Operation von %2</translation>
    </message>
    <message>
        <source>--play writes numbered frames: FILE needs %1 or %2, not &apos;%3&apos;</source>
        <translation>--play schreibt nummerierte Einzelbilder: FILE braucht %1 oder %2, nicht &apos;%3&apos;</translation>
    </message>
    <message>
        <source>Draw the point group&apos;s symmetry elements beneath the points: its axes, mirrors and centre.</source>
        <translation>Die Symmetrieelemente der Punktgruppe unter den Punkten zeichnen: ihre Achsen, Spiegel und ihr Zentrum.</translation>
    </message>
    <message>
        <source>With --export, play the operation of the table&apos;s ENTRY on the vector and write the motion as PNG frames, %1 a second, numbered from 0 where FILE has %2 or %3.</source>
        <translation>Mit --export die Operation des Tabelleneintrags ENTRY am Vektor vorführen und die Bewegung als PNG-Einzelbilder schreiben, %1 je Sekunde, von 0 an nummeriert, wo FILE %2 oder %3 enthält.</translation>
    </message>
</context>
<context>
    <name>ElementDisplay</name>
    <message>
        <source>Show Symmetry &amp;Elements</source>
        <translation>S&amp;ymmetrieelemente zeigen</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>read as %1</source>
        <translation>gelesen als %1</translation>
    </message>
    <message>
        <source>Matrix row %1 column %2</source>
        <translation>Matrix Zeile %1 Spalte %2</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Eingabe %1</translation>
    </message>
    <message>
        <source>Axis label %1</source>
        <translation>Achsenbeschriftung %1</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Bild %1</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Abbildung</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Point group</source>
        <translation>Punktgruppe</translation>
    </message>
</context>
<context>
    <name>GroupChooser</name>
    <message>
        <source>Hexagonal axes</source>
        <translation>Hexagonale Achsen</translation>
    </message>
    <message>
        <source>Cubic axes</source>
        <translation>Kubische Achsen</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Tessivane Help</source>
        <translation>Hilfe zu Tessivane</translation>
    </message>
</context>
<context>
    <name>PictureFormat</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>PNG-Bild</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>SVG-Zeichnung</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF-Dokument</translation>
    </message>
    <message>
        <source>the name must end in %1</source>
        <translation>der Name muss auf %1 enden</translation>
    </message>
    <message>
        <source>the name must have more than its extension</source>
        <translation>der Name muss mehr als seine Endung enthalten</translation>
    </message>
</context>
<context>
    <name>PictureSaving</name>
    <message>
        <source>%1 cannot be saved: %2</source>
        <translation>%1 lässt sich nicht speichern: %2</translation>
    </message>
</context>
<context>
    <name>PictureWriter</name>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the scale %1 is not above 0</source>
        <translation>der Maßstab %1 ist nicht größer als 0</translation>
    </message>
    <message>
        <source>the picture is too large at scale %1</source>
        <translation>das Bild ist beim Maßstab %1 zu groß</translation>
    </message>
    <message>
        <source>the picture could not be drawn for the file</source>
        <translation>das Bild ließ sich für die Datei nicht zeichnen</translation>
    </message>
    <message>
        <source>the scale %1 is too small for a single pixel</source>
        <translation>der Maßstab %1 ist zu klein für auch nur ein Pixel</translation>
    </message>
</context>
<context>
    <name>Stereogram</name>
    <message>
        <source>Every image is the centre.</source>
        <translation>Jedes Bild ist der Mittelpunkt.</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>rotation by %1 about %2</source>
        <translation>Drehung um %1 um %2</translation>
    </message>
    <message>
        <source>identity</source>
        <translation>Identität</translation>
    </message>
    <message>
        <source>inversion through the origin</source>
        <translation>Inversion am Ursprung</translation>
    </message>
    <message>
        <source>reflection in the plane %1</source>
        <translation>Spiegelung an der Ebene %1</translation>
    </message>
    <message>
        <source>rotoinversion: %1, then inversion</source>
        <translation>Drehinversion: %1, dann Inversion</translation>
    </message>
    <message>
        <source>projection onto %1</source>
        <translation>Projektion auf %1</translation>
    </message>
    <message>
        <source>2-fold</source>
        <translation>2-zählige Drehachse</translation>
    </message>
    <message>
        <source>2-fold with a mirror normal to it</source>
        <translation>2-zählige Drehachse mit senkrechter Spiegelebene</translation>
    </message>
    <message>
        <source>3-fold</source>
        <translation>3-zählige Drehachse</translation>
    </message>
    <message>
        <source>3-fold rotoinversion</source>
        <translation>3-zählige Drehinversionsachse</translation>
    </message>
    <message>
        <source>4-fold</source>
        <translation>4-zählige Drehachse</translation>
    </message>
    <message>
        <source>4-fold with a mirror normal to it</source>
        <translation>4-zählige Drehachse mit senkrechter Spiegelebene</translation>
    </message>
    <message>
        <source>4-fold rotoinversion</source>
        <translation>4-zählige Drehinversionsachse</translation>
    </message>
    <message>
        <source>%1 at the centre along %2</source>
        <translation>%1 in der Mitte entlang %2</translation>
    </message>
    <message>
        <source>%1 on the primitive along %2</source>
        <translation>%1 auf dem Grundkreis entlang %2</translation>
    </message>
    <message>
        <source>%1 inside the primitive along %2</source>
        <translation>%1 innerhalb des Grundkreises entlang %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 above</source>
        <translation>%1 oberhalb</translation>
    </message>
    <message>
        <source>%1 below</source>
        <translation>%1 unterhalb</translation>
    </message>
    <message>
        <source>%1 on the primitive</source>
        <translation>%1 auf dem Grundkreis</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 Punkt</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 Punkte</translation>
    </message>
    <message>
        <source>no mirrors</source>
        <translation>keine Spiegelebenen</translation>
    </message>
    <message>
        <source>1 mirror</source>
        <translation>1 Spiegelebene</translation>
    </message>
    <message>
        <source>%1 mirrors</source>
        <translation>%1 Spiegelebenen</translation>
    </message>
    <message>
        <source>, the primitive</source>
        <translation>, der Grundkreis</translation>
    </message>
    <message>
        <source>, the primitive among them</source>
        <translation>, darunter der Grundkreis</translation>
    </message>
    <message>
        <source>a centre of inversion</source>
        <translation>ein Inversionszentrum</translation>
    </message>
    <message>
        <source>&apos;%2&apos; is not a number (the boxes would read %1)</source>
        <translation>&apos;%2&apos; ist keine Zahl (die Felder läsen %1)</translation>
    </message>
    <message>
        <source>&apos;%3&apos; is not a number (the boxes would read %1); write %2</source>
        <translation>&apos;%3&apos; ist keine Zahl (die Felder läsen %1); schreiben Sie %2</translation>
    </message>
    <message>
        <source>%1 distinct points</source>
        <translation>%1 verschiedene Punkte</translation>
    </message>
    <message>
        <source>%1-fold axis along %2</source>
        <translation>%1-zählige Drehachse entlang %2</translation>
    </message>
    <message>
        <source>%1-fold axes along %2</source>
        <translation>%1-zählige Drehachsen entlang %2</translation>
    </message>
    <message>
        <source>%1 axis along %2</source>
        <translation>%1-Achse entlang %2</translation>
    </message>
    <message>
        <source>%1 axes along %2</source>
        <translation>%1-Achsen entlang %2</translation>
    </message>
    <message>
        <source>mirror normal to %1</source>
        <translation>Spiegelebene senkrecht zu %1</translation>
    </message>
    <message>
        <source>mirrors normal to %1</source>
        <translation>Spiegelebenen senkrecht zu %1</translation>
    </message>
    <message>
        <source>centre of inversion</source>
        <translation>Inversionszentrum</translation>
    </message>
    <message>
        <source>the identity alone</source>
        <translation>nur die Identität</translation>
    </message>
    <message>
        <source>Entry %1: %2</source>
        <translation>Eintrag %1: %2</translation>
    </message>
    <message>
        <source>signs %1</source>
        <translation>Vorzeichen %1</translation>
    </message>
    <message>
        <source>1 distinct point</source>
        <translation>1 verschiedener Punkt</translation>
    </message>
    <message>
        <source>site symmetry %1</source>
        <translation>Lagesymmetrie %1</translation>
    </message>
    <message>
        <source>also: %1</source>
        <translation>ebenso: %1</translation>
    </message>
    <message>
        <source>image %1</source>
        <translation>Bild %1</translation>
    </message>
    <message>
        <source>under %1: %2</source>
        <translation>unter %1: %2</translation>
    </message>
    <message>
        <source>shown</source>
        <translation>gezeigt</translation>
    </message>
    <message>
        <source>hidden: DispPolePoint is off</source>
        <translation>verborgen: DispPolePoint ist aus</translation>
    </message>
    <message>
        <source>matrix %1</source>
        <translation>Matrix %1</translation>
    </message>
    <message>
        <source>1 point behind the eye, not drawn</source>
        <translation>1 Punkt hinter dem Auge, nicht gezeichnet</translation>
    </message>
    <message>
        <source>%1 points behind the eye, not drawn</source>
        <translation>%1 Punkte hinter dem Auge, nicht gezeichnet</translation>
    </message>
    <message>
        <source>the vector is zero, and every image is the centre</source>
        <translation>der Vektor ist null, und jedes Bild ist der Mittelpunkt</translation>
    </message>
    <message>
        <source>a1 turned by %1, c kept</source>
        <translation>a1 um %1 gedreht, c bleibt</translation>
    </message>
    <message>
        <source>a1 turned by %1, c turned over</source>
        <translation>a1 um %1 gedreht, c umgekehrt</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2, hexagonal axes)</source>
        <translation>%1 (%2, hexagonale Achsen)</translation>
    </message>
    <message>
        <source>6-fold</source>
        <translation>6-zählige Drehachse</translation>
    </message>
    <message>
        <source>6-fold with a mirror normal to it</source>
        <translation>6-zählige Drehachse mit senkrechter Spiegelebene</translation>
    </message>
    <message>
        <source>6-fold rotoinversion</source>
        <translation>6-zählige Drehinversionsachse</translation>
    </message>
</context>
<context>
    <name>ui::GroupChoice</name>
    <message>
        <source>Show Other Operations Dimmed</source>
        <translation>Übrige Operationen gedimmt zeigen</translation>
    </message>
    <message>
        <source>Put the Vector On</source>
        <translation>Vektor legen auf</translation>
    </message>
</context>
<context>
    <name>ui::OperationPlay</name>
    <message>
        <source>&amp;Play the Operation</source>
        <translation>Operation &amp;vorführen</translation>
    </message>
</context>
<context>
    <name>ui::PictureCommands</name>
    <message>
        <source>Save Picture As</source>
        <translation>Bild speichern unter</translation>
    </message>
    <message>
        <source>&amp;Save Picture As…</source>
        <translation>Bild &amp;speichern unter…</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>Bild &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Zoom to Fit</source>
        <translation>&amp;Einpassen</translation>
    </message>
    <message>
        <source>Show &amp;Axes</source>
        <translation>&amp;Achsen zeigen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>A&amp;bout Tessivane</source>
        <translation>Ü&amp;ber Tessivane</translation>
    </message>
</context>
<context>
    <name>ui::StereogramLink</name>
    <message>
        <source>Show S&amp;tereogram</source>
        <translation>S&amp;tereogramm zeigen</translation>
    </message>
</context>
<context>
    <name>ui::StereogramWindow</name>
    <message>
        <source>Stereogram</source>
        <translation>Stereogramm</translation>
    </message>
    <message>
        <source>Save Stereogram As</source>
        <translation>Stereogramm speichern unter</translation>
    </message>
    <message>
        <source>&amp;Save Stereogram As…</source>
        <translation>Stereogramm &amp;speichern unter…</translation>
    </message>
    <message>
        <source>&amp;Copy Stereogram</source>
        <translation>Stereogramm &amp;kopieren</translation>
    </message>
    <message>
        <source>Show Symmetry &amp;Elements</source>
        <translation>Symmetrie&amp;elemente zeigen</translation>
    </message>
    <message>
        <source>C&amp;olour by Sign Pattern</source>
        <translation>Nach V&amp;orzeichenmuster färben</translation>
    </message>
    <message>
        <source>Stereogram: %1</source>
        <translation>Stereogramm: %1</translation>
    </message>
    <message>
        <source>C&amp;olour by Turn of a1</source>
        <translation>Nach Drehung v&amp;on a1 färben</translation>
    </message>
</context>
</TS>
