// The headless renderer as a user runs it: its output, its exit codes, its PNG.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <optional>
#include <utility>

#include "gif_reader.h"
#include "messages.h"
#include "test_files.h"

namespace {

// What one run left behind. An exitCode of -1 means that it did not start or did not finish in
// time.
struct Run {
  int exitCode;
  QString out, err;
};

// Runs it with its address space limited to addressSpaceLimit bytes, when given.
Run Render(const QStringList& arguments, rlim_t addressSpaceLimit = RLIM_INFINITY) {
  QProcess process;
  if (addressSpaceLimit != RLIM_INFINITY) {
    // The modifier runs in the child between fork and exec, so the limit binds the renderer and
    // not the test. It has to be set before start().
    process.setChildProcessModifier([addressSpaceLimit] {
      // Soft and hard limit are the same, so the renderer cannot raise its own.
      const rlimit limit{addressSpaceLimit, addressSpaceLimit};
      setrlimit(RLIMIT_AS, &limit);
    });
  }
  process.start(QStringLiteral(TOLMEK_RENDER_PATH), arguments);
  // False after 60 seconds, and also when the program could not be started. No test expects -1, so
  // either case fails the check of the exit code.
  if (!process.waitForFinished(60000)) return {-1, {}, {}};
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError())};
}

// Keeps the lines in their printed order, so comparing the lists checks order as well as content.
// Prefixes are given with their closing space: "normal 8 " does not match a line for normal 80.
QStringList LinesStarting(const QString& text, const QString& prefix) {
  QStringList lines;
  for (const QString& line : text.split(QLatin1Char('\n')))
    if (line.startsWith(prefix)) lines << line;
  return lines;
}

}  // namespace

// Each test starts the built program as a process of its own and judges it by what a user could
// see: exit code, the two output streams and the files written. Nothing is carried from one run to
// the next, and files go into a temporary folder that is removed when the test ends.
class TolmekRenderTest : public QObject {
  Q_OBJECT

 private slots:
  void defaultDumpIsTheWorkedExample() {
    const Run run = Render({"--dump"});
    QCOMPARE(run.exitCode, 0);
    // The numbers can be followed by hand. Vertex 7 is (-50, 0, 75): its y of 0 puts it in the
    // middle column, 244, and 50 * 0.5 + 75 * 0.866 = 89.95 puts it 90 rows below the middle row,
    // 240, hence "projected 7 244 330".
    QCOMPARE(LinesStarting(run.out, "projected "),
             QStringList({"projected 0 294 175", "projected 1 244 150", "projected 2 194 175", "projected 3 244 200",
                          "projected 4 294 305", "projected 5 244 280", "projected 6 194 305", "projected 7 244 330",
                          "projected 8 244 175", "projected 9 244 305"}));
    QCOMPARE(LinesStarting(run.out, "scale "), QStringList{"scale 1"});
    // The cosine and sine of 30 degrees, compared as text, so the digits printed count too.
    QCOMPARE(LinesStarting(run.out, "viewdir "), QStringList{"viewdir 0.8660254037844386 0 0.5"});
    QStringList painted;
    // Ten faces in exactly this order. The dump has a face 11 as well, so not every face it lists
    // is painted.
    for (int i = 0; i < 10; ++i) painted << QStringLiteral("painted %1").arg(i);
    QCOMPARE(LinesStarting(run.out, "painted "), painted);
    QCOMPARE(LinesStarting(run.out, "normal 8 "), QStringList{"normal 8 7500 7500 0"});
    QCOMPARE(LinesStarting(run.out, "face 11 "), QStringList{"face 11 7 4 0 3"});
    QCOMPARE(LinesStarting(run.out, "vertex 7 "), QStringList{"vertex 7 -50 0 75"});
  }

