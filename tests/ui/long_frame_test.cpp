// Frames of many sides are made away from the window: it stays usable, the
// picture comes out the same, ticks due meanwhile are handled once afterwards,
// and a stop, a new press or closing may drop the frame in progress.

#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstring>

#include "canvas.h"
#include "frame_maker.h"
#include "form_driver.h"
#include "frame_progress_bar.h"
#include "main_window.h"
#include "messages.h"
#include "modal_box_closer.h"
#include "picture_box.h"
#include "timer.h"
#include "view_pipeline.h"

using namespace tolmek;

namespace {

// A frame of a good part of a second (more under the sanitizers): so many
// sides on a radius so large that every ring point is its own, to project and
// to paint.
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
  const std::uint32_t* words = form.Image1->Canvas().Words();
  return {words, words + kAreaWidth * kAreaHeight};
}

// How long a test waits for a frame (far longer than one takes, even under the sanitizers).
constexpr int kFrameTimeoutMs = 120000;

// A rotation whose timer ticks only when the test says (its first tick sets
// an interval of a thousand seconds), then a press of many sides whose frame
// is still being made. Its checks end only this function: callers look at
// QTest::currentTestFailed() after it.
void StartRotationWithManySides(TForm1& form) {
  Type(form, {"1", "1000000", "50", "4", "150"});
  form.Button1->click();
  form.Button2->click();
  emit form.Timer1->tick();
  QCOMPARE(form.Inputs().ElevationTick, 31);
  Type(form, {"1", "1000000", kLargeRadius, kManySides, "150"});
  form.Button1->click();
  QVERIFY(form.Frames().Busy());
}

}  // namespace

class LongFrameTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QGuiApplication::setApplicationDisplayName(QStringLiteral("Tolmek")); }

  // Made on the worker with a busy cursor over the drawing area, and
  // the same to the pixel as made at once; small frames are made at once.
  void pictureIsTheSameAsMadeAtOnce_data() {
    QTest::addColumn<QString>("sides");
    QTest::addColumn<bool>("onWorker");
    QTest::newRow("4 sides") << "4" << false;
    QTest::newRow("many sides") << kManySides << true;
  }
  void pictureIsTheSameAsMadeAtOnce() {
    QFETCH(QString, sides);
    QFETCH(bool, onWorker);
    TForm1 form;
    Type(form, {"1", "10", kLargeRadius, sides, "150"});
    form.Button1->click();
    QCOMPARE(form.Frames().Busy(), onWorker);
    QCOMPARE(form.Image1->cursor().shape(), onWorker ? Qt::BusyCursor : Qt::ArrowCursor);
    QTRY_VERIFY_WITH_TIMEOUT(!form.Frames().Busy(), kFrameTimeoutMs);
    QCOMPARE(form.Image1->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(form.Frames().Model().Vertices.size(), 2 * sides.toULongLong() + 2);
    QVERIFY(SamePixels(form.Image1->Canvas(), *PictureNow(form)));
  }

  // Typing reaches the field while the frame is being made.
  void typingWhileAFrameIsMade() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Type(form, {"1", "10", kLargeRadius, kManySides, "150"});
    form.Button1->click();
    QTest::keyClicks(form.Edit1, "23");
    QVERIFY(form.Frames().Busy());
    QCOMPARE(form.Edit1->text(), QStringLiteral("123"));
    QTRY_VERIFY_WITH_TIMEOUT(!form.Frames().Busy(), kFrameTimeoutMs);
  }

  // Ticks due during a frame do not pile up: one is handled afterwards,
  // advancing its counter by one and drawing one frame.
  void ticksDuringAFrameAreHandledOnce() {
    TForm1 form;
    StartRotationWithManySides(form);
    if (QTest::currentTestFailed()) return;
    for (int i = 0; i < 5; ++i) emit form.Timer1->tick();
    QCOMPARE(form.Inputs().ElevationTick, 31);  // held back
    QTRY_COMPARE_WITH_TIMEOUT(form.Inputs().ElevationTick, 32, kFrameTimeoutMs);
    QCOMPARE(form.Inputs().ElevationDeg, 31);
    QTRY_VERIFY_WITH_TIMEOUT(!form.Frames().Busy(), kFrameTimeoutMs);
    QCOMPARE(form.Inputs().ElevationTick, 32);
    QVERIFY(SamePixels(form.Image1->Canvas(), *PictureNow(form)));
  }

  // "Ukonci rotaciu" drops a tick's frame: the picture stays as it was, and
  // so do the angles: the tick is undone, a press with the same values draws
  // the same picture, and the rotation started again goes on from there.
  void stopDropsATicksFrame() {
    TForm1 form;
    StartRotationWithManySides(form);
    if (QTest::currentTestFailed()) return;
    QTRY_VERIFY_WITH_TIMEOUT(!form.Frames().Busy(), kFrameTimeoutMs);
    const std::vector<std::uint32_t> before = Pixels(form);
    const ViewAngles angles = form.Inputs();
    emit form.Timer1->tick();
    QVERIFY(form.Frames().Busy());
    QCOMPARE(form.Inputs().ElevationTick, angles.ElevationTick + 1);
    form.Button3->click();
    emit form.Timer1->tick();  // already on its way when the timer stopped
    QTRY_VERIFY_WITH_TIMEOUT(!form.Frames().Busy(), kFrameTimeoutMs);
    QCOMPARE(Pixels(form), before);
    QVERIFY(!form.Timer1->Enabled());
    QCOMPARE(static_cast<const ViewAngles&>(form.Inputs()), angles);

    form.Button1->click();
    QTRY_VERIFY_WITH_TIMEOUT(!form.Frames().Busy(), kFrameTimeoutMs);
    QCOMPARE(Pixels(form), before);
    form.Button2->click();
    emit form.Timer1->tick();
    QCOMPARE(form.Inputs().ElevationDeg, angles.ElevationTick);  // the dropped tick's angle, now drawn
    QTRY_VERIFY_WITH_TIMEOUT(!form.Frames().Busy(), kFrameTimeoutMs);
    QVERIFY(SamePixels(form.Image1->Canvas(), *PictureNow(form)));
  }

  // A press during a frame drops it and draws the new inputs.
  void pressDuringAFrameDrawsTheNewInputs() {
    TForm1 form;
    Type(form, {"1", "10", kLargeRadius, kManySides, "150"});
    form.Button1->click();
    QVERIFY(form.Frames().Busy());
    Type(form, {"1", "10", "120", "6", "300"});
    form.Button1->click();
    QTRY_VERIFY_WITH_TIMEOUT(!form.Frames().Busy(), kFrameTimeoutMs);
    QCOMPARE(form.Frames().Model().Vertices.size(), std::size_t(14));
    QVERIFY(SamePixels(form.Image1->Canvas(), *PictureNow(form)));
  }

  // A frame that takes a while shows how far it has got, never going back,
  // and hides it after. "A while" is made nothing here, and the frame one
  // that outlasts the window's look at its progress on any machine, so the
  // test does not race the clock.
  void longFrameShowsItsProgress() {
    TForm1 form;
    form.FrameProgress->SetDelay(0);
    Type(form, {"1", "10", kLargeRadius, "1000000", "150"});
    form.Button1->click();
    QList<int> shown;
    QTRY_VERIFY_WITH_TIMEOUT(form.FrameProgress->isVisibleTo(&form) || !form.Frames().Busy(), kFrameTimeoutMs);
    while (form.Frames().Busy()) {
      if (form.FrameProgress->isVisibleTo(&form)) shown << form.FrameProgress->value();
      QTest::qWait(20);
    }
    QVERIFY(!shown.isEmpty());
    QVERIFY(std::is_sorted(shown.begin(), shown.end()));
    QVERIFY(shown.front() >= 0 && shown.back() <= 100);
    QVERIFY(!form.FrameProgress->isVisibleTo(&form));
  }

  // A press during a frame whose mesh cannot fit is refused with one error
  // box once the frame has stopped; the picture stays, and a press after it draws.
  void refusalAfterAFrameShowsOneBox() {
    TForm1 form;
    Type(form, {"1", "10", "50", kManySides, "150"});
    form.Button1->click();
    QTRY_VERIFY_WITH_TIMEOUT(!form.Frames().Busy(), kFrameTimeoutMs);
    const std::vector<std::uint32_t> drawn = Pixels(form);
    form.Edit2->setText(QStringLiteral("60"));
    form.Button1->click();
    QVERIFY(form.Frames().Busy());
    ModalBoxCloser closer;
    Type(form, {"1", "10", "2147483647", "2147483647", "150"});  // 2^31 - 1 distinct points
    form.Button1->click();
    QTRY_VERIFY_WITH_TIMEOUT(!form.Frames().Busy() && closer.Boxes().size() == 1, kFrameTimeoutMs);
    QTest::qWait(50);
    QCOMPARE(closer.Texts(), QStringList{QString(messages::kOutOfMemory) + "."});
    QCOMPARE(Pixels(form), drawn);
    Type(form, {"1", "10", "50", "6", "150"});
    form.Button1->click();
    QVERIFY(SamePixels(form.Image1->Canvas(), *PictureNow(form)));
    QCOMPARE(closer.Boxes().size(), std::size_t(1));
  }

  // Closing the window stops the frame in progress, here in the many seconds
  // its ring of 2^31 - 1 points takes: it is never shown, and the window can
  // then go.
  void closingDuringAFrame() {
    auto* form = new TForm1;
    Type(*form, {"1", "10", "50", "2147483647", "150"});
    form->Button1->click();
    QVERIFY(form->Frames().Busy());
    const std::vector<std::uint32_t> before = Pixels(*form);
    form->close();
    QTRY_VERIFY_WITH_TIMEOUT(!form->Frames().Busy(), kFrameTimeoutMs);
    QCOMPARE(Pixels(*form), before);
    delete form;
  }
};

QTEST_MAIN(LongFrameTest)
#include "long_frame_test.moc"
