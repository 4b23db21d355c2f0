#pragma once

// The dialogs that Qt itself supplies (file prompts, print and page set-up,
// the standard buttons of message boxes) speak the interface's language, from
// the translations installed with Qt. So do the framework's own texts: the
// reading pass's "Please enter a number.", the file prompts' titles and
// filter, an untitled document's name and the file and printing messages,
// in Simplified Chinese for a Chinese locale and as written (English) for
// any other. Which locale that is, and the program's own texts, are decided
// apart (interface_language.h), once for all three.

#include <QString>

#include <memory>

class QLocale;
class QTranslator;

// Installs Qt's translation for the locale, if one is installed; the
// translation stays in use as long as the returned object lives. Null when
// there is none (English, or the translations are not installed).
std::unique_ptr<QTranslator> InstallQtTranslations(QLocale const& locale);

// Installs the framework's Chinese texts for a Chinese locale, for as long
// as the returned object lives; null for every other language.
std::unique_ptr<QTranslator> InstallFrameworkTranslations(QLocale const& locale);

// A framework text (UTF-8, as written in the code) in the language installed.
QString FrameworkText(char const* text);