  void correctionsArePrinted() {
    // Both values are corrected, not refused: the run still ends with 0, with one message for
    // each, the radius first. Standard output stays empty as no dump was asked for.
    const Run run = Render({"--radius", "19", "--sides", "3"});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.isEmpty());
    QCOMPARE(LinesStarting(run.err, "message: "),
             QStringList({QStringLiteral("message: ") + messages::kRadius, QStringLiteral("message: ") + messages::kSides}));
  }

  // Under a real address-space limit of 1 GB: meshes whose distinct points
  // cannot fit are refused with the window's message and status 2; those
  // that fit are drawn, the largest side count on a small radius among them.
  void addressSpaceLimit_data() {
    QTest::addColumn<QString>("radius");
    QTest::addColumn<QString>("sides");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("err");
    const QString refused = QStringLiteral("error: %1\n").arg(messages::kOutOfMemory);
    // The rows are named by distinct points, not by sides, because that is what has to fit. Here
    // 22727272 sides come down to 8000001 points, which is still too many.
    QTest::newRow("8000001 points") << "1000000" << "22727272" << 2 << refused;
    QTest::newRow("2147483647 points") << "2147483647" << "2147483647" << 2 << refused;
    QTest::newRow("200000 points") << "1000000" << "200000" << 0 << "";
    // Corners that fall on the same point count once, so even this many sides leave 401 points on
    // a radius of 50, and the run must succeed.
    QTest::newRow("2147483647 sides, 401 points") << "50" << "2147483647" << 0 << "";
  }
  void addressSpaceLimit() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer's shadow memory does not fit in an address-space limit");
