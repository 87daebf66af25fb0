// The main window's controls and menu, each at its fixed place.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>

#include <limits>
#include <string>

#include "button.h"
#include "drawing_area.h"
#include "drawing_box.h"
#include "label.h"
#include "main_window.h"
#include "palette_box.h"
#include "parameter_input.h"
#include "picture_box.h"
#include "timer.h"

using tolmek::toolkit::PictureBox;

namespace {

template <typename Control>
Control* Place(Control* control, const char* name, int left, int top, int width, int height) {
  control->setObjectName(QLatin1String(name));
  control->setGeometry(left, top, width, height);
  return control;
}

QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, const QString& text) {
  return new tolmek::toolkit::Label(parent, name, text, {left, top});
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, int left, int top, const std::string& text) {
  auto* edit = Place(new QLineEdit(QString::fromStdString(text), parent), name, left, top, 89, 21);
  edit->setMaxLength(std::numeric_limits<int>::max());  // any length; the conversion judges it
  return edit;
}

PictureBox* MakePicture(QWidget* parent, const char* name, int left, int top, int width, int height) {
  auto* picture = new PictureBox(parent, {left, top, width, height});
  picture->setObjectName(QLatin1String(name));
  return picture;
}

QPushButton* MakeButton(QWidget* parent, const char* name, int top, const QString& text) {
  return tolmek::toolkit::MakeButton(parent, name, text, {144, top, 100, 30});
}

// A screen reader names a field by the label beside it. The buddy ties them
// (Qt reads a field's name from its buddy label, and AT-SPI's labelled-by);
// the name is also set outright so it does not hang on that lookup.
void Tie(QLabel* label, QWidget* field) {
  label->setBuddy(field);
  field->setAccessibleName(label->text());
}

}  // namespace

void TForm1::CreateControls() {
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  setCentralWidget(client);

  const tolmek::ParameterTexts start;  // the fields' first texts

  Label1 = MakeLabel(client, "Label1", 48, 16, tr("Zadaj  uhol otacania"));
  Edit1 = MakeEdit(client, "Edit1", 152, 8, start.angleStep);
  Label6 = MakeLabel(client, "Label6", 56, 48, tr("Rychlost rotovania"));
  Edit4 = MakeEdit(client, "Edit4", 152, 40, start.tickInterval);
  Label7 = MakeLabel(client, "Label7", 8, 72, tr("Paleta farieb"));
  Label2 = MakeLabel(client, "Label2", 104, 80, tr("Polomer"));
  Edit2 = MakeEdit(client, "Edit2", 152, 72, start.radius);
  Image2 = new tolmek::PaletteBox(client, {24, 96});
  Image2->setObjectName(QStringLiteral("Image2"));
  Label3 = MakeLabel(client, "Label3", 88, 112, tr("Pocet stran"));
  Edit3 = MakeEdit(client, "Edit3", 152, 104, start.sideCount);
  Label9 = MakeLabel(client, "Label9", 80, 144, tr("Vyska tolmeka"));
  Edit5 = MakeEdit(client, "Edit5", 152, 136, start.height);
  Button1 = MakeButton(client, "Button1", 185, tr("Spracuj udaje"));
  Button2 = MakeButton(client, "Button2", 224, tr("Rotuj horizontalne"));
  Button4 = MakeButton(client, "Button4", 264, tr("Rotuj vertikalne"));
  Button3 = MakeButton(client, "Button3", 304, tr("Ukonci rotaciu"));
  Label4 = MakeLabel(client, "Label4", 8, 344, tr("Farba vyplne"));
  Label5 = MakeLabel(client, "Label5", 88, 344, tr("Hrubka ciary"));
  Image3 = MakePicture(client, "Image3", 16, 368, 41, 41);

  TrackBar1 = Place(new QSlider(Qt::Horizontal, client), "TrackBar1", 72, 368, 89, 33);
  TrackBar1->setRange(1, 6);
  TrackBar1->setValue(1);
  TrackBar1->setPageStep(1);
  TrackBar1->setTickPosition(QSlider::TicksBelow);
  TrackBar1->setTickInterval(1);

  Memo1 = Place(new QPlainTextEdit(client), "Memo1", 24, 416, 201, 137);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setToolTip(QString());
  Memo1->setTabChangesFocus(true);  // a form's memo keeps no tabs: Tab moves on

  Image1 = new tolmek::DrawingBox(client, {248, 24, tolmek::kAreaWidth, tolmek::kAreaHeight});
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setContextMenuPolicy(Qt::CustomContextMenu);  // PopupMenu1

  Tie(Label1, Edit1);
  Tie(Label6, Edit4);
  Tie(Label2, Edit2);
  Tie(Label3, Edit3);
  Tie(Label9, Edit5);
  Tie(Label7, Image2);
  Tie(Label4, Image3);
  Tie(Label5, TrackBar1);
  // The two without a label of their own.
  Image1->setAccessibleName(tr("Kresliaca plocha"));
  Memo1->setAccessibleName(tr("Poznamky"));

  Timer1 = new tolmek::toolkit::Timer(this, runtime_.ticks(QStringLiteral("Timer1")));
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer2 = new tolmek::toolkit::Timer(this, runtime_.ticks(QStringLiteral("Timer2")));
  Timer2->setObjectName(QStringLiteral("Timer2"));

  // Tab order: Edit1, Edit2, Edit3, Button1, Button2, Button3, TrackBar1,
  // Edit4, Memo1, Edit5, Button4, and round to Edit1. The palette comes in
  // just before the slider, the other choice of how faces look, and the
  // drawing area (for its context menu) just after it, what they look like;
  // three Tabs from Edit1 still reach "Spracuj udaje".
  QWidget* const order[] = {Edit1,  Edit2,     Edit3,  Button1, Button2, Button3, Image2,
                            TrackBar1, Image1, Edit4, Memo1,   Edit5,   Button4};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
}

void TForm1::CreateMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));
  Subor1 = bar->addMenu(tr("Subor"));
  Subor1->setObjectName(QStringLiteral("Subor1"));
  Koniec1 = Subor1->addAction(tr("Koniec"));
  Koniec1->setObjectName(QStringLiteral("Koniec1"));
  Pomoc1 = bar->addMenu(tr("Pomoc"));
  Pomoc1->setObjectName(QStringLiteral("Pomoc1"));
  Oprograme1 = Pomoc1->addAction(tr("O programe"));
  Oprograme1->setObjectName(QStringLiteral("Oprograme1"));
  // F10 opens the first menu from anywhere in the window, as on GNOME and
  // KDE; Shift+F10, a key of its own, stays the drawing area's menu key.
  connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, bar,
          [bar, this] { bar->setActiveAction(Subor1->menuAction()); });

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  Kopirovatobrazok1 = PopupMenu1->addAction(tr("Kopirovat obrazok"));
  Kopirovatobrazok1->setObjectName(QStringLiteral("Kopirovatobrazok1"));
  Ulozitobrazok1 = PopupMenu1->addAction(tr("Ulozit obrazok..."));
  Ulozitobrazok1->setObjectName(QStringLiteral("Ulozitobrazok1"));
  Ulozitanimaciu1 = PopupMenu1->addAction(tr("Ulozit animaciu..."));
  Ulozitanimaciu1->setObjectName(QStringLiteral("Ulozitanimaciu1"));
}
