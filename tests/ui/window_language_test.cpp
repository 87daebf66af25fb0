// The windows speak the user's language as the program chooses it at start
// from the environment (LANGUAGE first, then LC_ALL, LC_MESSAGES, LANG):
// English when that is the first of its two languages the user names, else
// Slovak, its own, with Qt's own Slovak in Qt's dialogs and menus. In either
// every text shows whole in its control, which keeps its place and size.
//
// The language is chosen once a process, so each row runs this program again
// with the row's environment, where the checks below run on the program's
// own application object; the row passes when they all do.

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <memory>

#include "application.h"
#include "form_driver.h"
#include "hang_guard.h"
#include "main_window.h"
#include "message_boxes.h"
#include "messages.h"
#include "modal_box_closer.h"
#include "program_windows.h"
#include "test_files.h"

namespace {

// Set in a row's run: the language the windows are to speak there, sk or en.
constexpr char kLanguageVariable[] = "TOLMEK_TEST_LANGUAGE";

// A text the windows show: where, and what it is in either language.
struct ShownText {
  const char* window;    // Form1 or Form4
  const char* object;    // a control, or the window itself
  const char* property;  // which of its properties shows the text
  const char* slovak;
  const char* english;
};
const ShownText kShownTexts[] = {
    {"Form1", "Form1", "windowTitle", "Tolmek", "Tolmek"},
    {"Form1", "Label1", "text", messages::kLabel1, "Rotation angle"},
    {"Form1", "Label6", "text", messages::kLabel6, "Rotation speed"},
    {"Form1", "Label7", "text", messages::kLabel7, "Colour palette"},
    {"Form1", "Label2", "text", messages::kLabel2, "Radius"},
    {"Form1", "Label3", "text", messages::kLabel3, "Sides"},
    {"Form1", "Label9", "text", messages::kLabel9, "Prism height"},
    {"Form1", "Label4", "text", messages::kLabel4, "Fill colour"},
    {"Form1", "Label5", "text", messages::kLabel5, "Outline width"},
    {"Form1", "Button1", "text", messages::kButton1, "Process data"},
    {"Form1", "Button2", "text", messages::kButton2, "Rotate horizontally"},
    {"Form1", "Button4", "text", messages::kButton4, "Rotate vertically"},
    {"Form1", "Button3", "text", messages::kButton3, "Stop rotation"},
    {"Form1", "Subor1", "title", messages::kFileMenu, "File"},
    {"Form1", "Koniec1", "text", messages::kQuit, "Quit"},
    {"Form1", "Pomoc1", "title", messages::kHelpMenu, "Help"},
    {"Form1", "Oprograme1", "text", messages::kAbout, "About"},
    {"Form1", "Kopirovatobrazok1", "text", messages::kCopyPicture, "Copy picture"},
    {"Form1", "Ulozitobrazok1", "text", messages::kSavePicture, "Save picture..."},
    {"Form1", "Edit1", "accessibleName", messages::kLabel1, "Rotation angle"},
    {"Form1", "TrackBar1", "accessibleName", messages::kLabel5, "Outline width"},
    {"Form1", "Image1", "accessibleName", messages::kDrawingArea, "Drawing area"},
    {"Form1", "Memo1", "accessibleName", messages::kNotes, "Notes"},
    {"Form4", "Form4", "windowTitle", messages::kAboutTitle, "About..."},
    {"Form4", "Label1", "text", messages::kAuthorCaption, "Program author:"},
    {"Form4", "Label2", "text", "Ivo Tolmek", "Ivo Tolmek"},
    {"Form4", "Label3", "text", "3A", "3A"},
    {"Form4", "Label4", "text", messages::kVersion, "Version 1.0"},
};

// What a button's style leaves for its text.
QRect TextRoom(const QPushButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  if (button.autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
  return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
}

}  // namespace

// The checks of one row's run, in the language it is to speak.
class WindowsInTheLanguage : public QObject {
  Q_OBJECT

