// The JPEG reader on good, damaged and hostile streams.

#include <algorithm>
#include <cstdint>
#include <random>
#include <span>
#include <variant>
#include <vector>

#include <QByteArray>
#include <QTest>

#include <cstdio>  // libjpeg's header needs FILE
#include <cstdlib>
#include <jpeglib.h>

#include "jpeg_read.h"
#include "jpeg_write.h"

using namespace tolmek::jpeg;

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 48;

// A smooth colour ramp: JPEG keeps it close, so decoding can be checked.
RgbImage Ramp() {
  RgbImage image{kWidth, kHeight, {}};
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      image.pixels.push_back(static_cast<std::uint8_t>(40 + 3 * x));
      image.pixels.push_back(static_cast<std::uint8_t>(60 + 3 * y));
      image.pixels.push_back(static_cast<std::uint8_t>(200 - x - y));
    }
  }
  return image;
}

// A progressive stream of the picture, coded with the given scans straight
// through libjpeg (our writer makes baseline streams only).
QByteArray EncodedWithScans(const RgbImage& image, const std::vector<jpeg_scan_info>& scans) {
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr errors{};
  cinfo.err = jpeg_std_error(&errors);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = static_cast<JDIMENSION>(image.width);
  cinfo.image_height = static_cast<JDIMENSION>(image.height);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  cinfo.scan_info = scans.data();
  cinfo.num_scans = static_cast<int>(scans.size());
  jpeg_start_compress(&cinfo, TRUE);
  const std::size_t stride = std::size_t{cinfo.image_width} * 3;
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = const_cast<JSAMPLE*>(image.pixels.data()) + stride * cinfo.next_scanline;
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  QByteArray bytes(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
  std::free(buffer);
  return bytes;
}

// A valid progressive script of 1 + 189 scans: the DC of all components,
// then each AC coefficient of each component on its own; with refine, each
// of those once more for its last bit: 2 + 378 scans.
std::vector<jpeg_scan_info> CoefficientScans(bool refine) {
  const int low = refine ? 1 : 0;
  std::vector<jpeg_scan_info> scans{{3, {0, 1, 2, 0}, 0, 0, 0, low}};
  for (int component = 0; component < 3; ++component)
    for (int k = 1; k < 64; ++k) scans.push_back({1, {component, 0, 0, 0}, k, k, 0, low});
  if (refine) {
    scans.push_back({3, {0, 1, 2, 0}, 0, 0, 1, 0});
    for (int component = 0; component < 3; ++component)
      for (int k = 1; k < 64; ++k) scans.push_back({1, {component, 0, 0, 0}, k, k, 1, 0});
  }
  return scans;
}

// The largest difference of any channel between two pictures of one size.
int LargestError(const RgbImage& a, const RgbImage& b) {
  int worst = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) worst = std::max(worst, std::abs(int{a.pixels[i]} - int{b.pixels[i]}));
  return worst;
}

