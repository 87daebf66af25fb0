#include "Unit4.h"

#include <QPalette>
#include <QRect>

#include "about_picture.h"
#include "fonts.h"
#include "form_geometry.h"
#include "label.h"

using tolmek::toolkit::Label;

namespace {

// Where the window's frame goes and how large it is, title bar included.
const QRect kOuterGeometry(0, 0, 519, 299);

}  // namespace

TForm4::TForm4(QWidget* parent)
    : QWidget(parent, Qt::Dialog),
      Label1(new Label(this, "Label1", tr("Autor programu:"), {48, 40})),
      Label2(new Label(this, "Label2", QStringLiteral("Ivo Tolmek"), {48, 72})),
      Label3(new Label(this, "Label3", QStringLiteral("3A"), {48, 120})),
      Label4(new Label(this, "Label4", tr("Verzia 1.0"), {48, 160})),
      Image1(new tolmek::JpegPictureView(tolmek::AboutPictureJpeg(), this)) {
  setObjectName(QStringLiteral("Form4"));
  setWindowTitle(tr("O programe..."));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::Button));
  setPalette(palette);
  setAutoFillBackground(true);
  setFont(tolmek::toolkit::TahomaFont(11));
  Label1->setFont(tolmek::toolkit::TahomaFont(15));
  Label2->setFont(tolmek::toolkit::TahomaFont(28));
  Label3->setFont(tolmek::toolkit::TahomaFontOfCellHeight(16, true));
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(264, 32, 217, 217);
  tolmek::toolkit::SetOuterGeometry(*this, kOuterGeometry);
}

void TForm4::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The frame's size is known only once the window is on screen.
  if (!shownBefore_) tolmek::toolkit::SetOuterGeometry(*this, kOuterGeometry);
  shownBefore_ = true;
  // Shown from the menu it takes the keyboard, so Escape closes it; without a
  // window manager nobody else would give it the focus.
  activateWindow();
}

void TForm4::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TForm4::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // The keyboard goes back to the owner: a window manager would see to it,
  // but without one the focus would stay with a window that is gone.
  if (QWidget* owner = parentWidget(); owner && owner->isVisible()) owner->activateWindow();
}
