// The picture leaves the window through the drawing area's context menu,
// opened by a right click or from the keyboard: "Kopirovat obrazok" puts it
// on the clipboard (as another program reads it there), "Ulozit obrazok..."
// saves it as PNG or SVG, the very bytes tolmek-render writes; a write that
// fails says why in the error box and leaves no file behind. On a real X
// server (Xvfb): the clipboard, and clicks and keys as the server delivers them.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <optional>

#include "canvas_image.h"
#include "drawing_area.h"
#include "driven_form.h"
#include "form_driver.h"
#include "frame_maker.h"
#include "main_window.h"
#include "messages.h"
#include "modal_box_closer.h"
#include "picture_box.h"
#include "picture_files.h"
#include "program_test_main.h"
#include "recording_sink.h"
#include "svg_reader.h"
#include "test_files.h"
#include "timer.h"

using namespace tolmek;

namespace {

// What the window is asked to draw, and how tolmek-render is asked for the same.
struct Drawing {
  QStringList fields{"1", "1000000", "50", "4", "150"};  // Edit1, Edit4, Edit2, Edit3, Edit5 as typed
  QPoint paletteCell{-1, -1};                            // clicked on the palette, when inside it
  int pen = 1;
  int horizontalTicks = 0, verticalTicks = 0;  // of the rotations, after the press
};

// Runs a program while the event loop goes on (the clipboard's owner has to
// answer it) until it ends; the timeout only ends a hung test. Standard
// output, or nothing when it failed.
QByteArray RunLive(const QString& program, const QStringList& arguments) {
  QProcess process;
  QEventLoop loop;
  QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
  QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
  QTimer::singleShot(120000, &loop, &QEventLoop::quit);
  process.start(program, arguments);
  if (process.state() != QProcess::NotRunning) loop.exec();
  if (process.state() != QProcess::NotRunning || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0)
    return {};
  return process.readAllStandardOutput();
}

// The keys pressed on the controls of the application, as they reach them.
class KeysSeen : public QObject {
 public:
  KeysSeen() { qApp->installEventFilter(this); }
  bool Reached(const QObject* control, int key) const {
    return std::find(seen_.begin(), seen_.end(), std::pair{control, key}) != seen_.end();
  }

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) seen_.emplace_back(receiver, static_cast<QKeyEvent*>(event)->key());
    return false;
  }

 private:
  std::vector<std::pair<const QObject*, int>> seen_;
};

// Keys and clicks through the X server, as a user's come.
bool XdoTool(const QStringList& arguments) { return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0; }

QString Hex(Colour c) {
  return QStringLiteral("%1%2%3")
      .arg(RedOf(c), 2, 16, QLatin1Char('0'))
      .arg(GreenOf(c), 2, 16, QLatin1Char('0'))
      .arg(BlueOf(c), 2, 16, QLatin1Char('0'));
}

// The window shown and active, the drawing made as a user makes it, every
// frame done.
void Draw(DrivenForm& d, const Drawing& drawing) {
  TForm1& form = d.form;
  form.show();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  Type(form, drawing.fields);
  if (form.Image2->rect().contains(drawing.paletteCell))
    QTest::mouseClick(form.Image2, Qt::LeftButton, {}, drawing.paletteCell);
  form.TrackBar1->setValue(drawing.pen);
  form.Button1->click();
  d.Settle();
  for (auto [button, timer, ticks] : {std::tuple{form.Button2, form.Timer1, drawing.horizontalTicks},
                                      std::tuple{form.Button4, form.Timer2, drawing.verticalTicks}}) {
    if (ticks == 0) continue;
    button->click();
    for (int i = 0; i < ticks; ++i) {
      emit timer->tick();
      d.Settle();
    }
  }
  form.Button3->click();
}

// tolmek-render's options for what the window shows now.
QStringList RenderOptions(const TForm1& form, const Drawing& drawing) {
  const QStringList flags{"--angle-step", "--interval", "--radius", "--sides", "--height"};
  QStringList options;
  for (int i = 0; i < flags.size(); ++i) options << flags[i] << drawing.fields[i];
  return options << "--azimuth" << QString::number(form.Inputs().AzimuthDeg) << "--elevation"
                 << QString::number(form.Inputs().ElevationDeg) << "--fill"
                 << Hex(form.Image3->Bitmap().Pixel(0, 0)) << "--pen" << QString::number(form.TrackBar1->value());
}

