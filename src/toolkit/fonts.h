#pragma once
// The windows' typeface. Tahoma where the machine has it (Debian ships a
// compatible face in fonts-wine, in a folder fontconfig does not scan), a close
// sans-serif otherwise.

#include <QFont>

#include <thread>

namespace tolmek::toolkit {

// Readies fontconfig on a thread of its own while the application object is
// being made: reading fontconfig's configuration and caches and adding the
// Tahoma-compatible face are most of a first start's font work, and need no
// Qt. Join() before Qt first lays out text.
class FontPreparation {
 public:
  FontPreparation();
  ~FontPreparation();
  FontPreparation(const FontPreparation&) = delete;
  FontPreparation& operator=(const FontPreparation&) = delete;

  // Waits for the thread, then makes sure Qt's font list holds the face
  // (harmless when the file is missing). Call after the application object
  // exists.
  void Join();

 private:
  std::thread thread_;
};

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
