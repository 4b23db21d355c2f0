// One language for the whole interface, decided once from the desktop's
// settings: for each table row of LANGUAGE/LC_ALL/LC_MESSAGES/LANG, Qt's
// own buttons, the framework's messages, the program's menu and a lab
// report all speak the same language, and never a third one.

#include "core/number_text.h"
#include "experiments/kirchhoff/kirchhoff_dialog.h"
#include "platform/frame.h"
#include "platform/interface_language.h"
#include "platform/message_box.h"
#include "platform/translations.h"
#include "report/experiments.h"
#include "report/lab_report.h"
#include "shell/drel_app.h"
#include "test_support.h"

#include <QAbstractButton>
#include <QMenuBar>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// Returns true at the first character in the CJK Unified Ideographs, CJK Symbols and Punctuation,
// or Halfwidth and Fullwidth Forms blocks, so fullwidth punctuation alone counts as Chinese; an
// empty text returns false.
bool HasChinese(QString const& text)
{
    for (QChar const c : text)
        if ((c.unicode() >= 0x4e00 && c.unicode() <= 0x9fff) || (c.unicode() >= 0x3000 && c.unicode() <= 0x303f)
            || (c.unicode() >= 0xff00 && c.unicode() <= 0xffef))
            return true;
    return false;
}

struct DesktopCase {
    char const* name;
    char const* language; // LANGUAGE
    char const* lcAll;
    char const* lcMessages;
    char const* lang;
    // True expects Chinese in every layer; false expects English, checked exactly through the
    // button texts and message endings below.
    bool chinese; // the interface's language expected
};

// The rows expect an empty environment, C and POSIX to fall to Chinese, any other non-Chinese
// locale to give English, a LANGUAGE list to be followed except under a C locale, and LC_ALL to
// outrank LC_MESSAGES, which outranks LANG.
DesktopCase const kDesktops[] = {
    { "Nothing", "", "", "", "", true },
    { "C", "", "", "", "C.UTF-8", true },
    { "POSIX", "", "", "", "POSIX", true },
    { "Chinese", "", "", "", "zh_CN.UTF-8", true },
    { "TraditionalChinese", "", "", "", "zh_TW.UTF-8", true },
    { "English", "", "", "", "en_US.UTF-8", false },
    { "BritishEnglish", "", "", "", "en_GB.UTF-8", false },
    { "German", "", "", "", "de_DE.UTF-8", false },
    { "Japanese", "", "", "", "ja_JP.UTF-8", false },
    { "GermanPreferringChinese", "de_DE:zh_CN", "", "", "de_DE.UTF-8", true },
    { "ChinesePreferringEnglish", "en_GB:zh_CN", "", "", "zh_CN.UTF-8", false },
    { "LanguageListUnderC", "en_US", "", "", "C.UTF-8", true },
    { "LcAllOverLang", "", "en_US.UTF-8", "", "zh_CN.UTF-8", false },
    { "LcMessagesOverLang", "", "", "zh_CN.UTF-8", "en_US.UTF-8", true },
    { "LcAllC", "", "C", "", "en_US.UTF-8", true },
};

void PrintTo(DesktopCase const& desktop, std::ostream* out) { *out << desktop.name; }

class DesktopSettings : public testing::TestWithParam<DesktopCase> {
protected:
    // Every variable is saved before any is overwritten so TearDown can put all four back;
    // values[] must stay in the same order as kNames, since both are indexed by i.
    void SetUp() override
    {
        for (std::size_t i = 0; i < kNames.size(); ++i)
            m_kept[i] = qgetenv(kNames[i]);
        auto const& desktop = GetParam();
        char const* const values[] = { desktop.language, desktop.lcAll, desktop.lcMessages, desktop.lang };
        for (std::size_t i = 0; i < kNames.size(); ++i)
            qputenv(kNames[i], values[i]);
    }

    // Each kept value is put back so the next row, or the next test, starts from the environment
    // the process had.
    void TearDown() override
    {
        for (std::size_t i = 0; i < kNames.size(); ++i)
            qputenv(kNames[i], m_kept[i]);
    }

private:
    static constexpr std::array<char const*, 4> kNames { "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG" };
    std::array<QByteArray, 4> m_kept;
};