  const bool english_ = qgetenv(kLanguageVariable) == "en";
  QString Expected(const char* slovak, const char* english) const {
    return QString::fromUtf8(english_ ? english : slovak);
  }

 private slots:
  void initTestCase() {
    const QByteArray language = qgetenv(kLanguageVariable);
    QVERIFY2(language == "sk" || language == "en", language.constData());
  }

  void windowTexts_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("expected");
    for (const ShownText& text : kShownTexts)
      QTest::addRow("%s %s %s", text.window, text.object, text.property)
          << text.window << text.object << text.property << Expected(text.slovak, text.english);
  }
  void windowTexts() {
    QFETCH(QString, window);
    QFETCH(QString, object);
    QFETCH(QString, property);
    QFETCH(QString, expected);
    ProgramWindows windows;
    QWidget& shown = window == QLatin1String("Form4") ? static_cast<QWidget&>(*windows.form4) : windows.form1;
    QObject* holder = shown.objectName() == object ? &shown : shown.findChild<QObject*>(object);
    QVERIFY(holder);
    QCOMPARE(holder->property(qPrintable(property)).toString(), expected);
  }

  // What the palette says of its current cell, for a screen reader.
  void paletteCell() {
    TForm1 form;
    QCOMPARE(form.Image2->accessibleDescription(), Expected(messages::kPaletteCell, "Colour #%1 (row %2, column %3)")
                                                       .arg(QStringLiteral("804000"), QStringLiteral("1"), QStringLiteral("1")));
  }

