// Tolmek: draws a right prism with a regular polygonal base and turns it.

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

#include "application.h"
#include "command_line.h"
#include "Unit4.h"
#include "main_window.h"

int main(int argc, char** argv) {
  if (const auto status = HandleCommandLine(argc, argv)) return *status;
  // Without a display Qt would abort with a long message; say what to do instead.
  if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr &&
      std::getenv("QT_QPA_PLATFORM") == nullptr) {
    std::fputs("tolmek: no display found; start it on a desktop, or under Xvfb: xvfb-run -a tolmek\n", stderr);
    return 1;
  }
  // The desktop entry's name: a Wayland compositor ties the window to it.
  QGuiApplication::setDesktopFileName(QStringLiteral(TOLMEK_APP_ID));
  tolmek::toolkit::Application app(argc, argv, QStringLiteral("Tolmek"));
  TForm1 form1;
  form1.SetAboutWindow(new TForm4(&form1));  // owned by the main window; hidden until "O programe"
  form1.show();
  return app.exec();
}
