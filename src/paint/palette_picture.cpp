/*
 * Computes a fixed picture of sunken colour cells from pixel coordinates. PalettePixel settles the
 * left margin and white lines first, then a cell's frame, and looks up kCells for what remains;
 * DrawPalette paints each answer as a one-pixel rectangle.
 */
#include "palette_picture.h"

namespace tolmek {

namespace {

constexpr Colour kButtonFace = MakeColour(212, 208, 200);
constexpr Colour kMidGrey = MakeColour(128, 128, 128);
constexpr int kPitch = kPalettePitch;

constexpr Colour kCells[kPaletteRows][kPaletteColumns] = {
    {MakeColour(128, 64, 0), MakeColour(255, 128, 64)},    {MakeColour(64, 0, 255), MakeColour(255, 0, 128)},
    {MakeColour(0, 64, 128), MakeColour(128, 128, 255)},   {MakeColour(0, 128, 255), MakeColour(128, 255, 255)},
    {MakeColour(0, 64, 64), MakeColour(0, 255, 128)},      {MakeColour(128, 128, 64), MakeColour(255, 255, 128)},
    {MakeColour(128, 0, 128), MakeColour(255, 0, 255)},    {MakeColour(0, 0, 128), MakeColour(0, 0, 255)},
    {MakeColour(0, 128, 128), MakeColour(0, 255, 255)},    {MakeColour(0, 128, 0), MakeColour(0, 255, 0)},
    {MakeColour(128, 128, 0), MakeColour(255, 255, 0)},    {MakeColour(128, 0, 0), MakeColour(255, 0, 0)},
    {MakeColour(128, 128, 128), MakeColour(192, 192, 192)}, {MakeColour(0, 0, 0), MakeColour(255, 255, 255)},
};

}  // namespace

Colour PalettePixel(int x, int y) {
  if (x == 0) return kButtonFace;
  if (y % kPitch == 0) return kWhite;  // the line above each row of cells, and the bottom line
  // x - 1 skips the left margin: pixel (17, 18) gives column 1, row 1, dx 0 and dy 1, so mid grey.
  const int column = (x - 1) / kPitch, row = y / kPitch;
  // Position inside the cell: dx 0 ... 15, dy 0 ... 14.
  const int dx = (x - 1) % kPitch, dy = y % kPitch - 1;
  if (dx == 15) return kWhite;
  // The order of these tests decides the corners: at dx 0, dy 0 the shadow wins over the light.
  if (dx == 0 || dy == 14) return kMidGrey;  // outer shadow, left and bottom
  if (dy == 0 || dx == 14) return kButtonFace;  // outer light, top and right
  if (dx == 1 || dy == 13) return kBlack;    // inner shadow
  // Only dx 2 ... 13 with dy 1 ... 12 gets here, a 12 x 12 patch.
  return kCells[row][column];
}

void DrawPalette(PaintSink& sink) {
  for (int y = 0; y < kPaletteHeight; ++y)
    for (int x = 0; x < kPaletteWidth; ++x) sink.FillRect(x, y, x + 1, y + 1, PalettePixel(x, y));
}

}  // namespace tolmek