  // Each correction's message, in the box that shows it.
  void corrections_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("expected");
    // Edit1, Edit4, Edit2, Edit3, Edit5 valid but for the one field given.
    const auto with = [](int field, const char* text) {
      QStringList typed{"1", "10", "50", "4", "150"};
      typed[field] = QString::fromLatin1(text);
      return typed;
    };
    QTest::newRow("angle 0") << with(0, "0")
                             << Expected(messages::kAngleLow, "The rotation angle must be greater than 0; the angle was set to 1");
    QTest::newRow("angle 361") << with(0, "361")
                               << Expected(messages::kAngleHigh,
                                           "The rotation angle must be less than 361; the angle was set to 360");
    QTest::newRow("interval 9") << with(1, "9")
                                << Expected(messages::kInterval,
                                            "The rotation speed must be greater than 10; the speed was set to 10");
    QTest::newRow("radius 19") << with(2, "19")
                               << Expected(messages::kRadius, "The radius must be greater than 20; the radius is set to 20");
    QTest::newRow("sides 3") << with(3, "3")
                             << Expected(messages::kSides,
                                         "The number of sides must be greater than 4; the number of sides is set to 4");
    QTest::newRow("height 149") << with(4, "149")
                                << Expected(messages::kHeight, "The height must be greater than 150; the height is set to 150");
  }
  void corrections() {
    QFETCH(QStringList, typed);
    QFETCH(QString, expected);
    TForm1 form;
    Type(form, typed);
    ModalBoxCloser closer;
    form.Button1->click();
    QCOMPARE(closer.Texts(), QStringList{expected});
  }

  // A name the picture cannot be saved under, and a text too long for its box.
  void boxTexts() {
    TForm1 form;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("prism.jpg"));
    const QString tooLong(33000, QLatin1Char('7'));
    ModalBoxCloser closer;
    form.SavePicture(path);
    tolmek::toolkit::ShowMessage(tooLong);
    QCOMPARE(closer.Texts().size(), 2);
    QCOMPARE(closer.Texts()[0],
             Expected(messages::kSaveFailed, "The picture could not be saved to the file %1: %2")
                     .arg(path, Expected(messages::kNotPngOrSvg, "a picture is saved only as .png or .svg")) +
                 QLatin1Char('.'));
    QVERIFY2(closer.Texts()[1].endsWith(QLatin1Char(' ') + Expected(messages::kCharacters, "(%1 characters)").arg(33000)),
             qPrintable(closer.Texts()[1].right(40)));
  }

  // "Ulozit obrazok..." through its dialog onto a file that is there: the
  // dialog's own texts and Qt's, the question and its buttons; "No" brings
  // the dialog back, and it is cancelled then.
  void saveDialog() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("prism.png"));
    WriteFile(path, "an older file");
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form, kHungMs));

    QStringList seen, qtTexts;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog && dialog->isVisible()) {
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        QStringList shown{dialog->windowTitle()};
        for (auto label : {QFileDialog::LookIn, QFileDialog::FileName, QFileDialog::FileType, QFileDialog::Accept,
                           QFileDialog::Reject})
          shown << dialog->labelText(label);
        for (int i = 0; i < types->count(); ++i) shown << types->itemText(i);
        seen << "dialog " + shown.join(QStringLiteral(" / "));
        if (seen.count(seen.last()) > 1) {
          qtTexts << dialog->findChild<QTreeView*>(QStringLiteral("treeView"))->model()->headerData(0, Qt::Horizontal).toString()
                  << dialog->findChild<QToolButton*>(QStringLiteral("backButton"))->toolTip();
          dialog->reject();
          return;
        }
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
      } else if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->isVisible()) {
        seen << "box " + box->text() + " / " + box->button(QMessageBox::Yes)->text() + " / " +
                    box->button(QMessageBox::No)->text();
        box->button(QMessageBox::No)->click();
      }
    });
    poll.start();
    form.Ulozitobrazok1->trigger();
    poll.stop();

    const QString dialog =
        "dialog " + QStringList{Expected(messages::kSaveDialogTitle, "Save picture"),
                                Expected(messages::kLookIn, "Look in:"), Expected(messages::kFileName, "File name:"),
                                Expected(messages::kFileType, "File type:"), Expected(messages::kSave, "Save"),
                                Expected(messages::kCancel, "Cancel"), Expected(messages::kPngFiles, "PNG picture (*.png)"),
                                Expected(messages::kSvgFiles, "SVG picture (*.svg)")}
                        .join(QStringLiteral(" / "));
    const QString question = "box " + Expected(messages::kReplaceFile, "The file %1 already exists. Replace it?").arg(path) +
                             " / " + Expected(messages::kYes, "Yes") + " / " + Expected(messages::kNo, "No");
    QCOMPARE(seen, QStringList({dialog, question, dialog}));
    // Qt's own words: the list's first column and the button back, in Qt's Slovak or as Qt has them.
    QCOMPARE(qtTexts, QStringList({Expected("Názov", "Name"), Expected("Späť", "Back")}));
  }

  // A field's own menu is Qt's, in the same language.
  void fieldMenu() {
    TForm1 form;
    const std::unique_ptr<QMenu> menu(form.Edit1->createStandardContextMenu());
    QStringList items;
    for (const QAction* action : menu->actions())
      if (!action->isSeparator()) items << action->text().section(QLatin1Char('\t'), 0, 0);
    QCOMPARE(items, english_ ? QStringList({"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"})
                             : QStringList({"&Späť", "Zn&ovu", "Vys&trihnúť", "&Kopírovať", "V&ložiť", "Odstrániť",
                                            "Vybrať všetko"}));
  }

  // Every text shows whole in its control: a label's within its box, which
  // reaches into no other control; a button's within the room its style
  // leaves; the menus' within the menu bar.
  void textsFitTheirControls() {
    ProgramWindows windows;
    windows.form1.show();
    windows.form4->show();
    QVERIFY(QTest::qWaitForWindowExposed(&windows.form1, kHungMs));
    QVERIFY(QTest::qWaitForWindowExposed(windows.form4, kHungMs));
    for (QWidget* window : {static_cast<QWidget*>(&windows.form1), static_cast<QWidget*>(windows.form4)}) {
      for (const QLabel* label : window->findChildren<QLabel*>()) {
        const QFontMetrics metrics(label->font());
        QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(), qPrintable(label->text()));
        QVERIFY2(metrics.boundingRect(label->text()).right() < label->width(), qPrintable(label->text()));
        QVERIFY2(label->parentWidget()->rect().contains(label->geometry()), qPrintable(label->text()));
        for (const QWidget* other : label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
          QVERIFY2(other == label || !other->isVisible() || !other->geometry().intersects(label->geometry()),
                   qPrintable(label->text() + " reaches " + other->objectName()));
      }
      for (const QPushButton* button : window->findChildren<QPushButton*>())
        QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) <= TextRoom(*button).width(),
                 qPrintable(button->text()));
    }
    const QMenuBar* bar = windows.form1.menuBar();
    for (QAction* menu : bar->actions()) QVERIFY2(bar->rect().contains(bar->actionGeometry(menu)), qPrintable(menu->text()));
  }
};

