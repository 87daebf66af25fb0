#pragma once
// The application object: Qt's, speaking the user's language, with the
// program's title and a last net that shows an escaped error in the default
// error box instead of ending the program.

#include <QApplication>

#include "fonts.h"

namespace tolmek::toolkit {

// FontPreparation comes first among the bases so that its thread runs while
// Qt's application object is being made.
class Application : private FontPreparation, public QApplication {
 public:
  Application(int& argc, char** argv, const QString& title);

  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace tolmek::toolkit
