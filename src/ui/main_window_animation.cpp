// The drawing area's "Ulozit animaciu...": one whole turn of the rotation
// from the picture shown, as a GIF that loops (why GIF: gif_animation.h).

#include <QFileInfo>
#include <QScopeGuard>

#include "file_output.h"
#include "main_window.h"
#include "turn_animation.h"

void TForm1::Ulozitanimaciu1Click() {
  // As for a picture: the keyboard comes back here once the dialog has closed.
  const QScopeGuard giveBackTheKeyboard([this] { activateWindow(); });
  const std::optional<tolmek::FrameRequest> shown = shown_;  // before the dialog; a rotation goes on meanwhile
  const QString path = AskFile(tr("Ulozit animaciu"), {tr("Animacia GIF (*.gif)")}, QStringLiteral("tolmek.gif"));
  if (!path.isEmpty()) SaveAnimation(shown, path);
}

void TForm1::SaveAnimation(const QString& path) { SaveAnimation(shown_, path); }

void TForm1::SaveAnimation(const std::optional<tolmek::FrameRequest>& shown, const QString& path) {
  QString error;
  if (QFileInfo(path).suffix().toLower() != QLatin1String("gif")) {
    // A device or a pipe named without an ending is refused as a write to it would be.
    error = tolmek::toolkit::Unwritable(path);
    if (error.isEmpty()) error = tr("animacia sa uklada len ako .gif");
  } else if (!shown) {
    error = tr("najprv stlacte \"Spracuj udaje\"");
  } else {
    tolmek::SaveTurnAnimation(*frames_, *shown, lastStarted_, path.toStdString());
    return;
  }
  ReportSaveFailure(path, error.toStdString());
}
