#include "application.h"

#include "fonts.h"
#include "message_boxes.h"

namespace tolmek::toolkit {

Application::Application(int& argc, char** argv, const QString& title) : QApplication(argc, argv) {
  setApplicationName(title);
  setApplicationDisplayName(title);
  RegisterTahoma();
  setFont(TahomaFont(11));
}

bool Application::notify(QObject* receiver, QEvent* event) {
  bool handled = false;
  RunGuarded([&] { handled = QApplication::notify(receiver, event); });
  return handled;
}

}  // namespace tolmek::toolkit