QByteArray Encoded(const RgbImage& image) {
  const EncodeResult result = EncodeJpeg(image, 90);
  const auto& bytes = std::get<std::vector<std::uint8_t>>(result);
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

std::span<const std::uint8_t> Bytes(const QByteArray& data) {
  return {reinterpret_cast<const std::uint8_t*>(data.constData()), static_cast<std::size_t>(data.size())};
}

// The frame header (SOF0): FF C0, length, precision, height, width.
qsizetype FrameHeader(const QByteArray& jpeg) { return jpeg.indexOf(QByteArray("\xFF\xC0", 2)); }

QByteArray WithFrameSize(QByteArray jpeg, int width, int height) {
  const qsizetype sof = FrameHeader(jpeg);
  jpeg[sof + 5] = static_cast<char>(height >> 8);
  jpeg[sof + 6] = static_cast<char>(height & 0xFF);
  jpeg[sof + 7] = static_cast<char>(width >> 8);
  jpeg[sof + 8] = static_cast<char>(width & 0xFF);
  return jpeg;
}

// Halfway through the entropy-coded data that follows the SOS segment.
qsizetype ScanMiddle(const QByteArray& jpeg) {
  const qsizetype sos = jpeg.indexOf(QByteArray("\xFF\xDA", 2));
  const qsizetype dataStart = sos + 2 + (uchar(jpeg[sos + 2]) << 8 | uchar(jpeg[sos + 3]));
  return (dataStart + jpeg.size()) / 2;
}

// The first DHT segment's 16 code counts all set to 255: far more codes
// than any table can hold.
QByteArray WithBrokenHuffmanTable(QByteArray jpeg) {
  const qsizetype dht = jpeg.indexOf(QByteArray("\xFF\xC4", 2));
  jpeg.replace(dht + 5, 16, QByteArray(16, '\xFF'));
  return jpeg;
}

QByteArray RandomBytes(qsizetype count, unsigned seed) {
  std::mt19937 random(seed);
  QByteArray bytes(count, Qt::Uninitialized);
  for (char& byte : bytes) byte = static_cast<char>(random() & 0xFF);
  return bytes;
}

}  // namespace

class JpegReadTest : public QObject {
  Q_OBJECT

 private slots:
  void goodStreamReadsBackItsPicture() {
    const RgbImage ramp = Ramp();
    const QByteArray jpeg = Encoded(ramp);

    const HeaderResult header = ReadJpegHeader(Bytes(jpeg));
    const auto* info = std::get_if<JpegHeader>(&header);
    QVERIFY(info);
    QCOMPARE(info->width, kWidth);
    QCOMPARE(info->height, kHeight);
    QCOMPARE(info->components, 3);
    QCOMPARE(info->bitsPerSample, 8);
    QVERIFY(info->baseline);
    QVERIFY(info->jfif);

    const DecodeResult decoded = DecodeJpeg(Bytes(jpeg));
    const auto* image = std::get_if<RgbImage>(&decoded);
    QVERIFY(image);
    QCOMPARE(image->width, kWidth);
    QCOMPARE(image->height, kHeight);
    QCOMPARE(image->pixels.size(), ramp.pixels.size());
    const int worst = LargestError(*image, ramp);
    QVERIFY2(worst <= 12, qPrintable(QStringLiteral("largest channel error %1").arg(worst)));
  }

  // Progressive streams are read (they are not baseline), up to the scan
  // limit; one with more scans is refused before it costs a pass for each.
  void progressiveStreams_data() {
    QTest::addColumn<bool>("refine");
    QTest::addColumn<bool>("readable");
    QTest::newRow("190 scans") << false << true;
    QTest::newRow("380 scans") << true << false;
  }
  void progressiveStreams() {
    QFETCH(bool, refine);
    QFETCH(bool, readable);
    const std::vector<jpeg_scan_info> scans = CoefficientScans(refine);
    QCOMPARE(static_cast<int>(scans.size()) <= kMaxScans, readable);
    const RgbImage ramp = Ramp();
    const QByteArray jpeg = EncodedWithScans(ramp, scans);
    const HeaderResult header = ReadJpegHeader(Bytes(jpeg));
    QVERIFY(std::holds_alternative<JpegHeader>(header));
    QVERIFY(!std::get<JpegHeader>(header).baseline);
    const DecodeResult decoded = DecodeJpeg(Bytes(jpeg));
    if (!readable) {
      const auto* error = std::get_if<JpegError>(&decoded);
      QVERIFY(error);
      QCOMPARE(QString::fromStdString(error->message), QStringLiteral("Too many scans in a progressive JPEG stream"));
      return;
    }
    const auto* image = std::get_if<RgbImage>(&decoded);
    QVERIFY(image);
    QCOMPARE(image->pixels.size(), ramp.pixels.size());
    QVERIFY(LargestError(*image, ramp) <= 12);
  }

