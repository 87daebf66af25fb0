// The application's style reads a menu bar's overflow icons only when they are
// drawn, and then draws exactly what the platform's style draws.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QPainter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QProxyStyle>
#include <QTest>

#include "deferred_icon_style.h"
#include "hang_guard.h"
#include "program_test_main.h"

namespace {

// Whether an image-format plugin is mapped into this process.
bool ImagePluginLoaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

const QStyle& BaseStyle() {
  return *qobject_cast<QProxyStyle*>(QApplication::style())->baseStyle();
}

bool ImagePluginsInstalled() {
  return !QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/imageformats")).isEmpty();
}

// Set in a process this test starts for one of its functions.
constexpr char kFreshProcess[] = "TOLMEK_TEST_FRESH_PROCESS";

// Runs one function of the test named in a new process of this program,
// which has read no image yet; output gets what it printed.
bool PassesInAFreshProcess(const char* testClass, const char* function, QByteArray& output) {
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QString::fromLatin1(kFreshProcess), QStringLiteral("1"));
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(),
              {QString::fromLatin1(function), QStringLiteral("-o"), QStringLiteral("-,txt")});
  const bool finished = child.waitForFinished(kHungMs);
  output = child.readAll();
  // The function's own PASS line: the child ran it, and ran it to the end.
  return finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
         output.contains(QByteArray("PASS   : ") + testClass + "::" + function + "()");
}

QImage Painted(const QIcon& icon, int size, QIcon::Mode mode) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  icon.paint(&painter, QRect(0, 0, size, size), Qt::AlignCenter, mode);
  return image;
}

}  // namespace

class DeferredIconStyleTest : public QObject {
  Q_OBJECT

 private slots:
  // Only a process that has read no image yet can tell whether the menu bar
  // reads one, and the functions below read icons and may run before this
  // one: the check itself runs in a process started for it.
  void menuBarReadsNoImageUntilItsOverflowIconIsDrawn() {
    if (!ImagePluginsInstalled()) QSKIP("no image-format plugins installed: the check cannot tell a read from none");
    if (!qEnvironmentVariableIsSet(kFreshProcess)) {
      QByteArray output;
      QVERIFY2(PassesInAFreshProcess(metaObject()->className(), QTest::currentTestFunction(), output),
               output.constData());
      return;
    }
    QVERIFY(qobject_cast<tolmek::toolkit::DeferredIconStyle*>(QApplication::style()));
    QVERIFY(!ImagePluginLoaded());
    QMenuBar bar;
    bar.addMenu(QStringLiteral("Subor"));
    bar.addMenu(QStringLiteral("Pomoc"));
    bar.resize(400, 20);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar, kHungMs));
    QVERIFY(!bar.grab().isNull());
    QVERIFY(!ImagePluginLoaded());
    // The control: drawing the overflow icon reads it, and the check sees that.
    const QIcon icon = bar.style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, &bar);
    QVERIFY(!ImagePluginLoaded());
    QVERIFY(!icon.pixmap(16).isNull());
    QVERIFY(ImagePluginLoaded());
  }

  void drawsAsThePlatformStyle_data() {
    QTest::addColumn<QStyle::StandardPixmap>("which");
    QTest::addColumn<int>("size");
    QTest::addColumn<QIcon::Mode>("mode");
    QTest::newRow("horizontal 16") << QStyle::SP_ToolBarHorizontalExtensionButton << 16 << QIcon::Normal;
    QTest::newRow("horizontal 32 disabled") << QStyle::SP_ToolBarHorizontalExtensionButton << 32 << QIcon::Disabled;
    QTest::newRow("vertical 16") << QStyle::SP_ToolBarVerticalExtensionButton << 16 << QIcon::Normal;
    QTest::newRow("vertical 24 active") << QStyle::SP_ToolBarVerticalExtensionButton << 24 << QIcon::Active;
    QTest::newRow("another icon, passed on") << QStyle::SP_MessageBoxCritical << 32 << QIcon::Normal;
  }
  void drawsAsThePlatformStyle() {
    QFETCH(QStyle::StandardPixmap, which);
    QFETCH(int, size);
    QFETCH(QIcon::Mode, mode);
    const QIcon ours = QApplication::style()->standardIcon(which);
    const QIcon theirs = BaseStyle().standardIcon(which);
    QCOMPARE(ours.isNull(), theirs.isNull());
    QCOMPARE(ours.availableSizes(mode), theirs.availableSizes(mode));
    QCOMPARE(ours.actualSize(QSize(size, size), mode), theirs.actualSize(QSize(size, size), mode));
    const QImage expected = theirs.pixmap(size, mode).toImage();
    QVERIFY(!expected.isNull());
    QCOMPARE(ours.pixmap(size, mode).toImage(), expected);
    // Painted onto a surface, as a tool button paints it.
    QCOMPARE(Painted(ours, size, mode), Painted(theirs, size, mode));
  }
};

TOLMEK_PROGRAM_TEST_MAIN(DeferredIconStyleTest)
#include "deferred_icon_style_test.moc"
