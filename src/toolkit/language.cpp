#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

namespace tolmek::toolkit {

namespace {

// The first of the user's languages (tags such as en-GB, the first choice
// first) that the program speaks; none of them, and it speaks its own.
bool SpeaksEnglish(const QStringList& userLanguages) {
  for (const QString& tag : userLanguages) {
    const QString language = tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
    if (language == QLatin1String("en")) return true;
    if (language == QLatin1String("sk")) return false;
  }
  return false;
}

}  // namespace

void SpeakTheUsersLanguage(QCoreApplication& application) {
  // The program's texts are Slovak as written, so Slovak wants only Qt's
  // own translated; Qt speaks English untranslated, so English only ours.
  auto* translator = new QTranslator(&application);
  const bool loaded = SpeaksEnglish(QLocale::system().uiLanguages())
                          ? translator->load(QStringLiteral(":/i18n/tolmek_en.qm"))
                          : translator->load(QStringLiteral("qtbase_sk"),
                                             QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (loaded) QCoreApplication::installTranslator(translator);
}

}  // namespace tolmek::toolkit
