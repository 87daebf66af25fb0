// The SVG sink: the document is the drawing area's size with one white
// background rectangle and one polygon for each polygon the drawing hands the
// sink, in the same order, corners, colours and outline width; rendered, it
// looks like the raster picture; it comes out in pieces and stops when
// writing fails.

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <string>
#include <vector>

#include "canvas.h"
#include "draw_prism.h"
#include "recording_sink.h"
#include "svg_reader.h"
#include "svg_sink.h"

using namespace tolmek;

namespace {

struct Prism {
  std::int32_t sides = 4, radius = 50, height = 150, azimuth = 0, elevation = 30;
  FaceStyle style;
};

PrismState Inputs(const Prism& prism) {
  PrismState s;
  s.SideCount = prism.sides;
  s.Radius = prism.radius;
  s.PrismHeight = prism.height;
  s.AzimuthDeg = prism.azimuth;
  s.ElevationDeg = prism.elevation;
  return s;
}

// The model made and projected, ready to be painted again.
PrismState Projected(const Prism& prism) {
  PrismState s = Inputs(prism);
  RecordingSink ignored;
  Recalculate(s, ignored, prism.style);
  return s;
}

// The SVG text of a drawing, and the pieces it came in.
struct Svg {
  std::string text;
  std::vector<std::size_t> pieces;
};

Svg DrawSvg(const PrismState& s, const FaceStyle& style) {
  Svg svg;
  SvgSink sink(kAreaWidth, kAreaHeight, [&svg](std::string_view piece) {
    svg.text.append(piece);
    svg.pieces.push_back(piece.size());
  });
  DrawPrism(s, sink, style);
  sink.Finish();
  return svg;
}


// A prism far too large for the area in both directions, seen side on: the
// caps are painted (their normals are square to the view), two thousand
// triangles each, and their corners lie billions of pixels out.
const Prism kFarOut{2000, 2000000000, 432, 45, 0, {MakeColour(0, 128, 255), 2}};

}  // namespace

Q_DECLARE_METATYPE(Prism)

class SvgSinkTest : public QObject {
  Q_OBJECT

 private slots:
  // Every polygon the drawing hands a sink, and nothing else, in the same
  // order: corners, fill, outline colour (white only on exactly black) and width.
  void documentIsTheDrawing_data() {
    QTest::addColumn<Prism>("prism");
    QTest::addColumn<Colour>("outline");
    QTest::newRow("default prism: black, white outline") << Prism{} << kWhite;
    QTest::newRow("seven sides, red, pen 3, from above")
        << Prism{7, 120, 150, 0, 50, {MakeColour(255, 0, 0), 3}} << kBlack;
    QTest::newRow("near black keeps a black outline, pen 6")
        << Prism{5, 80, 200, 20, 30, {MakeColour(0, 0, 1), 6}} << kBlack;
    QTest::newRow("from below: the bottom cap, white fill")
        << Prism{6, 100, 150, 10, 270, {kWhite, 1}} << kBlack;
    QTest::newRow("scaled down: 300 sides, radius 1000") << Prism{300, 1000, 1500, 33, 61, {MakeColour(128, 255, 0), 2}}
                                                         << kBlack;
    QTest::newRow("far outside the area, corners billions of pixels out") << kFarOut << kBlack;
  }
  void documentIsTheDrawing() {
    QFETCH(Prism, prism);
    QFETCH(Colour, outline);
    PrismState s = Inputs(prism);
    RecordingSink recorded;
    Recalculate(s, recorded, prism.style);
    QVERIFY(!recorded.polygons.empty());

    const ReadSvg read = Read(DrawSvg(s, prism.style).text);
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    QCOMPARE(read.width, QStringLiteral("489"));
    QCOMPARE(read.height, QStringLiteral("481"));
    QCOMPARE(read.viewBox, QStringLiteral("0 0 489 481"));
    // The white background first, as one rectangle over the whole area.
    QCOMPARE(read.elements.value(1), QStringLiteral("rect"));
    QCOMPARE(read.rects, QStringList{"0 0 489 481 #ffffff"});
    // Corners are pixel centres, as on the raster.
    QCOMPARE(read.polygonGroupTransform, QStringLiteral("translate(0.5 0.5)"));
    QCOMPARE(read.polygons.size(), recorded.polygons.size());
    for (std::size_t i = 0; i < read.polygons.size(); ++i) {
      QVERIFY2(read.polygons[i] == recorded.polygons[i], qPrintable(QStringLiteral("polygon %1").arg(i)));
      QCOMPARE(read.polygons[i].fill, prism.style.fill);
      QCOMPARE(read.polygons[i].pen, outline);
      QCOMPARE(read.polygons[i].penWidth, prism.style.penWidth);
    }
  }

  // The worked example's first side face, as its own element.
  void firstSideFaceOfTheDefaultPrism() {
    const std::string text = DrawSvg(Projected(Prism{}), {}).text;
    QVERIFY2(text.find("<polygon points=\"294,176 244,201 244,331 294,306\" fill=\"#000000\" stroke=\"#ffffff\" "
                       "stroke-width=\"1\"/>\n") != std::string::npos,
             text.c_str());
  }

