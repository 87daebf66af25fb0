// Every label of both windows shows its whole text, in the Tahoma-compatible
// face, from the corner the form gives it, in a box as high as the form's and
// with the text standing where the original platform put it.

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QTest>

#include "Unit4.h"
#include "hang_guard.h"
#include "main_window.h"
#include "program_test_main.h"

namespace {

// Every label of both windows with the corner the form gives it.
struct LabelAt {
  bool about;  // in the About window
  const char* name;
  QPoint corner;
};
const LabelAt kLabels[] = {
    {false, "Label1", {48, 16}},  {false, "Label6", {56, 48}},  {false, "Label7", {8, 72}},
    {false, "Label2", {104, 80}}, {false, "Label3", {88, 112}}, {false, "Label9", {80, 144}},
    {false, "Label4", {8, 344}},  {false, "Label5", {88, 344}}, {true, "Label1", {48, 40}},
    {true, "Label2", {48, 72}},   {true, "Label3", {48, 120}},  {true, "Label4", {48, 160}},
};

}  // namespace

class LabelFitTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    const QFontInfo face(TForm1().Label1->font());
    if (face.family() != QLatin1String("Tahoma"))
      QFAIL(qPrintable("the labels must be measured in Tahoma (fonts-wine), not " + face.family()));
  }

  void labelShowsItsWholeText_data() {
    QTest::addColumn<bool>("about");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("corner");
    for (const LabelAt& label : kLabels)
      QTest::addRow("%s %s", label.about ? "Form4" : "Form1", label.name)
          << label.about << QString::fromLatin1(label.name) << label.corner;
  }
  void labelShowsItsWholeText() {
    QFETCH(bool, about);
    QFETCH(QString, name);
    QFETCH(QPoint, corner);
    TForm1 form1;
    TForm4 form4;
    QWidget& window = about ? static_cast<QWidget&>(form4) : form1;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kHungMs));

    const auto* label = window.findChild<QLabel*>(name);
    QVERIFY(label);
    QCOMPARE(label->pos(), corner);
    const QFontMetrics metrics(label->font());
    const QRect ink = metrics.boundingRect(label->text());
    QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(), qPrintable(label->text()));
    QVERIFY2(ink.right() < label->width(), qPrintable(label->text()));
    QVERIFY2(metrics.height() <= label->height(), qPrintable(label->text()));
  }

  // The box is as high as the form's table gives it, the font's Windows
  // ascent plus descent, and the text's baseline lies that ascent below the
  // top: the first letter's ink (a capital or a digit, nothing below the
  // line) ends on the row above it.
  void labelLineAsTheFormHasIt_data() {
    QTest::addColumn<bool>("about");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("baseline");
    for (const char* name : {"Label1", "Label6", "Label7", "Label2", "Label3", "Label9", "Label4", "Label5"})
      QTest::addRow("Form1 %s", name) << false << QString::fromLatin1(name) << 13 << 11;
    QTest::newRow("Form4 Label1, 15 px") << true << "Label1" << 18 << 15;
    QTest::newRow("Form4 Label2, 28 px") << true << "Label2" << 34 << 28;
    QTest::newRow("Form4 Label3, cell of 16 px, bold") << true << "Label3" << 16 << 13;
    QTest::newRow("Form4 Label4, the window's font") << true << "Label4" << 13 << 11;
  }
  void labelLineAsTheFormHasIt() {
    QFETCH(bool, about);
    QFETCH(QString, name);
    QFETCH(int, height);
    QFETCH(int, baseline);
    TForm1 form1;
    TForm4 form4;
    QWidget& window = about ? static_cast<QWidget&>(form4) : form1;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kHungMs));
    auto* label = window.findChild<QLabel*>(name);
    QVERIFY(label);
    QCOMPARE(label->height(), height);

    const QImage shown = label->grab().toImage();
    const int firstLetter = QFontMetrics(label->font()).horizontalAdvance(label->text().left(1));
    int inkTop = -1, inkBottom = -1;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < firstLetter; ++x)
        if (qGray(shown.pixel(x, y)) < 128) {
          if (inkTop < 0) inkTop = y;
          inkBottom = y;
        }
    QVERIFY2(inkTop >= 0, "no ink");
    QCOMPARE(inkBottom + 1, baseline);
  }

  // Every label of either window is in the table above.
  void everyLabelIsMeasured() {
    TForm1 form1;
    TForm4 form4;
    for (const bool about : {false, true}) {
      const QWidget& window = about ? static_cast<const QWidget&>(form4) : form1;
      QStringList shown, measured;
      for (const QLabel* label : window.findChildren<QLabel*>()) shown << label->objectName();
      for (const LabelAt& label : kLabels)
        if (label.about == about) measured << QString::fromLatin1(label.name);
      shown.sort();
      measured.sort();
      QCOMPARE(shown, measured);
    }
  }
};

// The program's own application object: its font is the windows' font.
TOLMEK_PROGRAM_TEST_MAIN(LabelFitTest)

#include "label_fit_test.moc"
