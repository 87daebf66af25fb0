#pragma once
// The fill-colour palette: 2 columns x 14 rows of sunken colour cells on a
// 16-pixel pitch, 33 x 225 pixels in all.

#include "colour.h"
#include "paint_sink.h"

namespace tolmek {

inline constexpr int kPaletteWidth = 33;
inline constexpr int kPaletteHeight = 225;
inline constexpr int kPaletteColumns = 2;
inline constexpr int kPaletteRows = 14;
// Cell (column, row) takes the pixels x 16 column + 1 ... 16 column + 16 and
// y 16 row + 1 ... 16 row + 16, its frame and the white line after it included.
inline constexpr int kPalettePitch = 16;

// The colour of the palette's pixel (x, y); (x, y) must lie in the picture.
Colour PalettePixel(int x, int y);

// Paints the whole palette onto a sink of at least its size.
void DrawPalette(PaintSink& sink);

}  // namespace tolmek
