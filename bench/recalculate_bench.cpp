// What a user waits for: the steady rotation frame (same side count, the angle
// advancing) and the first frame after a new side count, against clearing the
// drawing area and a plain memset of its bytes. Each frame case reports its
// own peak resident memory.

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstring>
#include <exception>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "canvas.h"
#include "drawing_area.h"
#include "frame_maker.h"
#include "helper_pool.h"
#include "pixel_ratio.h"

namespace {

constexpr std::size_t kAreaBytes = std::size_t{tolmek::kAreaWidth} * tolmek::kAreaHeight * sizeof(std::uint32_t);

// Clearing to white an area every pixel of which was painted (black, untimed
// before each clear), so that none of it may be left out.
void ClearArea(benchmark::State& state) {
  const auto canvas = tolmek::MakeCanvas(tolmek::kAreaWidth, tolmek::kAreaHeight);
  for (auto _ : state) {
    canvas->FillRect(0, 0, tolmek::kAreaWidth, tolmek::kAreaHeight, tolmek::kBlack);
    const auto start = std::chrono::steady_clock::now();
    canvas->FillRect(0, 0, tolmek::kAreaWidth, tolmek::kAreaHeight, tolmek::kWhite);
    benchmark::DoNotOptimize(canvas->Words());
    benchmark::ClobberMemory();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kAreaBytes));
}
BENCHMARK(ClearArea)->UseManualTime();

void MemsetArea(benchmark::State& state) {
  std::vector<std::uint32_t> words(kAreaBytes / sizeof(std::uint32_t));
  for (auto _ : state) {
    std::memset(words.data(), 0xFF, kAreaBytes);
    benchmark::DoNotOptimize(words.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kAreaBytes));
}
BENCHMARK(MemsetArea);

// The process's resident peak, reset to the current resident size at the
// start of a case, so that each case reports its own.
void ResetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }

double PeakResidentMiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;  // in kB
  }
  return 0;
}

tolmek::FrameRequest Prism(std::int64_t sides, std::int64_t radius) {
  tolmek::FrameRequest prism;
  prism.inputs.SideCount = static_cast<std::int32_t>(sides);
  prism.inputs.Radius = static_cast<std::int32_t>(radius);
  prism.inputs.PrismHeight = 150;
  prism.inputs.AngleStep = 7;
  return prism;
}

// A frame that cannot be made here (its mesh does not fit) ends the case
// with the reason instead of the program.
template <typename Frame>
bool Made(benchmark::State& state, Frame frame) {
  try {
    frame();
    return true;
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
    return false;
  }
}

// Rotation ticks of prism drawn at pixelRatio: the same mesh, the elevation
// one step further each time.
void RunTicks(benchmark::State& state, tolmek::FrameRequest prism, double pixelRatio, tolmek::WorkSharing* sharing) {
  ResetPeakResident();
  prism.pixelRatio = pixelRatio;
  tolmek::FrameMaker frames(sharing);
  const tolmek::DeviceArea area = tolmek::AreaAt(pixelRatio);
  const auto canvas = tolmek::MakeCanvas(area.width, area.height);
  if (!Made(state, [&] { frames.Make(prism, *canvas); })) return;
  for (auto _ : state) {
    prism.inputs.ElevationDeg = (prism.inputs.ElevationDeg + prism.inputs.AngleStep) % 360;
    frames.Make(prism, *canvas);
    benchmark::DoNotOptimize(canvas->Words());
    benchmark::ClobberMemory();
  }
  state.counters["peak_MiB"] = PeakResidentMiB();
}

// The helpers the program's frames get on this machine.
tolmek::WorkSharing* Helpers() {
  static tolmek::HelperPool helpers(tolmek::HelperPool::HelpersForThisMachine());
  return &helpers;
}

// A rotation tick. Arguments: sides, radius.
void SteadyFrame(benchmark::State& state) { RunTicks(state, Prism(state.range(0), state.range(1)), 1, Helpers()); }

// The same on the frame's thread alone.
void SteadyFrameOneThread(benchmark::State& state) {
  RunTicks(state, Prism(state.range(0), state.range(1)), 1, nullptr);
}

// The same on a dense screen. Arguments: sides, radius, device pixels to a
// pixel in hundredths.
void DenseSteadyFrame(benchmark::State& state) {
  RunTicks(state, Prism(state.range(0), state.range(1)), static_cast<double>(state.range(2)) / 100, Helpers());
}

// The first frame after "Spracuj udaje" with a new side count: the maker
// comes from the window's default prism of 4 sides, so the arrays are
// allocated and first touched within the frame. Only the frame is timed.
// Arguments: sides, radius.
void FirstFrame(benchmark::State& state) {
  ResetPeakResident();
  const auto canvas = tolmek::MakeCanvas(tolmek::kAreaWidth, tolmek::kAreaHeight);
  for (auto _ : state) {
    tolmek::FrameMaker frames(Helpers());
    frames.Make(Prism(4, 50), *canvas);
    const tolmek::FrameRequest prism = Prism(state.range(0), state.range(1));
    const auto start = std::chrono::steady_clock::now();
    if (!Made(state, [&] { frames.Make(prism, *canvas); })) return;
    benchmark::DoNotOptimize(canvas->Words());
    benchmark::ClobberMemory();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["peak_MiB"] = PeakResidentMiB();
}

// Side counts on the window's radius of 50, and a million and ten million
// on radii as large, where every ring point is distinct.
void Prisms(benchmark::internal::Benchmark* b) {
  for (std::int64_t sides : {4, 100, 10'000, 100'000, 1'000'000, 10'000'000}) b->Args({sides, 50});
  b->Args({1'000'000, 1'000'000});
  b->Args({10'000'000, 10'000'000});
  b->Unit(benchmark::kMillisecond);
}
BENCHMARK(SteadyFrame)->Apply(Prisms);
BENCHMARK(SteadyFrameOneThread)
    ->Args({1'000'000, 1'000'000})
    ->Args({10'000'000, 10'000'000})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(FirstFrame)->Apply(Prisms)->UseManualTime();
// The window's prism, a many-sided one and a large one at 1x, 1.5 and 2.
BENCHMARK(DenseSteadyFrame)
    ->ArgsProduct({{4, 10'000}, {50, 200}, {100, 150, 200}})
    ->Unit(benchmark::kMillisecond);
// A thousand million sides on the window's radius: evaluating the ring takes
// seconds, so the first frame is timed once; the steady frame is as cheap as
// at any side count.
BENCHMARK(SteadyFrame)->Args({1'000'000'000, 50})->Unit(benchmark::kMillisecond);
BENCHMARK(FirstFrame)->Args({1'000'000'000, 50})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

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
