// The picture at a screen's device pixels, on the rasterizer: where the
// outline of the default prism's edges lands and how wide it is.

#include <QTest>

#include <utility>
#include <vector>

#include "canvas.h"
#include "draw_prism.h"
#include "pixel_ratio.h"

using namespace tolmek;

namespace {

using Runs = std::vector<std::pair<int, int>>;  // first and last column of each run

// The runs of outline pixels along row y.
Runs OutlineRuns(const Canvas& canvas, int y) {
  Runs runs;
  for (int x = 0; x < canvas.Width(); ++x) {
    if (canvas.Pixel(x, y) != kBlack) continue;
    if (!runs.empty() && runs.back().second == x - 1) {
      runs.back().second = x;
    } else {
      runs.push_back({x, x});
    }
  }
  return runs;
}

}  // namespace

Q_DECLARE_METATYPE(Runs)

class DevicePictureTest : public QObject {
  Q_OBJECT

 private slots:
  // Seen from the side (azimuth 0, elevation 0) the default prism shows its
  // three vertical edges at u = -50, 0 and 50; the row through the centre
  // crosses them and nothing else of the outline. They land at Round(s u) +
  // Round(244 s), and the slider's width 1 is Round(s) device pixels: at 2
  // a band of two with its extra column left of the edge (the rasterizer's
  // rule for even widths), not the 1x pixel doubled (388 ... 389).
  void widthOneOutlineAtEachRatio_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<Runs>("runs");
    QTest::newRow("1") << 1.0 << Runs{{194, 194}, {244, 244}, {294, 294}};
    QTest::newRow("1.5") << 1.5 << Runs{{290, 291}, {365, 366}, {440, 441}};
    QTest::newRow("2") << 2.0 << Runs{{387, 388}, {487, 488}, {587, 588}};
  }
  void widthOneOutlineAtEachRatio() {
    QFETCH(double, ratio);
    QFETCH(Runs, runs);
    PrismState s;
    s.Radius = 50;
    s.PrismHeight = 150;
    s.ElevationDeg = 0;
    s.PixelRatio = ratio;
    const DeviceArea area = AreaAt(ratio);
    const std::unique_ptr<Canvas> canvas = MakeCanvas(area.width, area.height);
    Recalculate(s, *canvas, {MakeColour(255, 0, 0), 1});
    QCOMPARE(OutlineRuns(*canvas, static_cast<int>(area.height - area.centreV)), runs);
  }
};

QTEST_APPLESS_MAIN(DevicePictureTest)
#include "device_picture_test.moc"
