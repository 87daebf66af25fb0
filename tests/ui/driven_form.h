#pragma once
// A main window whose timers tick and whose long frames run only when the
// test says, on the test's own thread.

#include <QString>

#include <map>
#include <memory>

#include "driven_time.h"
#include "form_runtime.h"
#include "main_window.h"

class ManualRuntime {
 public:
  // What to hand the window; the ticks and the runner it makes stay reachable here.
  FormRuntime Runtime() {
    FormRuntime runtime;
    runtime.ticks = [this](const QString& name) -> std::unique_ptr<tolmek::toolkit::TickSource> {
      auto ticks = std::make_unique<ManualTicks>();
      ticks_[name] = ticks.get();
      return ticks;
    };
    runtime.runner = [this] { return MakeSteppedRunner(runner_); };
    return runtime;
  }

  // "Timer1", "Timer2" or "FrameProgress" (the progress bar's delay).
  ManualTicks& Ticks(const QString& name) { return *ticks_.at(name); }
  SteppedRunner& Runner() { return *runner_; }

 private:
  std::map<QString, ManualTicks*> ticks_;
  SteppedRunner* runner_ = nullptr;
};

struct DrivenForm {
  ManualRuntime runtime;
  TForm1 form{nullptr, runtime.Runtime()};

  ManualTicks& Ticks(const QString& name) { return runtime.Ticks(name); }
  SteppedRunner& Runner() { return runtime.Runner(); }
  // Runs the frames held, and those they lead to, until none is left.
  void Settle() {
    while (Runner().Holding()) Runner().Run();
  }
};
