// Frames of many sides are made away from the window: it stays usable, the
// picture comes out the same, ticks due meanwhile are handled once
// afterwards, a stop, a new press or closing drops the frame in progress, and
// a large picture is saved the same way. The long frames run when the test
// says, on its own thread, and the timers tick when it fires them.

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstring>

#include "at_progress.h"
#include "canvas.h"
#include "drawing_area.h"
#include "driven_form.h"
#include "form_driver.h"
#include "frame_maker.h"
#include "frame_progress_bar.h"
#include "messages.h"
#include "modal_box_closer.h"
#include "picture_box.h"
#include "picture_files.h"
#include "timer.h"

using namespace tolmek;

namespace {

// So many sides on a radius so large that every ring point is its own, to
// project and to paint: a frame made away from the window.
const QString kManySides = QStringLiteral("300000");
const QString kLargeRadius = QStringLiteral("1000000");

// The picture the pipeline makes at once for the window's inputs and angles.
std::unique_ptr<Canvas> PictureNow(const TForm1& form) {
  auto canvas = MakeCanvas(kAreaWidth, kAreaHeight);
  FrameMaker().Make({form.Inputs(), FaceStyle{}}, *canvas);
  return canvas;
}

bool SamePixels(const Canvas& a, const Canvas& b) {
  return std::memcmp(a.Words(), b.Words(), sizeof(std::uint32_t) * kAreaWidth * kAreaHeight) == 0;
}

std::vector<std::uint32_t> Pixels(const TForm1& form) {
  const std::uint32_t* words = form.Image1->Bitmap().Words();
  return {words, words + kAreaWidth * kAreaHeight};
}

// A rotation whose first tick has been handled, then a press of many sides
// whose frame is held on the runner. Its checks end only this function:
// callers look at QTest::currentTestFailed() after it.
void StartRotationWithManySides(DrivenForm& d) {
  Type(d.form, {"1", "10", "50", "4", "150"});
  d.form.Button1->click();
  d.form.Button2->click();
  d.Ticks("Timer1").Fire();
  QCOMPARE(d.form.Inputs().ElevationTick, 31);
  Type(d.form, {"1", "10", kLargeRadius, kManySides, "150"});
  d.form.Button1->click();
  QVERIFY(d.form.Frames().Busy());
  QVERIFY(d.Runner().Holding());
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class LongFrameTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QGuiApplication::setApplicationDisplayName(QStringLiteral("Tolmek")); }

