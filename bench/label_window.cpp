// A second yardstick for Tolmek's start-up: the least a Qt 6 widgets program
// does to show a window with one line of text, one QLabel in a QMainWindow.
// Against the bare window it shows what text alone costs (fontconfig, the font
// database, the first face and its glyphs), which every window with a label pays.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setCentralWidget(new QLabel(QStringLiteral("Zadaj  uhol otacania")));
  window.show();
  return app.exec();
}
