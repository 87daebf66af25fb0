// The main window's start state and handlers.

#include "main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSlider>

#include "errors.h"
#include "frame_worker.h"
#include "fonts.h"
#include "form_geometry.h"
#include "message_boxes.h"
#include "parameter_input.h"
#include "picture_box.h"
#include "prism_mesh.h"
#include "timer.h"
#include "view_pipeline.h"

namespace {

constexpr QRect kOuterGeometry{0, 0, 767, 624};

// Up to this many sides a frame takes a few milliseconds and is made at once;
// larger ones are made on the worker.
constexpr std::int32_t kSynchronousSides = 8000;

// The text an error box shows, whole even where the C string would end.
QString FailureText(const std::exception& error) {
  if (const auto* conversion = dynamic_cast<const tolmek::ConversionError*>(&error))
    return QString::fromStdString(conversion->Message());
  return tolmek::toolkit::ErrorText(error);
}

}  // namespace

TForm1::TForm1(QWidget* aboutWindow) : aboutWindow_(aboutWindow), worker_(new FrameWorker(this)) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Tolmek"));
  setFont(tolmek::toolkit::TahomaFont(11));
  CreateControls();
  CreateMenu();
  // Below the drawing area, where nothing else is.
  FrameProgress = new QProgressBar(Image1->parentWidget());
  FrameProgress->setObjectName(QStringLiteral("FrameProgress"));
  FrameProgress->setGeometry(Image1->x(), Image1->y() + Image1->height() + 6, Image1->width(), 16);
  FrameProgress->setRange(0, 100);
  FrameProgress->hide();
  progressPoll_.setInterval(100);
  connect(&progressPoll_, &QTimer::timeout, this, &TForm1::ShowFrameProgress);
  tolmek::toolkit::SetOuterGeometry(*this, kOuterGeometry);
  ConnectHandlers();
  FormCreate();
}

