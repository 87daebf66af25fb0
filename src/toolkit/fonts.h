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

}  // namespace tolmek::toolkit
