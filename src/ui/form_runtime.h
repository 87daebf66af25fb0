#pragma once
// Where the main window's time and threads come from: in the program, the
// platform's timers and a thread for each long frame; in a test, ticks it
// fires and frames it runs when it says.

#include <QString>

#include <functional>
#include <memory>

#include "frame_runner.h"
#include "tick_source.h"

struct FormRuntime {
  // The ticks of the window's timer of that name: "Timer1", "Timer2", and
  // "FrameProgress", the delay before the progress bar shows.
  std::function<std::unique_ptr<tolmek::toolkit::TickSource>(const QString& name)> ticks =
      [](const QString&) { return tolmek::toolkit::MakePlatformTicks(); };
  std::function<std::unique_ptr<tolmek::FrameRunner>()> runner = tolmek::MakeThreadRunner;
};
