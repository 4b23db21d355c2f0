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
    if (name == QLatin1String("zh"))
        return LanguageChoice::Chinese;
    if (name == QLatin1String("en"))
        return LanguageChoice::English;
    return LanguageChoice::Desktop;
}

QLocale InterfaceLocale(LanguageChoice choice)
{
    switch (choice) {
    case LanguageChoice::Chinese:
        return QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China);
    case LanguageChoice::English:
        return QLocale(QLocale::English, QLocale::UnitedStates);
    case LanguageChoice::Desktop:
        break;
    }
    return QLocale::system();
}

std::unique_ptr<QTranslator> InstallProgramTranslations(QLocale const& locale)
{
    for (auto const& name : locale.uiLanguages()) {
        QLocale::Language const language = QLocale(name).language();
        // The source texts are Chinese; C and POSIX keep them too.
        if (language == QLocale::Chinese || language == QLocale::C || language == QLocale::AnyLanguage)
            return nullptr;
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(QStringLiteral(":/i18n/drel_") + QLocale::languageToCode(language))
            && QCoreApplication::installTranslator(translator.get()))
            return translator;
    }
    return nullptr;
}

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
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* heading = new QLabel(QCoreApplication::translate("InterfaceLanguage", "drel 使用的语言："), &dialog);
    layout->addWidget(heading);
    auto* group = new QButtonGroup(&dialog);
    struct Option {
        LanguageChoice choice;
        QString text;
    };
    Option const options[] = {
        { LanguageChoice::Desktop, QCoreApplication::translate("InterfaceLanguage", "跟随桌面的语言") },
        { LanguageChoice::Chinese, QStringLiteral("中文") },
        { LanguageChoice::English, QStringLiteral("English") },
    };
    for (auto const& option : options) {
        auto* button = new QRadioButton(option.text, &dialog);
        button->setChecked(option.choice == current);
        group->addButton(button, static_cast<int>(option.choice));
        layout->addWidget(button);
    }
    heading->setBuddy(group->checkedButton());
    auto* note = new QLabel(
        QCoreApplication::translate("InterfaceLanguage", "选择的语言在下次启动 drel 时生效。"), &dialog);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return static_cast<LanguageChoice>(group->checkedId());
}