// What tolmek-render writes: the PNG and the SVG, for these options.
std::pair<QByteArray, QByteArray> RenderFiles(const QStringList& options) {
  QTemporaryDir folder;
  const QString png = folder.filePath("tool.png"), svg = folder.filePath("tool.svg");
  QProcess tool;
  tool.start(QStringLiteral(TOLMEK_RENDER_PATH), options + QStringList{"--png", png, "--svg", svg});
  if (!tool.waitForFinished(120000) || tool.exitCode() != 0) return {"<tool failed>", "<tool failed>"};
  return {ReadAll(png), ReadAll(svg)};
}

// The area's picture as an image, as it is shown (without the focus mark).
QImage AreaPicture(const TForm1& form) {
  return toolkit::CanvasImage(form.Image1->Bitmap()).convertToFormat(QImage::Format_RGB32);
}

// Runs a save with writing limited to 100 bytes, as on a disk that fills.
void WithFileSizeLimit(const std::function<void()>& save) {
  rlimit before{};
  QVERIFY(getrlimit(RLIMIT_FSIZE, &before) == 0);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limited{100, before.rlim_max};
  QVERIFY(setrlimit(RLIMIT_FSIZE, &limited) == 0);
  save();
  QVERIFY(setrlimit(RLIMIT_FSIZE, &before) == 0);
  std::signal(SIGXFSZ, oldHandler);
}

// Runs a save as a user other than root where the test runs as root, whom
// no folder's permissions stop.
void AsOrdinaryUser(const std::function<void()>& save) {
  const uid_t user = geteuid();
  if (user == 0) QVERIFY(seteuid(65534) == 0);
  save();
  if (user == 0) QVERIFY(seteuid(0) == 0);
}

}  // namespace

Q_DECLARE_METATYPE(Drawing)

class PictureMenuTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) QSKIP("needs an X server (run under xvfb-run)");
  }

  void menuHoldsTheItems() {
    TForm1 form;
    QStringList texts;
    for (const QAction* action : form.PopupMenu1->actions()) {
      texts << action->text();
      QVERIFY(action->isEnabled() && action->isVisible() && !action->isSeparator());
    }
    QCOMPARE(texts, QStringList({messages::kCopyPicture, messages::kSavePicture, messages::kSaveAnimation}));
  }

  // The menu opens on the drawing area by a right click and, while the area
  // has the keyboard, by the Menu key or Shift+F10, whether the X server
  // makes the context menu event itself or the key comes as a key; from the
  // keyboard the arrows and Return then choose an item. A right press on the
  // palette still picks a colour; the keys elsewhere open no picture menu,
  // and F10 alone, in the area as anywhere, opens the window's first menu.
  void menuOpens_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("menu");  // the one that opens; empty: none
    QTest::newRow("right click on the area") << "xdotool click 3" << "PopupMenu1";
    QTest::newRow("Menu key in the area") << "xdotool key Menu" << "PopupMenu1";
    QTest::newRow("Shift+F10 in the area") << "xdotool key shift+F10" << "PopupMenu1";
    QTest::newRow("Menu key sent to the area") << "send Menu" << "PopupMenu1";
    QTest::newRow("Shift+F10 sent to the area") << "send shift+F10" << "PopupMenu1";
    QTest::newRow("F10 alone in the area: Subor") << "xdotool key F10" << "Subor1";
    QTest::newRow("F10 alone sent to the area: Subor") << "send F10" << "Subor1";
    QTest::newRow("right click on the palette picks a colour") << "xdotool click 3 palette" << "";
    QTest::newRow("Shift+F10 in Edit1") << "xdotool key shift+F10 Edit1" << "";
  }
  void menuOpens() {
    QFETCH(QString, how);
    QFETCH(QString, menu);
    DrivenForm d;
    TForm1& form = d.form;
    Draw(d, {});
    QSignalSpy copies(form.Kopirovatobrazok1, &QAction::triggered);
    KeysSeen keys;
    const QStringList words = how.split(QLatin1Char(' '));
    const bool byKey = words[1] == QLatin1String("key") || words[0] == QLatin1String("send");
    if (byKey) {
      // The keyboard reaches the area by Tab, after the slider.
      form.TrackBar1->setFocus();
      QTest::keyClick(form.TrackBar1, Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), form.Image1);
      if (how.endsWith(QLatin1String("Edit1"))) form.Edit1->setFocus();
    }
    if (words[0] == QLatin1String("send")) {
      const bool shift = words[1].startsWith(QLatin1String("shift+"));
      QTest::keyClick(form.Image1, words[1].endsWith(QLatin1String("Menu")) ? Qt::Key_Menu : Qt::Key_F10,
                      shift ? Qt::ShiftModifier : Qt::NoModifier);
    } else if (byKey) {
      QVERIFY(XdoTool({"key", words[2]}));
    } else {
      QWidget* target = how.endsWith(QLatin1String("palette")) ? static_cast<QWidget*>(form.Image2) : form.Image1;
      const QPoint at = target->mapTo(&form, QPoint(25, 180));
      QVERIFY(XdoTool({"mousemove", "--window", QString::number(form.winId()), QString::number(at.x()),
                       QString::number(at.y()), "click", "3"}));
    }
    if (menu == QLatin1String("Subor1")) {
      QTRY_VERIFY(form.Subor1->isVisible());
      QVERIFY(!form.PopupMenu1->isVisible());
      QVERIFY(!keys.Reached(form.Image1, Qt::Key_F10));  // the window's, not the area's
      QVERIFY(XdoTool({"key", "Escape"}));
      QTRY_VERIFY(!form.Subor1->isVisible());
      return;
    }
    if (menu.isEmpty()) {
      // What did happen, handled whole before the menu would have been asked
      // for: the press picked a colour, or the key reached its control.
      if (how.endsWith(QLatin1String("palette"))) {
        QTRY_COMPARE(form.Image3->Bitmap().Pixel(20, 20), MakeColour(255, 0, 0));
      } else {
        QWidget* const target = how.endsWith(QLatin1String("Edit1")) ? static_cast<QWidget*>(form.Edit1) : form.Image1;
        QTRY_VERIFY(keys.Reached(target, Qt::Key_F10));
      }
      QVERIFY(!form.PopupMenu1->isVisible());
      if (QWidget* popup = QApplication::activePopupWidget()) popup->close();  // the field's own menu
      return;
    }
    QTRY_VERIFY(form.PopupMenu1->isVisible());
    QVERIFY(QRect(form.Image1->mapToGlobal(QPoint(0, 0)), form.Image1->size()).contains(form.PopupMenu1->pos()));
    if (!byKey) {
      QVERIFY(XdoTool({"key", "Escape"}));
      QTRY_VERIFY(!form.PopupMenu1->isVisible());
      return;
    }
    QVERIFY(XdoTool({"key", "Down", "Return"}));  // the first item, by keys
    QTRY_COMPARE(copies.size(), 1);
    QVERIFY(!form.PopupMenu1->isVisible());
  }

  // The area comes in the Tab chain after the slider; the rest of the chain
  // stays as it was, both ways round. It shows a focus mark only while it
  // has the keyboard.
  void tabChainHoldsTheArea() {
    DrivenForm d;
    TForm1& form = d.form;
    Draw(d, {});
    for (QPushButton* button : {form.Button2, form.Button3, form.Button4}) button->setEnabled(true);
    const QList<QWidget*> chain{form.Edit1,  form.Edit2,     form.Edit3,  form.Button1, form.Button2,
                                form.Button3, form.Image2,   form.TrackBar1, form.Image1, form.Edit4,
                                form.Memo1,  form.Edit5,     form.Button4, form.Edit1};
    form.Edit1->setFocus();
    for (qsizetype i = 1; i < chain.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), chain[i]);
      if (chain[i] == form.Image1)
        QVERIFY(form.Image1->grab().toImage().convertToFormat(QImage::Format_RGB32) != AreaPicture(form));
    }
    for (qsizetype i = chain.size() - 2; i >= 0; --i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
      QCOMPARE(QApplication::focusWidget(), chain[i]);
    }
    QCOMPARE(form.Image1->grab().toImage().convertToFormat(QImage::Format_RGB32), AreaPicture(form));
  }

  // Each item on a drawn prism: the clipboard read by another program, the
  // files as written, and the writes that fail, each with its reason in one
  // error box and no file left behind (a file that was there stays as it was).
  void pictureLeavesTheWindow_data() {
    QTest::addColumn<QString>("name");     // copy, or the file saved to (@ is a fresh folder)
    QTest::addColumn<QString>("before");   // what is at that name before: file, folder, device, readonly
    QTest::addColumn<bool>("limited");     // writing stops at 100 bytes
    QTest::addColumn<QString>("written");  // png, svg, or nothing
    QTest::addColumn<QString>("reason");   // in the error box; * any the system gives; empty: no box
    QTest::newRow("copy") << "copy" << "" << false << "" << "";
    QTest::newRow("PNG") << "@/prism.png" << "" << false << "png" << "";
    QTest::newRow("PNG, the ending in capitals") << "@/PRISM.PNG" << "" << false << "png" << "";
    QTest::newRow("SVG") << "@/prism.svg" << "" << false << "svg" << "";
    QTest::newRow("SVG over an older file") << "@/prism.svg" << "file" << false << "svg" << "";
    QTest::newRow("another ending: refused") << "@/prism.jpg" << "" << false << "" << messages::kNotPngOrSvg;
    QTest::newRow("no ending: refused") << "@/prism" << "" << false << "" << messages::kNotPngOrSvg;
    QTest::newRow("a folder's name") << "@/prism.png" << "folder" << false << "" << "*";
    QTest::newRow("a device") << "@/full.png" << "device" << false << "" << "not a regular file";
    QTest::newRow("PNG cut short: the older file stays") << "@/prism.png" << "file" << true << "" << SystemReason(EFBIG);
    QTest::newRow("SVG cut short: the older file stays") << "@/prism.svg" << "file" << true << "" << SystemReason(EFBIG);
    QTest::newRow("a folder without write permission") << "@/locked/prism.svg" << "readonly" << false << ""
                                                       << "*";
  }
  void pictureLeavesTheWindow() {
    QFETCH(QString, name);
    QFETCH(QString, before);
    QFETCH(bool, limited);
    QFETCH(QString, written);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    QVERIFY(QFile::setPermissions(folder.path(), QFile::permissions(folder.path()) | QFile::ExeOther));
    const QString path = QString(name).replace(QLatin1Char('@'), folder.path());
    const QByteArray older = "an older file";
    if (before == "file") WriteFile(path, older);
    if (before == "folder") QVERIFY(QDir(folder.path()).mkdir(QFileInfo(path).fileName()));
    if (before == "device" && !MakeDevice(path, Device::Full)) QSKIP("cannot make a device node here (needs root)");
    if (before == "readonly") {
      QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("locked")));
      QVERIFY(QFile::setPermissions(QFileInfo(path).absolutePath(),
                                    QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    }
    const QStringList entriesBefore = Entries(folder.path());

    DrivenForm d;
    TForm1& form = d.form;
    Draw(d, {{"1", "1000000", "60", "6", "180"}, QPoint(25, 180), 3});
    ModalBoxCloser closer;
    if (name == "copy") {
      form.Kopirovatobrazok1->trigger();
      // As another program finds it: a PNG among the clipboard's kinds, the
      // area's picture pixel for pixel, which is what the area shows.
      const QByteArray targets = RunLive(QStringLiteral("xclip"), {"-selection", "clipboard", "-t", "TARGETS", "-o"});
      QVERIFY2(targets.split('\n').contains("image/png"), targets.constData());
      const QImage copied = QImage::fromData(
          RunLive(QStringLiteral("xclip"), {"-selection", "clipboard", "-t", "image/png", "-o"}), "PNG");
      QCOMPARE(copied.convertToFormat(QImage::Format_RGB32), AreaPicture(form));
      QCOMPARE(form.Image1->grab().toImage().convertToFormat(QImage::Format_RGB32), AreaPicture(form));
    } else {
      const auto save = [&] { form.SavePicture(path); };
      if (limited) {
        WithFileSizeLimit(save);
      } else if (before == "readonly") {
        AsOrdinaryUser(save);
      } else {
        save();
      }
    }

    if (reason.isEmpty()) {
      QCOMPARE(closer.Texts(), QStringList());
    } else {
      QCOMPARE(closer.Boxes().size(), std::size_t(1));
      QCOMPARE(closer.Boxes()[0].icon, QMessageBox::Critical);
      const QString text = closer.Boxes()[0].text;
      const QString start = QString(messages::kSaveFailed).arg(path, QString());
      if (reason == "*") {
        QVERIFY2(text.startsWith(start) && text.size() > start.size() + 2 && text.endsWith(QLatin1Char('.')), qPrintable(text));
      } else {
        QCOMPARE(text, QString(messages::kSaveFailed).arg(path, reason) + QLatin1Char('.'));
      }
    }
    if (written.isEmpty()) {
      QCOMPARE(Entries(folder.path()), entriesBefore);
      if (before == "file") QCOMPARE(ReadAll(path), older);
      if (before == "folder") QVERIFY(QFileInfo(path).isDir());
      if (before == "device") QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile());
      if (before == "readonly") QCOMPARE(Entries(QFileInfo(path).absolutePath()), QStringList());
      return;
    }
    QCOMPARE(Entries(folder.path()), QStringList{QFileInfo(path).fileName()});
    const QByteArray bytes = ReadAll(path);
    if (written == "png") {
      QCOMPARE(QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_RGB32), AreaPicture(form));
      return;
    }
    // The shown drawing's polygons, each one element, on one white background.
    RecordingSink drawn;
    FrameMaker().Make({form.Inputs(), {form.Image3->Bitmap().Pixel(0, 0), form.TrackBar1->value()}}, drawn);
    const ReadSvg svg = Read(bytes);
    QCOMPARE(svg.error, QString());
    QCOMPARE(svg.width + 'x' + svg.height, QStringLiteral("489x481"));
    QCOMPARE(svg.rects, QStringList{"0 0 489 481 #ffffff"});
    QCOMPARE(svg.polygons.size(), drawn.polygons.size());
    QVERIFY(svg.polygons.size() > 6);
  }

  // Saved from the window and written by tolmek-render for the same inputs
  // and view, PNG and SVG are the same to the byte.
  void sameBytesAsTheTool_data() {
    QTest::addColumn<Drawing>("drawing");
    QTest::newRow("default prism") << Drawing{};
    QTest::newRow("red, pen 3, six sides") << Drawing{{"1", "1000000", "60", "6", "180"}, QPoint(25, 180), 3};
    QTest::newRow("after ticks of both rotations")
        << Drawing{{"7", "1000000", "80", "9", "200"}, QPoint(8, 56), 2, 3, 2};
    QTest::newRow("scaled down, pen 6") << Drawing{{"1", "1000000", "400", "30", "900"}, QPoint(24, 120), 6};
    QTest::newRow("many sides, made on the worker")
        << Drawing{{"1", "1000000", "120", "50000", "150"}, QPoint(8, 184), 1};
  }
  void sameBytesAsTheTool() {
    QFETCH(Drawing, drawing);
    DrivenForm d;
    TForm1& form = d.form;
    Draw(d, drawing);
    QTemporaryDir folder;
    ModalBoxCloser closer;
    form.SavePicture(folder.filePath("window.png"));
    form.SavePicture(folder.filePath("window.svg"));
    QCOMPARE(closer.Texts(), QStringList());
    const auto [png, svg] = RenderFiles(RenderOptions(form, drawing));
    QVERIFY(png.startsWith("\x89PNG"));
    QVERIFY(svg.startsWith("<?xml"));
    QVERIFY(ReadAll(folder.filePath("window.png")) == png);
    QVERIFY(ReadAll(folder.filePath("window.svg")) == svg);
  }

  // While a large frame is made away from the window, the picture shown is
  // saved: the PNG at once, the SVG drawn again from its own inputs, not
  // from the frame under way, once that frame is done.
  void savedWhileAFrameIsMade() {
    const Drawing shown{{"1", "1000000", "70", "5", "160"}, QPoint(25, 180), 2};
    DrivenForm d;
    TForm1& form = d.form;
    Draw(d, shown);
    const auto [png, svg] = RenderFiles(RenderOptions(form, shown));
    Type(form, {"1", "1000000", "70", "300000", "160"});
    form.Button1->click();
    QVERIFY(form.Frames().Busy());
    QTemporaryDir folder;
    form.SavePicture(folder.filePath("window.png"));
    form.SavePicture(folder.filePath("window.svg"));
    QVERIFY(form.Frames().Busy());
    QVERIFY(ReadAll(folder.filePath("window.png")) == png);
    QVERIFY(!QFile::exists(folder.filePath("window.svg")));
    d.Settle();
    QVERIFY(ReadAll(folder.filePath("window.svg")) == svg);
    QVERIFY(toolkit::EncodePng(AreaPicture(form)) != png);  // the new frame is shown now
  }

  // "Ulozit obrazok..." through its dialog: in the program's words, a name
  // without an ending takes the chosen type's (unless a device or a pipe has
  // that name: the save refuses it as typed, and no file is made beside it),
  // a file that exists is replaced only when the user says so, and the
  // keyboard comes back after.
  void saveThroughTheDialog_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("svgType");
    QTest::addColumn<QString>("before");  // at the typed name: file, device, pipe or nothing
    QTest::addColumn<QString>("answer");  // to the question whether to replace it, or to the error box
    QTest::addColumn<QString>("saved");   // the file that holds the picture after; empty: none
    QTest::newRow("a new PNG") << "prism.png" << false << "" << "" << "prism.png";
    QTest::newRow("no ending, PNG type") << "prism" << false << "" << "" << "prism.png";
    QTest::newRow("no ending, SVG type") << "prism" << true << "" << "" << "prism.svg";
    QTest::newRow("an existing file replaced: Ano") << "prism.png" << false << "file" << "Ano" << "prism.png";
    QTest::newRow("an existing file kept: Nie, then Zrusit") << "prism.png" << false << "file" << "Nie" << "";
    QTest::newRow("no ending, a device by that name") << "prism" << false << "device" << "OK" << "";
    QTest::newRow("no ending, a pipe by that name") << "prism" << true << "pipe" << "OK" << "";
  }
  void saveThroughTheDialog() {
    QFETCH(QString, typed);
    QFETCH(bool, svgType);
    QFETCH(QString, before);
    QFETCH(QString, answer);
    QFETCH(QString, saved);
    QTemporaryDir folder;
    const QByteArray older = "an older file";
    if (before == "file") WriteFile(folder.filePath(typed), older);
    if (before == "device" && !MakeDevice(folder.filePath(typed), Device::Null))
      QSKIP("cannot make a device node here (needs root)");
    std::optional<HeldPipe> pipe;
    if (before == "pipe") QVERIFY(pipe.emplace(folder.filePath(typed)).Made());
    DrivenForm d;
    TForm1& form = d.form;
    Draw(d, {});
    form.Image1->setFocus();

    QStringList seen;  // what came up, in order
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog && dialog->isVisible()) {
        seen << "dialog " + dialog->windowTitle() + " / " + dialog->labelText(QFileDialog::Accept) + " / " +
                    dialog->labelText(QFileDialog::Reject);
        if (seen.count(seen.last()) > 1) {  // shown again after "Nie"
          dialog->reject();
          return;
        }
        if (svgType) {
          auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
          QTest::keyClick(types, Qt::Key_Down);
        }
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name->setText(folder.filePath(typed));
        QTest::keyClick(name, Qt::Key_Return);
      } else if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->isVisible()) {
        seen << "box " + box->text();
        for (QAbstractButton* button : box->buttons())
          if (button->text() == answer) button->click();
      }
    });
    poll.start();
    form.Ulozitobrazok1->trigger();
    poll.stop();

    const QString dialog = QStringLiteral("dialog Ulozit obrazok / Ulozit / Zrusit");
    QStringList expected{dialog};
    if (before == "file") expected << "box " + QString(messages::kReplaceFile).arg(folder.filePath(typed));
    if (answer == "Nie") expected << dialog;
    if (answer == "OK")  // refused as a write to it is refused
      expected << "box " + QString(messages::kSaveFailed).arg(folder.filePath(typed), "not a regular file") + '.';
    QCOMPARE(seen, expected);
    // The keyboard is back where it was, with no window manager to see to it.
    QTRY_COMPARE(QApplication::activeWindow(), &form);
    QCOMPARE(QApplication::focusWidget(), form.Image1);
    if (saved.isEmpty()) {
      QCOMPARE(Entries(folder.path()), QStringList{typed});
      if (before == "file") QCOMPARE(ReadAll(folder.filePath(typed)), older);
      else QVERIFY(QFileInfo(folder.filePath(typed)).exists() && !QFileInfo(folder.filePath(typed)).isFile());
      return;
    }
    QCOMPARE(Entries(folder.path()), QStringList{saved});
    const QByteArray bytes = ReadAll(folder.filePath(saved));
    if (saved.endsWith(QLatin1String(".svg"))) {
      QCOMPARE(Read(bytes).rects, QStringList{"0 0 489 481 #ffffff"});
    } else {
      QCOMPARE(QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_RGB32), AreaPicture(form));
    }
  }
};

// The program's own application object: the error box's title is its own.
TOLMEK_PROGRAM_TEST_MAIN(PictureMenuTest)

#include "picture_menu_test.moc"
