// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "run_program.h"
#include "stereogram_fixture.h"
#include "ui/command_line/command_line.h"
#include "ui/command_line/refusal_text.h"

Q_DECLARE_METATYPE(ui::StartOptions)

namespace {

constexpr char kUsageLine[] = "Usage: tessivane [options] [X Y Z]";
constexpr char kNoDisplayLine[] =
    "tessivane: no display could be opened; set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to a "
    "running display server, or choose a platform with QT_QPA_PLATFORM";

ui::StartOptions withVector(std::string x, std::string y, std::string z) {
    ui::StartOptions options;
    options.vector = {std::move(x), std::move(y), std::move(z)};
    return options;
}

QString firstLine(const QString& text) {
    return text.section('\n', 0, 0);
}

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    // The options that an accepted command line hands to the rest of the program.
    void readsAcceptedLines_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<ui::StartOptions>("expected");

        QTest::newRow("none, the window as it opens") << QStringList{} << ui::StartOptions{};
        QTest::newRow("negative coordinates")
            << QStringList{"-2", "5", "-.5"} << withVector("-2", "5", "-.5");
        QTest::newRow("fractions and blanks kept as typed")
            << QStringList{"1/4", " -1/3", "2e0 "} << withVector("1/4", " -1/3", "2e0 ");
        QTest::newRow("coordinates after --")
            << QStringList{"--", "-1", "-1/2", "3"} << withVector("-1", "-1/2", "3");

        ui::StartOptions scene = withVector("1", "-2", "3");
        scene.zoom = -400;
        scene.poles = true;
        scene.noLines = true;
        scene.turns = "RRUU";
        QTest::newRow("coordinates among the window's options")
            << QStringList{"1",          "--zoom", "-400", "--poles", "-2",
                           "--no-lines", "--turn", "rruu", "3"}
            << scene;

        ui::StartOptions lowest;
        lowest.zoom = -1000;
        QTest::newRow("zoom joined to its value") << QStringList{"--zoom=-1000"} << lowest;
        ui::StartOptions highest;
        highest.zoom = 100;
        QTest::newRow("zoom with a plus, one dash") << QStringList{"-zoom", "+100"} << highest;
        ui::StartOptions fitted;
        fitted.fitZoom = true;
        fitted.axes = true;
        QTest::newRow("zoom to fit, with the axes")
            << QStringList{"--zoom", "fit", "--axes"} << fitted;

        ui::StartOptions png = withVector("3", "0", "1");
        png.turns = "RRUU";
        png.exportTo = ui::ExportTarget{"out/orbit.png", ui::PictureFormat::Png};
        png.scale = 2.5;
        QTest::newRow("PNG export at a scale")
            << QStringList{"--turn", "RRUU", "--export", "out/orbit.png", "--scale", "2.5",
                           "3",      "0",    "1"}
            << png;
        ui::StartOptions svg;
        svg.exportTo = ui::ExportTarget{"Orbit.SVG", ui::PictureFormat::Svg};
        QTest::newRow("SVG export, extension in capitals")
            << QStringList{"--export", "Orbit.SVG"} << svg;
        ui::StartOptions pdf;
        pdf.exportTo = ui::ExportTarget{"-orbit.pdf", ui::PictureFormat::Pdf};
        QTest::newRow("PDF export, file name with a dash")
            << QStringList{"--export", "-orbit.pdf"} << pdf;

        ui::StartOptions stereogram;
        stereogram.exportTo = ui::ExportTarget{"s.svg", ui::PictureFormat::Svg};
        stereogram.view = ui::ExportView::Stereogram;
        stereogram.noElements = true;
        stereogram.colour = true;
        QTest::newRow("stereogram export, its look set")
            << QStringList{"--view", "stereogram", "--no-elements", "--colour", "--export", "s.svg"}
            << stereogram;
        ui::StartOptions perspective;
        perspective.exportTo = ui::ExportTarget{"p.png", ui::PictureFormat::Png};
        QTest::newRow("perspective export, as without --view")
            << QStringList{"--view=perspective", "--export", "p.png"} << perspective;
        ui::StartOptions opened;
        opened.stereogram = true;
        opened.colour = true;
        QTest::newRow("the window with its stereogram in colour")
            << QStringList{"--stereogram", "--colour"} << opened;

