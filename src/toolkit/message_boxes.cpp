#include "message_boxes.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include <new>

namespace tolmek::toolkit {

namespace {

void RunCentred(QMessageBox& box) {
  box.setWindowTitle(QGuiApplication::applicationDisplayName());
  box.setStandardButtons(QMessageBox::Ok);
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

QString ErrorText(const std::exception& error) {
  if (dynamic_cast<const std::bad_alloc*>(&error)) return QStringLiteral("Out of memory");
  return QString::fromStdString(error.what());
}

void ShowHandlerError(const std::exception& error) { ShowError(ErrorText(error)); }

}  // namespace tolmek::toolkit
