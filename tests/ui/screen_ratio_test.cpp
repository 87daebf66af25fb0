// The window on screens of 1 and 2 device pixels to a pixel (the offscreen
// platform's two screens of two_screens.json): the drawing area shows the
// picture tolmek-render --scale draws for the screen it is on, is drawn again
// when the window goes to the other one, and copying and saving still give
// the 1x picture unless the screen's pixels are asked for.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

#include "canvas_image.h"
#include "driven_form.h"
#include "form_driver.h"
#include "main_window.h"
#include "test_files.h"

using namespace tolmek;

namespace {

const QStringList kFields{"5", "100", "120", "7", "200"};  // Edit1, Edit4, Edit2, Edit3, Edit5
constexpr int kPen = 3;

// The file tolmek-render writes for the fields and pen above (--png or
// --svg by the name's ending), with more arguments.
QByteArray Rendered(const QString& folder, const QString& name, const QStringList& more) {
  const QString path = folder + "/" + name;
  QProcess render;
  render.start(QStringLiteral(TOLMEK_RENDER_PATH),
               QStringList{"--angle-step", kFields[0], "--interval", kFields[1], "--radius", kFields[2], "--sides",
                           kFields[3], "--height", kFields[4], "--pen", QString::number(kPen), "--" + QFileInfo(name).suffix(), path} +
                   more);
  if (!render.waitForFinished(-1) || render.exitCode() != 0) return {};
  return ReadAll(path);
}

QImage Shown(const TForm1& form) { return toolkit::CanvasImage(form.Image1->Bitmap()).copy(); }

QImage Decoded(const QByteArray& png) { return QImage::fromData(png).convertToFormat(QImage::Format_RGB32); }

QScreen* ScreenNamed(const QString& name) {
  for (QScreen* screen : QGuiApplication::screens())
    if (screen->name() == name) return screen;
  return nullptr;
}

// Moves the window onto the screen, as a user drags it there; the platform
// then tells the window of its new screen.
void MoveTo(TForm1& form, const QString& screen) {
  form.move(ScreenNamed(screen)->geometry().topLeft());
  QCoreApplication::processEvents();
}

}  // namespace

class ScreenRatioTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir folder_;
  // tolmek-render's, without --scale and with --scale 2
  QByteArray plainPng_, densePng_, svg_;

  // A window drawn on the dense screen, its frames made when the test says.
  void DrawOnDenseScreen(DrivenForm& driven) { DrawOn(driven, "Dense"); }

  void DrawOn(DrivenForm& driven, const QString& screen) {
    TForm1& form = driven.form;
    form.show();
    MoveTo(form, screen);
    Type(form, kFields);
    form.TrackBar1->setValue(kPen);
    form.Button1->click();
    driven.Settle();
  }

 private slots:
  void initTestCase() {
    QVERIFY(ScreenNamed("Plain") && ScreenNamed("Dense"));
    QVERIFY(folder_.isValid());
    plainPng_ = Rendered(folder_.path(), "rendered.png", {});
    densePng_ = Rendered(folder_.path(), "rendered.png", {"--scale", "2"});
    svg_ = Rendered(folder_.path(), "rendered.svg", {});
    QVERIFY(!plainPng_.isEmpty() && !densePng_.isEmpty() && !svg_.isEmpty());
  }

  void denseScreenShowsTheScaledPicture() {
    DrivenForm driven;
    DrawOnDenseScreen(driven);
    QCOMPARE(driven.form.Image1->ScreenRatio(), 2.0);
    QCOMPARE(Shown(driven.form).size(), QSize(978, 962));
    QCOMPARE(Shown(driven.form), Decoded(densePng_));
  }

  // Moved to the plain screen and back, the picture follows: the same frame
  // drawn again at the new ratio.
  void pictureFollowsTheScreen() {
    DrivenForm driven;
    DrawOnDenseScreen(driven);
    MoveTo(driven.form, "Plain");
    driven.Settle();
    QCOMPARE(Shown(driven.form), Decoded(plainPng_));
    MoveTo(driven.form, "Dense");
    driven.Settle();
    QCOMPARE(Shown(driven.form), Decoded(densePng_));
  }

  void copyGivesThe1xPicture() {
    DrivenForm driven;
    DrawOnDenseScreen(driven);
    QGuiApplication::clipboard()->clear();
    driven.form.Kopirovatobrazok1->trigger();
    driven.Settle();
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), Decoded(plainPng_));
  }

  // The SVG is the area's own drawing on any screen.
  void saveGivesThe1xPictureUnlessTheScreensIsAskedFor_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("atScreenRatio");
    QTest::addColumn<QString>("expected");
    QTest::newRow("PNG by default, 1x") << "saved.png" << false << "plain";
    QTest::newRow("PNG of the screen's pixels") << "saved.png" << true << "dense";
    QTest::newRow("SVG") << "saved.svg" << false << "svg";
    QTest::newRow("SVG, the screen's pixels asked for") << "saved.svg" << true << "svg";
  }
  void saveGivesThe1xPictureUnlessTheScreensIsAskedFor() {
    QFETCH(QString, name);
    QFETCH(bool, atScreenRatio);
    QFETCH(QString, expected);
    DrivenForm driven;
    DrawOnDenseScreen(driven);
    const QString path = folder_.path() + "/" + name;
    driven.form.SavePicture(path, atScreenRatio);
    driven.Settle();
    QCOMPARE(ReadAll(path), expected == "plain" ? plainPng_ : expected == "dense" ? densePng_ : svg_);
  }

  // The save dialog offers the screen's pixels only where they are not the
  // area's; checked, the PNG is the screen's picture.
  void saveDialogOffersTheScreensPixels_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("check");
    QTest::addColumn<bool>("offered");
    QTest::addColumn<bool>("dense");
    QTest::newRow("dense screen, checked") << "Dense" << true << true << true;
    QTest::newRow("dense screen, left alone") << "Dense" << false << true << false;
    QTest::newRow("plain screen: not offered") << "Plain" << false << false << false;
  }
  void saveDialogOffersTheScreensPixels() {
    QFETCH(QString, screen);
    QFETCH(bool, check);
    QFETCH(bool, offered);
    QFETCH(bool, dense);
    DrivenForm driven;
    DrawOn(driven, screen);
    const QString path = folder_.path() + "/dialog.png";
    QFile::remove(path);
    std::optional<bool> found;
    // Looks for the dialog until it is open: the test acts once it is there.
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog || !dialog->isVisible()) return;
      poll.stop();
      auto* box = dialog->findChild<QCheckBox*>(QStringLiteral("ScreenRatio1"));
      found = box != nullptr;
      if (box) {
        QCOMPARE(box->text(), QStringLiteral("Ulozit v rozliseni obrazovky"));
        QVERIFY(!box->isChecked());
        box->setChecked(check);
      }
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      name->setText(path);
      QTest::keyClick(name, Qt::Key_Return);
    });
    poll.start();
    driven.form.Ulozitobrazok1->trigger();
    driven.Settle();
    QCOMPARE(found, std::optional<bool>(offered));
    QCOMPARE(ReadAll(path), dense ? densePng_ : plainPng_);
  }
};

QTEST_MAIN(ScreenRatioTest)
#include "screen_ratio_test.moc"
