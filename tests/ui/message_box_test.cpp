// The boxes fit the screen whatever the text: an overlong one is shown
// shortened in the middle, wrapped, with its OK button in reach; texts of
// ordinary length are shown exactly as they are.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "message_boxes.h"
#include "modal_box_closer.h"

namespace {

// What a box showed and where, recorded while it was open.
struct Shown {
  QString text;
  QRect frame, ok;  // the box's frame and its OK button, in screen coordinates
};

Shown ShowAndMeasure(const QString& text) {
  Shown shown;
  ModalBoxCloser closer([&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    shown.frame = box->frameGeometry();
    shown.ok = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
  });
  tolmek::toolkit::ShowError(text);
  shown.text = closer.Texts().value(0);
  return shown;
}

}  // namespace

class MessageBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Tolmek")); }

  void textsOfAnyLength_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("whole");
    QTest::newRow("ordinary") << QStringLiteral("'abc' is not a valid integer value") << true;
    QTest::newRow("a few hundred characters") << QStringLiteral("abc ").repeated(75) << true;
    QTest::newRow("100 000 digits") << QString(100000, QLatin1Char('9')) << false;
    QTest::newRow("abc and a blank, 25 000 times") << QStringLiteral("abc ").repeated(25000) << false;
  }
  void textsOfAnyLength() {
    QFETCH(QString, text);
    QFETCH(bool, whole);
    const Shown shown = ShowAndMeasure(text);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(screen.contains(shown.frame));
    QVERIFY(shown.frame.contains(shown.ok));
    const QString full = text + ".";
    if (whole) {
      QCOMPARE(shown.text, full);
      return;
    }
    QVERIFY(QString(shown.text).remove(QChar(0x200B)).size() < 400);
    QVERIFY2(ShowsShortened(shown.text, full, 50), qPrintable(shown.text));
  }
};

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