// Each row runs the checks above in a process of its own, with the row's
// environment.
class WindowLanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void windowsSpeakTheChosenLanguage_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("language");
    QTest::newRow("nothing set") << QStringList{} << "sk";
    QTest::newRow("LANG=C.UTF-8") << QStringList{"LANG=C.UTF-8"} << "sk";
    QTest::newRow("LANG and LANGUAGE C.UTF-8") << QStringList{"LANG=C.UTF-8", "LANGUAGE=C.UTF-8"} << "sk";
    QTest::newRow("LANG=POSIX") << QStringList{"LANG=POSIX"} << "sk";
    QTest::newRow("LANG=sk_SK.UTF-8") << QStringList{"LANG=sk_SK.UTF-8"} << "sk";
    QTest::newRow("LANG=en_US.UTF-8") << QStringList{"LANG=en_US.UTF-8"} << "en";
    QTest::newRow("LANGUAGE=en_GB before LANG=sk_SK") << QStringList{"LANG=sk_SK.UTF-8", "LANGUAGE=en_GB"} << "en";
    QTest::newRow("LANGUAGE=sk before LANG=en_US") << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=sk"} << "sk";
    QTest::newRow("LANGUAGE=de, no translation: Slovak") << QStringList{"LANG=C.UTF-8", "LANGUAGE=de"} << "sk";
    QTest::newRow("LANGUAGE=de:en, English the first of ours")
        << QStringList{"LANG=C.UTF-8", "LANGUAGE=de:en"} << "en";
    QTest::newRow("LC_ALL=en_US over LANG=sk_SK") << QStringList{"LANG=sk_SK.UTF-8", "LC_ALL=en_US.UTF-8"} << "en";
    QTest::newRow("LC_MESSAGES=sk_SK over LANG=en_US")
        << QStringList{"LANG=en_US.UTF-8", "LC_MESSAGES=sk_SK.UTF-8"} << "sk";
  }
  void windowsSpeakTheChosenLanguage() {
    QFETCH(QStringList, environment);
    QFETCH(QString, language);
    QProcessEnvironment settings = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) settings.remove(name);
    for (const QString& setting : environment)
      settings.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    settings.insert(QLatin1String(kLanguageVariable), language);
    QProcess run;
    run.setProcessEnvironment(settings);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(run.waitForFinished(kHungMs));
    const QString report = QString::fromUtf8(run.readAll());
    QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, qPrintable(report));
    QVERIFY2(QRegularExpression(QStringLiteral("Totals: [1-9][0-9]* passed, 0 failed, 0 skipped")).match(report).hasMatch(),
             qPrintable(report));
  }
};

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsSet(kLanguageVariable)) {
    tolmek::toolkit::Application app(argc, argv, QStringLiteral("Tolmek"));
    WindowsInTheLanguage test;
    return QTest::qExec(&test, argc, argv);
  }
  QCoreApplication app(argc, argv);
  WindowLanguageTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "window_language_test.moc"
