#pragma once
// The boxes the program shows: the plain message box, the default error box
// and the yes/no question. All are modal and run a nested event loop, so
// timers keep ticking.

#include <QString>

#include <string>
#include <utility>

namespace tolmek::toolkit {

// A message in a modal box centred on the screen, without an icon, with one OK
// button; the caption is the application's title.
void ShowMessage(const QString& text);

// The default error box: error icon, the application's title as caption, the
// error's text with a full stop added.
void ShowError(const QString& text);

// A question in a modal box centred on the screen, with the buttons "Ano" and
// "Nie" ("Nie" for Escape too); the caption is the application's title.
// Returns whether the answer was "Ano".
bool AskYesNo(const QString& question);

// Shows the text of what a handler let escape in the default error box.
void ShowHandlerError(const std::string& text);

// The text of the exception being handled, inside a catch block.
std::string CaughtErrorText();

// Runs a handler; whatever it throws goes to report as its text instead of
// travelling through Qt's event loop. Returns false if it threw. Every
// handler and the application's last net go through here.
template <typename Handler, typename Report>
bool RunGuarded(Handler&& handler, Report&& report) {
  try {
    std::forward<Handler>(handler)();
    return true;
  } catch (...) {
    std::forward<Report>(report)(CaughtErrorText());
  }
  return false;
}

// The same, showing the text in the default error box.
template <typename Handler>
bool RunGuarded(Handler&& handler) {
  return RunGuarded(std::forward<Handler>(handler), ShowHandlerError);
}

}  // namespace tolmek::toolkit
