// The main window as a screen reader and a keyboard user meet it: every
// field's accessible name, and the palette reached by Tab, walked with the
// arrow keys and picked with Space or Return.

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSignalSpy>
#include <QTest>

#include <set>

#include "colour.h"
#include "hang_guard.h"
#include "main_window.h"
#include "picture_box.h"

using namespace tolmek;
using tolmek::toolkit::PictureBox;

namespace {

const QPoint kInsideFrontFace(269, 253);

QString AccessibleText(QWidget* widget, QAccessible::Text text) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible ? accessible->text(text) : QStringLiteral("<not accessible>");
}

// The window shown and active, with the keyboard in Edit1.
void ShowWithFocusInEdit1(TForm1& form) {
  form.show();
  QVERIFY(QTest::qWaitForWindowActive(&form, kHungMs));
  form.Edit1->setFocus();
}

// The palette as it is shown, where it differs from its picture: the box
// round the differing pixels (empty when none differ).
QRect MarkedPixels(PictureBox& palette) {
  const QImage shown = palette.grab().toImage();
  QRect marked;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) {
      const Colour c = palette.Bitmap().Pixel(x, y);
      if (shown.pixel(x, y) != qRgb(RedOf(c), GreenOf(c), BlueOf(c))) marked |= QRect(x, y, 1, 1);
    }
  return marked;
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  // Each field is named by the label beside it (and tied to it); the two
  // without a label have names of their own.
  void fieldsAreNamed_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label");
    QTest::newRow("Edit1") << "Edit1" << "Zadaj  uhol otacania" << "Label1";
    QTest::newRow("Edit4") << "Edit4" << "Rychlost rotovania" << "Label6";
    QTest::newRow("Edit2") << "Edit2" << "Polomer" << "Label2";
    QTest::newRow("Edit3") << "Edit3" << "Pocet stran" << "Label3";
    QTest::newRow("Edit5") << "Edit5" << "Vyska tolmeka" << "Label9";
    QTest::newRow("TrackBar1") << "TrackBar1" << "Hrubka ciary" << "Label5";
    QTest::newRow("Image2 palette") << "Image2" << "Paleta farieb" << "Label7";
    QTest::newRow("Image3 swatch") << "Image3" << "Farba vyplne" << "Label4";
    QTest::newRow("Image1 drawing area") << "Image1" << "Kresliaca plocha" << "";
    QTest::newRow("Memo1") << "Memo1" << "Poznamky" << "";
  }
  void fieldsAreNamed() {
    QFETCH(QString, field);
    QFETCH(QString, name);
    QFETCH(QString, label);
    TForm1 form;
    auto* widget = form.findChild<QWidget*>(field);
    QVERIFY(widget);
    QCOMPARE(AccessibleText(widget, QAccessible::Name), name);

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    const auto labelledBy = accessible->relations(QAccessible::Label);
    if (label.isEmpty()) {
      QVERIFY(labelledBy.isEmpty());
      return;
    }
    const auto* caption = form.findChild<QLabel*>(label);
    QCOMPARE(caption->text(), name);
    QCOMPARE(caption->buddy(), widget);
    QCOMPARE(labelledBy.size(), 1);
    QCOMPARE(labelledBy.first().first->object(), caption);
  }

  // From Edit1 the palette is the fourth Tab (past "Spracuj udaje", the
  // rotation buttons still disabled); the keys move the current cell
  // and Space or Return presses its centre as the left mouse button does, so
  // the swatch and the next drawing take its colour.
  void paletteByKeyboard_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("pick");
    QTest::addColumn<QPoint>("pressed");
    QTest::addColumn<Colour>("fill");
    QTest::addColumn<QString>("description");
    QTest::newRow("first cell, Space") << QList<int>{} << int(Qt::Key_Space) << QPoint(8, 8)
                                       << MakeColour(128, 64, 0) << "Farba #804000 (riadok 1, stlpec 1)";
    QTest::newRow("Right: second column") << QList<int>{Qt::Key_Right} << int(Qt::Key_Space) << QPoint(24, 8)
                                          << MakeColour(255, 128, 64) << "Farba #FF8040 (riadok 1, stlpec 2)";
    QTest::newRow("Right past the second column: next row, Return")
        << QList<int>{Qt::Key_Right, Qt::Key_Right} << int(Qt::Key_Return) << QPoint(8, 24)
        << MakeColour(64, 0, 255) << "Farba #4000FF (riadok 2, stlpec 1)";
    QTest::newRow("Left from the first cell: round to the last")
        << QList<int>{Qt::Key_Left} << int(Qt::Key_Space) << QPoint(24, 216) << kWhite
        << "Farba #FFFFFF (riadok 14, stlpec 2)";
    QTest::newRow("Right from the last cell: round to the first")
        << QList<int>{Qt::Key_Left, Qt::Key_Right} << int(Qt::Key_Space) << QPoint(8, 8)
        << MakeColour(128, 64, 0) << "Farba #804000 (riadok 1, stlpec 1)";
    QTest::newRow("Down along the second column, keypad Enter")
        << QList<int>{Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down} << int(Qt::Key_Enter)
        << QPoint(24, 56) << MakeColour(128, 255, 255) << "Farba #80FFFF (riadok 4, stlpec 2)";
    QTest::newRow("Up from the top: round to the bottom, black")
        << QList<int>{Qt::Key_Up} << int(Qt::Key_Space) << QPoint(8, 216) << kBlack
        << "Farba #000000 (riadok 14, stlpec 1)";
    QTest::newRow("Down from the bottom: round to the top")
        << QList<int>{Qt::Key_Up, Qt::Key_Down} << int(Qt::Key_Space) << QPoint(8, 8) << MakeColour(128, 64, 0)
        << "Farba #804000 (riadok 1, stlpec 1)";
    QTest::newRow("Up from the bottom of the second column: red")
        << QList<int>{Qt::Key_Right, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up} << int(Qt::Key_Space) << QPoint(24, 184)
        << MakeColour(255, 0, 0) << "Farba #FF0000 (riadok 12, stlpec 2)";
  }
  void paletteByKeyboard() {
    QFETCH(QList<int>, keys);
    QFETCH(int, pick);
    QFETCH(QPoint, pressed);
    QFETCH(Colour, fill);
    QFETCH(QString, description);
    TForm1 form;
    ShowWithFocusInEdit1(form);
    for (int tab = 0; tab < 3; ++tab) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.Button1);
    QTest::keyClick(form.Button1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.Image2);

    for (const int key : keys) QTest::keyClick(form.Image2, Qt::Key(key));
    QCOMPARE(AccessibleText(form.Image2, QAccessible::Name), QStringLiteral("Paleta farieb"));
    QCOMPARE(QAccessible::queryAccessibleInterface(form.Image2)->role(), QAccessible::ColorChooser);
    QCOMPARE(AccessibleText(form.Image2, QAccessible::Description), description);

    QSignalSpy presses(form.Image2, &PictureBox::mousePressed);
    QTest::keyClick(form.Image2, Qt::Key(pick));
    QCOMPARE(presses.size(), 1);
    QCOMPARE(presses[0][0].value<Qt::MouseButton>(), Qt::LeftButton);
    QCOMPARE(QPoint(presses[0][2].toInt(), presses[0][3].toInt()), pressed);
    QCOMPARE(form.Image3->Bitmap().Pixel(20, 20), fill);

    form.Button1->click();
    QCOMPARE(form.Image1->Bitmap().Pixel(kInsideFrontFace.x(), kInsideFrontFace.y()), fill);
  }

  // Right and Space alone reach every colour and come round to the start.
  void everyColourIsPickedByKeys() {
    TForm1 form;
    ShowWithFocusInEdit1(form);
    form.Image2->setFocus();
    std::set<Colour> picked;
    for (int cell = 0; cell < 28; ++cell) {
      QTest::keyClick(form.Image2, Qt::Key_Space);
      picked.insert(form.Image3->Bitmap().Pixel(20, 20));
      QTest::keyClick(form.Image2, Qt::Key_Right);
    }
    QCOMPARE(picked.size(), std::size_t(28));
    QCOMPARE(AccessibleText(form.Image2, QAccessible::Description),
             QStringLiteral("Farba #804000 (riadok 1, stlpec 1)"));
  }

  // The mark round the current cell shows only while the palette has the
  // focus, and a pick by mouse moves it.
  void focusMarkOnlyWithFocus() {
    TForm1 form;
    ShowWithFocusInEdit1(form);
    QCOMPARE(MarkedPixels(*form.Image2), QRect());

    form.Image2->setFocus();
    QCOMPARE(MarkedPixels(*form.Image2), QRect(0, 0, 17, 17));
    QTest::keyClick(form.Image2, Qt::Key_Right);
    QTest::keyClick(form.Image2, Qt::Key_Down);
    QCOMPARE(MarkedPixels(*form.Image2), QRect(16, 16, 17, 17));
    QTest::mouseClick(form.Image2, Qt::LeftButton, {}, QPoint(10, 215));
    QCOMPARE(MarkedPixels(*form.Image2), QRect(0, 208, 17, 17));

    QTest::keyClick(form.Image2, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.TrackBar1);
    QCOMPARE(MarkedPixels(*form.Image2), QRect());
  }

  // A click picks as before and leaves the keyboard where it was.
  void clickLeavesTheFocus() {
    TForm1 form;
    ShowWithFocusInEdit1(form);
    QTest::mouseClick(form.Image2, Qt::LeftButton, {}, QPoint(25, 180));
    QCOMPARE(QApplication::focusWidget(), form.Edit1);
    QCOMPARE(form.Image3->Bitmap().Pixel(20, 20), MakeColour(255, 0, 0));
    QCOMPARE(AccessibleText(form.Image2, QAccessible::Description),
             QStringLiteral("Farba #FF0000 (riadok 12, stlpec 2)"));
  }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
