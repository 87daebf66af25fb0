#pragma once
// The program's two windows as it makes them: the About window owned by the
// main window, shown by its "O programe".

#include "Unit4.h"
#include "main_window.h"

struct ProgramWindows {
  TForm1 form1;
  TForm4* form4 = new TForm4(&form1);
  ProgramWindows() { form1.SetAboutWindow(form4); }
};
