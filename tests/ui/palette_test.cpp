// Picking the fill colour from the palette and the outline width from the
// slider; both show at the next drawing.

#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "colour.h"
#include "driven_form.h"
#include "main_window.h"
#include "picture_box.h"
#include "timer.h"

using namespace tolmek;

namespace {

const QPoint kInsideFrontFace(269, 253);
const QPoint kBetweenSides(244, 260);  // on the edge the two front faces share

Colour At(TForm1& form, QPoint p) { return form.Image1->Bitmap().Pixel(p.x(), p.y()); }

}  // namespace

class PaletteTest : public QObject {
  Q_OBJECT

 private slots:
  void pickColoursSwatchAndNextDrawing_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Colour>("fill");
    QTest::addColumn<Colour>("outline");
    QTest::newRow("red cell, left button") << QPoint(25, 180) << Qt::LeftButton << MakeColour(255, 0, 0) << kBlack;
    QTest::newRow("right button picks too") << QPoint(8, 8) << Qt::RightButton << MakeColour(128, 64, 0) << kBlack;
    QTest::newRow("middle button picks too") << QPoint(25, 120) << Qt::MiddleButton << MakeColour(0, 0, 255)
                                             << kBlack;
    QTest::newRow("black cell: white outlines") << QPoint(8, 215) << Qt::LeftButton << kBlack << kWhite;
    QTest::newRow("black frame pixel") << QPoint(2, 5) << Qt::LeftButton << kBlack << kWhite;
    QTest::newRow("grey frame pixel") << QPoint(1, 5) << Qt::LeftButton << MakeColour(128, 128, 128) << kBlack;
  }
  void pickColoursSwatchAndNextDrawing() {
    QFETCH(QPoint, at);
    QFETCH(Qt::MouseButton, button);
    QFETCH(Colour, fill);
    QFETCH(Colour, outline);
    TForm1 form;
    form.show();
    QTest::mouseClick(form.Image2, button, Qt::ShiftModifier, at);
    QCOMPARE(form.Image3->Bitmap().Pixel(0, 0), fill);
    QCOMPARE(form.Image3->Bitmap().Pixel(40, 40), fill);
    form.Button1->click();
    QCOMPARE(At(form, kInsideFrontFace), fill);
    QCOMPARE(At(form, kBetweenSides), outline);
  }

  void pickBeforeDrawingOnlyRepaintsSwatch() {
    TForm1 form;
    form.show();
    QTest::mouseClick(form.Image2, Qt::LeftButton, {}, QPoint(25, 180));
    QCOMPARE(form.Image3->Bitmap().Pixel(20, 20), MakeColour(255, 0, 0));
    QCOMPARE(At(form, kInsideFrontFace), kWhite);
  }

  void nearBlackGetsBlackOutlines() {
    TForm1 form;
    form.show();
    // The palette has no near-black cell: make one pixel of it near-black and pick it.
    form.Image2->Bitmap().FillRect(25, 180, 26, 181, MakeColour(0, 0, 1));
    QTest::mouseClick(form.Image2, Qt::LeftButton, {}, QPoint(25, 180));
    form.Button1->click();
    QCOMPARE(At(form, kBetweenSides), kBlack);
  }

  // A pick or a new width during a rotation shows at the next tick, and not
  // before; the timer ticks only when the test says.
  void changesShowAtTheNextDrawing() {
    DrivenForm d;
    TForm1& form = d.form;
    form.show();
    form.Button1->click();
    form.Button4->click();
    QTest::mouseClick(form.Image2, Qt::LeftButton, {}, QPoint(25, 180));
    form.TrackBar1->setValue(6);
    QCOMPARE(At(form, kInsideFrontFace), kBlack);
    d.Ticks("Timer2").Fire();  // azimuth 360: the same view as before
    QCOMPARE(At(form, kInsideFrontFace), MakeColour(255, 0, 0));
    QCOMPARE(At(form, QPoint(244 + 2, 260)), kBlack);  // inside the six-pixel outline
    QCOMPARE(At(form, QPoint(244 + 4, 260)), MakeColour(255, 0, 0));
  }
};

QTEST_MAIN(PaletteTest)
#include "palette_test.moc"
