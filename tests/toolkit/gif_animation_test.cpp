// Frames written as an animated GIF: every pixel read back as it was drawn,
// delays in whole hundredths that browsers keep, and a write that fails or
// is stopped leaves no file.

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "canvas.h"
#include "canvas_image.h"
#include "gif_animation.h"
#include "gif_reader.h"

using namespace tolmek;

namespace {

// Small pictures: a rectangle that moves, stays, moves again and takes a
// colour the first picture does not have.
std::vector<std::unique_ptr<Canvas>> Fixture() {
  struct Box {
    int x, y;
    Colour colour;
  };
  const Colour red = MakeColour(200, 0, 0), blue = MakeColour(0, 0, 250);
  std::vector<std::unique_ptr<Canvas>> frames;
  // The second picture equals the first, so the writer also meets a frame in which nothing
  // changes.
  for (const Box& box : {Box{1, 1, red}, Box{1, 1, red}, Box{4, 2, red}, Box{0, 3, blue}}) {
    frames.push_back(MakeCanvas(9, 7));
    frames.back()->FillRect(box.x, box.y, 3, 2, box.colour);
  }
  return frames;
}

// Hidden entries are listed too, so a temporary file left behind under a dotted name would show.
QStringList Entries(const QTemporaryDir& folder) {
  return QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
}

}  // namespace

// Qt Test runs each private slot as a test, once for each row of the slot of the same name ending
// in _data, where there is one.
class GifAnimationTest : public QObject {
  Q_OBJECT

 private slots:
  void delays_data() {
    QTest::addColumn<int>("interval");
    QTest::addColumn<std::vector<int>>("delays");
    QTest::newRow("whole hundredths") << 100 << std::vector<int>{10, 10, 10, 10};
    QTest::newRow("10 ms plays at 20") << 10 << std::vector<int>{2, 2, 2, 2};
    QTest::newRow("15 ms plays at 20") << 15 << std::vector<int>{2, 2, 2, 2};
    // The running total is rounded, not each delay: 2.5, 5, 7.5 and 10 hundredths round to 3, 5, 8
    // and 10, whose steps are 3, 2, 3, 2.
    QTest::newRow("25 ms keeps its time over two") << 25 << std::vector<int>{3, 2, 3, 2};
    QTest::newRow("33 ms") << 33 << std::vector<int>{3, 4, 3, 3};
    // 65535 is the most that GIF's 16-bit delay field can hold. From the second frame on, the
    // elapsed time no longer fits in an int.
    QTest::newRow("longer than GIF holds") << 2147483647 << std::vector<int>{65535, 65535, 65535, 65535};
  }
  void delays() {
    QFETCH(int, interval);
    QFETCH(std::vector<int>, delays);
    std::vector<int> given;
    for (int k = 0; k < 4; ++k) given.push_back(toolkit::GifDelay(interval, k));
    QCOMPARE(given, delays);
  }

  // Over a long run a tick of 20 ms or more keeps its time to a hundredth.
  void delaysAddUpToTheTicks() {
    for (const int interval : {20, 25, 33, 47, 1001}) {
      int total = 0;
      for (int k = 0; k < 360; ++k) total += toolkit::GifDelay(interval, k);
      // Rounding each delay alone would drift: at 33 ms, 360 delays of 3 make 1080 hundredths,
      // while the ticks take 1188.
      QCOMPARE(total, (360 * interval + 5) / 10);
    }
  }

  void framesComeBackAsDrawn() {
    const auto frames = Fixture();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("moving.gif"));
    // An empty string means success. The callback names its return type because a plain lambda
    // would return the canvas by value; the reference stays good as frames outlives the call.
    QCOMPARE(toolkit::SaveGifAnimation(path, static_cast<std::int32_t>(frames.size()), 250,
                                       [&](std::int32_t k) -> const PixelImage& { return *frames.at(k); }),
             QString());
    const GifMovie movie = ReadGif(path);
    QVERIFY(movie.read);
    QCOMPARE(movie.loops, 0);
    QCOMPARE(movie.delays, std::vector<int>(frames.size(), 25));
    // The count is checked before the pictures are indexed, and shows that the repeated picture
    // was kept as a frame of its own.
    QCOMPARE(movie.pictures.size(), frames.size());
    for (std::size_t k = 0; k < frames.size(); ++k)
      QCOMPARE(movie.pictures[k], toolkit::CanvasImage(*frames[k]));
    QCOMPARE(Entries(folder), QStringList{QStringLiteral("moving.gif")});
  }

  void failedWriteLeavesNoFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("why");
    QTest::newRow("missing folder") << "missing/turn.gif" << "No such file or directory";
    QTest::newRow("a folder") << "folder.gif" << "Is a directory";
    QTest::newRow("not a regular file") << "/dev/null" << "not a regular file";
  }
  void failedWriteLeavesNoFile() {
    QFETCH(QString, name);
    QFETCH(QString, why);
    QTemporaryDir folder;
    // Made for every row, not only the one that writes to it, so the listing expected at the end
    // is the same for all.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder.gif")));
    const auto frames = Fixture();
    // QTemporaryDir::filePath does not take absolute paths, so /dev/null goes through as it
    // stands.
    const QString path = name.startsWith('/') ? name : folder.filePath(name);
    QCOMPARE(toolkit::SaveGifAnimation(path, 2, 100, [&](std::int32_t k) -> const PixelImage& { return *frames.at(k); }),
             why);
    QCOMPARE(Entries(folder), QStringList{QStringLiteral("folder.gif")});
  }

  // A frame that cannot be made (or is stopped) part way leaves no file.
  void stoppedPartWayLeavesNoFile() {
    QTemporaryDir folder;
    const auto frames = Fixture();
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             toolkit::SaveGifAnimation(folder.filePath(QStringLiteral("stopped.gif")), 4, 100,
                                                       [&](std::int32_t k) -> const PixelImage& {
                                                         // Two frames have been handed over by now, so the
                                                         // writer is stopped with work already begun; the
                                                         // exception must still reach the caller.
                                                         if (k == 2) throw std::runtime_error("stopped");
                                                         return *frames.at(k);
                                                       }));
    QCOMPARE(Entries(folder), QStringList());
  }
};

QTEST_GUILESS_MAIN(GifAnimationTest)
#include "gif_animation_test.moc"
