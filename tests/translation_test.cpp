// Qt's own dialogs speak the user's language: the standard buttons of a
// message box, as drel shows it, carry Qt's translation for the locale that
// the environment names, and the framework's own messages follow it. CTest
// runs this once under LANG=zh_CN.UTF-8 and once under LANG=C.UTF-8;
// DREL_EXPECTED_LANGUAGE says which.

#include "core/number_text.h"
#include "experiments/kirchhoff/kirchhoff_dialog.h"
#include "platform/message_box.h"
#include "platform/translations.h"
#include "test_support.h"

#include <QAbstractButton>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

TEST(QtDialogs, MessageBoxButtonsSpeakTheUsersLanguage)
{
    auto const expected = qEnvironmentVariable("DREL_EXPECTED_LANGUAGE");
    ASSERT_FALSE(expected.isEmpty()) << "run through CTest, which sets the locale";
    auto const translator = InstallQtTranslations(QLocale::system());
    auto const box = MakeMessageBox({ QStringLiteral("覆盖吗？"), QStringLiteral("drel"), MessageIcon::Question,
        MessageButtons::YesNo, MessageResult::No });
    QString const yes = box->button(QMessageBox::Yes)->text();
    QString const no = box->button(QMessageBox::No)->text();
    if (expected == QLatin1String("zh")) {
        ASSERT_NE(translator, nullptr) << "Qt's Chinese translation is not installed";
        EXPECT_TRUE(yes.contains(QStringLiteral("是"))) << yes.toStdString();
        EXPECT_TRUE(no.contains(QStringLiteral("否"))) << no.toStdString();
    } else {
        EXPECT_EQ(yes, "&Yes");
        EXPECT_EQ(no, "&No");
    }
    // Whatever the language of the dialogs, numbers keep drel's own text.
    EXPECT_EQ(ParseNumber("0.5"), 0.5);
    EXPECT_EQ(FormatNumber(1234.5), "1234.5");
}

// The framework's texts in the user's language: Chinese under zh, exactly as
// written under any other.
TEST(FrameworkMessages, SpeakTheUsersLanguage)
{
    auto const expected = qEnvironmentVariable("DREL_EXPECTED_LANGUAGE");
    ASSERT_FALSE(expected.isEmpty()) << "run through CTest, which sets the locale";
    bool const chinese = expected == QLatin1String("zh");
    auto const translator = InstallFrameworkTranslations(QLocale::system());
    EXPECT_EQ(translator != nullptr, chinese);

    MessageLog messages;
    CMydlg1 dialog;
    Open(dialog);
    TypeInto(dialog, kirchhoff::IDC_R2A, QStringLiteral("abc"));
    Click(dialog, kirchhoff::IDC_COMPUTE_A);
    // The reading pass's message is drel's own, naming the field, in the
    // interface's language (its Chinese source here, with no translation of
    // drel's installed), whatever the framework's language.
    ASSERT_EQ(messages.requests.size(), 1u);
    EXPECT_EQ(messages.requests[0].text, QStringLiteral("电路(a) R2：“abc”不是数值，请输入一个数，例如 4700 或 4.7k。"));
    EXPECT_EQ(messages.requests[0].caption, "drel");
    dialog.EndDialog(IDCANCEL);

    EXPECT_EQ(LoadString(AFX_IDS_UNTITLED), chinese ? QStringLiteral("无标题") : QStringLiteral("Untitled"));
    EXPECT_EQ(FrameworkText("Cannot open \"%1\": it is a folder.").arg(QStringLiteral("/tmp")),
        chinese ? QStringLiteral("无法打开“/tmp”：它是一个文件夹。")
                : QStringLiteral("Cannot open \"/tmp\": it is a folder."));
    // The program's own Chinese texts pass unchanged.
    EXPECT_EQ(LoadString(57345), QStringLiteral("就绪"));
}

}
