// The About window and its JPEG picture.

#include <algorithm>
#include <cstdint>
#include <span>
#include <variant>
#include <vector>

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QTest>

#include "Unit4.h"
#include "about_picture.h"
#include "hang_guard.h"
#include "jpeg_picture_view.h"
#include "jpeg_read.h"

using tolmek::AboutPictureJpeg;
using tolmek::JpegPictureView;
namespace jpeg = tolmek::jpeg;

// Checks the About picture from its bytes up to the window that carries the name. The embedded
// JPEG is first read and decoded directly; those decoded pixels then serve as the reference for
// what the view paints. The view is followed through its states, where grab() is the step that
// forces a paint and with it the decode, so state checks before and after it are not
// interchangeable. The window test needs its order too, as each show() depends on the position
// left by the step before.
class AboutTest : public QObject {
  Q_OBJECT

 private slots:
  void embeddedPictureIsBaselineJfif() {
    const jpeg::HeaderResult result = jpeg::ReadJpegHeader(AboutPictureJpeg());
    const auto* header = std::get_if<jpeg::JpegHeader>(&result);
    // A failed QVERIFY returns from the slot, so the null that get_if gives for another
    // alternative is not dereferenced below.
    QVERIFY(header);
    QVERIFY(header->baseline);
    QVERIFY(header->jfif);
    QCOMPARE(header->bitsPerSample, 8);
    QCOMPARE(header->components, 3);
    QCOMPARE(header->width, 217);
    QCOMPARE(header->height, 217);
  }

  // Grey would hide whether the picture was decoded at all: a good share of
  // its pixels must be clearly coloured.
  void embeddedPictureIsColourful() {
    const jpeg::DecodeResult result = jpeg::DecodeJpeg(AboutPictureJpeg());
    const auto& image = std::get<jpeg::RgbImage>(result);
    std::size_t coloured = 0;
    for (std::size_t i = 0; i < image.pixels.size(); i += 3) {
      const auto [low, high] = std::minmax({image.pixels[i], image.pixels[i + 1], image.pixels[i + 2]});
      // The spread between the strongest and weakest channel measures colour: (200, 130, 120)
      // gives 80 and counts, any grey gives 0.
      if (high - low >= 80) ++coloured;
    }
    // Multiplying avoids a rounded quarter: of 217 * 217 = 47089 pixels, at least 11773 must be
    // coloured.
    QVERIFY(coloured * 4 >= image.pixels.size() / 3);
  }

  void pictureIsDecodedAtFirstPaint() {
    JpegPictureView view(AboutPictureJpeg());
    view.resize(217, 217);
    QVERIFY(!view.IsDecoded());

    const QImage shown = view.grab().toImage();
    QVERIFY(view.IsDecoded());
    QVERIFY(!view.HasFailed());
    const jpeg::DecodeResult decoded = jpeg::DecodeJpeg(AboutPictureJpeg());
    const auto& expected = std::get<jpeg::RgbImage>(decoded);
    for (const QPoint p : {QPoint(0, 0), QPoint(108, 108), QPoint(60, 150), QPoint(216, 216)}) {
      // Offset of the pixel's first byte in row order, three bytes each: (60, 150) gives 3 * (150
      // * 217 + 60) = 97830.
      const std::size_t at = 3 * (std::size_t(p.y()) * 217 + std::size_t(p.x()));
      QCOMPARE(shown.pixelColor(p), QColor(expected.pixels[at], expected.pixels[at + 1], expected.pixels[at + 2]));
    }
  }

  // A stream whose header is readable fails only when its pixels are needed.
  void damagedPictureShowsNotice_data() {
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<bool>("failsAtCreation");
    const std::span<const std::uint8_t> good = AboutPictureJpeg();
    const QByteArray bytes(reinterpret_cast<const char*>(good.data()), static_cast<qsizetype>(good.size()));
    QTest::newRow("cut inside the header") << bytes.left(20) << true;
    QTest::newRow("cut inside the scan") << bytes.left(bytes.size() / 2) << false;
    QTest::newRow("not a JPEG") << QByteArray("GIF89a this is no JPEG at all") << true;
  }
  void damagedPictureShowsNotice() {
    QFETCH(QByteArray, stream);
    QFETCH(bool, failsAtCreation);
    // The view is given a span over stream's bytes; stream is declared first and so outlives it.
    JpegPictureView view({reinterpret_cast<const std::uint8_t*>(stream.constData()),
                          static_cast<std::size_t>(stream.size())});
    view.resize(217, 217);
    // Must come before grab(), which makes the half-scan row fail as well.
    QCOMPARE(view.HasFailed(), failsAtCreation);

    view.grab();
    QVERIFY(view.HasFailed());
    QVERIFY(!view.IsDecoded());
    QVERIFY(!view.Failure().isEmpty());
  }

  void windowShowsHidesAndShowsAgain() {
    TForm4 form;
    QVERIFY(!form.isVisible());
    QCOMPARE(form.windowTitle(), QStringLiteral("O programe..."));

    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form, kHungMs));
    QCOMPARE(form.pos(), QPoint(0, 0));

    // Where the user moved it stays: a second show() while visible, and a
    // show() after closing, leave the window where it is.
    form.move(120, 80);
    form.show();
    QCOMPARE(form.pos(), QPoint(120, 80));

    // Turns null if closing destroys the form, which lives on the stack and must only be hidden.
    QPointer<TForm4> alive(&form);
    QVERIFY(form.close());
    QVERIFY(!form.isVisible());
    QVERIFY(alive);

    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form, kHungMs));
    QCOMPARE(form.pos(), QPoint(120, 80));
  }
};

QTEST_MAIN(AboutTest)
#include "about_test.moc"
