// The main window driven as a user would: typing into the fields, pressing
// "Spracuj udaje", reading the boxes and the drawing area's pixels.

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "colour.h"
#include "main_window.h"
#include "form_driver.h"
#include "messages.h"
#include "modal_box_closer.h"
#include "picture_box.h"

using namespace tolmek;


// Presses the window's buttons and keys in-process and checks what comes out: message boxes,
// stored inputs, enabled buttons, focus, menus and pixels. Each test function builds its own
// TForm1, so no fields, inputs or picture carry over between tests or data rows. The usual path is
// to type into the fields, create a ModalBoxCloser where boxes are expected, click Button1, then
// compare the box texts with form.Inputs() and the drawing area. Tests that send keys first show
// the window and wait until it is active, because focus and shortcuts depend on that.
class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this once before the first test, so the name is already set when window and box
  // titles are compared with it.
  void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Tolmek")); }

  void startState() {
    TForm1 form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Tolmek"));
    QVERIFY(form.Button1->isEnabled());
    QVERIFY(!form.Button2->isEnabled());
    QVERIFY(!form.Button3->isEnabled());
    QVERIFY(!form.Button4->isEnabled());
    QCOMPARE(PaintedPixels(form), 0);
    QCOMPARE(form.Image3->Bitmap().Pixel(0, 0), kBlack);
    QCOMPARE(form.Image3->Bitmap().Pixel(40, 40), kBlack);
    QVERIFY(form.Memo1->toPlainText().isEmpty());
    // Start values held before any press. The conversion error test relies on them to tell a field
    // that was never read from one that was.
    QCOMPARE(form.Inputs().ElevationDeg, 30);
    QCOMPARE(form.Inputs().ElevationTick, 30);
    QCOMPARE(form.Inputs().AzimuthDeg, 0);
    QCOMPARE(form.Inputs().SideCount, 4);
  }

  // The default texts draw the default prism: black faces, white outlines.
  void defaultPressDrawsDefaultPrism_data() {
    // Background and outlines are both white, so the white rows on the prism mean something only
    // beside the black rows around them: x = 244 is the shared edge, while (269, 253) lies within
    // a face.
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<Colour>("expected");
    QTest::newRow("background") << QPoint(10, 10) << kWhite;
    QTest::newRow("inside the front side face") << QPoint(269, 253) << kBlack;
    QTest::newRow("inside the top cap") << QPoint(260, 185) << kBlack;
    QTest::newRow("edge between the two visible sides") << QPoint(244, 260) << kWhite;
    QTest::newRow("top cap centre, where outlines meet") << QPoint(244, 176) << kWhite;
    QTest::newRow("right of the prism") << QPoint(300, 250) << kWhite;
  }
  void defaultPressDrawsDefaultPrism() {
    QFETCH(QPoint, pixel);
    QFETCH(Colour, expected);
    TForm1 form;
    form.Button1->click();
    QCOMPARE(form.Image1->Bitmap().Pixel(pixel.x(), pixel.y()), expected);
  }

  void pressEnablesStartButtonsAndEmptiesMemo() {
    TForm1 form;
    form.Memo1->setPlainText(QStringLiteral("notes"));
    form.Button1->click();
    QVERIFY(form.Button2->isEnabled());
    QVERIFY(form.Button4->isEnabled());
    // A press draws but starts no rotation, so the stop button stays disabled until Button2 has
    // been clicked.
    QVERIFY(!form.Button3->isEnabled());
    QVERIFY(form.Memo1->toPlainText().isEmpty());
  }

  void outOfRangeFieldsShowMessagesInOrderThenDraw() {
    TForm1 form;
    // Type fills Edit1, Edit4, Edit2, Edit3, Edit5, so these are angle step 0, interval 9, radius
    // 19, sides 3 and height 149. Each is too low, which gives five messages in that same order.
    Type(form, {"0", "9", "19", "3", "149"});
    // Created before the click, because a modal box keeps the press from returning until it is
    // closed.
    ModalBoxCloser closer;
    form.Button1->click();
    QCOMPARE(closer.Texts(),
             QStringList({messages::kAngleLow, messages::kInterval, messages::kRadius, messages::kSides,
                          messages::kHeight}));
    for (const SeenBox& box : closer.Boxes()) {
      QCOMPARE(box.icon, QMessageBox::NoIcon);
      QCOMPARE(box.title, QStringLiteral("Tolmek"));
      QVERIFY(!box.okHasIcon);
    }
    // The correction goes into the inputs and not into the field: 19 is stored as 20 while Edit2
    // still reads 19. That is why a second press finds the same five errors, making 5 + 5 = 10
    // boxes.
    QCOMPARE(form.Inputs().Radius, 20);
    QCOMPARE(form.Edit2->text(), QStringLiteral("19"));  // the field keeps what was typed
    QVERIFY(PaintedPixels(form) > 0);
    form.Button1->click();  // the same press shows the same messages again
    QCOMPARE(closer.Boxes().size(), std::size_t(10));
  }

  // Fields are read one after another and the first unreadable one ends the press. Step 5 is
  // stored, interval 7 is reported and becomes 10, then "abc" stops the reading, so the typed 6
  // sides never replace the initial 4. Values stored before the error stay, but nothing is drawn
  // and no button is enabled.
  void conversionErrorAbandonsThePress() {
    TForm1 form;
    Type(form, {"5", "7", "abc", "6", "200"});
    ModalBoxCloser closer;
    form.Button1->click();
    QCOMPARE(closer.Texts(), QStringList({messages::kInterval, "'abc' is not a valid integer value."}));
    QCOMPARE(closer.Boxes().back().icon, QMessageBox::Critical);
    QCOMPARE(form.Inputs().AngleStep, 5);
    QCOMPARE(form.Inputs().TickInterval, 10);
    QCOMPARE(form.Inputs().Radius, 0);     // never read successfully
    QCOMPARE(form.Inputs().SideCount, 4);  // still the start value
    QVERIFY(!form.Button2->isEnabled());
    QVERIFY(!form.Button4->isEnabled());
    QCOMPARE(PaintedPixels(form), 0);
  }

  // Tab from the memo moves on, and the order goes all the way round.
  void tabGoesRoundThroughMemo() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.Button1->click();  // enables Button4, the last in the order
    form.Memo1->setFocus();
    for (QWidget* next : std::initializer_list<QWidget*>{form.Edit5, form.Button4, form.Edit1}) {
      // The key goes to whichever widget has the focus now, so each Tab continues from where the
      // previous one landed.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), next);
    }
    QTest::keyClick(form.Edit1, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), form.Button4);
    // A Tab taken as text would have left a character in the memo.
    QVERIFY(form.Memo1->toPlainText().isEmpty());
  }

  void enterPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    for (const char* button : {"Button1", "Button2", "Button3", "Button4"}) {
      QTest::addRow("%s Return", button) << button << int(Qt::Key_Return) << Qt::KeyboardModifiers();
      // Qt reports the keypad's Enter as a separate key with the keypad modifier, so it needs its
      // own row.
      QTest::addRow("%s keypad Enter", button) << button << int(Qt::Key_Enter)
                                               << Qt::KeyboardModifiers(Qt::KeypadModifier);
    }
  }
  void enterPressesTheFocusedButton() {
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* pressed = form.findChild<QPushButton*>(button);
    // Button2, Button3 and Button4 start disabled, and a disabled button takes neither focus nor
    // keys.
    pressed->setEnabled(true);
    pressed->setFocus();
    QSignalSpy clicks(pressed, &QPushButton::clicked);
    QTest::keyClick(pressed, Qt::Key(key), modifiers);
    QCOMPARE(clicks.size(), 1);
  }

  // F10 opens the first menu, "Subor", wherever the keyboard is, and the
  // arrows go on along the menu bar as after Alt; Shift+F10 in the drawing
  // area still opens the picture's menu there, and only that.
  void f10OpensTheFirstMenu_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("menu");  // the one open after the key
    for (const char* control : {"Edit1", "Edit5", "Button1", "Memo1", "TrackBar1", "Image2", "Image1"})
      QTest::addRow("F10 in %s", control) << control << Qt::KeyboardModifiers() << "Subor1";
    QTest::newRow("Shift+F10 in the drawing area")
        << "Image1" << Qt::KeyboardModifiers(Qt::ShiftModifier) << "PopupMenu1";
  }
  void f10OpensTheFirstMenu() {
    QFETCH(QString, control);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, menu);
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* focused = form.findChild<QWidget*>(control);
    focused->setFocus();
    // Without this check a control that refuses focus would pass unnoticed, with the key tried
    // from somewhere else.
    QCOMPARE(QApplication::focusWidget(), focused);

    QTest::keyClick(focused, Qt::Key_F10, modifiers);
    auto* opened = form.findChild<QMenu*>(menu);
    // Retries while events are processed, so the menu need not be open as soon as the key call
    // returns.
    QTRY_VERIFY(opened->isVisible());
    QCOMPARE(QApplication::activePopupWidget(), opened);
    for (QMenu* other : {form.Subor1, form.Pomoc1, form.PopupMenu1})
      if (other != opened) QVERIFY(!other->isVisible());
    if (opened == form.Subor1) {
      QCOMPARE(form.menuBar()->activeAction(), form.Subor1->menuAction());
      QTest::keyClick(opened, Qt::Key_Right);
      QTRY_VERIFY(form.Pomoc1->isVisible());
      QVERIFY(!form.Subor1->isVisible());
      // The right arrow has moved on to the second menu, so Escape must go to that one to leave no
      // popup open for the next row.
      opened = form.Pomoc1;
    }
    QTest::keyClick(opened, Qt::Key_Escape);
    QTRY_VERIFY(!opened->isVisible());
  }

  void enterInAnEditDoesNothing() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.Edit1->setFocus();
    // The spy and the pixel count together show that Enter in a field does not act as a press of
    // Button1.
    QSignalSpy clicks(form.Button1, &QPushButton::clicked);
    QTest::keyClick(form.Edit1, Qt::Key_Return);
    QTest::keyClick(form.Edit1, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(clicks.size(), 0);
    QCOMPARE(PaintedPixels(form), 0);
    QCOMPARE(QApplication::focusWidget(), form.Edit1);
  }

  // A field's text is read whole, whatever its length: a trailing blank is an
  // error, and an error box shows the whole text, even one with a NUL in it;
  // one too long for the screen, its start, its end and its length.
  void textsAreReadWhole_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<std::int32_t>("angleStep");
    // 33000 characters exceed QLineEdit's default limit of 32767, so a field left at that limit
    // would cut the text and lose the last character.
    const QString zeros(33000, QLatin1Char('0'));
    QTest::newRow("trailing blank") << "50 " << QStringList{"'50 ' is not a valid integer value."} << 0;
    QTest::newRow("33000 zeros and a 5") << zeros + "5" << QStringList{} << 5;
    QTest::newRow("33000 zeros and a letter")
        << zeros + "a" << QStringList{"'" + zeros + "a' is not a valid integer value."} << 0;
    // Joined from pieces because a plain C string literal would end at the NUL.
    QTest::newRow("NUL inside") << QString("1") + QChar(0) + "2"
                                << QStringList{QString("'1") + QChar(0) + "2' is not a valid integer value."} << 0;
  }
  void textsAreReadWhole() {
    QFETCH(QString, text);
    QFETCH(QStringList, boxes);
    QFETCH(std::int32_t, angleStep);
    TForm1 form;
    form.Edit1->setText(text);
    QCOMPARE(form.Edit1->text(), text);
    ModalBoxCloser closer;
    form.Button1->click();
    const QStringList shown = closer.Texts();
    // Compared first so that shown[i] stays in range below. The other fields keep their default
    // texts, so any box comes from Edit1.
    QCOMPARE(shown.size(), boxes.size());
    for (qsizetype i = 0; i < boxes.size(); ++i) {
      // Short texts must match exactly; the one with 33000 zeros is far over 1000 characters and
      // is checked in its shortened form.
      if (boxes[i].size() < 1000) {
        QCOMPARE(shown[i], boxes[i]);
        continue;
      }
      QVERIFY2(ShowsShortened(shown[i], boxes[i], 40), qPrintable(shown[i]));
    }
    // Edit1 is read first, so a failed conversion leaves the step at 0, while the zeros followed
    // by 5 give 5.
    QCOMPARE(form.Inputs().AngleStep, angleStep);
  }
};

// Supplies main() with a QApplication and runs the private slots. The .moc include after it is
// needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
