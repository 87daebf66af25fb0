// The main window's start state and handlers.

#include "main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QDir>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSlider>

#include "animation.h"
#include "drawing_box.h"
#include "errors.h"
#include "fonts.h"
#include "form_geometry.h"
#include "frame_progress_bar.h"
#include "message_boxes.h"
#include "parameter_input.h"
#include "picture_box.h"
#include "timer.h"

using tolmek::FrameOrigin;

namespace {

constexpr QRect kOuterGeometry{0, 0, 767, 624};

}  // namespace

TForm1::TForm1(QWidget* aboutWindow, const FormRuntime& runtime)
    : aboutWindow_(aboutWindow),
      runtime_(runtime),
      frames_(new tolmek::FrameScheduler([this](tolmek::FrameResult& result) { FrameDone(result); },
                                         runtime.runner(), this)) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Tolmek"));
  setFont(tolmek::toolkit::TahomaFont(11));
  CreateControls();
  CreateMenu();
  // Below the drawing area, where nothing else is.
  FrameProgress = new FrameProgressBar(*frames_, *Image1, runtime.ticks(QStringLiteral("FrameProgress")));
  tolmek::toolkit::SetOuterGeometry(*this, kOuterGeometry);
  ConnectHandlers();
  FormCreate();
}

tolmek::PrismInputs TForm1::Inputs() const {
  tolmek::PrismInputs inputs = inputs_;
  static_cast<tolmek::ViewAngles&>(inputs) = rotation_.Angles();
  return inputs;
}

void TForm1::ConnectHandlers() {
  const auto guarded = [this](void (TForm1::*handler)(), FrameOrigin origin = FrameOrigin::Press) {
    return [this, handler, origin] { Guard(origin, [&] { (this->*handler)(); }); };
  };
  connect(Button1, &QPushButton::clicked, this, guarded(&TForm1::Button1Click));
  connect(Button2, &QPushButton::clicked, this, guarded(&TForm1::Button2Click));
  connect(Button3, &QPushButton::clicked, this, guarded(&TForm1::Button3Click));
  connect(Button4, &QPushButton::clicked, this, guarded(&TForm1::Button4Click));
  connect(Koniec1, &QAction::triggered, this, guarded(&TForm1::Koniec1Click));
  connect(Oprograme1, &QAction::triggered, this, guarded(&TForm1::Oprograme1Click));
  connect(Kopirovatobrazok1, &QAction::triggered, this, guarded(&TForm1::Kopirovatobrazok1Click));
  connect(Ulozitobrazok1, &QAction::triggered, this, guarded(&TForm1::Ulozitobrazok1Click));
  connect(Ulozitanimaciu1, &QAction::triggered, this, guarded(&TForm1::Ulozitanimaciu1Click));
  connect(Image1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { Guard(FrameOrigin::Press, [&] { Image1ContextPopup(at); }); });
  connect(Image1, &tolmek::DrawingBox::screenRatioChanged, this,
          [this] { Guard(FrameOrigin::Press, [&] { FollowScreenRatio(); }); });
  connect(TrackBar1, &QSlider::valueChanged, this, guarded(&TForm1::TrackBar1Change));
  connect(Timer1, &tolmek::toolkit::Timer::tick, this, guarded(&TForm1::Timer1Timer, FrameOrigin::Tick));
  connect(Timer2, &tolmek::toolkit::Timer::tick, this, guarded(&TForm1::Timer2Timer, FrameOrigin::Tick));
  connect(Image2, &tolmek::toolkit::PictureBox::mousePressed, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
            Guard(FrameOrigin::Press, [&] { Image2MouseDown(button, shift, x, y); });
          });
}

void TForm1::FormCreate() {
  inputs_ = tolmek::PrismInputs{};  // the centre and four sides
  rotation_ = tolmek::ViewRotation{};  // the angles and their counters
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
  tolmek::ReadParameters(texts, inputs_, [this](const std::string& message) {
    const QScopedValueRollback<bool> open(boxOpen_, true);
    tolmek::toolkit::ShowMessage(QCoreApplication::translate(tolmek::kCorrectionsContext, message.c_str()));
  });
  Button2->setEnabled(true);
  Button4->setEnabled(true);
  RequestFrame(FrameOrigin::Press);
}

void TForm1::Button2Click() {
  Button3->setEnabled(true);
  Timer1->SetEnabled(true);
  rotation_.Start(tolmek::Rotation::Horizontal);
  lastStarted_ = tolmek::Rotation::Horizontal;
  Button2->setEnabled(false);
}

void TForm1::Button4Click() {
  Button3->setEnabled(true);
  Timer2->SetEnabled(true);
  rotation_.Start(tolmek::Rotation::Vertical);
  lastStarted_ = tolmek::Rotation::Vertical;
  Button4->setEnabled(false);
}

