#include "form_geometry.h"

namespace tolmek::toolkit {

void SetOuterGeometry(QWidget& window, const QRect& outer) {
  const QSize frameExtra = window.frameGeometry().size() - window.geometry().size();
  window.resize(outer.size() - frameExtra);
  window.move(outer.topLeft());  // for a top-level window, move() places the frame
}

}  // namespace tolmek::toolkit
