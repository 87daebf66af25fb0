// The windows on a real X server (run under Xvfb): what the window manager
// reads as their titles, owner and icons, the keyboard between them, and the
// boxes as the desktop's theme draws them.

#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <map>

#include "Unit4.h"
#include "form_driver.h"
#include "hang_guard.h"
#include "main_window.h"
#include "modal_box_closer.h"
#include "program_windows.h"
#include "program_test_main.h"

namespace {

// The title the window manager shows, read back from the X server.
QString WindowManagerTitle(const QWidget& window) {
  QProcess xprop;
  xprop.start(QStringLiteral("xprop"),
              {QStringLiteral("-id"), QString::number(window.winId()), QStringLiteral("_NET_WM_NAME")});
  if (!xprop.waitForFinished(kHungMs) || xprop.exitCode() != 0) return QStringLiteral("<xprop failed>");
  return QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
}

QString NetWmName(const QString& title) {
  return QStringLiteral("_NET_WM_NAME(UTF8_STRING) = \"%1\"").arg(title);
}

// A property of the window as xprop prints it, with the given format.
QString XProperty(const QWidget& window, const QString& property, const QString& format = QString()) {
  QStringList arguments{QStringLiteral("-id"), QString::number(window.winId()), QStringLiteral("-notype")};
  if (!format.isEmpty()) arguments << QStringLiteral("-f") << property << format;
  QProcess xprop;
  xprop.start(QStringLiteral("xprop"), arguments << property);
  if (!xprop.waitForFinished(kHungMs) || xprop.exitCode() != 0) return QStringLiteral("<xprop failed>");
  return QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
}

// The window that has the X server's keyboard focus, by id.
QString XInputFocus() {
  QProcess xdotool;
  xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")});
  if (!xdotool.waitForFinished(kHungMs) || xdotool.exitCode() != 0) return QStringLiteral("<no focus window>");
  return QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed();
}

// The icons the window manager finds on the window (_NET_WM_ICON: width,
// height, then the ARGB pixels, for each size), by width.
std::map<int, QImage> WindowIcons(const QWidget& window) {
  const QString text = XProperty(window, QStringLiteral("_NET_WM_ICON"), QStringLiteral("32c"));
  const QStringList words = text.section(QLatin1Char('='), 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
  std::map<int, QImage> icons;
  for (qsizetype at = 0; at + 1 < words.size();) {
    const int width = words[at].toInt(), height = words[at + 1].toInt();
    at += 2;
    if (width <= 0 || height <= 0 || at + qsizetype(width) * height > words.size()) break;
    QImage icon(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) icon.setPixel(x, y, words[at++].toUInt());
    icons[width] = icon;
  }
  return icons;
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
    QVERIFY(QTest::qWaitForWindowExposed(&form1, kHungMs));
    form1.Oprograme1->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(&form4, kHungMs));
    QCOMPARE(WindowManagerTitle(form1), NetWmName(QStringLiteral("Tolmek")));
    QCOMPARE(WindowManagerTitle(form4), NetWmName(QStringLiteral("O programe...")));
  }

  // The About window belongs to the main window: the window manager keeps
  // it above its owner and out of the task bar.
  void aboutIsTransientForTheMainWindow() {
    ProgramWindows windows;
    windows.form1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&windows.form1, kHungMs));
    windows.form1.Oprograme1->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(windows.form4, kHungMs));
    QCOMPARE(XProperty(*windows.form4, QStringLiteral("WM_TRANSIENT_FOR")),
             QStringLiteral("WM_TRANSIENT_FOR: window id # 0x%1").arg(windows.form1.winId(), 0, 16));
  }

  // Shown, the main window takes the keyboard, as a window manager would give
  // it: with none here, keys would go to whatever lies under the pointer.
  void mainWindowTakesTheKeyboardWhenShown() {
    TForm1 form;
    form.show();
    QTRY_COMPARE_WITH_TIMEOUT(XInputFocus(), QString::number(form.winId()), kHungMs);
    QVERIFY(QTest::qWaitForWindowActive(&form, kHungMs));
  }

  // A box closed, the keyboard is the main window's again, where the user
  // goes on typing; with no window manager here, only the program sees to it.
  void theKeyboardComesBackAfterABox_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("a correction's message") << "0";
    QTest::newRow("a conversion error") << "abc";
  }
  void theKeyboardComesBackAfterABox() {
    QFETCH(QString, text);
    TForm1 form;
    form.show();
    QTRY_COMPARE_WITH_TIMEOUT(XInputFocus(), QString::number(form.winId()), kHungMs);
    form.Edit1->setText(text);
    ModalBoxCloser closer;
    form.Button1->click();
    QCOMPARE(closer.Boxes().size(), std::size_t(1));
    QTRY_COMPARE_WITH_TIMEOUT(XInputFocus(), QString::number(form.winId()), kHungMs);
  }

  // Escape closes the About window and the keyboard goes back to the main
  // window; with no window manager here, only the program can see to it.
  void escapeClosesAboutAndTheMainWindowHasTheKeyboard() {
    ProgramWindows windows;
    windows.form1.show();
    QVERIFY(QTest::qWaitForWindowActive(&windows.form1, kHungMs));
    windows.form1.Oprograme1->trigger();
    QVERIFY(QTest::qWaitForWindowActive(windows.form4, kHungMs));

    QTRY_COMPARE_WITH_TIMEOUT(XInputFocus(), QString::number(windows.form4->winId()), kHungMs);

    QTest::keyClick(windows.form4, Qt::Key_Escape);
    QVERIFY(!windows.form4->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&windows.form1, kHungMs));
    QTRY_COMPARE_WITH_TIMEOUT(XInputFocus(), QString::number(windows.form1.winId()), kHungMs);

    windows.form1.Oprograme1->trigger();  // the same window comes back
    QVERIFY(QTest::qWaitForWindowActive(windows.form4, kHungMs));
  }

  // Both windows carry the program's icon, the package's drawing of a prism:
  // its three faces' colours inside them, clear round it.
  void windowsCarryTheIcon_data() {
    QTest::addColumn<bool>("about");
    QTest::newRow("Form1") << false;
    QTest::newRow("Form4") << true;
  }
  void windowsCarryTheIcon() {
    QFETCH(bool, about);
    ProgramWindows windows;
    windows.form1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&windows.form1, kHungMs));
    if (about) {
      windows.form1.Oprograme1->trigger();
      QVERIFY(QTest::qWaitForWindowExposed(windows.form4, kHungMs));
    }
    const auto icons = WindowIcons(about ? static_cast<QWidget&>(*windows.form4) : windows.form1);
    QVERIFY(icons.count(32));
    QVERIFY(icons.count(64));
    const QImage& icon = icons.at(64);
    QCOMPARE(icon.size(), QSize(64, 64));
    QCOMPARE(icon.pixel(40, 10), qRgb(0x20, 0x60, 0xc0));  // top
    QCOMPARE(icon.pixel(18, 40), qRgb(0x18, 0x4a, 0x96));  // left side
    QCOMPARE(icon.pixel(44, 40), qRgb(0x10, 0x36, 0x70));  // right side
    QCOMPARE(qAlpha(icon.pixel(1, 1)), 0);
    QCOMPARE(qAlpha(icon.pixel(62, 62)), 0);
  }

  // Both kinds of box: the corrections' message box and the error box.
  void boxesShowAPlainOkButton() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form, kHungMs));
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
