/*
 * Expands one turn into frame requests and queues them as a single save, whose writer pulls each
 * picture through the frame callback while the GIF is encoded.
 */
#include "turn_animation.h"

#include <QString>

#include <stdexcept>
#include <utility>
#include <vector>

#include "animation_turn.h"
#include "gif_animation.h"

namespace tolmek {

void SaveTurnAnimation(FrameScheduler& frames, const FrameRequest& shown, Rotation rotation, const std::string& path) {
  std::vector<FrameRequest> requests;
  // The pixel ratio stays at its default of 1, matching the fixed-size canvas the scheduler draws
  // these on.
  for (const PrismInputs& inputs : TurnFrames(shown.inputs, rotation)) requests.push_back({inputs, shown.style});
  const auto count = static_cast<std::int32_t>(requests.size());
  frames.SaveFrames(std::move(requests), path,
                    [count, interval = shown.inputs.TickInterval, file = QString::fromStdString(path)](
                        const std::function<const PixelImage&(std::int32_t k)>& frame) {
                      const QString error = toolkit::SaveGifAnimation(file, count, interval, frame);
                      // Thrown so that the scheduler's catch turns the text into the save's
                      // failure.
                      if (!error.isEmpty()) throw std::runtime_error(error.toStdString());
                    });
}

}  // namespace tolmek
