#pragma once
// The application object: Qt's, with the program's title and a last net that
// shows an escaped error in the default error box instead of ending the program.

#include <QApplication>

namespace tolmek::toolkit {

class Application : public QApplication {
 public:
  Application(int& argc, char** argv, const QString& title);

  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace tolmek::toolkit
