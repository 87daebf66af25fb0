#pragma once
// A turn of the rotation as an animated GIF that loops for ever.
//
// Why GIF: it is the one animated format that every browser and every
// presentation program (Impress, PowerPoint, Slides) plays; APNG and WebP
// are shown as a still picture by some of them. The pictures have a few flat
// colours (background, fill, outline), so a 256-colour table keeps every
// pixel. What GIF loses is time: its delays are whole hundredths of a
// second, and browsers play a delay under 2 hundredths as 10. APNG or WebP
// would not save a 10 ms tick either: browsers play any frame of 10 ms or
// less as 100 ms whatever the format. So every frame stays, none is dropped,
// and each gets at least 2 hundredths: a tick of 10 to 19 ms plays at 20 ms,
// slower than the window but smooth everywhere. Longer ticks that are not
// whole hundredths get 2 and 3 (25 ms), rounded so that the turn as a whole
// lasts its ticks' time.

#include <QString>

#include <cstdint>
#include <functional>

#include "pixel_image.h"

namespace tolmek::toolkit {

// Hundredths of a second that frame k of an animation ticking every
// intervalMs milliseconds is shown for.
int GifDelay(std::int32_t intervalMs, std::int32_t k);

// Writes count frames to path, whole or not at all, each as frame(k) gives it
// for k = 0 ... count - 1 in order (the picture it returns is read before the
// next call). All frames have frame 0's size. Returns why the writing failed,
// empty when it did not; what frame throws leaves no file and passes on.
QString SaveGifAnimation(const QString& path, std::int32_t count, std::int32_t intervalMs,
                         const std::function<const PixelImage&(std::int32_t k)>& frame);

}  // namespace tolmek::toolkit
