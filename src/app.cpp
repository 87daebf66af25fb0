// Tolmek: draws a right prism with a regular polygonal base and turns it.

#include <QGuiApplication>

#include <malloc.h>

#include "application.h"
#include "command_line.h"
#include "Unit4.h"
#include "main_window.h"

int main(int argc, char** argv) {
  // One heap for every thread: the first long frame's thread would otherwise
  // map an arena of its own (64 MiB of address space, kept for good), which
  // an address-space limit counts against every later frame, so a prism
  // that fits at the start would no longer fit after one drawn away from the
  // window. The frames' large arrays do not come from the heap.
  mallopt(M_ARENA_MAX, 1);
  if (const auto status = HandleCommandLine(argc, argv)) return *status;
  // The desktop entry's name: a Wayland compositor ties the window to it.
  QGuiApplication::setDesktopFileName(QStringLiteral(TOLMEK_APP_ID));
  tolmek::toolkit::Application app(argc, argv, QStringLiteral("Tolmek"));
  TForm1 form1;
  form1.SetAboutWindow(new TForm4(&form1));  // owned by the main window; hidden until "O programe"
  form1.show();
  return app.exec();
}