  // The writer takes only a whole picture at a quality it knows.
  void badPicturesAreNotEncoded_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("pixelBytes");
    QTest::addColumn<int>("quality");
    QTest::newRow("zero width") << 0 << 4 << 0 << 90;
    QTest::newRow("negative height") << 4 << -4 << 0 << 90;
    QTest::newRow("a byte short") << 4 << 4 << 47 << 90;
    QTest::newRow("a byte over") << 4 << 4 << 49 << 90;
    QTest::newRow("quality 0") << 4 << 4 << 48 << 0;
    QTest::newRow("quality 101") << 4 << 4 << 48 << 101;
  }
  void badPicturesAreNotEncoded() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, pixelBytes);
    QFETCH(int, quality);
    const RgbImage image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(pixelBytes), 128)};
    const EncodeResult result = EncodeJpeg(image, quality);
    const auto* error = std::get_if<JpegError>(&result);
    QVERIFY(error);
    QVERIFY(!error->message.empty());
    // The row's picture with its fault mended is encoded: each row is refused
    // for its own fault alone.
    const int w = std::max(width, 1), h = std::max(height, 1);
    const RgbImage whole{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(3 * w * h), 128)};
    QVERIFY(std::holds_alternative<std::vector<std::uint8_t>>(EncodeJpeg(whole, std::clamp(quality, 1, 100))));
  }

  void encodingIsReproducible() { QCOMPARE(Encoded(Ramp()), Encoded(Ramp())); }

  void damagedStreamIsReported_data() {
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<bool>("headerReadable");
    const QByteArray good = Encoded(Ramp());
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("random bytes") << RandomBytes(4000, 7) << false;
    QTest::newRow("cut inside the header") << good.left(FrameHeader(good) + 4) << false;
    QTest::newRow("cut inside the scan") << good.left(ScanMiddle(good)) << true;
    // Noise in the coded data itself often decodes without a sign of trouble;
    // these corruptions are the kinds libjpeg can notice.
    QTest::newRow("end marker inside the scan") << QByteArray(good).replace(ScanMiddle(good), 2, "\xFF\xD9") << true;
    QTest::newRow("Huffman table destroyed") << WithBrokenHuffmanTable(good) << false;
    QTest::newRow("zero height") << WithFrameSize(good, kWidth, 0) << false;
    QTest::newRow("too many pixels") << WithFrameSize(good, 65000, 65000) << false;
  }
  void damagedStreamIsReported() {
    QFETCH(QByteArray, stream);
    QFETCH(bool, headerReadable);
    const HeaderResult header = ReadJpegHeader(Bytes(stream));
    QCOMPARE(std::holds_alternative<JpegHeader>(header), headerReadable);
    if (const auto* error = std::get_if<JpegError>(&header)) QVERIFY(!error->message.empty());

    const DecodeResult decoded = DecodeJpeg(Bytes(stream));
    const auto* error = std::get_if<JpegError>(&decoded);
    QVERIFY(error);
    QVERIFY(!error->message.empty());
  }

  // Random byte changes anywhere in a good stream: every outcome is either a
  // consistent picture or an error with a reason (run under the sanitizers,
  // this also guards against memory errors).
  void mutatedStreamsNeverBreakTheReader() {
    const QByteArray good = Encoded(Ramp());
    std::mt19937 random(2024);
    for (int round = 0; round < 300; ++round) {
      QByteArray stream = good;
      for (int change = 0; change < 4; ++change) {
        stream[static_cast<qsizetype>(random() % good.size())] = static_cast<char>(random() & 0xFF);
      }
      const DecodeResult decoded = DecodeJpeg(Bytes(stream));
      if (const auto* image = std::get_if<RgbImage>(&decoded)) {
        QCOMPARE(image->pixels.size(), std::size_t{3} * image->width * image->height);
        QVERIFY(!image->pixels.empty());
      } else {
        QVERIFY(!std::get<JpegError>(decoded).message.empty());
      }
    }
  }
};

QTEST_APPLESS_MAIN(JpegReadTest)
#include "jpeg_read_test.moc"
