#pragma once
// The two boxes the program shows: the plain message box and the default
// error box. Both are modal and run a nested event loop, so timers keep ticking.

#include <QString>

#include <exception>
#include <utility>

namespace tolmek::toolkit {

// A message in a modal box centred on the screen, without an icon, with one OK
// button; the caption is the application's title.
void ShowMessage(const QString& text);

// The default error box: error icon, the application's title as caption, the
// error's text with a full stop added.
void ShowError(const QString& text);

// The text an error box shows for an exception (without the full stop).
QString ErrorText(const std::exception& error);

// Shows an exception that a handler let escape in the default error box.
void ShowHandlerError(const std::exception& error);

// Runs a handler; an exception it throws is shown in the default error box
// instead of travelling through Qt's event loop. Returns false if it threw.
// Every handler and the application's last net go through here.
template <typename Handler>
bool RunGuarded(Handler&& handler) {
  try {
    std::forward<Handler>(handler)();
    return true;
  } catch (const std::exception& error) {
    ShowHandlerError(error);
  }
  return false;
}

}  // namespace tolmek::toolkit
