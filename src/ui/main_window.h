#pragma once
// The main window: the five fields, the buttons, the palette and slider, the
// drawing area and the menu, with their handlers.
//
// The form's names are the ones its users and tests know it by:
//   Edit1  angle step per tick      Edit4  tick interval (ms)    Edit2  radius
//   Edit3  number of sides          Edit5  height
//   Button1 "Spracuj udaje" (read the fields, draw)   Button2 "Rotuj horizontalne" (Timer1: elevation)
//   Button4 "Rotuj vertikalne" (Timer2: azimuth)      Button3 "Ukonci rotaciu" (stop both)
//   Image1 drawing area   Image2 palette picture   Image3 fill-colour swatch
//   TrackBar1 outline width 1-6   Memo1 free text box   Label1-9 captions
//   Subor1/Koniec1 "Subor"/"Koniec" (quit)   Pomoc1/Oprograme1 "Pomoc"/"O programe" (About window)
// Handlers are named after their control and event (Button1Click, Timer1Timer).

#include <QElapsedTimer>
#include <QMainWindow>
#include <QTimer>

#include <array>
#include <exception>
#include <functional>
#include <memory>

#include "animation.h"
#include "draw_prism.h"
#include "prism_state.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class FrameWorker;
struct Frame;
class QPushButton;
class QSlider;

namespace tolmek::toolkit {
class PictureBox;
class Timer;
}  // namespace tolmek::toolkit

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  // aboutWindow is shown by "O programe"; it may be null.
  explicit TForm1(QWidget* aboutWindow = nullptr);
  // For an About window made after this one, with this one as its owner.
  void SetAboutWindow(QWidget* aboutWindow) { aboutWindow_ = aboutWindow; }

  const tolmek::PrismState& State() const { return state_; }
  // True while a large frame is being made away from the window; the state's
  // arrays are lent to it meanwhile.
  bool FrameInProgress() const;
  // How long a frame runs before FrameProgress shows how far it has got.
  void SetProgressDelay(int milliseconds) { progressDelayMs_ = milliseconds; }

  QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label9;
  QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5;
  QPushButton *Button1, *Button2, *Button3, *Button4;
  tolmek::toolkit::PictureBox *Image1, *Image2, *Image3;
  QSlider* TrackBar1;
  QPlainTextEdit* Memo1;
  tolmek::toolkit::Timer *Timer1, *Timer2;
  QMenu *Subor1, *Pomoc1;
  QAction *Koniec1, *Oprograme1;
  // How far a long frame has got; shown only while one is being made.
  QProgressBar* FrameProgress;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  void CreateMenu();
  void ConnectHandlers();
  void FormCreate();

  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Timer1Timer();
  void Timer2Timer();
  void Image2MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void TrackBar1Change();
  void Koniec1Click();
  void Oprograme1Click();

  // Who asked for a frame: a press or a timer's tick. Their failures are
  // reported differently.
  enum class Origin { Press, Tick };

  // One tick of a rotation: the timer takes the typed interval, the angle and
  // its counter advance, and the prism is drawn.
  void AnimationTick(tolmek::toolkit::Timer& timer, tolmek::Rotation rotation);
  // Fills the rectangle of the client area's size on a picture's canvas, as
  // the form does for its swatch and drawing area, and shows it.
  void FillClientRect(tolmek::toolkit::PictureBox& picture, tolmek::Colour colour);
  // The whole pipeline from the current state into the drawing area: small
  // frames at once, large ones on the worker (a frame in progress is dropped
  // and made again once it has stopped).
  void Recalculate(Origin origin);
  void StartFrame(Origin origin);
  void FrameDone(Frame& frame);
  void ShowFrameProgress();
  // Runs Timer1Timer (0) or Timer2Timer (1); while a frame is being made the
  // tick is held back and handled once when it is done.
  void RunTick(std::size_t timer);
  // Runs a handler and reports what it throws.
  void Guard(Origin origin, const std::function<void()>& handler);
  // Shows the error box unless one is open already; a tick's failure only
  // once until the inputs change or the rotation is stopped.
  void ReportFailure(const std::exception& error, Origin origin);

  QWidget* aboutWindow_;
  tolmek::PrismState state_;
  // What the user chose, as the drawing reads it: the fill colour shown in the
  // swatch Image3 and the outline width of the slider TrackBar1.
  tolmek::FaceStyle style_;
  bool placed_ = false;

  FrameWorker* worker_;
  Origin frameOrigin_ = Origin::Press;
  bool redrawWanted_ = false;            // a press came while a frame was being made
  std::array<bool, 2> heldTicks_{};      // ticks of Timer1 and Timer2 due during a frame
  std::unique_ptr<tolmek::Canvas> sparePicture_;  // the worker paints on it, then it is swapped in
  QTimer progressPoll_;
  QElapsedTimer frameClock_;
  int progressDelayMs_ = 500;  // long enough that ordinary frames never show it

  bool boxOpen_ = false;   // one of our boxes is open
  QString shownFailure_;   // the failure last shown, which ticks do not show again
};
