// Qt's own dialogs speak the user's language: the standard buttons of a
// message box, as drel shows it, carry Qt's translation for the locale that
// the environment names. CTest runs this once under LANG=zh_CN.UTF-8 and once
// under LANG=C.UTF-8; DREL_EXPECTED_LANGUAGE says which.

#include "platform/message_box.h"
#include "platform/number_text.h"
#include "platform/translations.h"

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

}
