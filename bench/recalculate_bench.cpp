// Time per frame of the whole recalculation painted onto the drawing area,
// against the clear every frame starts with.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <array>
#include <random>
#include <vector>

#include "draw_prism.h"
#include "view_pipeline.h"

namespace {

void ClearArea(benchmark::State& state) {
  const auto canvas = tolmek::MakeCanvas(tolmek::kAreaWidth, tolmek::kAreaHeight);
  for (auto _ : state) {
    canvas->FillRect(0, 0, tolmek::kAreaWidth, tolmek::kAreaHeight, tolmek::kWhite);
    benchmark::DoNotOptimize(canvas->Words());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(ClearArea);

// Peak resident memory of the whole process so far; run after the largest
// case, it is that case's peak.
double PeakResidentMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
}

void Recalculate(benchmark::State& state) {
  tolmek::PrismState prism;
  prism.SideCount = static_cast<std::int32_t>(state.range(0));
  prism.Radius = 50;
  prism.PrismHeight = 150;
  const auto canvas = tolmek::MakeCanvas(tolmek::kAreaWidth, tolmek::kAreaHeight);
  for (auto _ : state) {
    tolmek::Recalculate(prism, *canvas, tolmek::FaceStyle{});
    benchmark::DoNotOptimize(canvas->Words());
    benchmark::ClobberMemory();
  }
  state.counters["peak_MiB"] = PeakResidentMiB();
}
BENCHMARK(Recalculate)->Arg(4)->Arg(100)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

// The cost of one tiny polygon (corners within a 3 x 3 pixel box), each one
// elsewhere and different from the last, outlined with pen width 1.
void TinyPolygon(benchmark::State& state) {
  std::mt19937 random(7);
  std::uniform_int_distribution<std::int64_t> x(0, tolmek::kAreaWidth - 3), y(0, tolmek::kAreaHeight - 3);
  std::uniform_int_distribution<std::int64_t> offset(0, 2);
  std::vector<std::array<tolmek::CanvasPoint, 4>> polygons(4096);
  for (auto& corners : polygons) {
    const tolmek::CanvasPoint origin{x(random), y(random)};
    for (auto& corner : corners) corner = {origin.x + offset(random), origin.y + offset(random)};
  }
  const auto canvas = tolmek::MakeCanvas(tolmek::kAreaWidth, tolmek::kAreaHeight);
  std::size_t next = 0;
  for (auto _ : state) {
    canvas->Polygon(polygons[next], tolmek::kBlack, tolmek::kWhite, 1);
    next = (next + 1) % polygons.size();
  }
  benchmark::DoNotOptimize(canvas->Words());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(TinyPolygon);

}  // namespace