        ui::StartOptions elements;
        elements.elements = true;
        QTest::newRow("the window with the elements") << QStringList{"--elements"} << elements;
        ui::StartOptions played;
        played.exportTo = ui::ExportTarget{"frames/f%03d.png", ui::PictureFormat::Png};
        played.group = "4/mmm";
        played.play = 28;
        played.elements = true;
        QTest::newRow("an operation played into frames")
            << QStringList{"--group",    "4/mmm",    "--play",          "28",
                           "--elements", "--export", "frames/f%03d.png"}
            << played;

        ui::StartOptions table = withVector("1", "1", "0");
        table.table = true;
        table.poles = true;
        table.group = "432";
        QTest::newRow("table with the options it uses")
            << QStringList{"--table", "--poles", "--group", "432", "1", "1", "0"} << table;
        ui::StartOptions positions;
        positions.positions = true;
        positions.group = "m-3m";
        QTest::newRow("positions of a group")
            << QStringList{"--positions", "--group=m-3m"} << positions;
    }

    void readsAcceptedLines() {
        QFETCH(QStringList, arguments);
        QFETCH(ui::StartOptions, expected);
        const ui::ParsedCommandLine parsed =
            ui::parseCommandLine(QStringList{"tessivane"} + arguments);
        QVERIFY2(parsed.options.has_value(), parsed.text.c_str());
        const ui::StartOptions& options = *parsed.options;
        QCOMPARE(options.vector.has_value(), expected.vector.has_value());
        if (expected.vector) {
            for (std::size_t i = 0; i < expected.vector->size(); ++i) {
                QCOMPARE(options.vector->at(i), expected.vector->at(i));
            }
        }
        QCOMPARE(options.zoom, expected.zoom);
        QCOMPARE(options.fitZoom, expected.fitZoom);
        QCOMPARE(options.axes, expected.axes);
        QCOMPARE(options.poles, expected.poles);
        QCOMPARE(options.noLines, expected.noLines);
        QCOMPARE(options.turns, expected.turns);
        QCOMPARE(options.exportTo.has_value(), expected.exportTo.has_value());
        if (expected.exportTo) {
            QCOMPARE(options.exportTo->file, expected.exportTo->file);
            QCOMPARE(options.exportTo->format, expected.exportTo->format);
        }
        QCOMPARE(options.scale, expected.scale);
        QCOMPARE(options.table, expected.table);
        QCOMPARE(options.view, expected.view);
        QCOMPARE(options.stereogram, expected.stereogram);
        QCOMPARE(options.noElements, expected.noElements);
        QCOMPARE(options.colour, expected.colour);
        QCOMPARE(options.positions, expected.positions);
        QCOMPARE(options.group, expected.group);
        QCOMPARE(options.elements, expected.elements);
        QCOMPARE(options.play, expected.play);
    }

    // What the program prints and its exit code, for accepted and refused command lines. It runs
    // without a display, so that an accepted line for the window ends saying that none opened.
    void answersAsTheProgram_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");

        const QString version = QStringLiteral("tessivane %1").arg(TESSIVANE_VERSION);
        QTest::newRow("help") << QStringList{"--help"} << 0 << QString(kUsageLine);
        QTest::newRow("help, short") << QStringList{"-h"} << 0 << QString(kUsageLine);
        QTest::newRow("help among options")
            << QStringList{"--zoom", "5", "--help", "1", "2", "3"} << 0 << QString(kUsageLine);
        QTest::newRow("version") << QStringList{"--version"} << 0 << version;
        QTest::newRow("version, short") << QStringList{"-v"} << 0 << version;

        QTest::newRow("accepted: no arguments") << QStringList{} << 1 << QString(kNoDisplayLine);
        QTest::newRow("accepted: negative vector")
            << QStringList{"-2", "5", "1"} << 1 << QString(kNoDisplayLine);
        QTest::newRow("accepted: every window option")
            << QStringList{"--zoom", "-400", "--poles", "--no-lines", "--turn",
                           "RRUU",   "3",    "0",       "1"}
            << 1 << QString(kNoDisplayLine);
        QTest::newRow("accepted: the window with its stereogram's look")
            << QStringList{"--stereogram", "--colour", "--no-elements", "--group", "432"} << 1
            << QString(kNoDisplayLine);

        QTest::newRow("table, no display needed")
            << QStringList{"--table", "1", "1", "0"} << 0
            << QString("# orbit of (1, 1, 0): 12 distinct points, site symmetry m.m2");
        QTest::newRow("table of fractions")
            << QStringList{"--table", "1/4", "1/2", "0"} << 0
            << QString("# orbit of (0.25, 0.5, 0): 24 distinct points, site symmetry m..");
        QTest::newRow("table of the origin, one point")
            << QStringList{"--table", "0", "-0", "0/3"} << 0
            << QString("# orbit of (0, 0, 0): 1 distinct point, site symmetry m-3m");
        QTest::newRow("table under a group, in its own directions")
            << QStringList{"--group", "4/mmm", "--table", "1", "1", "0"} << 0
            << QString("# orbit of (1, 1, 0) under 4/mmm: 4 distinct points, site symmetry m.2m");
        QTest::newRow("groups, no display needed")
            << QStringList{"--groups"} << 0
            << QString("name\ttype\torder\torientation\taxes\tschoenflies");
        QTest::newRow("positions of m-3m when no group is given")
            << QStringList{"--positions"} << 0
            << QString("multiplicity\tsite symmetry\tcoordinates");

        const auto refused = [](const char* name, const QStringList& arguments,
                                const char* problem) {
            QTest::newRow(name) << arguments << ui::kUsageExitCode
                                << QStringLiteral("tessivane: %1").arg(problem);
        };
        refused("unknown option", {"--bogus"}, "unknown option '--bogus'");
        refused("unknown option with a value", {"--bogus=1", "--poles"},
                "unknown option '--bogus'");
        refused("unknown short option", {"-x"}, "unknown option '-x'");
        refused("one coordinate, a file name", {"foo.txt"},
                "expected the three coordinates X Y Z, got 1: foo.txt");
        refused("two coordinates", {"1", "-2"},
                "expected the three coordinates X Y Z, got 2: 1 -2");
        refused("four coordinates", {"1", "2", "3", "4"},
                "expected the three coordinates X Y Z, got 4: 1 2 3 4");
        refused("zoom above the bar", {"--zoom", "500"},
                "--zoom takes a whole number from -1000 to 100 or 'fit', not '500'");
        refused("zoom below the bar", {"--zoom=-1001"},
                "--zoom takes a whole number from -1000 to 100 or 'fit', not '-1001'");
        refused("zoom not whole", {"--zoom", "1.5"},
                "--zoom takes a whole number from -1000 to 100 or 'fit', not '1.5'");
        refused("zoom without its value", {"1", "2", "3", "--zoom"},
                "missing value after '--zoom'");
        refused("turn with another letter", {"--turn", "RX"},
                "--turn takes the letters L, R, U and D, not 'RX'");
        refused("scale zero", {"--export", "a.png", "--scale", "0"},
                "--scale takes a number above 0 and up to 16, not '0'");
        refused("scale negative", {"--export", "a.png", "--scale", "-2"},
                "--scale takes a number above 0 and up to 16, not '-2'");
        refused("scale not a number", {"--export", "a.png", "--scale", "nan"},
                "--scale takes a number above 0 and up to 16, not 'nan'");
        refused("scale beyond memory", {"--export", "a.png", "--scale", "17"},
                "--scale takes a number above 0 and up to 16, not '17'");
        refused("export to another format", {"--export", "a.jpg"},
                "--export writes a .png, .svg or .pdf file, not 'a.jpg'");
        refused("export without an extension", {"--export", "png"},
                "--export writes a .png, .svg or .pdf file, not 'png'");
        refused("export to a name that is only an extension", {"--export", ".png"},
                "--export needs a name before the extension, not '.png'");
        refused("export to a folder's file that is only an extension", {"--export", "out/.SVG"},
                "--export needs a name before the extension, not 'out/.SVG'");
        refused("zoom to fit misspelt", {"--zoom", "Fit"},
                "--zoom takes a whole number from -1000 to 100 or 'fit', not 'Fit'");
        refused("value for a switch", {"--poles=1"}, "unexpected value after '--poles'");
        refused("another view", {"--view", "side", "--export", "a.png"},
                "--view takes perspective or stereogram, not 'side'");

        // The one rule: the outputs exclude each other, an option the chosen output does not
        // use is refused naming both, and an option given twice is refused naming it.
        refused("a group twice", {"--group", "4/mmm", "--group", "432"}, "--group is given twice");
        refused("an export twice", {"--export", "a.png", "--export", "b.png"},
                "--export is given twice");
        refused("a switch twice", {"--poles", "1", "1", "0", "--poles"}, "--poles is given twice");
        refused("the zoom twice, once with one dash", {"-zoom", "1", "--zoom=2"},
                "--zoom is given twice");
        refused("positions and table", {"--positions", "--table"},
                "--positions and --table cannot be used together");
        refused("table and export", {"--table", "--export", "a.png"},
                "--table and --export cannot be used together");
        refused("groups and export", {"--groups", "--export", "y.png"},
                "--groups and --export cannot be used together");
        refused("three outputs, the first two named", {"--groups", "--positions", "--table"},
                "--groups and --positions cannot be used together");
        refused("positions of a vector", {"--positions", "1", "1", "1"},
                "--positions does not use the vector X Y Z");
        refused("the list of groups under a group", {"--groups", "--group", "432"},
                "--groups does not use --group");
        refused("positions at a scale", {"--scale", "2", "--positions"},
                "--positions does not use --scale");
        refused("the table turned", {"--turn", "RRUU", "--table"}, "--table does not use --turn");
        refused("the table zoomed", {"--table", "--zoom", "-5"}, "--table does not use --zoom");
        refused("the table with the axes", {"--table", "--axes"}, "--table does not use --axes");
        refused("the table with its stereogram", {"--table", "--stereogram"},
                "--table does not use --stereogram");
        refused("the stereogram's export turned",
                {"--view", "stereogram", "--export", "s.png", "--turn", "R"},
                "--view stereogram does not use --turn");
        refused("the stereogram's export zoomed",
                {"--view", "stereogram", "--zoom", "fit", "--export", "s.png"},
                "--view stereogram does not use --zoom");
        refused("the stereogram's export with the poles",
                {"--poles", "--view", "stereogram", "--export", "s.svg"},
                "--view stereogram does not use --poles");
        refused("the stereogram's export without lines",
                {"--view", "stereogram", "--export", "s.pdf", "--no-lines"},
                "--view stereogram does not use --no-lines");
        refused("the stereogram's export with the axes",
                {"--view", "stereogram", "--export", "s.pdf", "--axes"},
                "--view stereogram does not use --axes");
        refused("the window at a scale", {"--scale", "2"}, "the window does not use --scale");
        refused("an SVG export at a scale", {"--export", "a.svg", "--scale", "2"},
                "--export FILE.svg does not use --scale");
        refused("the window's view", {"--view", "stereogram"}, "the window does not use --view");
        refused("the stereogram's window and an export", {"--stereogram", "--export", "a.png"},
                "--export does not use --stereogram");
        refused("the stereogram's look without it", {"--no-elements"},
                "the window without --stereogram does not use --no-elements");
        refused("the stereogram's colour with the picture's export",
                {"--colour", "--export", "a.png"}, "--export does not use --colour");
        refused("the table with the elements", {"--table", "--elements"},
                "--table does not use --elements");
        refused("the stereogram's export with the picture's elements",
                {"--view", "stereogram", "--elements", "--export", "s.png"},
                "--view stereogram does not use --elements");

        // --play writes the PNG frames of one of the group's operations.
        refused("a play in the window", {"--play", "10"}, "the window does not use --play");
        refused("a play into an SVG", {"--play", "10", "--export", "f%d.svg"},
                "--export FILE.svg does not use --play");
        refused("a play of the stereogram",
                {"--view", "stereogram", "--play", "10", "--export", "f%d.png"},
                "--view stereogram does not use --play");
        refused("a play into one file", {"--play", "10", "--export", "f.png"},
                "--play writes numbered frames: FILE needs %d or %03d, not 'f.png'");
        refused("a play into a name with two numbers", {"--play", "10", "--export", "f%d%d.png"},
                "--play writes numbered frames: FILE needs %d or %03d, not 'f%d%d.png'");
        refused("a play of no entry", {"--play", "x", "--export", "f%d.png"},
                "--play takes an entry of the table, not 'x'");
        refused("a play past the table", {"--play", "99", "--export", "f%d.png"},
                "entry 99 is not an operation of m-3m");
        refused("a play of a pole", {"--play", "48", "--export", "f%d.png"},
                "entry 48 is a pole, a projection and not an operation");
        refused("a play of a hexagonal pole",
                {"--group", "6/mmm", "--play", "24", "--export", "f%d.png"},
                "entry 24 is a pole, a projection and not an operation");
        refused("a play outside the group",
                {"--group", "4/mmm", "--play", "5", "--export", "f%d.png"},
                "entry 5 is not an operation of 4/mmm");

        // A refused name is echoed to at most 40 characters, with a near known name offered.
        const QString longText(100000, 'x');
        const QString cut = QString(ui::kEchoLimit - 1, 'x') + QChar(0x2026);
        refused("an unknown group", {"--group", "43", "--table"},
                "no point group is named '43'; did you mean 432?");
        refused("a group's name in another case", {"--group", "M-3M"},
                "no point group is named 'M-3M'; did you mean m-3m?");
        refused("a group's name without its slash", {"--group", "4mmm"},
                "no point group is named '4mmm'; did you mean 4/mmm?");
        refused("a group's name near none", {"--group", "hexagonal"},
                "no point group is named 'hexagonal'");
        refused("an option misspelt", {"--pole"}, "unknown option '--pole'; did you mean --poles?");
        refused("an option spelt the American way", {"-color"},
                "unknown option '-color'; did you mean --colour?");
        refused("a view in capitals", {"--view", "Stereogram", "--export", "a.png"},
                "--view takes perspective or stereogram, not 'Stereogram'; did you mean "
                "stereogram?");
        QTest::newRow("a long unknown option")
            << QStringList{"--" + longText} << ui::kUsageExitCode
            << "tessivane: unknown option '--" + cut.mid(2) + "'";
        QTest::newRow("a long group name") << QStringList{"--group", longText} << ui::kUsageExitCode
                                           << "tessivane: no point group is named '" + cut + "'";
        QTest::newRow("a long coordinate")
            << QStringList{"1", "2", longText} << ui::kUsageExitCode
            << "tessivane: '" + cut + "' is not a number (the boxes would read 0)";
        QTest::newRow("a long file")
            << QStringList{"--export", longText} << ui::kUsageExitCode
            << "tessivane: --export writes a .png, .svg or .pdf file, not '" + cut + "'";

        // A coordinate is exactly a number or a fraction; a script never gets a silent 0.
        refused("a comma for the point", {"0,25", "0", "0"},
                "'0,25' is not a number (the boxes would read 0); write 0.25");
        refused("a minus sign for the hyphen", {"1", "\u22123", "0"},
                "'\u22123' is not a number (the boxes would read 0); write -3");
        refused("beyond a double", {"1e309", "0", "0"},
                "'1e309' is not a number (the boxes would read 0)");
        refused("infinity", {"--table", "inf", "0", "0"},
                "'inf' is not a number (the boxes would read 0)");
        refused("not a number", {"--export", "a.png", "0", "nan", "0"},
                "'nan' is not a number (the boxes would read 0)");
        refused("letters after the number", {"0", "0", "12abc"},
                "'12abc' is not a number (the boxes would read 12)");
        refused("empty", {"1", "", "2"}, "'' is not a number (the boxes would read 0)");
        refused("a zero denominator", {"1/0", "1", "1"},
                "'1/0' is not a number (the boxes would read 1)");
        refused("an option after --, a coordinate", {"--", "1", "--poles", "3"},
                "'--poles' is not a number (the boxes would read 0)");

        // Accepted, then failing: the writer, not the command line, knows the picture's size.
        QTest::newRow("scale too small for a pixel")
            << QStringList{"--export", "small.png", "--scale", "1e-300"} << 1
            << QString(
                   "tessivane: Could not write small.png: the scale 1e-300 is too small for "
                   "a single pixel");
    }

    void answersAsTheProgram() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        const ProgramRun run = runProgram(arguments);
        QVERIFY(run.finished);
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.exitCode, exitCode);
        const QString& shown = exitCode == 0 ? run.out : run.err;
        const QString& other = exitCode == 0 ? run.err : run.out;
        QCOMPARE(firstLine(shown), message);
        QCOMPARE(other, QString());
        if (exitCode == ui::kUsageExitCode) {
            QCOMPARE(shown.section('\n', 1, 1), QString(kUsageLine));
        }
    }

    void writesTheStereogram_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("side");  // of a PNG, in pixels
        QTest::addColumn<bool>("coloured");
        QTest::addColumn<bool>("elements");
        QTest::newRow("PNG, 4 inches at 96 dpi")
            << QStringList{} << "s.png" << 384 << false << true;
        QTest::newRow("PNG at twice the scale")
            << QStringList{"--scale", "2"} << "s.png" << 768 << false << true;
        QTest::newRow("PNG in colour, without the elements")
            << QStringList{"--colour", "--no-elements"} << "s.png" << 384 << true << false;
        QTest::newRow("SVG") << QStringList{} << "s.svg" << 0 << false << true;
        QTest::newRow("PDF") << QStringList{} << "s.pdf" << 0 << false << true;
    }

    // --view stereogram writes the stereogram, not the picture: a PNG of 4 inches at the scale,
    // black on white unless in colour, with the symbol at the centre unless without elements;
    // an SVG of circles and paths; a PDF.
    void writesTheStereogram() {
        QFETCH(QStringList, options);
        QFETCH(QString, name);
        QFETCH(int, side);
        QFETCH(bool, coloured);
        QFETCH(bool, elements);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        const ProgramRun run =
            runProgram(QStringList{"--view", "stereogram", "--export", path} + options);
        QVERIFY(run.finished);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.exitCode, 0);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        if (name.endsWith(".svg")) {
            QVERIFY(content.contains("<circle") && content.contains("<path"));
            QVERIFY(!content.contains("<image"));
            return;
        }
        if (name.endsWith(".pdf")) {
            QVERIFY(content.startsWith("%PDF-"));
            return;
        }
        const QImage image = QImage::fromData(content).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.size(), QSize(side, side));
        bool anyColour = false;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                anyColour = anyColour || c.red() != c.green() || c.green() != c.blue();
            }
        }
        QCOMPARE(anyColour, coloured);
        // Inside the square of 4/m at the centre, beside its small circle.
        const ui::StereogramFrame frame = ui::frameIn(QRectF(0, 0, side, side));
        QCOMPARE(fixture::inkAt(image, frame.at({0.04, 0})), elements);
    }

    // --play writes the motion at 30 frames a second of its 1.5 seconds, numbered from 0: the
    // first shows the moving point on the vector, the last on the image, and nothing more.
    void writesThePlayedFrames() {
        QTemporaryDir folder;
        const QStringList scene{"--group", "4/mmm", "--no-lines", "2", "5", "1"};
        const ProgramRun run = runProgram(
            scene + QStringList{"--play", "10", "--export", folder.filePath("f%02d.png")});
        QVERIFY(run.finished);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.exitCode, 0);
        const QStringList frames = QDir(folder.path()).entryList(QDir::Files, QDir::Name);
        QCOMPARE(frames.size(), 46);
        QCOMPARE(frames.first(), QString("f00.png"));
        QCOMPARE(frames.last(), QString("f45.png"));

        // The points of the vector and of its image under 4+, as the design places them on
        // the 7000-twip picture at 15 twips a pixel: (2, 5, 1) and (-5, 2, 1).
        auto pixelOf = [](double x, double y, double z) {
            const double f = 50 / (y + 50);
            return QPoint(qRound((3500 + 437.5 * f * x) / 15), qRound((3500 - 437.5 * f * z) / 15));
        };
        const QPoint vector = pixelOf(2, 5, 1);
        const QPoint image = pixelOf(-5, 2, 1);
        const QImage first(folder.filePath(frames.first()));
        const QImage last(folder.filePath(frames.last()));
        const QColor moving = first.pixelColor(vector);
        QVERIFY(moving != QColor(Qt::black));
        QCOMPARE(first.pixelColor(image), QColor(Qt::black));
        QCOMPARE(last.pixelColor(image), moving);
    }

    // With --elements the picture's files draw the group's elements as shapes: the SVG its
    // polygons as filled paths, some of them faintly.
    void writesTheElementsAsShapes() {
        QTemporaryDir folder;
        const QString plain = folder.filePath("plain.svg");
        const QString shown = folder.filePath("elements.svg");
        QCOMPARE(runProgram({"--group", "4/mmm", "--export", plain}).exitCode, 0);
        QCOMPARE(runProgram({"--group", "4/mmm", "--elements", "--export", shown}).exitCode, 0);
        QFile without(plain);
        QFile with(shown);
        QVERIFY(without.open(QIODevice::ReadOnly) && with.open(QIODevice::ReadOnly));
        const QString withoutText = QString::fromUtf8(without.readAll());
        const QString withText = QString::fromUtf8(with.readAll());
        QVERIFY(!withoutText.contains("<path"));
        // 5 discs, 10 symbols with their insets, and the centre.
        QCOMPARE(withText.count("<path"), 26);
        QVERIFY(withText.contains(QRegularExpression("fill-opacity=\"0\\.1")));
        QVERIFY(!withText.contains("<image"));
    }

    // The lists of groups and positions, and the table under a group, row by row as a script
    // reads them.
    void groupOutputsOfTheProgram() {
        const QStringList groups = runProgram({"--groups"}).out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(groups.size(), 1 + 33 + 32);
        QCOMPARE(groups[1].section('\t', 0, 2), QString("m-3m\tm-3m\t48"));
        QCOMPARE(groups.last().section('\t', 0, 2), QString("1:H\t1\t1"));
        const ProgramRun positions = runProgram({"--group", "4/mmm", "--positions"});
        QCOMPARE(positions.out,
                 QString("multiplicity\tsite symmetry\tcoordinates\n16\t1\tx,y,z\n8\t..m\tx,x,z\n"
                         "8\t.m.\tx,0,z\n8\tm..\tx,y,0\n4\tm.2m\tx,x,0\n4\tm2m.\tx,0,0\n"
                         "2\t4mm\t0,0,z\n1\t4/mmm\t0,0,0\n"));
        const ProgramRun unknown = runProgram({"--group", "43"});
        QCOMPARE(unknown.err.split('\n', Qt::SkipEmptyParts).last(),
                 QString("Try 'tessivane --groups' for their names."));
        // 432's 24 operations and the six poles; an image found twice names the lower row.
        const QStringList table = runProgram({"--group", "432", "--table", "1", "1", "1"})
                                      .out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(table.size(), 2 + 24 + 6);
        QCOMPARE(table[0], QString("# orbit of (1, 1, 1) under 432: 8 distinct points, "
                                   "site symmetry .3."));
        QStringList entries;
        for (const QString& row : table.mid(2)) {
            entries << row.section('\t', 0, 0);
        }
        QVERIFY(!entries.contains("3"));                       // m x,y,y is no rotation
        QVERIFY(entries.contains("1"));                        // 3+ x,x,x
        QCOMPARE(table[3].section('\t', 8, 8), QString("0"));  // (1,1,1) again, as entry 0's
    }

    void tableCountsThePointsBehindTheEye_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("comment");
        QTest::newRow("the poles hidden")
            << QStringList{"--table", "2", "100", "1"} << "# 8 points behind the eye, not drawn";
        QTest::newRow("the poles shown, one more behind the eye")
            << QStringList{"--table", "--poles", "2", "100", "1"}
            << "# 9 points behind the eye, not drawn";
    }

    // The table's count of the points behind the eye follows --poles, as the picture does.
    void tableCountsThePointsBehindTheEye() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, comment);
        const ProgramRun run = runProgram(arguments);
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out.section('\n', 1, 1), comment);
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"
