#pragma once
// The windows' typeface. Tahoma where the machine has it (Debian ships a
// compatible face in fonts-wine, in a folder fontconfig does not scan), a close
// sans-serif otherwise.

#include <QFont>

namespace tolmek::toolkit {

// Registers the Tahoma-compatible face if it is installed; call once after the
// application object exists. Harmless when the file is missing.
void RegisterTahoma();

// Tahoma (or its fallback) at a character height in pixels.
QFont TahomaFont(int pixelSize, bool bold = false);

// A line of text as the original platform measured it: the face's Windows
// ascent and descent (usWinAscent, usWinDescent of its OS/2 table) scaled to
// the pixel size and rounded. Qt takes a face's typographic metrics where the
// face asks for them, and for Tahoma at 11 px those give 9 + 2 where these
// give 11 + 2. Qt's own metrics stand in for a face without the table.
struct WindowsLine {
  int ascent = 0;
  int descent = 0;
  int Height() const { return ascent + descent; }
};
WindowsLine WindowsLineOf(const QFont& font);

// Tahoma at a cell height, ascent plus descent as above, as the forms give
// some fonts, rather than at a character height.
QFont TahomaFontOfCellHeight(int cellHeight, bool bold = false);

}  // namespace tolmek::toolkit
