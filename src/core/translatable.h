#pragma once
// Marks a text the user reads for translation, without Qt: where it stands
// it is the text itself, and Qt's lupdate (told it is QT_TRANSLATE_NOOP)
// takes it into the translations under the context given, where the window
// looks it up as it shows it.
#define TOLMEK_TRANSLATE_NOOP(context, text) text
