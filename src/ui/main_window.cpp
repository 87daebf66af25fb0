// The main window's start state and handlers.

#include "main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>

#include "fonts.h"
#include "form_geometry.h"
#include "message_boxes.h"
#include "parameter_input.h"
#include "picture_box.h"
#include "timer.h"

using tolmek::toolkit::RunGuarded;

namespace {

constexpr QRect kOuterGeometry{0, 0, 767, 624};

// Above this many sides a frame takes long enough to show the wait cursor.
constexpr std::int32_t kWaitCursorSides = 200000;

// Shows the wait cursor while a long frame is drawn, and takes it away again
// however the frame ends.
class WaitCursor {
 public:
  explicit WaitCursor(bool show) : shown_(show) {
    if (shown_) QApplication::setOverrideCursor(Qt::WaitCursor);
  }
  ~WaitCursor() {
    if (shown_) QApplication::restoreOverrideCursor();
  }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  bool shown_;
};

}  // namespace

TForm1::TForm1(QWidget* aboutWindow) : aboutWindow_(aboutWindow) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Tolmek"));
  setFont(tolmek::toolkit::TahomaFont(11));
  CreateControls();
  CreateMenu();
  tolmek::toolkit::SetOuterGeometry(*this, kOuterGeometry);
  ConnectHandlers();
  FormCreate();
}

void TForm1::ConnectHandlers() {
  const auto guarded = [this](void (TForm1::*handler)()) {
    return [this, handler] { RunGuarded([&] { (this->*handler)(); }); };
  };
  connect(Button1, &QPushButton::clicked, this, guarded(&TForm1::Button1Click));
  connect(Button2, &QPushButton::clicked, this, guarded(&TForm1::Button2Click));
  connect(Button3, &QPushButton::clicked, this, guarded(&TForm1::Button3Click));
  connect(Button4, &QPushButton::clicked, this, guarded(&TForm1::Button4Click));
  connect(Koniec1, &QAction::triggered, this, guarded(&TForm1::Koniec1Click));
  connect(Oprograme1, &QAction::triggered, this, guarded(&TForm1::Oprograme1Click));
  connect(TrackBar1, &QSlider::valueChanged, this, guarded(&TForm1::TrackBar1Change));
  connect(Timer1, &tolmek::toolkit::Timer::tick, this, [this] { RunTick(&TForm1::Timer1Timer); });
  connect(Timer2, &tolmek::toolkit::Timer::tick, this, [this] { RunTick(&TForm1::Timer2Timer); });
  connect(Image2, &tolmek::toolkit::PictureBox::mousePressed, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
            RunGuarded([&] { Image2MouseDown(button, shift, x, y); });
          });
}

void TForm1::FormCreate() {
  state_.CentreX = state_.CentreY = state_.CentreZ = 0;
  state_.AzimuthDeg = 0;
  state_.AzimuthTick = state_.AzimuthDeg;
  state_.ElevationDeg = 30;
  state_.ElevationTick = state_.ElevationDeg;
  state_.SideCount = 4;
  Button2->setEnabled(false);
  Button3->setEnabled(false);
  Button4->setEnabled(false);
  // The initial fill colour is the drawing area's first pen colour, black;
  // the drawing area starts white.
  style_.fill = tolmek::kBlack;
  FillClientRect(*Image3, style_.fill);
  FillClientRect(*Image1, tolmek::kWhite);
  Memo1->clear();
}

void TForm1::Button1Click() {
  Memo1->clear();
  const tolmek::ParameterTexts texts{Edit1->text().toStdString(), Edit4->text().toStdString(),
                                     Edit2->text().toStdString(), Edit3->text().toStdString(),
                                     Edit5->text().toStdString()};
  tolmek::ReadParameters(texts, state_,
                         [](const std::string& message) { tolmek::toolkit::ShowMessage(QString::fromStdString(message)); });
  Button2->setEnabled(true);
  Button4->setEnabled(true);
  Recalculate();
}

void TForm1::Button2Click() {
  Button3->setEnabled(true);
  Timer1->SetEnabled(true);
  Button2->setEnabled(false);
}

void TForm1::Button4Click() {
  Button3->setEnabled(true);
  Timer2->SetEnabled(true);
  Button4->setEnabled(false);
}

void TForm1::Button3Click() {
  Timer1->SetEnabled(false);
  Timer2->SetEnabled(false);
  Button2->setEnabled(true);
  Button4->setEnabled(true);
}

void TForm1::Timer1Timer() { AnimationTick(*Timer1, tolmek::Rotation::Horizontal); }

void TForm1::Timer2Timer() { AnimationTick(*Timer2, tolmek::Rotation::Vertical); }

void TForm1::AnimationTick(tolmek::toolkit::Timer& timer, tolmek::Rotation rotation) {
  timer.SetInterval(state_.TickInterval);
  tolmek::RotationTick(state_, rotation);
  Recalculate();
}

void TForm1::RunTick(void (TForm1::*tick)()) {
  try {
    (this->*tick)();
  } catch (const std::exception& error) {
    if (tickErrorShowing_) return;
    // Shown from a queued call so that this timer keeps ticking while the box is open.
    tickErrorShowing_ = true;
    const QString text = tolmek::toolkit::ErrorText(error);
    QMetaObject::invokeMethod(
        this,
        [this, text] {
          tolmek::toolkit::ShowError(text);
          tickErrorShowing_ = false;
        },
        Qt::QueuedConnection);
  }
}

void TForm1::Image2MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
  const tolmek::Canvas& palette = Image2->Canvas();
  if (x < 0 || y < 0 || x >= palette.Width() || y >= palette.Height()) return;
  style_.fill = palette.Pixel(x, y);
  FillClientRect(*Image3, style_.fill);
}

void TForm1::TrackBar1Change() { style_.penWidth = TrackBar1->value(); }

void TForm1::Koniec1Click() { close(); }

void TForm1::Oprograme1Click() {
  if (aboutWindow_) aboutWindow_->show();
}

void TForm1::FillClientRect(tolmek::toolkit::PictureBox& picture, tolmek::Colour colour) {
  // The client area lies below the menu bar; this is valid before the window
  // is first laid out, too. The canvas clips the rectangle to the picture.
  picture.Canvas().FillRect(0, 0, width(), height() - menuBar()->sizeHint().height(), colour);
  picture.update();
}

void TForm1::Recalculate() {
  const WaitCursor wait(state_.SideCount > kWaitCursorSides);
  style_.penWidth = TrackBar1->value();  // read at every drawing, changed or not
  tolmek::Recalculate(state_, Image1->Canvas(), style_);
  Image1->repaint();
}

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (placed_) return;
  placed_ = true;
  tolmek::toolkit::SetOuterGeometry(*this, kOuterGeometry);  // now that the frame is known
}

void TForm1::closeEvent(QCloseEvent* event) {
  QMainWindow::closeEvent(event);
  QCoreApplication::quit();  // closing the main window ends the program, About window or not
}
