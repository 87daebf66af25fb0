// The drawing area's context menu: the picture copied to the clipboard or
// saved as PNG (its pixels) or SVG (the polygons it is painted from). On a
// screen of more device pixels than area pixels both give the 1x picture, the
// one they give on any other screen; a PNG of the screen's pixels is a choice
// in the save dialog. The turn saved as an animation is in
// main_window_animation.cpp.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMenu>
#include <QScopeGuard>
#include <QStandardPaths>

#include <stdexcept>

#include "canvas_image.h"
#include "drawing_area.h"
#include "drawing_box.h"
#include "file_output.h"
#include "main_window.h"
#include "message_boxes.h"
#include "picture_box.h"
#include "picture_files.h"

namespace {

// The save dialog's file types, in the user's language.
QString PngFilter() { return TForm1::tr("Obrazok PNG (*.png)"); }
QString SvgFilter() { return TForm1::tr("Obrazok SVG (*.svg)"); }

// A name typed without an ending takes the chosen type's ("... (*.png)"),
// unless a device or a pipe has that name: the write refuses it then and says
// why, where a new file with the ending would be made beside it without a word.
QString WithEnding(const QString& typed, const QString& filter) {
  const QFileInfo target(typed);
  if (target.fileName().contains(QLatin1Char('.')) || (target.exists() && !target.isFile())) return typed;
  const qsizetype star = filter.lastIndexOf(QLatin1String("(*"));
  return typed + filter.mid(star + 2, filter.size() - star - 3);
}

}  // namespace

void TForm1::Image1ContextPopup(const QPoint& at) { PopupMenu1->popup(Image1->mapToGlobal(at)); }

TForm1::ShownPicture TForm1::TakeShownPicture() const {
  // A copy: the canvas shown is drawn on again once the next frame is swapped in.
  return {tolmek::toolkit::CanvasImage(Image1->Bitmap()).copy(), shown_};
}

void TForm1::Kopirovatobrazok1Click() {
  const ShownPicture picture = TakeShownPicture();
  if (!picture.request || picture.request->pixelRatio == 1) {
    QGuiApplication::clipboard()->setImage(picture.pixels);
    return;
  }
  // The clipboard is this thread's, and the picture may be made on another.
  DrawAt1x(*picture.request, {}, [this](const QImage& pixels) {
    QMetaObject::invokeMethod(this, [copy = pixels.copy()] { QGuiApplication::clipboard()->setImage(copy); });
  });
}

void TForm1::DrawAt1x(const tolmek::FrameRequest& shown, const std::string& target,
                      std::function<void(const QImage& pixels)> use) {
  tolmek::FrameRequest request = shown;
  request.pixelRatio = 1;
  frames_->Save(request, target, [use = std::move(use)](const std::function<void(tolmek::PaintSink&)>& draw) {
    const std::unique_ptr<tolmek::Canvas> canvas = tolmek::MakeCanvas(tolmek::kAreaWidth, tolmek::kAreaHeight);
    draw(*canvas);
    use(tolmek::toolkit::CanvasImage(*canvas));
  });
}

void TForm1::Ulozitobrazok1Click() {
  // Once the dialog and any box have closed, the keyboard comes back here:
  // without a window manager nobody else would give it back.
  const QScopeGuard giveBackTheKeyboard([this] { activateWindow(); });
  const ShownPicture picture = TakeShownPicture();  // before the dialog; a rotation goes on meanwhile
  bool atScreenRatio = false;
  const bool offerScreenRatio = picture.request && picture.request->pixelRatio != 1;
  const QString path = AskFile(tr("Ulozit obrazok"), {PngFilter(), SvgFilter()}, QStringLiteral("tolmek.png"),
                               offerScreenRatio ? &atScreenRatio : nullptr);
  if (!path.isEmpty()) SavePicture(picture, path, atScreenRatio);
}

void TForm1::SavePicture(const QString& path, bool atScreenRatio) {
  SavePicture(TakeShownPicture(), path, atScreenRatio);
}

