#include "application.h"

#include "deferred_icon_style.h"
#include "language.h"
#include "message_boxes.h"
#include "program_icon.h"

namespace tolmek::toolkit {

Application::Application(int& argc, char** argv, const QString& title) : QApplication(argc, argv) {
  // Only the name: a display name would make Qt append " — Tolmek" to every
  // window title the window manager shows, the About window's included.
  setApplicationName(title);
  SpeakTheUsersLanguage(*this);  // before any window takes its texts
  setWindowIcon(ProgramIcon());  // every window of the program carries it
  setStyle(new DeferredIconStyle);
  Join();
  setFont(TahomaFont(11));
}

bool Application::notify(QObject* receiver, QEvent* event) {
  bool handled = false;
  RunGuarded([&] { handled = QApplication::notify(receiver, event); });
  return handled;
}

}  // namespace tolmek::toolkit
