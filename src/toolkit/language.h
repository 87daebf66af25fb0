#pragma once
// The language the windows speak: Slovak, the program's own, unless the
// first of the user's languages that it has is English.

class QCoreApplication;

namespace tolmek::toolkit {

// Installs in the application what the user's language (QLocale::system's
// UI languages: LANGUAGE, else LC_ALL, LC_MESSAGES or LANG) calls for: the
// English translation of the program's texts, or Qt's own Slovak, so that
// its dialogs and menus speak as the windows do. Before any window is made.
void SpeakTheUsersLanguage(QCoreApplication& application);

}  // namespace tolmek::toolkit