void TForm1::SavePicture(const ShownPicture& picture, const QString& path, bool atScreenRatio) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String("svg")) {
    const tolmek::SinkPainter writeSvg = [path](const std::function<void(tolmek::PaintSink&)>& draw) {
      const QString error = tolmek::toolkit::SaveSvg(path, {tolmek::kAreaWidth, tolmek::kAreaHeight}, draw);
      if (!error.isEmpty()) throw std::runtime_error(error.toStdString());
    };
    // The polygons come from drawing the shown frame's request again, like
    // any frame: a large one away from the window; in the area's own pixels,
    // whatever the screen's. The area before any frame is its white
    // background alone.
    if (picture.request) {
      tolmek::FrameRequest request = *picture.request;
      request.pixelRatio = 1;
      frames_->Save(request, path.toStdString(), writeSvg);
      return;
    }
    tolmek::toolkit::RunGuarded(
        [&] { writeSvg([](tolmek::PaintSink& sink) { sink.FillRect(0, 0, sink.Width(), sink.Height(), tolmek::kWhite); }); },
        [&](const std::string& why) { ReportSaveFailure(path, why); });
    return;
  }
  if (suffix == QLatin1String("png") && picture.request && picture.request->pixelRatio != 1 && !atScreenRatio) {
    DrawAt1x(*picture.request, path.toStdString(), [path](const QImage& pixels) {
      const QString error = tolmek::toolkit::SavePng(path, pixels);
      if (!error.isEmpty()) throw std::runtime_error(error.toStdString());
    });
    return;
  }
  QString error;
  if (suffix == QLatin1String("png")) {
    error = tolmek::toolkit::SavePng(path, picture.pixels);
  } else {
    // A device or a pipe named without an ending is refused as a write to it would be.
    error = tolmek::toolkit::Unwritable(path);
    if (error.isEmpty()) error = tr("obrazok sa uklada len ako .png alebo .svg");
  }
  if (!error.isEmpty()) ReportSaveFailure(path, error.toStdString());
}

QString TForm1::AskFile(const QString& title, const QStringList& filters, const QString& name,
                       bool* atScreenRatio) {
  if (pictureFolder_.isEmpty()) pictureFolder_ = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  QFileDialog dialog(this, title, pictureFolder_, filters.join(QStringLiteral(";;")));
  dialog.setObjectName(QStringLiteral("SaveDialog1"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // The question whether to replace a file is asked below, in the program's words.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setLabelText(QFileDialog::LookIn, tr("Priecinok:"));
  dialog.setLabelText(QFileDialog::FileName, tr("Nazov suboru:"));
  dialog.setLabelText(QFileDialog::FileType, tr("Typ suboru:"));
  dialog.setLabelText(QFileDialog::Accept, tr("Ulozit"));
  dialog.setLabelText(QFileDialog::Reject, tr("Zrusit"));
  dialog.selectFile(name);
  QCheckBox* screenRatio = nullptr;
  if (atScreenRatio) {
    // Qt's own dialog, the one a control can be added to: below its fields.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    screenRatio = new QCheckBox(tr("Ulozit v rozliseni obrazovky"), &dialog);
    screenRatio->setObjectName(QStringLiteral("ScreenRatio1"));
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
      grid->addWidget(screenRatio, grid->rowCount(), 0, 1, -1);
    }
  }
  while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
    const QString path = WithEnding(dialog.selectedFiles().constFirst(), dialog.selectedNameFilter());
    const QFileInfo target(path);
    pictureFolder_ = target.absolutePath();
    if (atScreenRatio) *atScreenRatio = screenRatio && screenRatio->isChecked();
    if (!target.exists() || !target.isFile() ||
        tolmek::toolkit::AskYesNo(tr("Subor %1 uz existuje. Nahradit ho?").arg(QDir::toNativeSeparators(path))))
      return path;
  }
  return {};
}
