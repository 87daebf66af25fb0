// The windows on a real X server (run under Xvfb): what the window manager
// reads as their titles, and the boxes as the desktop's theme draws them.

#include <QAction>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include "Unit4.h"
#include "form_driver.h"
#include "main_window.h"
#include "modal_box_closer.h"
#include "program_test_main.h"

namespace {

// The title the window manager shows, read back from the X server.
QString WindowManagerTitle(const QWidget& window) {
  QProcess xprop;
  xprop.start(QStringLiteral("xprop"),
              {QStringLiteral("-id"), QString::number(window.winId()), QStringLiteral("_NET_WM_NAME")});
  if (!xprop.waitForFinished(10000) || xprop.exitCode() != 0) return QStringLiteral("<xprop failed>");
  return QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
}

QString NetWmName(const QString& title) {
  return QStringLiteral("_NET_WM_NAME(UTF8_STRING) = \"%1\"").arg(title);
}

}  // namespace

class DesktopSessionTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) QSKIP("needs an X server (run under xvfb-run)");
  }

  void windowManagerReadsTheCaptions() {
    TForm4 form4;
    TForm1 form1(&form4);
    form1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form1));
    form1.Oprograme1->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(&form4));
    QCOMPARE(WindowManagerTitle(form1), NetWmName(QStringLiteral("Tolmek")));
    QCOMPARE(WindowManagerTitle(form4), NetWmName(QStringLiteral("O programe...")));
  }

  // Both kinds of box: the corrections' message box and the error box.
  void boxesShowAPlainOkButton() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Type(form, {"0", "10", "abc"});
    ModalBoxCloser closer;
    form.Button1->click();
    QCOMPARE(closer.Boxes().size(), std::size_t(2));
    QCOMPARE(closer.Boxes()[1].icon, QMessageBox::Critical);
    for (const SeenBox& box : closer.Boxes()) {
      QVERIFY2(!box.okHasIcon, qPrintable(box.text));
      QCOMPARE(box.title, QStringLiteral("Tolmek"));
    }
  }
};

// The program's own application object, so the titles are the ones it sets up.
TOLMEK_PROGRAM_TEST_MAIN(DesktopSessionTest)

#include "desktop_session_test.moc"
