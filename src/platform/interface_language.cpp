/*
 * Turns a language choice and the desktop's locale variables into one of two interface locales,
 * installs the translations for it, and asks the student for a choice. DesktopLanguages takes the
 * messages locale from LC_ALL, else LC_MESSAGES, else LANG, and puts the usable LANGUAGE entries
 * ahead of it. InterfaceLocale then takes the first entry whose language part is zh or en.
 * InterfaceTranslations keeps the three translators installed while it lives, and
 * AskLanguageChoice only returns the choice.
 */
#include "platform/interface_language.h"

#include "platform/translations.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QRadioButton>
#include <QTranslator>
#include <QVBoxLayout>

QString LanguageChoiceName(LanguageChoice choice)
{
    switch (choice) {
    case LanguageChoice::Chinese:
        return QStringLiteral("zh");
    case LanguageChoice::English:
        return QStringLiteral("en");
    case LanguageChoice::Desktop:
        break;
    }
    return {};
}

LanguageChoice LanguageChoiceFromName(QString const& name)
{
    // The comparison is exact and case-sensitive, so "ZH" or "zh_CN" reads as Desktop.
    if (name == QLatin1String("zh"))
        return LanguageChoice::Chinese;
    if (name == QLatin1String("en"))
        return LanguageChoice::English;
    return LanguageChoice::Desktop;
}

DesktopLocale DesktopLocale::FromEnvironment()
{
    // An unset variable becomes an empty string, which DesktopLanguages treats as not given.
    return { qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
        qEnvironmentVariable("LANG") };
}

namespace {

// The language part of a locale name: "zh" of "zh_CN.UTF-8@latin".
QString LanguageOf(QString const& name)
{
    // Stops at the first separator, so "en_US.UTF-8" gives "en", and a name that begins with one
    // gives an empty language.
    qsizetype end = 0;
    while (end < name.size() && name[end] != u'_' && name[end] != u'-' && name[end] != u'.' && name[end] != u'@')
        ++end;
    return name.left(end).toLower();
}

bool NamesNoLanguage(QString const& name)
{
    QString const language = LanguageOf(name);
    // "C.UTF-8" gives "c" and so names no language, like an unset variable.
    return language.isEmpty() || language == QLatin1String("c") || language == QLatin1String("posix");
}

}

QStringList DesktopLanguages(DesktopLocale const& desktop)
{
    // The first non-empty variable wins even when it is C: LC_ALL=C with LANG=zh_CN gives no
    // languages.
    QString messages = desktop.lcAll;
    if (messages.isEmpty())
        messages = desktop.lcMessages;
    if (messages.isEmpty())
        messages = desktop.lang;
    // When the messages locale names no language, the LANGUAGE list is dropped with it.
    // LANGUAGE=en with LANG=C gives an empty list, and InterfaceLocale then gives Chinese.
    if (NamesNoLanguage(messages))
        return {};
    QStringList languages;
    // Inside the list, entries such as "C" are skipped one by one instead of ending it, and empty
    // gaps from "::" are dropped.
    for (auto const& name : desktop.language.split(u':', Qt::SkipEmptyParts))
        if (!NamesNoLanguage(name))
            languages.append(name);
    // The messages locale ends the list: LANGUAGE="de:en" with LANG=zh_CN.UTF-8 gives de, en,
    // zh_CN.UTF-8.
    languages.append(messages);
    return languages;
}

QLocale InterfaceLocale(LanguageChoice choice, DesktopLocale const& desktop)
{
    QLocale const chinese(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China);
    QLocale const english(QLocale::English, QLocale::UnitedStates);
    switch (choice) {
    case LanguageChoice::Chinese:
        return chinese;
    case LanguageChoice::English:
        return english;
    case LanguageChoice::Desktop:
        break;
    }
    QStringList const languages = DesktopLanguages(desktop);
    if (languages.isEmpty())
        return chinese;
    // Entries in neither language are passed over. For de, en, zh_CN.UTF-8, "de" is skipped and
    // "en" gives English before zh is reached.
    for (auto const& name : languages) {
        QString const language = LanguageOf(name);
        if (language == QLatin1String("zh"))
            return chinese;
        if (language == QLatin1String("en"))
            return english;
    }
    // Reached only when every entry names another language, as LANG=fr_FR.UTF-8 alone does.
    return english;
}

QLocale InterfaceLocale(LanguageChoice choice) { return InterfaceLocale(choice, DesktopLocale::FromEnvironment()); }

std::unique_ptr<QTranslator> InstallProgramTranslations(QLocale const& locale)
{
    // The source texts are Chinese.
    if (locale.language() == QLocale::Chinese || locale.language() == QLocale::C)
        return nullptr;
    // The resource name is built from the language's code, so English asks for ":/i18n/drel_en". A
    // failed load or install drops the translator and gives null.
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QStringLiteral(":/i18n/drel_") + QLocale::languageToCode(locale.language()))
        && QCoreApplication::installTranslator(translator.get()))
        return translator;
    return nullptr;
}

// Each translator stays installed only while its member holds it, so all three go together when
// this object is destroyed.
InterfaceTranslations::InterfaceTranslations(QLocale const& locale)
    : m_qt(InstallQtTranslations(locale))
    , m_framework(InstallFrameworkTranslations(locale))
    , m_program(InstallProgramTranslations(locale))
{
}

InterfaceTranslations::~InterfaceTranslations() = default;

std::optional<LanguageChoice> AskLanguageChoice(QWidget* parent, LanguageChoice current)
{
    // Every choice names itself in its own language, so that a student who
    // cannot read the interface's language finds theirs.
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("语言 / Language"));
    auto* layout = new QVBoxLayout(&dialog);
    // The dialog keeps the size its layout asks for and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* heading = new QLabel(QCoreApplication::translate("InterfaceLanguage", "drel 使用的语言："), &dialog);
    layout->addWidget(heading);
    auto* group = new QButtonGroup(&dialog);
    struct Option {
        LanguageChoice choice;
        QString text;
    };
    // The desktop's option says which language it gives now.
    QString const desktopGives = InterfaceLocale(LanguageChoice::Desktop).language() == QLocale::Chinese
        ? QCoreApplication::translate("InterfaceLanguage", "中文", "the language the desktop gives")
        : QCoreApplication::translate("InterfaceLanguage", "英文", "the language the desktop gives");
    Option const options[] = {
        { LanguageChoice::Desktop,
            QCoreApplication::translate("InterfaceLanguage", "跟随桌面的语言（现为%1）").arg(desktopGives) },
        { LanguageChoice::Chinese, QCoreApplication::translate("InterfaceLanguage", "中文", "the option") },
        { LanguageChoice::English, QStringLiteral("English") },
    };
    for (auto const& option : options) {
        auto* button = new QRadioButton(option.text, &dialog);
        button->setChecked(option.choice == current);
        // The button's id is the choice's enum value, which checkedId gives back after the dialog
        // closes.
        group->addButton(button, static_cast<int>(option.choice));
        layout->addWidget(button);
    }
    heading->setBuddy(group->checkedButton());
    // The dialog opens on the language in use, so that Enter keeps it and the
    // arrow keys move from it.
    if (auto* checked = group->checkedButton())
        checked->setFocus();
    auto* note = new QLabel(
        QCoreApplication::translate("InterfaceLanguage", "选择的语言在下次启动 drel 时生效。"), &dialog);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // Cancel, Escape or closing the window all give nothing, whatever option was checked.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return static_cast<LanguageChoice>(group->checkedId());
}