#endif
    QFETCH(QString, radius);
    QFETCH(QString, sides);
    QFETCH(int, exitCode);
    QFETCH(QString, err);
    QTemporaryDir folder;
    const QString png = folder.filePath("prism.png");
    const Run run = Render({"--radius", radius, "--sides", sides, "--png", png}, 1000000000);
    // Compared before the exit code, because the first failing check ends the test and the error
    // text tells more than a number.
    QCOMPARE(run.err, err);
    QCOMPARE(run.exitCode, exitCode);
    // QImage is null for a file that is absent as well as for one it cannot read, so one check
    // covers both ways: a refused run leaves no picture, a good one leaves a readable PNG.
    QCOMPARE(QImage(png).isNull(), exitCode != 0);
  }

  void conversionErrorStopsWithStatusTwo() {
    // The step of 0 is merely corrected, while "abc" stops the run. The correction's message must
    // still come out, ahead of the error, and the dump must not be started.
    const Run run = Render({"--angle-step", "0", "--height", "abc", "--dump"});
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.out.isEmpty());
    QCOMPARE(run.err, QStringLiteral("message: %1\nerror: 'abc' is not a valid integer value\n").arg(messages::kAngleLow));
  }

  // The version set once, in project() of the top CMakeLists.txt.
  void versionIsTheProjectVersion() {
    QFile project(QStringLiteral(TOLMEK_SOURCE_DIR "/CMakeLists.txt"));
    QVERIFY(project.open(QIODevice::ReadOnly | QIODevice::Text));
    const QRegularExpressionMatch set =
        QRegularExpression(QStringLiteral("project\\(Tolmek VERSION ([0-9.]+)")).match(QString::fromUtf8(project.readAll()));
    // Without a match captured(1) would be empty, and the comparison below would report a wrong
    // version where the pattern is what no longer fits.
    QVERIFY(set.hasMatch());
    const Run run = Render({"--version"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, "tolmek-render " + set.captured(1) + "\n");
  }

  void badOptions_data() {
    QTest::addColumn<QStringList>("arguments");
    // Empty where the wording is left open; the exit code, the empty output and the single line
    // are checked all the same.
    QTest::addColumn<QString>("says");
    QTest::newRow("unknown flag") << QStringList{"--colour", "red"} << "unknown option --colour";
    // With nothing after it, an unknown option could be taken for one that lacks its value; being
    // unknown must be what is reported.
    QTest::newRow("unknown flag last") << QStringList{"--dump", "--colour"} << "unknown option --colour";
    QTest::newRow("missing value") << QStringList{"--radius"} << "--radius needs a value";
    QTest::newRow("missing file") << QStringList{"--svg"} << "--svg needs a value";
    // Pens 0 and 7 are refused, while other tests here draw with 1, 3 and 4.
    QTest::newRow("pen 0") << QStringList{"--pen", "0"} << "";
    QTest::newRow("pen 7") << QStringList{"--pen", "7"} << "";
    QTest::newRow("short colour") << QStringList{"--fill", "FFF"} << "";
    QTest::newRow("not hex") << QStringList{"--fill", "GG0000"} << "";
    QTest::newRow("azimuth not a number") << QStringList{"--azimuth", "north"} << "";
    QTest::newRow("unknown rotation") << QStringList{"--rotation", "diagonal"} << "";
    QTest::newRow("negative frames") << QStringList{"--frames", "-1"} << "";
    QTest::newRow("scale below 1") << QStringList{"--scale", "0.5"} << "--scale needs a number from 1 to 4, not '0.5'";
    QTest::newRow("scale above 4") << QStringList{"--scale", "4.01"}
                                   << "--scale needs a number from 1 to 4, not '4.01'";
    QTest::newRow("scale not a number") << QStringList{"--scale", "2x"}
                                        << "--scale needs a number from 1 to 4, not '2x'";
    QTest::newRow("scale empty") << QStringList{"--scale", ""} << "--scale needs a number from 1 to 4, not ''";
    // NaN compares false with everything, so a test for "below 1 or above 4" would let it pass; it
    // needs to be caught on its own.
    QTest::newRow("scale nan") << QStringList{"--scale", "nan"} << "";
    QTest::newRow("scale missing") << QStringList{"--scale"} << "--scale needs a value";
    QTest::newRow("an animation of both rotations") << QStringList{"--rotation", "both", "--animation", "turn.gif"}
                                                    << "--animation turns one rotation: horizontal or vertical";
  }
  void badOptions() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, says);
    const Run run = Render(arguments);
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.out.isEmpty());
    // Exactly one line: the reason alone, with no usage text after it.
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    if (!says.isEmpty()) QCOMPARE(run.err, "tolmek-render: " + says + "\n");
  }

  // A write that fails is an error (status 2, the reason on standard error),
  // and leaves no file, not even part of one: what was there stays as it was.
  // A device or a pipe is refused unopened: were the pipe opened, the reader
  // held at it would let the write through.
  void failedWritesAreReported_data() {
    QTest::addColumn<QString>("before");  // at the name: file (and writing stops at 100 bytes), folder, device, pipe
    QTest::addColumn<QStringList>("arguments");  // @ stands for a fresh folder
    QTest::addColumn<QString>("says");
    for (const QString type : {"png", "svg", "gif"}) {
      // The animation's option is not named after its file type, so gif is the one type whose flag
      // cannot be built from it.
      const QString flag = type == "gif" ? "--animation" : "--" + type, upper = type.toUpper();
      QTest::addRow("%s: a device", qPrintable(upper))
          << "device" << QStringList{flag, "@/device." + type}
          << "error: cannot write @/device." + type + ": not a regular file\n";
      QTest::addRow("%s: a pipe", qPrintable(upper))
          << "pipe" << QStringList{flag, "@/pipe." + type} << "error: cannot write @/pipe." + type + ": not a regular file\n";
      QTest::addRow("%s: a folder", qPrintable(upper))
          << "folder" << QStringList{flag, "@/folder." + type}
          << "error: cannot write @/folder." + type + ": Is a directory\n";
      QTest::addRow("%s: file size limit", qPrintable(upper))
          << "file" << QStringList{flag, "@/prism." + type} << "error: cannot write @/prism." + type + ": File too large\n";
    }
    // An empty "before" prepares nothing in the folder and sends standard output to /dev/full
    // instead.
    QTest::newRow("dump to a full device") << "" << QStringList{"--dump"}
                                           << "error: cannot write standard output: No space left on device\n";
  }
  void failedWritesAreReported() {
    QFETCH(QString, before);
    QFETCH(QStringList, arguments);
    QFETCH(QString, says);
    QTemporaryDir folder;
    // The expected message and the arguments get the same folder, since the program repeats the
    // path as it was given.
    says.replace(QLatin1Char('@'), folder.path());
    for (QString& argument : arguments) argument.replace(QLatin1Char('@'), folder.path());
    // value() gives an empty string where the list is too short, as for the dump, which names no
    // file.
    const QString target = arguments.value(1);
    const QByteArray older = "what was there before";
    if (before == "file") WriteFile(target, older);
    if (before == "folder") QVERIFY(QDir(folder.path()).mkdir(QFileInfo(target).fileName()));
    if (before == "device" && !MakeDevice(target, Device::Full)) QSKIP("cannot make a device node here (needs root)");
    // Declared out here so that the pipe is still held while the program runs and can be asked
    // afterwards whether a writer came.
    std::optional<HeldPipe> pipe;
    if (before == "pipe") QVERIFY(pipe.emplace(target).Made());
    // Taken after the row's file, folder, device or pipe is in place, so the comparison at the end
    // shows anything added or removed by the program alone.
    const QStringList entries = Entries(folder.path());
    QProcess process;
    if (before == "file") {
      // Writing stops at 100 bytes, as on a full disk.
      process.setChildProcessModifier([] {
        // By default SIGXFSZ ends a process that writes past the limit. Ignored, the write fails
        // with "File too large" and the program can report it. An ignored signal stays ignored
        // across exec, so this holds for the renderer too.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{100, 100};
        // The limit applies to regular files, not to the pipe that carries standard error, so the
        // message still gets through.
        setrlimit(RLIMIT_FSIZE, &limit);
      });
    }
    // Every write to /dev/full fails as if no space were left.
    if (before.isEmpty()) process.setStandardOutputFile(QStringLiteral("/dev/full"));
    process.start(QStringLiteral(TOLMEK_RENDER_PATH), arguments);
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()), says);
    QCOMPARE(process.exitCode(), 2);
    if (pipe) QVERIFY(!pipe->WriterCame());
    // No temporary file may stay beside the target either, and the target itself must still be
    // there.
    QCOMPARE(Entries(folder.path()), entries);
    if (before == "file") QCOMPARE(ReadAll(target), older);
  }

  // A name that does not end as the type written is refused before anything
  // is read or drawn: status 1 (not the 2 of the field that is not a number),
  // one line, no file, not even the other one asked for. The ending's case
  // does not matter.
  void outputNamesEndAsTheirType_data() {
    QTest::addColumn<QStringList>("arguments");  // @ stands for a fresh folder
    QTest::addColumn<QString>("says");           // empty: written
    // The height is wrong on purpose: had the fields been read first, the run would end with
    // status 2 and another message.
    QTest::newRow("PNG named .jpg") << QStringList{"--height", "abc", "--png", "@/prism.jpg"}
                                    << "--png needs a file name ending .png, not '@/prism.jpg'";
    QTest::newRow("SVG named .png") << QStringList{"--height", "abc", "--svg", "@/prism.png"}
                                    << "--svg needs a file name ending .svg, not '@/prism.png'";
    QTest::newRow("no ending") << QStringList{"--height", "abc", "--png", "@/prism"}
                               << "--png needs a file name ending .png, not '@/prism'";
    QTest::newRow("the ending without its dot") << QStringList{"--height", "abc", "--svg", "@/prismsvg"}
                                                << "--svg needs a file name ending .svg, not '@/prismsvg'";
    // The PNG's name is fine and comes first, yet no PNG may appear. ".svgz" also shows that the
    // name must end in .svg, not just contain it.
    QTest::newRow("a good name, then a bad one")
        << QStringList{"--png", "@/prism.png", "--height", "abc", "--svg", "@/prism.svgz"}
        << "--svg needs a file name ending .svg, not '@/prism.svgz'";
    QTest::newRow("animation named .png") << QStringList{"--height", "abc", "--animation", "@/turn.png"}
                                          << "--animation needs a file name ending .gif, not '@/turn.png'";
    QTest::newRow("PNG in capitals") << QStringList{"--png", "@/PRISM.PNG"} << "";
    QTest::newRow("GIF in capitals") << QStringList{"--animation", "@/TURN.GIF"} << "";
    QTest::newRow("SVG in mixed case") << QStringList{"--svg", "@/prism.Svg"} << "";
  }
  void outputNamesEndAsTheirType() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, says);
    QTemporaryDir folder;
    says.replace(QLatin1Char('@'), folder.path());
    for (QString& argument : arguments) argument.replace(QLatin1Char('@'), folder.path());
    const Run run = Render(arguments);
    const QStringList made = Entries(folder.path());
    if (says.isEmpty()) {
      QCOMPARE(run.err, QString());
      QCOMPARE(run.exitCode, 0);
      // The file keeps the name as typed, capitals included, and nothing else is left in the
      // folder. The name is the last argument in each row that writes.
      QCOMPARE(made, QStringList{QFileInfo(arguments.last()).fileName()});
      return;
    }
    QCOMPARE(run.err, "tolmek-render: " + says + "\n");
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(made.isEmpty(), qPrintable(made.join(' ')));
  }

  void pngIsTheDrawingArea() {
    QTemporaryDir dir;
    const QString file = dir.filePath("prism.png");
    const Run run = Render({"--fill", "FF0000", "--pen", "3", "--png", file});
    QCOMPARE(run.exitCode, 0);
    const QImage image(file);
    QCOMPARE(image.size(), QSize(489, 481));
    QCOMPARE(image.pixel(10, 10), qRgb(255, 255, 255));
    // The middle of a side face: its corners are (294,176), (244,201), (244,331) and (294,306),
    // whose mean is (269, 253.5).
    QCOMPARE(image.pixel(269, 253), qRgb(255, 0, 0));
    // On the edge of that face that runs down column 244 from row 201 to 331, so the black outline
    // covers it.
    QCOMPARE(image.pixel(244, 260), qRgb(0, 0, 0));
  }

  // --scale draws the screen's device pixels into the PNG only: --scale 1 is
  // the picture without it, byte for byte, and the SVG is the area's at any
  // scale; at 2 the PNG has twice the pixels each way, and the prism is the
  // 1x one grown about the area's centre.
  void scaleEnlargesOnlyThePng() {
    QTemporaryDir dir;
    const QStringList prism{"--fill", "FF0000", "--pen", "3"};
    const auto render = [&](const QString& name, const QStringList& more) {
      const Run run = Render(prism + more + QStringList{name.endsWith(".svg") ? "--svg" : "--png", dir.filePath(name)});
      // A failed run gives an empty array. Two of these would compare equal, so the plain pictures
      // are checked not to be empty before others are compared with them.
      return run.exitCode == 0 ? ReadAll(dir.filePath(name)) : QByteArray();
    };
    const QByteArray png = render("plain.png", {});
    QVERIFY(!png.isEmpty());
    QCOMPARE(render("one.png", {"--scale", "1"}), png);
    const QByteArray svg = render("plain.svg", {});
    QVERIFY(!svg.isEmpty());
    QCOMPARE(render("dense.svg", {"--scale", "2"}), svg);
    const QImage dense = QImage::fromData(render("dense.png", {"--scale", "2"}));
    // Twice 489 by twice 481. A failed run would give a null image here, whose size is 0 by 0.
    QCOMPARE(dense.size(), QSize(978, 962));
    QCOMPARE(dense.pixel(20, 20), qRgb(255, 255, 255));
    // The same places as in the plain picture with both coordinates doubled: (538, 506) in the
    // face, then (488, 520) on its edge.
    QCOMPARE(dense.pixel(2 * 269, 2 * 253), qRgb(255, 0, 0));
    QCOMPARE(dense.pixel(2 * 244, 2 * 260), qRgb(0, 0, 0));
  }

  // The same drawing as shapes: the area's size, its white background, one
  // polygon for each face painted (the default prism's ten), in the fill
  // colour, outlined black (white on black) with the pen's width.
  void svgIsTheDrawing_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("style");
    QTest::newRow("default prism") << QStringList{} << "fill=\"#000000\" stroke=\"#ffffff\" stroke-width=\"1\"";
    QTest::newRow("red, pen 3") << QStringList{"--fill", "FF0000", "--pen", "3"}
                                << "fill=\"#ff0000\" stroke=\"#000000\" stroke-width=\"3\"";
  }
  void svgIsTheDrawing() {
    QFETCH(QStringList, options);
    QFETCH(QString, style);
    QTemporaryDir dir;
    const QString file = dir.filePath("prism.svg");
    const Run run = Render(options + QStringList{"--svg", file});
    QCOMPARE(run.exitCode, 0);
    QFile svg(file);
    QVERIFY(svg.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(svg.readAll());
    // The text stops before the tag is closed, so further attributes may follow the size.
    QVERIFY(text.contains("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"489\" height=\"481\""));
    QCOMPARE(text.count("<rect "), 1);
    QVERIFY(text.contains("<rect x=\"0\" y=\"0\" width=\"489\" height=\"481\" fill=\"#ffffff\"/>"));
    QCOMPARE(text.count("<polygon "), 10);
    // As many styles as polygons. The background rectangle has a fill but no stroke, so it cannot
    // add to this count.
    QCOMPARE(text.count(style), 10);
    // Face 11 of the default dump, by its corners 0, 3, 7 and 4. Each y is one more than in the
    // dump: "projected 0 294 175" is drawn at 294,176.
    QVERIFY(text.contains("<polygon points=\"294,176 244,201 244,331 294,306\" "));
    QVERIFY(text.endsWith("</svg>\n"));
  }

  // Whole prisms, pixel for pixel as the pixel oracle paints their polygons:
  // FNV-1a (64 bits) over the RGB bytes, row by row, of the oracle's picture
  // (`oracle.py tolmek-render --case OPTIONS --keep DIR`, hashing DIR/gdi_1.png),
  // here and for every case of the oracle's list.
  void prismMatchesOraclePicture_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<quint64>("checksum");
    QTest::newRow("default prism, white outline on black")
        << QStringList{"--fill", "000000", "--pen", "1"} << quint64{0x6c7774c6618819f0};
    QTest::newRow("seven sides, pen 3")
        << QStringList{"--sides", "7", "--radius", "120", "--elevation", "50", "--fill", "8080FF", "--pen", "3"}
        << quint64{0xd28b93de53fc0e72};
    QFile cases(QStringLiteral(TOLMEK_ORACLE_CASES));
    QVERIFY(cases.open(QIODevice::ReadOnly | QIODevice::Text));
    // The checksum read last and not yet used. In the list each case's options stand on a line
    // below its "# pixels" line; other lines starting with # are passed over and leave the
    // checksum waiting.
    std::optional<quint64> checksum;
    int count = 0;
    while (!cases.atEnd()) {
      const QString line = QString::fromUtf8(cases.readLine()).trimmed();
      if (line.startsWith(QLatin1String("# pixels "))) {
        bool ok = false;
        // Nine characters, "# pixels ", stand before the hexadecimal number.
        checksum = line.mid(9).toULongLong(&ok, 16);
        QVERIFY(ok);
      } else if (!line.isEmpty() && !line.startsWith(QLatin1Char('#'))) {
        QVERIFY2(checksum, qPrintable("no checksum above " + line));
        // Taking the checksum also empties it, so a case without one of its own fails above and
        // does not borrow the one before it.
        QTest::addRow("oracle case %d: %s", ++count, qPrintable(line))
            << line.split(QLatin1Char(' '), Qt::SkipEmptyParts) << *std::exchange(checksum, std::nullopt);
      }
    }
    // A list without cases would otherwise pass with nothing but the two fixed rows tested.
    QVERIFY(count > 0);
  }
  void prismMatchesOraclePicture() {
    QFETCH(QStringList, options);
    QFETCH(quint64, checksum);
    QTemporaryDir dir;
    const QString file = dir.filePath("prism.png");
    QCOMPARE(Render(options + QStringList{"--png", file}).exitCode, 0);
    const QImage image(file);
    // FNV-1a's starting value. A picture that could not be read has no rows, so the hash would
    // stay at this value and not match.
    quint64 hash = 0xcbf29ce484222325u;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QRgb pixel = image.pixel(x, y);
        for (const int byte : {qRed(pixel), qGreen(pixel), qBlue(pixel)}) {
          // The byte is mixed in before the multiplication, which is what makes this FNV-1a and
          // not FNV-1. The product wraps at 64 bits, as the hash requires, so the type must stay
          // unsigned.
          hash = (hash ^ static_cast<quint64>(byte)) * 0x100000001b3u;
        }
      }
    }
    QCOMPARE(hash, checksum);
  }

  // --frames K draws the first K ticks of the window's rotation after the
  // press: the last frame's dump is the one of the view it ends at.
  void framesAreTheWindowsTicks_data() {
    QTest::addColumn<QStringList>("ticks");
    QTest::addColumn<QStringList>("lastView");
    // The first tick shows 150 and each later one adds the step of 5, so three ticks end at 160.
    // As no rotation is named, this also fixes horizontal as the default.
    QTest::newRow("horizontal: 150, 155, 160") << QStringList{"--frames", "3"} << QStringList{"--elevation", "160"};
    QTest::newRow("horizontal by name")
        << QStringList{"--frames", "3", "--rotation", "horizontal"} << QStringList{"--elevation", "160"};
    QTest::newRow("vertical: 360, 5, 10")
        << QStringList{"--frames", "3", "--rotation", "vertical"} << QStringList{"--azimuth", "10"};
    // The start angle of 77 plays no part once a tick is drawn: vertical rotation begins at 360,
    // and its next tick is 5.
    QTest::newRow("vertical's first tick: 360")
        << QStringList{"--frames", "1", "--rotation", "vertical", "--azimuth", "77"}
        << QStringList{"--azimuth", "360"};
    QTest::newRow("both, two ticks each")
        << QStringList{"--frames", "2", "--rotation", "both"} << QStringList{"--elevation", "155", "--azimuth", "5"};
    QTest::newRow("counters ignore the start angle")
        << QStringList{"--frames", "1", "--elevation", "-40"} << QStringList{"--elevation", "150"};
    QTest::newRow("no ticks: the press alone") << QStringList{"--frames", "0", "--elevation", "45"}
                                               << QStringList{"--elevation", "45"};
  }
  void framesAreTheWindowsTicks() {
    QFETCH(QStringList, ticks);
    QFETCH(QStringList, lastView);
    const QStringList common{"--angle-step", "5", "--sides", "7", "--dump"};
    const Run animated = Render(common + ticks);
    const Run direct = Render(common + lastView);
    QCOMPARE(animated.exitCode, 0);
    // Everything printed is compared, not only the view, so geometry and painting order must agree
    // as well.
    QCOMPARE(animated.out, direct.out);
  }

  // The animation's frame k is the picture --frames K + k draws, for a whole
  // turn: step 45 turns in 8 ticks, 120 in 3, 40 in 9.
  void animationIsTheTicks_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("ticksBefore");
    QTest::addColumn<int>("turn");
    QTest::newRow("step 45, vertical") << QStringList{"--angle-step", "45", "--rotation", "vertical"} << 0 << 8;
    // Here --frames gives the ticks before the animation starts: its three frames are the pictures
    // of --frames 2, 3 and 4.
    QTest::newRow("step 120, horizontal, after 2 ticks")
        << QStringList{"--angle-step", "120", "--rotation", "horizontal", "--fill", "3366CC"} << 2 << 3;
    QTest::newRow("step 40, vertical, 7 sides, after a tick")
        << QStringList{"--angle-step", "40", "--rotation", "vertical", "--sides", "7", "--pen", "4"} << 1 << 9;
  }
  void animationIsTheTicks() {
    QFETCH(QStringList, options);
    QFETCH(int, ticksBefore);
    QFETCH(int, turn);
    QTemporaryDir folder;
    const QString gif = folder.filePath(QStringLiteral("turn.gif")), png = folder.filePath(QStringLiteral("k.png"));
    const Run run = Render(options + QStringList{"--interval", "50", "--frames", QString::number(ticksBefore),
                                                 "--animation", gif});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    const GifMovie movie = ReadGif(gif);
    QCOMPARE(movie.pictures.size(), std::size_t(turn));
    // An interval of 50 ms is 5 hundredths, for each frame alike.
    QCOMPARE(movie.delays, std::vector<int>(movie.pictures.size(), 5));
    for (int k = 0; k < turn; ++k) {
      // k.png is written anew in each round. The exit code is checked so that the picture of the
      // round before is not compared by mistake.
      QCOMPARE(Render(options + QStringList{"--frames", QString::number(ticksBefore + k), "--png", png}).exitCode, 0);
      // QImages of different formats are unequal even when their pixels agree, so the PNG is
      // brought to the format of the pictures read from the GIF.
      QCOMPARE(movie.pictures[k], QImage(png).convertToFormat(QImage::Format_RGB32));
    }
  }

  void ticksEndAtElevation160() {
    const Run run = Render({"--angle-step", "5", "--frames", "3", "--dump"});
    QCOMPARE(run.exitCode, 0);
    // The view from elevation 160 at azimuth 0: (cos 160, 0, sin 160).
    const QStringList viewDir = LinesStarting(run.out, "viewdir ").value(0).split(QLatin1Char(' '));
    // The word "viewdir" and three numbers. If the line is absent, value(0) is an empty string
    // that splits into one part, and the test stops here before indexing past the end.
    QCOMPARE(viewDir.size(), 4);
    // The last digit of a cosine may differ between maths libraries, hence a small tolerance and
    // not an exact match.
    QVERIFY(std::abs(viewDir[1].toDouble() - -0.9396926207859083) < 1e-15);
    QCOMPARE(viewDir[2].toDouble(), 0.0);
    QVERIFY(std::abs(viewDir[3].toDouble() - 0.3420201433256687) < 1e-15);
  }
};

// Runs without a GUI application object, so no display is needed. The class is declared in this
// source file, which is why its moc output is included below.
QTEST_GUILESS_MAIN(TolmekRenderTest)
#include "tolmek_render_test.moc"
