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
//   PopupMenu1 the drawing area's context menu: Kopirovatobrazok1 "Kopirovat obrazok" (clipboard),
//              Ulozitobrazok1 "Ulozit obrazok..." (PNG or SVG file),
//              Ulozitanimaciu1 "Ulozit animaciu..." (a turn of the rotation as a GIF)
// Handlers are named after their control and event (Button1Click, Timer1Timer).
//
// The window reads its controls into the inputs, lets the rotation turn the
// view angles, hands each frame on to the scheduler as a request, and shows
// what comes back: the picture, or the failure in a box.

#include <QImage>
#include <QMainWindow>

#include <functional>
#include <optional>
#include <string>

#include "animation.h"
#include "draw_prism.h"
#include "drawing_box.h"
#include "form_runtime.h"
#include "frame_scheduler.h"
#include "prism_state.h"
#include "view_rotation.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class FrameProgressBar;

namespace tolmek::toolkit {
class PictureBox;
class Timer;
}  // namespace tolmek::toolkit

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  // aboutWindow is shown by "O programe"; it may be null. The timers' ticks
  // and the long frames' thread come from runtime.
  explicit TForm1(QWidget* aboutWindow = nullptr, const FormRuntime& runtime = {});
  // For an About window made after this one, with this one as its owner.
  void SetAboutWindow(QWidget* aboutWindow) { aboutWindow_ = aboutWindow; }

  // What the fields and the rotations have set: the inputs of the frame asked for last.
  tolmek::PrismInputs Inputs() const;
  // Where the frames are made; its model is the last frame's mesh and view.
  const tolmek::FrameScheduler& Frames() const { return *frames_; }

  QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label9;
  QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5;
  QPushButton *Button1, *Button2, *Button3, *Button4;
  tolmek::DrawingBox* Image1;
  tolmek::toolkit::PictureBox *Image2, *Image3;
  QSlider* TrackBar1;
  QPlainTextEdit* Memo1;
  tolmek::toolkit::Timer *Timer1, *Timer2;
  QMenu *Subor1, *Pomoc1, *PopupMenu1;
  QAction *Koniec1, *Oprograme1, *Kopirovatobrazok1, *Ulozitobrazok1, *Ulozitanimaciu1;
  // How far a long frame has got; shown only while one is being made.
  FrameProgressBar* FrameProgress;

  // Writes the picture the drawing area shows now to path, as PNG or SVG by
  // the name's ending, as "Ulozit obrazok..." does once a path is chosen. A
  // large SVG is drawn like a long frame, and written once it is done. The
  // PNG is the 1x picture, unless atScreenRatio asks for the screen's pixels
  // the area shows (on a screen of ratio 1 the two are one).
  void SavePicture(const QString& path, bool atScreenRatio = false);
  // Writes one whole turn of the rotation started last (horizontal if none
  // was) from the picture shown to path as an animated GIF, as "Ulozit
  // animaciu..." does once a path is chosen: on the frame path, with the
  // progress bar, stopped by Escape.
  void SaveAnimation(const QString& path);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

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
  void Image1ContextPopup(const QPoint& at);
  void Kopirovatobrazok1Click();
  void Ulozitobrazok1Click();
  void Ulozitanimaciu1Click();

  // The picture the drawing area shows, and what it was drawn for (nothing
  // before the first frame): taken as a menu item is chosen, so that frames
  // made while its dialog is open do not change what is saved.
  struct ShownPicture {
    QImage pixels;
    std::optional<tolmek::FrameRequest> request;
  };
  ShownPicture TakeShownPicture() const;
  void SavePicture(const ShownPicture& picture, const QString& path, bool atScreenRatio);
  // Draws the shown frame again at ratio 1 onto a picture of its own, like a
  // save (a large one away from the window), and hands its pixels to use
  // there; a failure is reported as the save to target's.
  void DrawAt1x(const tolmek::FrameRequest& shown, const std::string& target,
                std::function<void(const QImage& pixels)> use);
  // A save's failure, in the error box with what was to be saved where.
  void ReportSaveFailure(const QString& path, const std::string& why);
  void SaveAnimation(const std::optional<tolmek::FrameRequest>& shown, const QString& path);
  // The save dialog's answer: a file name, empty when cancelled. filters are
  // the file types offered, each "Name (*.ending)"; name is the one proposed.
  // With atScreenRatio the dialog also asks whether a PNG is to have the
  // screen's pixels, and tells the answer there.
  QString AskFile(const QString& title, const QStringList& filters, const QString& name,
                  bool* atScreenRatio = nullptr);

  // One tick of a rotation, unless the rotation holds it for later: the
  // timer takes the typed interval, the angle and its counter advance, and
  // the prism is drawn.
  void AnimationTick(tolmek::Rotation rotation);
  // Fills the rectangle of the client area's size on a picture's canvas, as
  // the form does for its swatch and drawing area, and shows it.
  void FillClientRect(tolmek::toolkit::PictureBox& picture, tolmek::Colour colour);
  // Hands the present inputs and style on as a frame, at the screen's ratio.
  void RequestFrame(tolmek::FrameOrigin origin);
  // The picture shown was drawn for a screen of another ratio: the same
  // frame again for this one, once no frame is being made.
  void FollowScreenRatio();
  // What comes of a frame: the picture shown, or the failure reported; then
  // the ticks held meanwhile.
  void FrameDone(tolmek::FrameResult& result);
  // Runs a handler and reports what it throws.
  void Guard(tolmek::FrameOrigin origin, const std::function<void()>& handler);
  // Decides whether a failure is shown: a tick's failure is shown once while
  // it repeats, until a frame is drawn or the rotations stop.
  void ReportFailure(const std::string& text, tolmek::FrameOrigin origin);
  // The error box, unless one of ours is open already; a tick's is opened
  // from a queued call, so that its timer keeps ticking meanwhile.
  void ShowFailure(const QString& text, tolmek::FrameOrigin origin);

  QWidget* aboutWindow_;
  FormRuntime runtime_;
  // What the fields set; its view angles are the rotation's.
  tolmek::PrismInputs inputs_;
  tolmek::ViewRotation rotation_;
  // The failure shown last; a tick's same failure is not shown again.
  std::optional<std::string> lastFailure_;
  // What the user chose, as the drawing reads it: the fill colour shown in the
  // swatch Image3 and the outline width of the slider TrackBar1.
  tolmek::FaceStyle style_;
  tolmek::FrameScheduler* frames_;
  // What the picture in Image1 was drawn for; none before the first frame.
  std::optional<tolmek::FrameRequest> shown_;
  QString pictureFolder_;  // where the save dialog opens
  tolmek::Rotation lastStarted_ = tolmek::Rotation::Horizontal;  // what "Ulozit animaciu..." turns
  bool placed_ = false;
  bool boxOpen_ = false;  // one of our boxes is open
};
