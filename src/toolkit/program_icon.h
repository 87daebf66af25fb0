#pragma once
// The program's icon, as the windows carry it (the window manager's
// _NET_WM_ICON): the drawing the package installs as its SVG, in the sizes
// rendered from it at build time.

#include <QIcon>

namespace tolmek::toolkit {

QIcon ProgramIcon();

}  // namespace tolmek::toolkit
