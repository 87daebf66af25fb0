// Turning the view: start and stop buttons, the tick handlers' sequences, and
// ticks that arrive while a message box is open.

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <vector>

#include "driven_form.h"
#include "main_window.h"
#include "modal_box_closer.h"
#include "timer.h"

namespace {

// The angle after each of count ticks; the angle is read after each.
std::vector<int> Ticks(tolmek::toolkit::Timer& timer, const std::function<std::int32_t()>& angle, int count) {
  std::vector<int> angles;
  for (int i = 0; i < count; ++i) {
    emit timer.tick();
    angles.push_back(angle());
  }
  return angles;
}

std::function<std::int32_t()> Elevation(const TForm1& form) {
  return [&form] { return form.Inputs().ElevationDeg; };
}

std::function<std::int32_t()> Azimuth(const TForm1& form) {
  return [&form] { return form.Inputs().AzimuthDeg; };
}

struct Buttons {
  bool rotateHorizontally, rotateVertically, stop, timer1, timer2;
  friend bool operator==(const Buttons&, const Buttons&) = default;
};

Buttons Read(const TForm1& f) {
  return {f.Button2->isEnabled(), f.Button4->isEnabled(), f.Button3->isEnabled(), f.Timer1->Enabled(),
          f.Timer2->Enabled()};
}

}  // namespace

class RotationTest : public QObject {
  Q_OBJECT

 private slots:
  void sequencesWithStepFive() {
    DrivenForm d;  // its timers tick only when the test says
    TForm1& form = d.form;
    form.Edit1->setText(QStringLiteral("5"));
    form.Button1->click();
    QCOMPARE(Ticks(*form.Timer1, Elevation(form), 3), (std::vector<int>{150, 155, 160}));
    QCOMPARE(Ticks(*form.Timer2, Azimuth(form), 3), (std::vector<int>{360, 5, 10}));
  }

  void tickSetsTheTypedInterval() {
    DrivenForm d;  // its timers tick only when the test says
    TForm1& form = d.form;
    QCOMPARE(form.Timer1->Interval(), 1000);
    QVERIFY(!form.Timer1->Enabled());
    form.Edit4->setText(QStringLiteral("25"));
    form.Button1->click();
    form.Button2->click();
    QCOMPARE(form.Timer1->Interval(), 1000);  // the first tick still comes after a second
    emit form.Timer1->tick();
    QCOMPARE(form.Timer1->Interval(), 25);
    QCOMPARE(form.Timer2->Interval(), 1000);
  }

  void stopAndRestartContinuesTheSequence() {
    DrivenForm d;  // its timers tick only when the test says
    TForm1& form = d.form;
    form.Button1->click();
    form.Button2->click();
    QCOMPARE(Ticks(*form.Timer1, Elevation(form), 5), (std::vector<int>{30, 31, 32, 33, 34}));
    form.Button3->click();
    form.Button2->click();
    QCOMPARE(Ticks(*form.Timer1, Elevation(form), 1), std::vector<int>{35});
  }

  void pressDuringRotationChangesStepAndKeepsTurning() {
    DrivenForm d;  // its timers tick only when the test says
    TForm1& form = d.form;
    form.Button1->click();
    form.Button2->click();
    form.Button4->click();
    Ticks(*form.Timer1, Elevation(form), 2);  // counter now 32
    form.Edit1->setText(QStringLiteral("10"));
    form.Button1->click();
    QCOMPARE(Read(form), (Buttons{true, true, true, true, true}));
    QCOMPARE(Ticks(*form.Timer1, Elevation(form), 1), std::vector<int>{320});
  }

  void buttonStates() {
    DrivenForm d;  // its timers tick only when the test says
    TForm1& form = d.form;
    QCOMPARE(Read(form), (Buttons{false, false, false, false, false}));
    form.Button1->click();
    QCOMPARE(Read(form), (Buttons{true, true, false, false, false}));
    form.Button2->click();
    QCOMPARE(Read(form), (Buttons{false, true, true, true, false}));
    form.Button4->click();
    QCOMPARE(Read(form), (Buttons{false, false, true, true, true}));
    form.Button3->click();
    QCOMPARE(Read(form), (Buttons{true, true, true, false, false}));
    QVERIFY(!form.Timer1->Ticking());
  }

  // The platform's timer keeps ticking while a correction's message box is
  // open (the timeout only ends a hung test).
  void tickHandledWhileMessageBoxIsOpen() {
    TForm1 form;
    form.Button1->click();
    form.Button2->click();
    const std::int32_t counterBefore = form.Inputs().ElevationTick;
    bool tickedWhileOpen = false;
    ModalBoxCloser closer([&] {
      tickedWhileOpen = QTest::qWaitFor([&] { return form.Inputs().ElevationTick > counterBefore; }, 60000);
    });
    form.Edit1->setText(QStringLiteral("0"));
    form.Button1->click();
    QCOMPARE(closer.Boxes().size(), std::size_t(1));
    QVERIFY(tickedWhileOpen);
  }
};

QTEST_MAIN(RotationTest)
#include "rotation_test.moc"
