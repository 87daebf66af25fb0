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

}  // namespace tolmek::toolkit
