#pragma once

// The language drel speaks: the desktop's (LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG, as Qt reads them into the system locale) or one the student chose in
// 帮助 → 语言 / Language, kept in the profile and taken at the next start.
// The texts are written in Simplified Chinese; a language with a translation
// among the program's resources (":/i18n/drel_<language>.qm") shows in it,
// every other language, C and POSIX included, shows the Chinese.

#include <QLocale>
#include <QString>

#include <memory>
#include <optional>

class QTranslator;
class QWidget;

enum class LanguageChoice { Desktop, Chinese, English };

// The profile's word for a choice ("", "zh", "en") and back; an unknown word
// reads as the desktop's language.
QString LanguageChoiceName(LanguageChoice choice);
LanguageChoice LanguageChoiceFromName(QString const& name);

// The locale whose language a choice means.
QLocale InterfaceLocale(LanguageChoice choice);

// Installs the program's translation for the locale's first UI language that
// has one, for as long as the returned object lives; null for Chinese, for C
// and POSIX, and for languages without one.
std::unique_ptr<QTranslator> InstallProgramTranslations(QLocale const& locale);

// Every translation the interface uses (Qt's own dialogs, the framework's
// messages, the program's texts), installed for one locale while it lives.
class InterfaceTranslations {
public:
    explicit InterfaceTranslations(QLocale const& locale);
    ~InterfaceTranslations();
    InterfaceTranslations(InterfaceTranslations const&) = delete;
    InterfaceTranslations& operator=(InterfaceTranslations const&) = delete;

private:
    std::unique_ptr<QTranslator> m_qt;
    std::unique_ptr<QTranslator> m_framework;
    std::unique_ptr<QTranslator> m_program;
};

// Asks which language to use, with the current choice marked; nothing when
// the student cancels.
std::optional<LanguageChoice> AskLanguageChoice(QWidget* parent, LanguageChoice current);
