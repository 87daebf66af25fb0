#include "message_boxes.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include "errors.h"

namespace tolmek::toolkit {

namespace {

// Room kept free around a box for a window manager's frame and title.
constexpr QSize kFrameRoom{40, 80};

// How much of an overlong text is shown: its start and its end.
constexpr qsizetype kShownStart = 160, kShownEnd = 80;

// The text's start and end with its length in characters between them.
QString Shortened(const QString& text) {
  if (text.size() <= kShownStart + kShownEnd + 40) return text;
  qsizetype start = kShownStart, end = text.size() - kShownEnd;
  if (text[start].isLowSurrogate()) --start;  // never half a character
  if (text[end].isLowSurrogate()) ++end;
  return text.left(start) + QStringLiteral(" ... ") + text.mid(end) + QLatin1Char(' ') +
         QCoreApplication::translate("tolmek::toolkit::MessageBoxes", "(%1 znakov)").arg(text.toUcs4().size());
}

// A zero-width space after every 40 characters of a run without blanks, so
// that the box may break the line there.
QString Breakable(const QString& text) {
  constexpr int kRun = 40;
  QString out;
  int run = 0;
  for (const QChar c : text) {
    out += c;
    run = c.isSpace() ? 0 : run + 1;
    if (run >= kRun && !c.isHighSurrogate()) {
      out += QChar(0x200B);
      run = 0;
    }
  }
  return out;
}

// A box that, once it knows its size, keeps to the screen and centres itself.
class ScreenBox : public QMessageBox {
 public:
  ScreenBox(Icon icon, const QString& text, StandardButtons buttons = QMessageBox::Ok)
      : QMessageBox(icon, QGuiApplication::applicationName(), text) {
    setStandardButtons(buttons);
    // The platform theme may give standard buttons an icon; the boxes show plain ones.
    for (QAbstractButton* shown : this->buttons()) shown->setIcon(QIcon());
  }

  // Shows the box until it is closed, then gives the keyboard back to the
  // window that had it: without a window manager nobody else would.
  int Run() {
    const QPointer<QWidget> active = QApplication::activeWindow();
    const int answer = exec();
    if (active && active->isVisible()) active->activateWindow();
    return answer;
  }

 protected:
  // The box takes its size as it is shown.
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    const QScreen* screen = this->screen();
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    // A text that makes the box larger than the screen is shown shortened
    // and wrapped, so the whole box and its OK button are in reach.
    const QSize room = available.size() - kFrameRoom;
    if (width() > room.width() || height() > room.height()) setText(Breakable(Shortened(text())));
    QRect frame = frameGeometry();
    frame.moveCenter(available.center());
    move(frame.topLeft());
  }
};

}  // namespace

void ShowMessage(const QString& text) { ScreenBox(QMessageBox::NoIcon, text).Run(); }

void ShowError(const QString& text) { ScreenBox(QMessageBox::Critical, text + QLatin1Char('.')).Run(); }

bool AskYesNo(const QString& question) {
  ScreenBox box(QMessageBox::Question, question, QMessageBox::Yes | QMessageBox::No);
  box.setDefaultButton(QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("tolmek::toolkit::MessageBoxes", "Ano"));
  box.button(QMessageBox::No)->setText(QCoreApplication::translate("tolmek::toolkit::MessageBoxes", "Nie"));
  return box.Run() == QMessageBox::Yes;
}

void ShowHandlerError(const std::string& text) { ShowError(QString::fromStdString(text)); }

std::string CaughtErrorText() { return ErrorText(std::current_exception()); }

}  // namespace tolmek::toolkit
