// The window at the edges of the 32-bit range: every value is corrected or
// drawn, a mesh that cannot fit is refused with an error box, and the program
// goes on.

#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include "colour.h"
#include "main_window.h"
#include "driven_form.h"
#include "form_driver.h"
#include "messages.h"
#include "modal_box_closer.h"
#include "picture_box.h"
#include "timer.h"

using namespace tolmek;

namespace {

const QString kAngleLow = messages::kAngleLow;
const QString kAngleHigh = messages::kAngleHigh;
const QString kInterval = messages::kInterval;
const QString kRadius = messages::kRadius;
const QString kSides = messages::kSides;
const QString kHeight = messages::kHeight;
const QString kOutOfMemory = QString(messages::kOutOfMemory) + ".";

}  // namespace

class ExtremesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Tolmek")); }

  void everyFieldAtOneValue_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("2147483647") << "2147483647" << QStringList{kAngleHigh, kOutOfMemory} << false;
    QTest::newRow("-2147483648") << "-2147483648"
                                 << QStringList{kAngleLow, kInterval, kRadius, kSides, kHeight} << true;
    QTest::newRow("$FFFFFFFF") << "$FFFFFFFF" << QStringList{kAngleLow, kInterval, kRadius, kSides, kHeight}
                               << true;
  }
  void everyFieldAtOneValue() {
    QFETCH(QString, text);
    QFETCH(QStringList, boxes);
    QFETCH(bool, drawn);
    TForm1 form;
    Type(form, {text, text, text, text, text});
    ModalBoxCloser closer;
    form.Button1->click();
    QCOMPARE(closer.Texts(), boxes);
    QCOMPARE(PaintedPixels(form) > 0, drawn);
  }

  // The largest radius and height: drawn, shrunk by the larger factor, centred.
  void largestRadiusAndHeightAreDrawn() {
    TForm1 form;
    Type(form, {"1", "10", "2147483647", "4", "2147483647"});
    ModalBoxCloser closer;
    form.Button1->click();
    QVERIFY(closer.Boxes().empty());
    QVERIFY(form.Frames().Model().DrawScale < 1e-6);
    QVERIFY(PaintedPixels(form) > 10000);
    QCOMPARE(form.Frames().Model().Projected[8].u, std::int64_t{244});  // the axis stays on the area's centre
    QCOMPARE(form.Image1->Bitmap().Pixel(300, 300), kBlack);
  }

  void meshTooLargeIsRefusedAndTheNextPressDraws() {
    TForm1 form;
    form.Button1->click();  // a prism on screen
    const auto before = form.Frames().Model().Projected;
    const int paintedBefore = PaintedPixels(form);
    Type(form, {"1", "10", "2147483647", "2147483647", "150"});  // 2^31 - 1 distinct points
    ModalBoxCloser closer;
    form.Button1->click();
    QCOMPARE(closer.Texts(), QStringList{kOutOfMemory});
    QCOMPARE(closer.Boxes()[0].icon, QMessageBox::Critical);
    QCOMPARE(form.Frames().Model().Projected, before);
    QCOMPARE(PaintedPixels(form), paintedBefore);
    Type(form, {"1", "10", "60", "6", "200"});
    form.Button1->click();
    QCOMPARE(closer.Boxes().size(), std::size_t(1));
    QCOMPARE(form.Frames().Model().Vertices.size(), std::size_t(14));
  }

  // During a rotation every tick fails the same way: its box is shown once
  // (the press has shown it already), never two at a time, and the timer and
  // its counter keep running. A stop and a new start show it once more. The
  // timer ticks when the test fires it, and a tick's box, opened from a
  // queued call, is opened when the test hands such calls on.
  void meshTooLargeDuringRotation() {
    DrivenForm d;
    TForm1& form = d.form;
    ManualTicks& timer1 = d.Ticks("Timer1");
    const auto handOnQueuedCalls = [] { QCoreApplication::sendPostedEvents(); };
    const auto openBoxes = [] {
      int open = 0;
      for (QWidget* w : QApplication::topLevelWidgets()) open += w->isVisible() && qobject_cast<QMessageBox*>(w);
      return open;
    };
    form.Button1->click();
    form.Button2->click();
    form.Edit2->setText("2147483647");
    form.Edit3->setText("2147483647");
    int ticksWhileOpen = 0;
    int mostBoxesOpen = 0;
    ModalBoxCloser closer([&] {
      const std::int32_t counter = form.Inputs().ElevationTick;
      for (int i = 0; i < 5; ++i) timer1.Fire();  // more failing ticks while it is open
      handOnQueuedCalls();
      ticksWhileOpen += form.Inputs().ElevationTick - counter;
      mostBoxesOpen = std::max(mostBoxesOpen, openBoxes());
    });
    form.Button1->click();
    QCOMPARE(closer.Texts(), QStringList{kOutOfMemory});
    const std::int32_t counter = form.Inputs().ElevationTick;
    for (int i = 0; i < 5; ++i) {
      timer1.Fire();
      handOnQueuedCalls();
    }
    QCOMPARE(closer.Boxes().size(), std::size_t(1));
    QCOMPARE(form.Inputs().ElevationTick, counter + 5);
    QCOMPARE(ticksWhileOpen, 5);
    QCOMPARE(mostBoxesOpen, 1);
    QVERIFY(form.Timer1->Enabled());
    QVERIFY(form.Timer1->Ticking());
    QVERIFY(form.Button3->isEnabled());

    form.Button3->click();
    form.Button2->click();
    timer1.Fire();
    handOnQueuedCalls();
    QCOMPARE(closer.Boxes().size(), std::size_t(2));
    timer1.Fire();
    handOnQueuedCalls();
    QCOMPARE(closer.Texts(), (QStringList{kOutOfMemory, kOutOfMemory}));
    QCOMPARE(mostBoxesOpen, 1);
    QCOMPARE(ticksWhileOpen, 10);  // five more while the second box was open
    QCOMPARE(form.Inputs().ElevationTick, counter + 7 + 5);
  }
};

QTEST_MAIN(ExtremesTest)
#include "extremes_test.moc"
