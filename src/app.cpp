// Tolmek: draws a right prism with a regular polygonal base and turns it.

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

#include "application.h"
#include "Unit4.h"
#include "main_window.h"

int main(int argc, char** argv) {
  // Without a display Qt would abort with a long message; say what to do instead.
  if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr &&
      std::getenv("QT_QPA_PLATFORM") == nullptr) {
    std::fputs("tolmek: no display found; start it on a desktop, or under Xvfb: xvfb-run -a tolmek\n", stderr);
    return 1;
  }
  tolmek::toolkit::Application app(argc, argv, QStringLiteral("Tolmek"));
  TForm1 form1;
  form1.SetAboutWindow(new TForm4(&form1));  // owned by the main window; hidden until "O programe"
  form1.show();
  return app.exec();
}
