#pragma once

// The dialogs that Qt itself supplies (file prompts, print and page set-up,
// the standard buttons of message boxes) speak the user's language, from the
// translations installed with Qt. The program's own texts are not translated.

#include <memory>

class QLocale;
class QTranslator;

// Installs Qt's translation for the locale, if one is installed; the
// translation stays in use as long as the returned object lives. Null when
// there is none (English, or the translations are not installed).
std::unique_ptr<QTranslator> InstallQtTranslations(QLocale const& locale);
