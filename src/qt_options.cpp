#include "qt_options.h"

#include <algorithm>

namespace {

struct QtOption {
  const char* name;   // after one dash or two, as Qt takes either
  const char* value;  // the value it takes, as the help names it; null for none
  bool joined;        // the value may also follow an '=' in the same argument
  bool x11;           // read by the xcb platform alone
  const char* description;
};

// The options of Qt 6.4's QGuiApplication and QApplication documentation,
// and those its xcb platform reads, each as the installed Qt takes it out of
// the command line. Older ones it no longer reads (-sync, -ncols, -cmap,
// -graphicssystem) and the Windows platform's (-dialogs) are not among them.
const QtOption kQtOptions[] = {
    {"platform", "name[:options]", false, false, "The platform plugin: xcb, wayland, offscreen..."},
    {"platformpluginpath", "folder", false, false, "A folder to look for platform plugins in."},
    {"platformtheme", "name", false, false, "The desktop's platform theme (dialogs, icons)."},
    {"plugin", "name", false, false, "Loads another plugin, an input device's say."},
    {"qwindowgeometry", "WxH+X+Y", false, false, "The first window's size and place."},
    {"qwindowicon", "file", false, false, "The windows' icon."},
    {"qwindowtitle", "title", false, false, "The first window's title."},
    {"reverse", nullptr, false, false, "Lays the windows out right to left."},
    {"session", "id", false, false, "The session manager's session to restore."},
    {"style", "name", true, false, "Widget style: Fusion, Windows; or -style=name."},
    {"stylesheet", "file", true, false, "The widgets' style sheet; or -stylesheet=file."},
    {"widgetcount", nullptr, false, false, "Prints at the end how many widgets were left."},
    {"qmljsdebugger", "port:N", true, false, "The QML debugger; or -qmljsdebugger=port:N."},
    {"display", "host:N", false, true, "The X server and screen, instead of $DISPLAY."},
    {"geometry", "WxH+X+Y", false, true, "The same as -qwindowgeometry."},
    {"title", "title", false, true, "The same as -qwindowtitle."},
    {"icon", "file", false, true, "The same as -qwindowicon."},
    {"name", "name", false, true, "The resource name, WM_CLASS's first word."},
    {"visual", "id", false, true, "The X visual to draw with."},
    {"nograb", nullptr, false, true, "Never grabs the mouse or the keyboard."},
    {"dograb", nullptr, false, true, "Grabs them even under a debugger."},
};

// The option an argument names, whether it also holds the option's value,
// or nothing when the argument is not a Qt option.
const QtOption* Named(const QString& argument, bool& valueJoined) {
  if (!argument.startsWith(QLatin1Char('-'))) return nullptr;
  const QString word = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
  for (const QtOption& option : kQtOptions) {
    const QLatin1String name(option.name);
    valueJoined = option.joined && word.startsWith(name + QLatin1Char('='));
    if (word == name || valueJoined) return &option;
  }
  return nullptr;
}

QString Synopsis(const QtOption& option) {
  QString synopsis = QLatin1Char('-') + QLatin1String(option.name);
  if (option.value) synopsis += QStringLiteral(" <%1>").arg(QLatin1String(option.value));
  return synopsis;
}

}  // namespace

QtArguments SeparateQtOptions(const QStringList& arguments) {
  QtArguments split;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == QLatin1String("--")) {
      split.others += arguments.mid(i);
      break;
    }
    bool valueJoined = false;
    const QtOption* option = i > 0 ? Named(argument, valueJoined) : nullptr;
    if (!option) {
      split.others << argument;
      continue;
    }
    const QLatin1String name(option->name);
    split.displayChosen |= name == QLatin1String("platform") || name == QLatin1String("display");
    if (!option->value || valueJoined) continue;
    if (++i == arguments.size()) split.missingValue = argument;
  }
  return split;
}

QString QtOptionsHelp() {
  qsizetype width = 0;
  for (const QtOption& option : kQtOptions) width = std::max(width, Synopsis(option).size());
  QString help;
  for (const bool x11 : {false, true}) {
    help += x11 ? QStringLiteral("\nQt options for X11 (the xcb platform):\n")
                : QStringLiteral("Qt options (each also with two dashes):\n");
    for (const QtOption& option : kQtOptions)
      if (option.x11 == x11)
        help += QStringLiteral("  %1  %2\n").arg(Synopsis(option).leftJustified(width), QLatin1String(option.description));
  }
  return help;
}
