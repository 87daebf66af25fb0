#pragma once
// Placing a top-level window by its outer size (frame and title bar
// included), as the forms give their sizes.

#include <QRect>
#include <QWidget>

namespace tolmek::toolkit {

// Moves the window's frame to outer.topLeft() and sizes the window so that its
// frame measures outer.size(). Before the window is shown the frame is not
// known yet and the client area takes the whole size; call again once shown.
void SetOuterGeometry(QWidget& window, const QRect& outer);

}  // namespace tolmek::toolkit
