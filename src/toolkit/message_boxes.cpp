#include "message_boxes.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "errors.h"

namespace tolmek::toolkit {

namespace {

void RunCentred(QMessageBox& box) {
  box.setWindowTitle(QGuiApplication::applicationName());
  box.setStandardButtons(QMessageBox::Ok);
  // The platform theme may give standard buttons an icon; the boxes show a plain OK.
  box.button(QMessageBox::Ok)->setIcon(QIcon());
  box.adjustSize();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame = box.frameGeometry();
    frame.moveCenter(screen->geometry().center());
    box.move(frame.topLeft());
  }
  box.exec();
}

}  // namespace

void ShowMessage(const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, QString(), text);
  RunCentred(box);
}

void ShowError(const QString& text) {
  QMessageBox box(QMessageBox::Critical, QString(), text + QLatin1Char('.'));
  RunCentred(box);
}

void ShowHandlerError(const std::exception& error) { ShowError(QString::fromStdString(ErrorText(error))); }

}  // namespace tolmek::toolkit
