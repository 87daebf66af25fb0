#pragma once
// An animated GIF read back with giflib, as a player shows it: each frame
// drawn over the one before, with its delay and the loop count.

#include <QImage>
#include <QString>

#include <gif_lib.h>

#include <memory>
#include <vector>

struct GifMovie {
  bool read = false;  // false when giflib could not read the file
  std::vector<QImage> pictures;
  std::vector<int> delays;  // hundredths of a second
  int loops = -1;           // 0: for ever; -1: no loop extension
};

inline GifMovie ReadGif(const QString& path) {
  GifMovie movie;
  int error = 0;
  const std::unique_ptr<GifFileType, void (*)(GifFileType*)> gif(
      DGifOpenFileName(path.toLocal8Bit().constData(), &error), [](GifFileType* g) {
        if (g) DGifCloseFile(g, nullptr);
      });
  if (!gif || DGifSlurp(gif.get()) != GIF_OK) return movie;
  QImage shown(gif->SWidth, gif->SHeight, QImage::Format_RGB32);
  shown.fill(Qt::black);
  for (int i = 0; i < gif->ImageCount; ++i) {
    const SavedImage& image = gif->SavedImages[i];
    for (int e = 0; e < image.ExtensionBlockCount; ++e) {
      const ExtensionBlock& block = image.ExtensionBlocks[e];
      // NETSCAPE2.0's sub-block follows its name: 1, then the count, low byte first.
      if (block.Function == CONTINUE_EXT_FUNC_CODE && block.ByteCount == 3 && block.Bytes[0] == 1)
        movie.loops = block.Bytes[1] | (block.Bytes[2] << 8);
    }
    GraphicsControlBlock control{};
    DGifSavedExtensionToGCB(gif.get(), i, &control);
    movie.delays.push_back(control.DelayTime);
    const GifImageDesc& d = image.ImageDesc;
    const ColorMapObject* map = d.ColorMap ? d.ColorMap : gif->SColorMap;
    for (int y = 0; y < d.Height; ++y)
      for (int x = 0; x < d.Width; ++x) {
        const GifColorType c = map->Colors[image.RasterBits[y * d.Width + x]];
        shown.setPixel(d.Left + x, d.Top + y, qRgb(c.Red, c.Green, c.Blue));
      }
    movie.pictures.push_back(shown.copy());
  }
  movie.read = true;
  return movie;
}