TEST_P(DesktopSettings, EveryLayerSpeaksTheOneLanguageDecided)
{
    bool const chinese = GetParam().chinese;
    // Built after SetUp, so the locale it settles on comes from this row's variables.
    CdrelApp app; // an empty profile: no language chosen
    InterfaceTranslations const translations(app.InterfaceLocale());

    // A message box: the framework's text and Qt's buttons.
    auto const box = MakeMessageBox({ FrameworkText("Do you want to save the changes to \"%1\"?")
                                          .arg(QStringLiteral("a.drel")),
        QStringLiteral("drel"), MessageIcon::Question, MessageButtons::YesNo, MessageResult::No });
    // Button texts come from Qt's own translations; Chinese is only required to contain the word,
    // because accelerator or other decoration may be added, while English must match exactly.
    QString const yes = box->button(QMessageBox::Yes)->text();
    QString const no = box->button(QMessageBox::No)->text();
    if (chinese) {
        EXPECT_TRUE(box->text().startsWith(QStringLiteral("是否保存对“a.drel”的更改？"))) << box->text().toStdString();
        EXPECT_TRUE(yes.contains(QStringLiteral("是"))) << yes.toStdString();
        EXPECT_TRUE(no.contains(QStringLiteral("否"))) << no.toStdString();
    } else {
        EXPECT_TRUE(box->text().startsWith(QStringLiteral("Do you want to save the changes to \"a.drel\"?"))) << box->text().toStdString();
        EXPECT_EQ(yes, "&Yes");
        EXPECT_EQ(no, "&No");
    }

    // The menu.
    app.SetArguments({ QStringLiteral("drel") });
    // InitInstance needs the arguments set just above; the frame and its menu bar only exist after
    // it succeeds.
    ASSERT_TRUE(app.InitInstance());
    auto* bar = app.DocTemplate()->Frame()->Widget()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QStringList menus;
    for (auto const* action : bar->actions())
        menus << action->text();
    // At least three top-level menus, so the language check below is never made on an empty or
    // near-empty text.
    ASSERT_GE(menus.size(), 3);
    EXPECT_EQ(HasChinese(menus.join(u' ')), chinese) << menus.join(u' ').toStdString();

    // The reading pass's refusal and a lab report of the same dialog.
    {
        // Captures each message request instead of showing a box, so the one refusal can be read
        // back.
        MessageLog messages;
        CMydlg1 dialog;
        Open(dialog);
        TypeInto(dialog, kirchhoff::IDC_R2A, QStringLiteral("abc"));
        Click(dialog, kirchhoff::IDC_COMPUTE_A);
        // Exactly one request: the text "abc" in R2 stops the compute with a single refusal.
        ASSERT_EQ(messages.requests.size(), 1u);
        // The refusal is drel's own and names the field, in the one language.
        if (chinese)
            EXPECT_EQ(messages.requests[0].text, QStringLiteral("电路(a) R2：“abc”不是数值，请输入一个数，例如 4700 或 4.7k。"));
        else
            EXPECT_TRUE(messages.requests[0].text.endsWith(
                QStringLiteral("“abc” is not a value; enter a number, such as 4700 or 4.7k.")))
                << messages.requests[0].text.toStdString();
        EXPECT_EQ(HasChinese(messages.requests[0].text), chinese) << messages.requests[0].text.toStdString();
        // A valid value lets the compute run, so the report below has verification sentences to
        // check.
        TypeInto(dialog, kirchhoff::IDC_R2A, QStringLiteral("100"));
        Click(dialog, kirchhoff::IDC_COMPUTE_A);
        auto const report = CollectReport(dialog, *FindExperiment(dialog.TemplateId()));
        EXPECT_EQ(report.title,
            chinese ? QStringLiteral("实验一 KL定律的验证") : QStringLiteral("Exp. 1: Kirchhoff's Laws"));
        ASSERT_FALSE(report.verification.empty());
        for (auto const& sentence : report.verification)
            EXPECT_EQ(HasChinese(sentence), chinese) << sentence.toStdString();
        // The dialog is closed before ExitInstance so nothing of it outlives the application
        // object.
        dialog.EndDialog(IDCANCEL);
    }
    app.ExitInstance();

    // Whatever the language, numbers keep drel's own text.
    EXPECT_EQ(ParseNumber("0.5"), 0.5);
    // A German desktop would write 1234,5; drel keeps the point whatever the interface language.
    EXPECT_EQ(FormatNumber(1234.5), "1234.5");
}

INSTANTIATE_TEST_SUITE_P(LocaleTable, DesktopSettings, testing::ValuesIn(kDesktops),
    [](auto const& info) { return std::string(info.param.name); });

// The choice kept in the profile wins over every desktop setting.
TEST(ChosenLanguage, WinsOverTheDesktop)
{
    // Fields follow the table's order, LANGUAGE, LC_ALL, LC_MESSAGES, LANG, so german sets
    // LANGUAGE and LANG, and chinese sets LANG alone.
    DesktopLocale const german { QStringLiteral("de"), {}, {}, QStringLiteral("de_DE.UTF-8") };
    DesktopLocale const chinese { {}, {}, {}, QStringLiteral("zh_CN.UTF-8") };
    EXPECT_EQ(InterfaceLocale(LanguageChoice::Chinese, german).language(), QLocale::Chinese);
    EXPECT_EQ(InterfaceLocale(LanguageChoice::English, chinese).language(), QLocale::English);
    // With the choice left to the desktop, German is neither offered language and falls to
    // English.
    EXPECT_EQ(InterfaceLocale(LanguageChoice::Desktop, german).language(), QLocale::English);
    EXPECT_EQ(InterfaceLocale(LanguageChoice::Desktop, chinese).language(), QLocale::Chinese);
}

}
