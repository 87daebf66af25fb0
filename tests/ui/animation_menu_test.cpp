// "Ulozit animaciu..." in the drawing area's menu: a whole turn of the
// rotation started last, from the picture shown, the very bytes
// tolmek-render --animation writes; made away from the window with the
// progress bar, stopped by Escape, and a write that fails says why and
// leaves no file. The frames run when the test says, on its own thread.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "at_progress.h"
#include "driven_form.h"
#include "form_driver.h"
#include "frame_progress_bar.h"
#include "messages.h"
#include "modal_box_closer.h"

namespace {

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList Entries(const QTemporaryDir& folder) {
  return QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
}

// The presses and ticks after "Spracuj udaje": H and V start the horizontal
// and the vertical rotation, h and v are a tick of each.
void Act(DrivenForm& d, const QString& actions) {
  for (const QChar action : actions) {
    if (action == 'H') d.form.Button2->click();
    if (action == 'V') d.form.Button4->click();
    if (action == 'h') d.Ticks(QStringLiteral("Timer1")).Fire();
    if (action == 'v') d.Ticks(QStringLiteral("Timer2")).Fire();
    d.Settle();
  }
}

}  // namespace

class AnimationMenuTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QGuiApplication::setApplicationDisplayName(QStringLiteral("Tolmek")); }

  void sameBytesAsTheTool_data() {
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QStringList>("tool");
    const QStringList step45{"45", "100", "50", "4", "150"};
    const QStringList tool45{"--angle-step", "45", "--interval", "100"};
    QTest::newRow("none started: horizontal") << step45 << "" << tool45;
    QTest::newRow("vertical after three ticks")
        << step45 << "Vvvv" << tool45 + QStringList{"--rotation", "vertical", "--frames", "3"};
    QTest::newRow("the one started last")
        << step45 << "VvvHh" << tool45 + QStringList{"--azimuth", "45", "--rotation", "horizontal", "--frames", "1"};
    QTest::newRow("step 10, 25 ms, 6 sides")
        << QStringList{"10", "25", "90", "6", "150"} << "Hhh"
        << QStringList{"--angle-step", "10", "--interval", "25", "--radius", "90", "--sides", "6", "--frames", "2"};
  }
  void sameBytesAsTheTool() {
    QFETCH(QStringList, fields);
    QFETCH(QString, actions);
    QFETCH(QStringList, tool);
    DrivenForm d;
    Type(d.form, fields);
    d.form.Button1->click();
    d.Settle();
    Act(d, actions);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("window.gif"));
    const QString expected = folder.filePath(QStringLiteral("tool.gif"));
    ModalBoxCloser closer;
    d.form.SaveAnimation(path);
    QVERIFY(d.form.Frames().Busy());  // away from the window, however small
    d.Settle();
    QCOMPARE(closer.Texts(), QStringList());
    QCOMPARE(QProcess::execute(QStringLiteral(TOLMEK_RENDER_PATH), tool + QStringList{"--animation", expected}), 0);
    const QByteArray bytes = ReadAll(path);
    QVERIFY(bytes.startsWith("GIF89a"));
    QVERIFY(bytes == ReadAll(expected));
  }

  void failedSaveSaysWhy_data() {
    QTest::addColumn<bool>("pressed");  // "Spracuj udaje" before
    QTest::addColumn<QString>("name");  // in a fresh folder that holds a folder "folder.gif"
    QTest::addColumn<QString>("why");
    QTest::newRow("missing folder") << true << "missing/turn.gif" << "No such file or directory";
    QTest::newRow("a folder") << true << "folder.gif" << "Is a directory";
    QTest::newRow("not a regular file") << true << "/dev/null" << "not a regular file";
    QTest::newRow("not .gif") << true << "turn.png" << messages::kNotGif;
    QTest::newRow("nothing drawn yet") << false << "turn.gif" << messages::kNothingShown;
  }
  void failedSaveSaysWhy() {
    QFETCH(bool, pressed);
    QFETCH(QString, name);
    QFETCH(QString, why);
    DrivenForm d;
    if (pressed) d.form.Button1->click();
    d.Settle();
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder.gif")));
    const QString path = name.startsWith('/') ? name : folder.filePath(name);
    ModalBoxCloser closer;
    d.form.SaveAnimation(path);
    d.Settle();
    QCOMPARE(closer.Texts(), QStringList{QString(messages::kSaveFailed).arg(path, why) + '.'});
    QCOMPARE(Entries(folder), QStringList{QStringLiteral("folder.gif")});
  }

  // The progress bar shows while the turn is made; Escape in a field stops
  // it, and nothing is written or said.
  void escapeStopsTheSave() {
    DrivenForm d;
    TForm1& form = d.form;
    form.show();
    Type(form, {"1", "10", "50", "4", "150"});
    form.Button1->click();
    d.Settle();
    QTemporaryDir folder;
    ModalBoxCloser closer;
    int shownAt = -1;
    AtProgress half(form.Frames(), 0.5, [&] {
      d.Ticks(QStringLiteral("FrameProgress")).Fire();  // it has run long enough to show the bar
      if (form.FrameProgress->isVisible()) shownAt = form.FrameProgress->value();
      QTest::keyClick(form.Edit1, Qt::Key_Escape);  // the field leaves it to the window
    });
    form.SaveAnimation(folder.filePath(QStringLiteral("turn.gif")));
    d.Settle();
    QVERIFY(half.Acted());
    QVERIFY(shownAt >= 50);
    QVERIFY(half.Last() < 0.6);  // stopped at its next look, not at the end
    QVERIFY(!form.FrameProgress->isVisible());
    QVERIFY(!form.Frames().Busy());
    QCOMPARE(closer.Texts(), QStringList());
    QCOMPARE(Entries(folder), QStringList());
  }
};

QTEST_MAIN(AnimationMenuTest)
#include "animation_menu_test.moc"
