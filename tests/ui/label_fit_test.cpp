// Every label of both windows shows its whole text, in the Tahoma-compatible
// face, from the corner the form gives it.

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>

#include "Unit4.h"
#include "main_window.h"
#include "program_test_main.h"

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
    const struct {
      bool about;
      const char* name;
      QPoint corner;
    } labels[] = {
        {false, "Label1", {48, 16}},  {false, "Label6", {56, 48}},   {false, "Label7", {8, 72}},
        {false, "Label2", {104, 80}}, {false, "Label3", {88, 112}},  {false, "Label9", {80, 144}},
        {false, "Label4", {8, 344}},  {false, "Label5", {88, 344}},  {true, "Label1", {48, 40}},
        {true, "Label2", {48, 72}},   {true, "Label3", {48, 120}},   {true, "Label4", {48, 160}},
    };
    for (const auto& label : labels)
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
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const auto* label = window.findChild<QLabel*>(name);
    QVERIFY(label);
    QCOMPARE(label->pos(), corner);
    const QFontMetrics metrics(label->font());
    const QRect ink = metrics.boundingRect(label->text());
    QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(), qPrintable(label->text()));
    QVERIFY2(ink.right() < label->width(), qPrintable(label->text()));
    QVERIFY2(metrics.height() <= label->height(), qPrintable(label->text()));
  }

  // No label is left out of the table above.
  void everyLabelIsMeasured() {
    QCOMPARE(TForm1().findChildren<QLabel*>().size(), 8);
    QCOMPARE(TForm4().findChildren<QLabel*>().size(), 4);
  }
};

// The program's own application object: its font is the windows' font.
TOLMEK_PROGRAM_TEST_MAIN(LabelFitTest)

#include "label_fit_test.moc"
