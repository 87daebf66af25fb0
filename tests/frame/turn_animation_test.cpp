// A whole turn saved as an animation on the frame path: frame k is the
// picture after k ticks, the turn comes back to the shown picture, the save
// runs away from the caller with its progress, and one stopped or failed
// leaves no file.

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "at_progress.h"
#include "canvas.h"
#include "canvas_image.h"
#include "drawing_area.h"
#include "driven_time.h"
#include "gif_reader.h"
#include "turn_animation.h"

using namespace tolmek;

Q_DECLARE_METATYPE(tolmek::Rotation)

namespace {

// The inputs "Spracuj udaje" gives, the rotation turned standing at counter
// (for its next tick) and angle.
FrameRequest Shown(Rotation rotation, int step, int counter, int angle) {
  FrameRequest shown;
  shown.inputs.AngleStep = step;
  shown.inputs.TickInterval = 100;
  shown.inputs.Radius = 80;
  shown.inputs.SideCount = 5;
  shown.inputs.PrismHeight = 200;
  shown.style = {MakeColour(30, 144, 60), 2};
  (rotation == Rotation::Horizontal ? shown.inputs.ElevationTick : shown.inputs.AzimuthTick) = counter;
  (rotation == Rotation::Horizontal ? shown.inputs.ElevationDeg : shown.inputs.AzimuthDeg) = angle;
  return shown;
}

// The picture the pipeline draws for the request.
QImage Drawn(const FrameRequest& request) {
  const auto canvas = MakeCanvas(kAreaWidth, kAreaHeight);
  FrameMaker().Make(request, *canvas);
  return toolkit::CanvasImage(*canvas).copy();
}

QStringList Entries(const QTemporaryDir& folder) {
  return QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
}

// A scheduler on a runner the test drives, and the saves that came back.
struct Driven {
  SteppedRunner* runner = nullptr;
  std::vector<FrameResult> done;
  FrameScheduler frames{[this](FrameResult& r) { done.push_back({r.request, r.origin, nullptr, r.failure, r.target}); },
                        MakeSteppedRunner(runner)};
};

}  // namespace

class TurnAnimationTest : public QObject {
  Q_OBJECT

 private slots:
  void framesAreTheTicks_data() {
    QTest::addColumn<Rotation>("rotation");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("counter");
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("turn");
    QTest::addColumn<bool>("loopsBack");  // tick turn shows frame 0 again
    const auto H = Rotation::Horizontal, V = Rotation::Vertical;
    QTest::newRow("step 1") << H << 1 << 31 << 30 << 360 << true;
    QTest::newRow("step 45") << V << 45 << 1 << 360 << 8 << true;
    QTest::newRow("step 7") << V << 7 << 5 << 28 << 360 << true;
    QTest::newRow("large counter") << H << 45 << 40000000 << 1799999955 << 8 << true;
    QTest::newRow("the start elevation, off the sequence") << H << 45 << 30 << 30 << 8 << false;
  }
  void framesAreTheTicks() {
    QFETCH(Rotation, rotation);
    QFETCH(int, step);
    QFETCH(int, counter);
    QFETCH(int, angle);
    QFETCH(int, turn);
    QFETCH(bool, loopsBack);
    const FrameRequest shown = Shown(rotation, step, counter, angle);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("turn.gif"));
    std::vector<std::string> failures;
    FrameScheduler frames([&](FrameResult& r) { failures.push_back(r.failure.value_or("")); }, nullptr);
    SaveTurnAnimation(frames, shown, rotation, path.toStdString());
    QCOMPARE(failures, std::vector<std::string>{""});

    const GifMovie movie = ReadGif(path);
    QVERIFY(movie.read);
    QCOMPARE(movie.pictures.size(), std::size_t(turn));
    QCOMPARE(movie.delays, std::vector<int>(movie.pictures.size(), 10));
    FrameRequest ticked = shown;
    for (int k = 0; k < turn; ++k) {
      QVERIFY2(movie.pictures[k] == Drawn(ticked), qPrintable(QStringLiteral("frame %1").arg(k)));
      RotationTick(ticked.inputs, rotation, step);
    }
    QCOMPARE(Drawn(ticked) == movie.pictures.front(), loopsBack);
  }

  // Made on the runner, told as one progress over all its frames.
  void savedAwayWithItsProgress() {
    Driven d;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("turn.gif"));
    QSignalSpy busy(&d.frames, &FrameScheduler::busyChanged);
    QSignalSpy progress(&d.frames, &FrameScheduler::progressed);
    SaveTurnAnimation(d.frames, Shown(Rotation::Horizontal, 45, 31, 30), Rotation::Horizontal, path.toStdString());
    QVERIFY(d.runner->Holding());
    QCOMPARE(Entries(folder), QStringList());
    d.runner->Run();
    QCOMPARE(d.done.size(), std::size_t(1));
    QCOMPARE(d.done[0].origin, FrameOrigin::Save);
    QCOMPARE(d.done[0].failure, std::nullopt);
    QCOMPARE(d.done[0].target, path.toStdString());
    QCOMPARE(busy.size(), 2);
    // Each of the 8 frames moves it on by an eighth.
    QVERIFY(progress.size() >= 8);
    QVERIFY(progress.last().at(0).toDouble() >= 7.0 / 8);
    QCOMPARE(ReadGif(path).pictures.size(), std::size_t(8));
  }

  // Stopped part way: nothing comes back and no file is left.
  void stoppedPartWay() {
    Driven d;
    QTemporaryDir folder;
    AtProgress half(d.frames, 0.5, [&] { d.frames.StopSaves(); });
    SaveTurnAnimation(d.frames, Shown(Rotation::Vertical, 1, 1, 360), Rotation::Vertical,
                      folder.filePath(QStringLiteral("turn.gif")).toStdString());
    d.runner->Run();
    QVERIFY(half.Acted());
    QVERIFY(half.Last() < 0.6);  // it stopped at its next look
    QVERIFY(d.done.empty());
    QVERIFY(!d.frames.Busy());
    QCOMPARE(Entries(folder), QStringList());
  }

  void failedWriteIsTheSavesFailure() {
    Driven d;
    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("missing/turn.gif")).toStdString();
    SaveTurnAnimation(d.frames, Shown(Rotation::Vertical, 90, 1, 360), Rotation::Vertical, path);
    d.runner->Run();
    QCOMPARE(d.done.size(), std::size_t(1));
    QCOMPARE(d.done[0].failure, std::optional<std::string>("No such file or directory"));
    QCOMPARE(d.done[0].target, path);
    QCOMPARE(Entries(folder), QStringList());
  }
};

QTEST_GUILESS_MAIN(TurnAnimationTest)
#include "turn_animation_test.moc"