void TForm1::ConnectHandlers() {
  const auto guarded = [this](void (TForm1::*handler)()) {
    return [this, handler] { Guard(Origin::Press, [&] { (this->*handler)(); }); };
  };
  connect(Button1, &QPushButton::clicked, this, guarded(&TForm1::Button1Click));
  connect(Button2, &QPushButton::clicked, this, guarded(&TForm1::Button2Click));
  connect(Button3, &QPushButton::clicked, this, guarded(&TForm1::Button3Click));
  connect(Button4, &QPushButton::clicked, this, guarded(&TForm1::Button4Click));
  connect(Koniec1, &QAction::triggered, this, guarded(&TForm1::Koniec1Click));
  connect(Oprograme1, &QAction::triggered, this, guarded(&TForm1::Oprograme1Click));
  connect(TrackBar1, &QSlider::valueChanged, this, guarded(&TForm1::TrackBar1Change));
  connect(Timer1, &tolmek::toolkit::Timer::tick, this, [this] { RunTick(0); });
  connect(Timer2, &tolmek::toolkit::Timer::tick, this, [this] { RunTick(1); });
  connect(Image2, &tolmek::toolkit::PictureBox::mousePressed, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
            Guard(Origin::Press, [&] { Image2MouseDown(button, shift, x, y); });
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
  // The memory limits are read once per press, not on every frame.
  tolmek::LimitSidesToMemory(state_);
  const tolmek::ParameterTexts texts{Edit1->text().toStdString(), Edit4->text().toStdString(),
                                     Edit2->text().toStdString(), Edit3->text().toStdString(),
                                     Edit5->text().toStdString()};
  const auto inputs = [this] {
    return std::array{state_.AngleStep, state_.TickInterval, state_.Radius, state_.SideCount, state_.PrismHeight};
  };
  const auto before = inputs();
  tolmek::ReadParameters(texts, state_, [this](const std::string& message) {
    const QScopedValueRollback<bool> open(boxOpen_, true);
    tolmek::toolkit::ShowMessage(QString::fromStdString(message));
  });
  if (inputs() != before) shownFailure_.clear();  // new inputs may fail anew
  Button2->setEnabled(true);
  Button4->setEnabled(true);
  Recalculate(Origin::Press);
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
  // The picture stops where it is: a tick's frame in progress is dropped.
  heldTicks_ = {};
  if (worker_->Busy() && frameOrigin_ == Origin::Tick) worker_->Cancel();
  shownFailure_.clear();  // a rotation started again shows its failure again
}

void TForm1::Timer1Timer() { AnimationTick(*Timer1, tolmek::Rotation::Horizontal); }

void TForm1::Timer2Timer() { AnimationTick(*Timer2, tolmek::Rotation::Vertical); }

void TForm1::AnimationTick(tolmek::toolkit::Timer& timer, tolmek::Rotation rotation) {
  timer.SetInterval(state_.TickInterval);
  tolmek::RotationTick(state_, rotation);
  Recalculate(Origin::Tick);
}

void TForm1::RunTick(std::size_t timer) {
  if (worker_->Busy()) {
    heldTicks_[timer] = true;  // ticks do not pile up: one is handled when the frame is done
    return;
  }
  Guard(Origin::Tick, [this, timer] { timer == 0 ? Timer1Timer() : Timer2Timer(); });
}

void TForm1::Guard(Origin origin, const std::function<void()>& handler) {
  tolmek::toolkit::RunGuarded(handler, [&](const std::exception& error) { ReportFailure(error, origin); });
}

void TForm1::ReportFailure(const std::exception& error, Origin origin) {
  const QString text = FailureText(error);
  if (boxOpen_ || (origin == Origin::Tick && text == shownFailure_)) return;
  shownFailure_ = text;
  boxOpen_ = true;
  const auto show = [this, text] {
    tolmek::toolkit::ShowError(text);
    boxOpen_ = false;
  };
  // A timer does not tick again while its own handler runs, so a tick's box
  // is opened from a queued call and the timer keeps running meanwhile.
  if (origin == Origin::Tick) {
    QMetaObject::invokeMethod(this, show, Qt::QueuedConnection);
  } else {
    show();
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

bool TForm1::FrameInProgress() const { return worker_->Busy(); }

void TForm1::Recalculate(Origin origin) {
  style_.penWidth = TrackBar1->value();  // read at every drawing, changed or not
  if (worker_->Busy()) {
    // Only a press gets here (ticks wait): the frame being made is stale.
    worker_->Cancel();
    redrawWanted_ = true;
    return;
  }
  if (state_.SideCount <= kSynchronousSides) {
    tolmek::Recalculate(state_, Image1->Canvas(), style_);
    Image1->repaint();
    return;
  }
  StartFrame(origin);
}

void TForm1::StartFrame(Origin origin) {
  tolmek::CheckSideCount(state_);  // refused here, before the arrays are lent out
  // The frame gets a copy of the inputs and the arrays themselves (moved, so
  // memory is not doubled); it paints on a picture of its own.
  Frame frame{std::move(state_), style_, std::move(sparePicture_), nullptr, false};
  if (!frame.picture) frame.picture = tolmek::MakeCanvas(tolmek::kAreaWidth, tolmek::kAreaHeight);
  frameOrigin_ = origin;
  frameClock_.start();
  progressPoll_.start();
  Image1->setCursor(Qt::BusyCursor);
  worker_->Start(std::move(frame), [this](Frame& done) { FrameDone(done); });
}

void TForm1::FrameDone(Frame& frame) {
  progressPoll_.stop();
  FrameProgress->hide();
  Image1->unsetCursor();
  // The arrays come back, made or not, with their capacity for the next frame.
  tolmek::PrismState& made = frame.state;
  tolmek::TakeArrays(state_, made);
  if (!frame.cancelled && !frame.error) {
    state_.Azimuth = made.Azimuth;
    state_.Elevation = made.Elevation;
    state_.DrawScale = made.DrawScale;
    state_.ViewDir = made.ViewDir;
    Image1->SwapCanvas(frame.picture);
    Image1->repaint();
  }
  sparePicture_ = std::move(frame.picture);
  if (frame.error) Guard(frameOrigin_, [&frame] { std::rethrow_exception(frame.error); });
  if (redrawWanted_) {
    redrawWanted_ = false;
    Guard(Origin::Press, [this] { Recalculate(Origin::Press); });
    return;
  }
  const tolmek::toolkit::Timer* const timers[] = {Timer1, Timer2};
  for (std::size_t t = 0; t < heldTicks_.size(); ++t) {
    if (!heldTicks_[t]) continue;
    heldTicks_[t] = false;
    if (timers[t]->Enabled()) RunTick(t);  // holds it again if this starts a frame
  }
}

void TForm1::ShowFrameProgress() {
  if (!worker_->Busy() || frameClock_.elapsed() < progressDelayMs_) return;
  FrameProgress->setValue(static_cast<int>(worker_->Progress() * 100));
  FrameProgress->show();
}

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (placed_) return;
  placed_ = true;
  tolmek::toolkit::SetOuterGeometry(*this, kOuterGeometry);  // now that the frame is known
  activateWindow();  // the keyboard starts here; without a window manager nobody else would see to it
}

void TForm1::closeEvent(QCloseEvent* event) {
  worker_->Cancel();  // the frame in progress stops while the program ends
  QMainWindow::closeEvent(event);
  QCoreApplication::quit();  // closing the main window ends the program, About window or not
}
