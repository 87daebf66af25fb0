// The application's style reads a menu bar's overflow icons only when they are
// drawn, and then draws exactly what the platform's style draws.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QTest>

#include "deferred_icon_style.h"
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
  // First, while nothing in this process has read an image yet.
  void menuBarReadsNoImageUntilItsOverflowIconIsDrawn() {
    QVERIFY(qobject_cast<tolmek::toolkit::DeferredIconStyle*>(QApplication::style()));
    QMenuBar bar;
    bar.addMenu(QStringLiteral("Subor"));
    bar.addMenu(QStringLiteral("Pomoc"));
    bar.resize(400, 20);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QVERIFY(!bar.grab().isNull());
    QVERIFY(!ImagePluginLoaded());
    if (QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/imageformats")).isEmpty())
      QSKIP("no image-format plugins installed: the check cannot tell a read from none");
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
