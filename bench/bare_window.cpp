// The yardstick for Tolmek's start-up: the least a Qt 6 widgets program does
// to show a window, one empty QMainWindow.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.show();
  return app.exec();
}
