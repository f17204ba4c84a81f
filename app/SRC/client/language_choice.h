#pragma once

// The choice of the interface language when none is stored: the first of
// the system's interface languages whose code is supported, else the first
// two letters of the format locale's name.

#include <QString>
#include <QStringList>

namespace LanguageChoice {

// The supported codes, in order ("en" is the untranslated interface and is
// not listed).
const QStringList& supported();

// `uiLanguages` as QLocale::uiLanguages gives them ("pt-BR"), `localeName`
// as QLocale::name ("fr_FR"). Logs what it looked at and what it took.
QString choose(const QStringList& uiLanguages, const QString& localeName);

} // namespace LanguageChoice