void TForm1::Button3Click() {
  Timer1->SetEnabled(false);
  Timer2->SetEnabled(false);
  Button2->setEnabled(true);
  Button4->setEnabled(true);
  // The picture stops where it is: a tick whose frame is still being made
  // comes to nothing.
  if (rotation_.Stop()) frames_->DropDraw();
  lastFailure_.reset();  // a rotation started again reports its failure again
}

void TForm1::Timer1Timer() { AnimationTick(tolmek::Rotation::Horizontal); }

void TForm1::Timer2Timer() { AnimationTick(tolmek::Rotation::Vertical); }

void TForm1::AnimationTick(tolmek::Rotation rotation) {
  if (!rotation_.Take(rotation, frames_->Busy())) return;
  tolmek::toolkit::Timer& timer = rotation == tolmek::Rotation::Horizontal ? *Timer1 : *Timer2;
  timer.SetInterval(inputs_.TickInterval);
  rotation_.Advance(rotation, inputs_.AngleStep);
  RequestFrame(FrameOrigin::Tick);
}

void TForm1::Image2MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
  const tolmek::Canvas& palette = Image2->Bitmap();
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
  picture.Bitmap().FillRect(0, 0, width(), height() - menuBar()->sizeHint().height(), colour);
  picture.update();
}

void TForm1::RequestFrame(FrameOrigin origin) {
  style_.penWidth = TrackBar1->value();  // read at every drawing, changed or not
  if (origin == FrameOrigin::Press) rotation_.Pressed();
  frames_->Draw({Inputs(), style_, Image1->ScreenRatio()}, origin);
}

void TForm1::FollowScreenRatio() {
  if (!shown_ || frames_->Busy() || shown_->pixelRatio == Image1->ScreenRatio()) return;
  tolmek::FrameRequest again = *shown_;
  again.pixelRatio = Image1->ScreenRatio();
  frames_->Draw(again, FrameOrigin::Press);
}

void TForm1::FrameDone(tolmek::FrameResult& result) {
  if (result.origin == FrameOrigin::Save) {
    if (result.failure) ReportSaveFailure(QString::fromStdString(result.target), *result.failure);
  } else {
    rotation_.FrameEnded();
    if (result.failure) {
      ReportFailure(*result.failure, result.origin);
    } else {
      lastFailure_.reset();
      Image1->SwapBitmap(result.picture, result.request.pixelRatio);
      shown_ = result.request;
      Image1->repaint();
    }
  }
  if (frames_->Busy()) return;
  // A frame asked for before the window changed screens.
  FollowScreenRatio();
  if (frames_->Busy()) return;
  for (const tolmek::Rotation rotation : rotation_.TakeHeld()) {
    Guard(FrameOrigin::Tick, [&] { AnimationTick(rotation); });
  }
}

void TForm1::Guard(FrameOrigin origin, const std::function<void()>& handler) {
  tolmek::toolkit::RunGuarded(handler, [&](const std::string& text) { ReportFailure(text, origin); });
}

void TForm1::ReportFailure(const std::string& text, FrameOrigin origin) {
  if (origin == FrameOrigin::Tick && lastFailure_ == text) return;
  lastFailure_ = text;
  ShowFailure(QString::fromStdString(text), origin);
}

void TForm1::ReportSaveFailure(const QString& path, const std::string& why) {
  ReportFailure(tr("Obrazok sa nepodarilo ulozit do suboru %1: %2")
                    .arg(QDir::toNativeSeparators(path), QString::fromStdString(why))
                    .toStdString(),
                tolmek::FrameOrigin::Save);
}

void TForm1::ShowFailure(const QString& text, FrameOrigin origin) {
  if (boxOpen_) return;
  boxOpen_ = true;
  const auto show = [this, text] {
    tolmek::toolkit::ShowError(text);
    boxOpen_ = false;
  };
  // A timer does not tick again while its own handler runs, so a tick's box
  // is opened from a queued call and the timer keeps running meanwhile.
  if (origin == FrameOrigin::Tick) {
    QMetaObject::invokeMethod(this, show, Qt::QueuedConnection);
  } else {
    show();
  }
}

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (placed_) return;
  placed_ = true;
  tolmek::toolkit::SetOuterGeometry(*this, kOuterGeometry);  // now that the frame is known
  activateWindow();  // the keyboard starts here; without a window manager nobody else would see to it
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  // Escape that no control took stops a save being made: the file is not
  // written. A key, not a shortcut: a shortcut would take Escape from the
  // About window this one owns, whose own Escape closes it.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    frames_->StopSaves();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
  frames_->StopAll();  // the frame in progress stops while the program ends
  QMainWindow::closeEvent(event);
  QCoreApplication::quit();  // closing the main window ends the program, About window or not
}