  // Corners billions of pixels out are written as the exact integers they
  // are (Qt's SVG generator writes six significant digits).
  void farCornersAreExact() {
    const PrismState s = Projected(kFarOut);
    RecordingSink recorded;
    DrawPrism(s, recorded, kFarOut.style);
    const ReadSvg read = Read(DrawSvg(s, kFarOut.style).text);
    std::int64_t farthest = 0;
    for (const PaintedPolygon& polygon : read.polygons)
      for (const CanvasPoint& p : polygon.corners) farthest = std::max({farthest, std::abs(p.x), std::abs(p.y)});
    QVERIFY2(farthest > 1000000000, qPrintable(QString::number(farthest)));
    QVERIFY(read.polygons == recorded.polygons);
  }

  // Rendered, the document shows what the raster shows: the same colours
  // everywhere but on a thin seam where the raster's colour changes, which
  // the renderer smooths and rounds its own way.
  void renderedItLooksLikeTheRaster_data() {
    QTest::addColumn<Prism>("prism");
    QTest::newRow("default prism") << Prism{};
    QTest::newRow("seven sides, red, pen 3") << Prism{7, 120, 150, 0, 50, {MakeColour(255, 0, 0), 3}};
    QTest::newRow("twelve sides, pen 6") << Prism{12, 150, 300, 30, 20, {MakeColour(64, 128, 128), 6}};
  }
  void renderedItLooksLikeTheRaster() {
    QFETCH(Prism, prism);
    PrismState s = Inputs(prism);
    auto raster = MakeCanvas(kAreaWidth, kAreaHeight);
    Recalculate(s, *raster, prism.style);
    QSvgRenderer renderer(QByteArray::fromStdString(DrawSvg(s, prism.style).text));
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.defaultSize(), QSize(kAreaWidth, kAreaHeight));
    QImage rendered(kAreaWidth, kAreaHeight, QImage::Format_RGB32);
    rendered.fill(Qt::black);  // the document's own background must cover it
    QPainter painter(&rendered);
    renderer.render(&painter);
    painter.end();

    // Off the seam: no colour of the raster's changes within two pixels of
    // it (a wide pen's slanted band is rounded to whole pixels on the raster).
    const auto onSeam = [&](int x, int y) {
      const Colour c = raster->Pixel(x, y);
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
          const int nx = std::clamp(x + dx, 0, kAreaWidth - 1), ny = std::clamp(y + dy, 0, kAreaHeight - 1);
          if (raster->Pixel(nx, ny) != c) return true;
        }
      return false;
    };
    int painted = 0, differing = 0;
    QStringList offSeam;
    for (int y = 0; y < kAreaHeight; ++y) {
      for (int x = 0; x < kAreaWidth; ++x) {
        const Colour c = raster->Pixel(x, y);
        painted += c != kWhite;
        const QRgb r = rendered.pixel(x, y);
        if (std::max({std::abs(qRed(r) - RedOf(c)), std::abs(qGreen(r) - GreenOf(c)),
                      std::abs(qBlue(r) - BlueOf(c))}) <= 64)
          continue;
        ++differing;
        if (!onSeam(x, y)) offSeam << QStringLiteral("(%1, %2)").arg(x).arg(y);
      }
    }
    QVERIFY(painted > 1000);
    QVERIFY2(offSeam.isEmpty(), qPrintable(QStringLiteral("%1 of %2 differing pixels: ").arg(offSeam.size()).arg(differing) +
                                            offSeam.mid(0, 20).join(' ')));
  }

  // However large the drawing, the text leaves in pieces that are each a
  // small part of it, so no one holds the whole.
  void textLeavesInSmallPieces() {
    const Svg svg = DrawSvg(Projected(kFarOut), kFarOut.style);
    QVERIFY2(svg.text.size() > 300000, qPrintable(QString::number(svg.text.size())));
    QVERIFY(*std::max_element(svg.pieces.begin(), svg.pieces.end()) * 4 < svg.text.size());
    QCOMPARE(svg.text.substr(svg.text.size() - 7), std::string("</svg>\n"));
  }

  // A write that fails stops the drawing at once: nothing more is made.
  void failedWriteStopsTheDrawing() {
    struct WriteFailed {};
    const PrismState s = Projected(kFarOut);
    int pieces = 0;
    SvgSink sink(kAreaWidth, kAreaHeight, [&pieces](std::string_view) {
      ++pieces;
      throw WriteFailed{};
    });
    QVERIFY_THROWS_EXCEPTION(WriteFailed, DrawPrism(s, sink, kFarOut.style));
    QCOMPARE(pieces, 1);
  }

  // Rectangles are clipped to the surface, and one wholly off it is left out.
  void rectanglesAreClipped() {
    std::string text;
    SvgSink sink(100, 50, [&text](std::string_view piece) { text.append(piece); });
    sink.FillRect(-10, -20, 30, 40, kBlack);
    sink.FillRect(90, 45, 5000000000, 60, MakeColour(255, 0, 0));
    sink.FillRect(100, 0, 200, 50, kWhite);
    sink.Finish();
    const ReadSvg read = Read(text);
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    QCOMPARE(read.rects, QStringList({"0 0 30 40 #000000", "90 45 10 5 #ff0000"}));
  }
};

QTEST_MAIN(SvgSinkTest)
#include "svg_sink_test.moc"