  // Made on the runner with a busy cursor over the drawing area, and the
  // same to the pixel as made at once; small frames are made at once.
  void pictureIsTheSameAsMadeAtOnce_data() {
    QTest::addColumn<QString>("sides");
    QTest::addColumn<bool>("onRunner");
    QTest::newRow("4 sides") << "4" << false;
    QTest::newRow("many sides") << kManySides << true;
  }
  void pictureIsTheSameAsMadeAtOnce() {
    QFETCH(QString, sides);
    QFETCH(bool, onRunner);
    DrivenForm d;
    TForm1& form = d.form;
    Type(form, {"1", "10", kLargeRadius, sides, "150"});
    form.Button1->click();
    QCOMPARE(form.Frames().Busy(), onRunner);
    QCOMPARE(d.Runner().Holding(), onRunner);
    QCOMPARE(form.Image1->cursor().shape(), onRunner ? Qt::BusyCursor : Qt::ArrowCursor);
    d.Settle();
    QVERIFY(!form.Frames().Busy());
    QCOMPARE(form.Image1->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(form.Frames().Model().Vertices.size(), 2 * sides.toULongLong() + 2);
    QVERIFY(SamePixels(form.Image1->Bitmap(), *PictureNow(form)));
  }

  // Typing reaches the field while the frame is being made, and the frame
  // is still the one asked for.
  void typingWhileAFrameIsMade() {
    DrivenForm d;
    TForm1& form = d.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Type(form, {"1", "10", kLargeRadius, kManySides, "150"});
    form.Button1->click();
    QVERIFY(form.Frames().Busy());
    QTest::keyClicks(form.Edit1, "23");
    QCOMPARE(form.Edit1->text(), QStringLiteral("123"));
    QVERIFY(form.Frames().Busy());
    d.Settle();
    QCOMPARE(form.Inputs().AngleStep, 1);
    QVERIFY(SamePixels(form.Image1->Bitmap(), *PictureNow(form)));
  }

  // Ticks due during a frame do not pile up: one is handled afterwards,
  // advancing its counter by one and drawing one frame.
  void ticksDuringAFrameAreHandledOnce() {
    DrivenForm d;
    TForm1& form = d.form;
    StartRotationWithManySides(d);
    if (QTest::currentTestFailed()) return;
    for (int i = 0; i < 5; ++i) d.Ticks("Timer1").Fire();
    QCOMPARE(form.Inputs().ElevationTick, 31);  // held back
    d.Runner().Run();                           // the press's frame, then the tick held
    QCOMPARE(form.Inputs().ElevationTick, 32);
    QCOMPARE(form.Inputs().ElevationDeg, 31);
    QVERIFY(d.Runner().Holding());  // the tick's frame
    d.Settle();
    QCOMPARE(form.Inputs().ElevationTick, 32);
    QVERIFY(SamePixels(form.Image1->Bitmap(), *PictureNow(form)));
  }

  // "Ukonci rotaciu" drops a tick's frame part way: the picture stays as it
  // was, and so do the angles: the tick is undone, a press with the same
  // values draws the same picture, and the rotation started again goes on
  // from there.
  void stopDropsATicksFrame() {
    DrivenForm d;
    TForm1& form = d.form;
    StartRotationWithManySides(d);
    if (QTest::currentTestFailed()) return;
    d.Settle();
    const std::vector<std::uint32_t> before = Pixels(form);
    const ViewAngles angles = form.Inputs();
    d.Ticks("Timer1").Fire();
    QVERIFY(form.Frames().Busy());
    QCOMPARE(form.Inputs().ElevationTick, angles.ElevationTick + 1);
    const AtProgress half(form.Frames(), 0.5, [&] {
      form.Button3->click();
      emit form.Timer1->tick();  // already on its way when the timer stopped
    });
    d.Settle();
    QVERIFY(!form.Frames().Busy());
    QCOMPARE(Pixels(form), before);
    QVERIFY(!form.Timer1->Enabled());
    QCOMPARE(static_cast<const ViewAngles&>(form.Inputs()), angles);

    form.Button1->click();
    d.Settle();
    QCOMPARE(Pixels(form), before);
    form.Button2->click();
    d.Ticks("Timer1").Fire();
    QCOMPARE(form.Inputs().ElevationDeg, angles.ElevationTick);  // the dropped tick's angle, now drawn
    d.Settle();
    QVERIFY(SamePixels(form.Image1->Bitmap(), *PictureNow(form)));
  }

  // A press during a frame drops it part way and draws the new inputs.
  void pressDuringAFrameDrawsTheNewInputs() {
    DrivenForm d;
    TForm1& form = d.form;
    Type(form, {"1", "10", kLargeRadius, kManySides, "150"});
    form.Button1->click();
    const AtProgress part(form.Frames(), 0.3, [&] {
      Type(form, {"1", "10", "120", "6", "300"});
      form.Button1->click();
    });
    d.Settle();
    QVERIFY(!form.Frames().Busy());
    QCOMPARE(form.Frames().Model().Vertices.size(), std::size_t(14));
    QVERIFY(SamePixels(form.Image1->Bitmap(), *PictureNow(form)));
  }

  // A frame that takes a while shows how far it has got as it goes, never
  // going back, and hides it after; a frame done before the delay never
  // shows it.
  void longFrameShowsItsProgress_data() {
    QTest::addColumn<bool>("delayPasses");
    QTest::newRow("the delay passes") << true;
    QTest::newRow("done before the delay") << false;
  }
  void longFrameShowsItsProgress() {
    QFETCH(bool, delayPasses);
    DrivenForm d;
    TForm1& form = d.form;
    Type(form, {"1", "10", kLargeRadius, "1000000", "150"});
    form.Button1->click();
    ManualTicks& delay = d.Ticks("FrameProgress");
    QVERIFY(delay.Active());
    QCOMPARE(delay.Interval(), 500);
    QVERIFY(!form.FrameProgress->isVisibleTo(&form));
    if (delayPasses) {
      delay.Fire();
      QVERIFY(form.FrameProgress->isVisibleTo(&form));
      QCOMPARE(form.FrameProgress->value(), 0);
    }
    QList<int> shown;
    QSignalSpy values(form.FrameProgress, &QProgressBar::valueChanged);
    QObject context;
    connect(&form.Frames(), &FrameScheduler::progressed, &context, [&] {
      if (form.FrameProgress->isVisibleTo(&form)) shown << form.FrameProgress->value();
    });
    d.Settle();
    QVERIFY(!form.FrameProgress->isVisibleTo(&form));
    QVERIFY(!delay.Active());
    if (!delayPasses) {
      QVERIFY(shown.isEmpty());
      return;
    }
    QVERIFY(std::is_sorted(shown.begin(), shown.end()));
    QVERIFY(std::count_if(shown.begin(), shown.end(), [](int v) { return v > 0 && v < 100; }) > 10);
    QCOMPARE(shown.back(), 100);
  }

  // A rotation's frames follow one another with the runner never resting:
  // each frame has the whole delay to itself, so frames each shorter than it
  // never show the bar; a bar shown by a long frame stays for the next one.
  void framesInARowEachHaveTheDelay_data() {
    QTest::addColumn<bool>("firstRanLong");
    QTest::newRow("first frame short") << false;
    QTest::newRow("first frame long") << true;
  }
  void framesInARowEachHaveTheDelay() {
    QFETCH(bool, firstRanLong);
    DrivenForm d;
    TForm1& form = d.form;
    StartRotationWithManySides(d);
    if (QTest::currentTestFailed()) return;
    ManualTicks& delay = d.Ticks("FrameProgress");
    if (firstRanLong) delay.Fire();
    QCOMPARE(form.FrameProgress->isVisibleTo(&form), firstRanLong);
    const int starts = delay.Starts();
    d.Ticks("Timer1").Fire();
    d.Runner().Run();  // the press's frame; the tick's starts at once
    QVERIFY(form.Frames().Busy());
    QVERIFY(d.Runner().Holding());
    QCOMPARE(form.FrameProgress->isVisibleTo(&form), firstRanLong);
    QCOMPARE(form.FrameProgress->value(), 0);
    QCOMPARE(delay.Starts(), firstRanLong ? starts : starts + 1);
    if (!firstRanLong) {
      QVERIFY(delay.Active());
      delay.Fire();  // the tick's frame has now run long
      QVERIFY(form.FrameProgress->isVisibleTo(&form));
    }
    d.Settle();
    QVERIFY(!form.FrameProgress->isVisibleTo(&form));
    QVERIFY(!delay.Active());
  }

  // A press during a frame whose mesh cannot fit is refused with one error
  // box once the frame has stopped; the picture stays, and a press after it draws.
  void refusalAfterAFrameShowsOneBox() {
    DrivenForm d;
    TForm1& form = d.form;
    Type(form, {"1", "10", "50", kManySides, "150"});
    form.Button1->click();
    d.Settle();
    const std::vector<std::uint32_t> drawn = Pixels(form);
    form.Edit2->setText(QStringLiteral("60"));
    form.Button1->click();
    QVERIFY(form.Frames().Busy());
    ModalBoxCloser closer;
    Type(form, {"1", "10", "2147483647", "2147483647", "150"});  // 2^31 - 1 distinct points
    form.Button1->click();
    QVERIFY(closer.Boxes().empty());  // refused once the frame in progress has stopped
    d.Settle();
    QVERIFY(!form.Frames().Busy());
    QCOMPARE(closer.Texts(), QStringList{QString(messages::kOutOfMemory) + "."});
    QCOMPARE(Pixels(form), drawn);
    Type(form, {"1", "10", "50", "6", "150"});
    form.Button1->click();
    QVERIFY(SamePixels(form.Image1->Bitmap(), *PictureNow(form)));
    QCOMPARE(closer.Boxes().size(), std::size_t(1));
  }

  // Closing the window stops the frame in progress where it is: it is never
  // shown, it goes no further, and the window can then go.
  void closingDuringAFrame() {
    DrivenForm d;
    TForm1& form = d.form;
    Type(form, {"1", "10", "50", "2147483647", "150"});  // a ring of many seconds
    form.Button1->click();
    QVERIFY(form.Frames().Busy());
    const std::vector<std::uint32_t> before = Pixels(form);
    const AtProgress closing(form.Frames(), 0.01, [&] { form.close(); });
    d.Settle();
    QVERIFY(closing.Acted());
    QCOMPARE(closing.Last(), closing.ActedAt());  // not a step further
    QVERIFY(!form.Frames().Busy());
    QCOMPARE(Pixels(form), before);
  }

  // A large picture is saved like a long frame: away from the window, with
  // the busy cursor, the file written once it is drawn (the bytes a fresh
  // drawing of the shown request writes); closing meanwhile leaves no file.
  void largePictureIsSavedAway_data() {
    QTest::addColumn<bool>("closed");
    QTest::newRow("saved") << false;
    QTest::newRow("closed meanwhile") << true;
  }
  void largePictureIsSavedAway() {
    QFETCH(bool, closed);
    DrivenForm d;
    TForm1& form = d.form;
    Type(form, {"1", "10", kLargeRadius, kManySides, "150"});
    form.Button1->click();
    d.Settle();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("large.svg"));
    ModalBoxCloser closer;
    form.SavePicture(path);
    QVERIFY(form.Frames().Busy());
    QCOMPARE(form.Image1->cursor().shape(), Qt::BusyCursor);
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    if (closed) form.close();
    d.Settle();
    QCOMPARE(closer.Texts(), QStringList());
    QCOMPARE(form.Image1->cursor().shape(), Qt::ArrowCursor);
    if (closed) {
      QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
      return;
    }
    const QString expected = folder.filePath(QStringLiteral("expected.svg"));
    QCOMPARE(toolkit::SaveSvg(expected, {kAreaWidth, kAreaHeight},
                              [&](PaintSink& sink) { FrameMaker().Make({form.Inputs(), FaceStyle{}}, sink); }),
             QString());
    const QByteArray bytes = ReadAll(path);
    QVERIFY(bytes.size() > 1000);
    QVERIFY(bytes == ReadAll(expected));
  }
};

QTEST_MAIN(LongFrameTest)
#include "long_frame_test.moc"
