#pragma once

// The language drel speaks, decided once at start for every layer (Qt's own
// dialogs, the framework's messages, the program's texts): the one the
// student chose in 帮助 → 语言 / Language, kept in the profile; else the
// first of the desktop's languages that drel has (Chinese or English); else
// English for any other language, and Chinese when the desktop names none
// (C and POSIX, the lab machines' default). The texts are written in
// Simplified Chinese; English comes from ":/i18n/drel_en.qm".

#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QTranslator;
class QWidget;

enum class LanguageChoice { Desktop, Chinese, English };

// The profile's word for a choice ("", "zh", "en") and back; an unknown word
// reads as the desktop's language.
QString LanguageChoiceName(LanguageChoice choice);
LanguageChoice LanguageChoiceFromName(QString const& name);

// The desktop's language settings as a program finds them in its environment.
struct DesktopLocale {
    QString language; // LANGUAGE, a list by preference: "de_DE:en_GB:zh_CN"
    QString lcAll; // LC_ALL
    QString lcMessages; // LC_MESSAGES
    QString lang; // LANG

    static DesktopLocale FromEnvironment();
};

// The desktop's languages by preference, as desktop programs read them: the
// messages locale (LC_ALL, else LC_MESSAGES, else LANG), preceded by the
// LANGUAGE list unless that locale is C or POSIX, which ignores the list.
// Empty when no language is named.
QStringList DesktopLanguages(DesktopLocale const& desktop);

// The one locale the interface speaks for a choice: Simplified Chinese (China)
// or English (United States).
QLocale InterfaceLocale(LanguageChoice choice, DesktopLocale const& desktop);
// The same for this process's environment.
QLocale InterfaceLocale(LanguageChoice choice);

// Installs the program's translation for the locale's language, for as long
// as the returned object lives; null for Chinese, whose texts are the source.
std::unique_ptr<QTranslator> InstallProgramTranslations(QLocale const& locale);

// Every translation the interface uses (Qt's own dialogs, the framework's
// messages, the program's texts), installed for one locale while it lives:
// give it InterfaceLocale's, so that all three speak one language.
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
