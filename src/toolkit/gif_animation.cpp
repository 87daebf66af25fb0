#include "gif_animation.h"

#include <gif_lib.h>

#include <algorithm>
#include <bit>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "file_output.h"

namespace tolmek::toolkit {

namespace {

// The longest delay a GIF can hold, and the shortest every browser keeps.
constexpr std::int64_t kLongestDelay = 65535, kShortestDelay = 2;

// A failure of giflib's, or the reason of the write that made it fail.
struct GifFailed {
  QString why;
};

// Where giflib's bytes go: the file, whose first failure is kept.
struct Sink {
  FileOutput& file;
  QString error;
};

int WriteBytes(GifFileType* gif, const GifByteType* bytes, int length) {
  auto& sink = *static_cast<Sink*>(gif->UserData);
  if (!sink.error.isEmpty()) return 0;
  sink.error = sink.file.Write({reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length)});
  return sink.error.isEmpty() ? length : 0;
}

// A colour table of the given colours (at most 256), in their order.
using Colours = std::map<std::uint32_t, GifPixelType>;

struct MapDeleter {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using ColourMap = std::unique_ptr<ColorMapObject, MapDeleter>;

ColourMap MakeMap(const Colours& colours) {
  const int bits = std::max(1, static_cast<int>(std::bit_width(colours.size() - 1)));
  std::vector<GifColorType> entries(std::size_t{1} << bits, GifColorType{0, 0, 0});
  for (const auto& [word, index] : colours)
    entries[index] = {static_cast<GifByteType>(word >> 16), static_cast<GifByteType>(word >> 8),
                      static_cast<GifByteType>(word)};
  return ColourMap(GifMakeMapObject(static_cast<int>(entries.size()), entries.data()));
}

// The rectangle of a frame written: the part that changed since the frame
// before, which stays underneath.
struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
};

Rect Changed(const std::uint32_t* now, const std::vector<std::uint32_t>& before, int width, int height) {
  int left = width, right = -1, top = height, bottom = -1;
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* row = now + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    const std::uint32_t* old = before.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    for (int x = 0; x < width; ++x) {
      if (row[x] == old[x]) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  // A frame like the one before still needs a pixel to carry its delay.
  if (right < 0) return {0, 0, 1, 1};
  return {left, top, right - left + 1, bottom - top + 1};
}

// The colours in a rectangle of the picture, numbered from 0.
Colours ColoursIn(const std::uint32_t* words, int width, const Rect& r) {
  Colours colours;
  std::uint32_t last = 0xFFFFFFFFu;  // runs of one colour are looked up once
  for (int y = r.top; y < r.top + r.height; ++y)
    for (int x = r.left; x < r.left + r.width; ++x) {
      const std::uint32_t word = words[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                       static_cast<std::size_t>(x)] & 0xFFFFFFu;
      if (word == last) continue;
      last = word;
      if (colours.emplace(word, 0).second && colours.size() > 256)
        throw GifFailed{QStringLiteral("the picture has more than 256 colours")};
    }
  GifPixelType next = 0;
  for (auto& entry : colours) entry.second = next++;
  return colours;
}

class GifWriter {
 public:
  explicit GifWriter(FileOutput& file) : sink_{file, {}} {
    int error = 0;
    gif_ = EGifOpen(&sink_, WriteBytes, &error);
    if (!gif_) throw GifFailed{GifErrorString(error)};
    EGifSetGifVersion(gif_, true);
  }
  GifWriter(const GifWriter&) = delete;
  GifWriter& operator=(const GifWriter&) = delete;
  ~GifWriter() {
    if (gif_) EGifCloseFile(gif_, nullptr);  // a failure on the way: the file is thrown away
  }

  // The first frame sets the size and the global colour table; each later
  // one is written where it differs from the frame before.
  void Add(const PixelImage& picture, int delay) {
    const int width = picture.Width(), height = picture.Height();
    const std::uint32_t* words = picture.Words();
    const bool first = before_.empty();
    const Rect rect = first ? Rect{0, 0, width, height} : Changed(words, before_, width, height);
    const Colours used = ColoursIn(words, width, rect);
    if (first) {
      global_ = used;
      Check(EGifPutScreenDesc(gif_, width, height, 8, 0, MakeMap(global_).get()));
      PutLoopForEver();
    }
    const bool inGlobal = std::all_of(used.begin(), used.end(), [&](const auto& c) { return global_.contains(c.first); });
    const Colours& table = inGlobal ? global_ : used;
    const ColourMap local = inGlobal ? nullptr : MakeMap(used);

    GraphicsControlBlock control{DISPOSE_DO_NOT, false, delay, NO_TRANSPARENT_COLOR};
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    Check(EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, sizeof extension, extension));
    Check(EGifPutImageDesc(gif_, rect.left, rect.top, rect.width, rect.height, false, local.get()));
    std::vector<GifPixelType> line(static_cast<std::size_t>(rect.width));
    std::uint32_t last = 0xFFFFFFFFu;
    GifPixelType index = 0;
    for (int y = rect.top; y < rect.top + rect.height; ++y) {
      const std::uint32_t* row = words + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
      for (int x = 0; x < rect.width; ++x) {
        const std::uint32_t word = row[rect.left + x] & 0xFFFFFFu;
        if (word != last) index = table.at(last = word);
        line[static_cast<std::size_t>(x)] = index;
      }
      Check(EGifPutLine(gif_, line.data(), rect.width));
    }
    before_.assign(words, words + static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  }

  void Finish() {
    int error = 0;
    const int closed = EGifCloseFile(std::exchange(gif_, nullptr), &error);
    if (!sink_.error.isEmpty()) throw GifFailed{sink_.error};
    if (closed != GIF_OK) throw GifFailed{GifErrorString(error)};
  }

 private:
  // The application extension browsers read as "loop for ever".
  void PutLoopForEver() {
    static constexpr GifByteType kName[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    static constexpr GifByteType kForEver[] = {1, 0, 0};
    Check(EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE));
    Check(EGifPutExtensionBlock(gif_, sizeof kName, kName));
    Check(EGifPutExtensionBlock(gif_, sizeof kForEver, kForEver));
    Check(EGifPutExtensionTrailer(gif_));
  }

  void Check(int status) {
    if (status == GIF_OK) return;
    if (!sink_.error.isEmpty()) throw GifFailed{sink_.error};
    throw GifFailed{GifErrorString(gif_->Error)};
  }

  Sink sink_;
  GifFileType* gif_ = nullptr;
  Colours global_;
  std::vector<std::uint32_t> before_;  // the frame before, as it shows
};

}  // namespace

int GifDelay(std::int32_t intervalMs, std::int32_t k) {
  // Hundredths from the start to the start of frame i, rounded.
  const auto at = [intervalMs](std::int64_t i) { return (i * intervalMs + 5) / 10; };
  return static_cast<int>(std::clamp(at(k + 1) - at(k), kShortestDelay, kLongestDelay));
}

QString SaveGifAnimation(const QString& path, std::int32_t count, std::int32_t intervalMs,
                         const std::function<const PixelImage&(std::int32_t k)>& frame) {
  return WriteWholeFile(path, [&](FileOutput& file) {
    try {
      GifWriter gif(file);
      for (std::int32_t k = 0; k < count; ++k) gif.Add(frame(k), GifDelay(intervalMs, k));
      gif.Finish();
    } catch (const GifFailed& failed) {
      return failed.why;
    }
    return QString();
  });
}

}  // namespace tolmek::toolkit
