// The interface in its two languages: which language the desktop's locale
// gives, every template text inside its control's box in both, refusals and
// curve sentences in English, and the measurement record's columns in the
// source language whatever the interface shows.

#include "experiments/impulse/impulse_dialog.h"
#include "experiments/kirchhoff/kirchhoff_dialog.h"
#include "platform/dialog_builder.h"
#include "description/dialog_description.h"
#include "description/field_names.h"
#include "platform/dialog_units.h"
#include "platform/interface_language.h"
#include "platform/interface_text.h"
#include "platform/resources.h"
#include "drawing/physics_text.h"
#include "report/measurement_record.h"
#include "report/report_commands.h"
#include "experiment_dialogs.h"
#include "report/experiments.h"
#include "report_test_support.h"
#include "shell/drel_app.h"
#include "test_support.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QRadioButton>
#include <QStyle>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The program's translation for a language, installed while the object lives.
std::unique_ptr<QTranslator> English()
{
    auto translator = InstallProgramTranslations(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_NE(translator, nullptr) << "no English translation among the resources";
    return translator;
}

struct LocaleCase {
    char const* name;
    bool english;
};

class DesktopLanguage : public testing::TestWithParam<LocaleCase> { };

TEST_P(DesktopLanguage, EnglishOnlyUnderAnEnglishLocale)
{
    auto const& locale = GetParam();
    auto const translator = InstallProgramTranslations(QLocale(QString::fromLatin1(locale.name)));
    EXPECT_EQ(translator != nullptr, locale.english);
    EXPECT_EQ(ResourceText("计算结果"), locale.english ? QStringLiteral("Compute") : QStringLiteral("计算结果"));
}

INSTANTIATE_TEST_SUITE_P(Locales, DesktopLanguage,
    testing::Values(LocaleCase { "en_US", true }, LocaleCase { "en_GB", true }, LocaleCase { "en", true },
        LocaleCase { "zh_CN", false }, LocaleCase { "zh_TW", false }, LocaleCase { "C", false },
        LocaleCase { "de_DE", false }, LocaleCase { "ja_JP", false }),
    [](auto const& info) { return std::string(info.param.name); });

TEST(LanguageChoice, KeptInTheProfileByNameAndTheDesktopsOtherwise)
{
    for (auto const choice : { LanguageChoice::Desktop, LanguageChoice::Chinese, LanguageChoice::English })
        EXPECT_EQ(LanguageChoiceFromName(LanguageChoiceName(choice)), choice);
    EXPECT_EQ(LanguageChoiceFromName(QStringLiteral("fr")), LanguageChoice::Desktop);
    EXPECT_EQ(InterfaceLocale(LanguageChoice::Desktop), QLocale::system());
    // A chosen language wins over the desktop's.
    EXPECT_NE(InstallProgramTranslations(InterfaceLocale(LanguageChoice::English)), nullptr);
    EXPECT_EQ(InstallProgramTranslations(InterfaceLocale(LanguageChoice::Chinese)), nullptr);
}

// The choice made in 帮助 → 语言 / Language is read from the profile at the
// next start, before any window exists.
TEST(LanguageChoice, TheProfilesChoiceDecidesTheNextStart)
{
    auto const keep = [](QString const& name) {
        CdrelApp app;
        app.InterfaceLocale();
        app.UserProfile().WriteString(QStringLiteral("Settings"), QStringLiteral("Language"), name);
        ASSERT_TRUE(app.UserProfile().Sync());
    };
    keep(QStringLiteral("en"));
    EXPECT_EQ(CdrelApp().InterfaceLocale().language(), QLocale::English);
    keep(QStringLiteral("zh"));
    EXPECT_EQ(CdrelApp().InterfaceLocale().language(), QLocale::Chinese);
    keep(QString());
    EXPECT_EQ(CdrelApp().InterfaceLocale(), QLocale::system());
}

// ---- Every text in its box --------------------------------------------------

// How much of a control's width its text needs, by the font's metrics: the
// text's advance plus what the style draws beside it.
int NeededWidth(QWidget const& widget, QString const& text)
{
    QFontMetrics const metrics(widget.font());
    QString shown = text;
    shown.remove(QLatin1Char('&'));
    int const advance = metrics.horizontalAdvance(shown);
    auto const* style = widget.style();
    if (qobject_cast<QRadioButton const*>(&widget))
        return advance + style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &widget)
            + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &widget);
    if (qobject_cast<QCheckBox const*>(&widget))
        return advance + style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &widget)
            + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &widget);
    if (qobject_cast<QAbstractButton const*>(&widget))
        return advance + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &widget);
    if (qobject_cast<QGroupBox const*>(&widget))
        return advance + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &widget);
    // A label shows its text's ink; a full-width colon's advance runs past it.
    return metrics.boundingRect(shown).right() + 1;
}

// The texts that do not fit, one line each: "dialog 102, 计算结果: 80 > 64".
QStringList TextsOutsideTheirBoxes()
{
    QStringList outside;
    for (auto const* dialog : Resources().dialogs) {
        QWidget parent;
        auto const font = DialogFont(dialog->fontPoints);
        for (auto const& control : dialog->controls) {
            if (!control.text || !*control.text || control.kind == ControlKind::Edit || IsPictureControl(control)
                || control.kind == ControlKind::Bitmap || control.kind == ControlKind::Icon)
                continue;
            std::unique_ptr<QWidget> widget(CreateControl(control, &parent, font));
            QString const text = ResourceText(control.text);
            QRect const box = widget->contentsRect();
            QString problem;
            if (control.kind == ControlKind::Static && IsParagraphText(control)) {
                // A paragraph wraps at its width with the line pitch it sets.
                int const needed = widget->heightForWidth(widget->width());
                if (needed > widget->height())
                    problem = QStringLiteral("%1 high > %2").arg(needed).arg(widget->height());
            } else if (int const needed = NeededWidth(*widget, text); needed > box.width()) {
                problem = QStringLiteral("%1 wide > %2").arg(needed).arg(box.width());
            }
            if (!problem.isEmpty())
                outside << QStringLiteral("dialog %1, %2: %3").arg(dialog->id).arg(text, problem);
        }
    }
    return outside;
}

TEST(TextsFit, EveryChineseTextInItsBox) { EXPECT_EQ(TextsOutsideTheirBoxes().join('\n'), QString()); }

TEST(TextsFit, EveryEnglishTextInItsBox)
{
    auto const translator = English();
    EXPECT_EQ(TextsOutsideTheirBoxes().join('\n'), QString());
}

// ---- What the English interface says ----------------------------------------

TEST(EnglishTexts, RefusalsBuiltFromNamesReadAsSentences)
{
    auto const translator = English();
    EXPECT_EQ(RefusalText("电阻R不能为负。"), "Resistance R cannot be negative.");
    EXPECT_EQ(RefusalText("电阻R和电感L必须大于零。"), "Resistance R and inductance L must be greater than zero.");
    EXPECT_EQ(RefusalText("电阻R1、电阻R2和电容C必须大于零。"),
        "Resistance R1, resistance R2 and capacitance C must be greater than zero.");
    EXPECT_EQ(RefusalText("电阻R1和R2不能同时为零。"), "Resistances R1 and R2 cannot both be zero.");
    EXPECT_EQ(PhysicsText("电容电压"), "Capacitor voltage");
    // The status bar's word comes from the string table.
    EXPECT_EQ(LoadString(57345), "Ready");
}

TEST(EnglishTexts, ARefusedPressSaysWhyInEnglish)
{
    auto const translator = English();
    MessageLog messages;
    CMyDlg6 dialog;
    Open(dialog);
    TypeInto(dialog, impulse::IDC_R, QStringLiteral("-5"));
    Click(dialog, impulse::IDC_PLOT_CURRENT);
    ASSERT_EQ(messages.requests.size(), 1u);
    EXPECT_EQ(messages.requests[0].text, "Resistance R cannot be negative.");
    dialog.EndDialog(IDCANCEL);
}

// A student carries a report on a USB stick or mails it to a Windows machine:
// the proposed name holds no character those file systems refuse, in either
// language (the English titles have "Exp. 1: …").
TEST(EnglishTexts, ProposedFileNamesTravelToOtherFileSystems)
{
    auto const translator = English();
    CWinApp app;
    app.SetRegistryKey(QStringLiteral("drel language test"));
    QRegularExpression const refused(QStringLiteral("[:*?\"<>|\\\\]"));
    for (auto const& experiment : AllExperiments()) {
        QString const name = QFileInfo(ProposedFileName(experiment, QStringLiteral("pdf"), QStringLiteral("ReportFolder"))).fileName();
        EXPECT_FALSE(name.contains(refused)) << name.toStdString();
        EXPECT_FALSE(name.contains(QStringLiteral("  "))) << name.toStdString();
        EXPECT_TRUE(name.startsWith(QStringLiteral("Exp. "))) << name.toStdString();
    }
}

// A field's names are kept from press to press; a change of language must
// not leave them in the language before. A curve's title field is named from
// no label at all, so only the change of language can renew its name.
TEST(FieldNames, KeptNamesFollowAChangeOfLanguage)
{
    auto const namesNow = [] {
        std::vector<QString> kept, fresh;
        for (auto const& experiment : AllExperiments()) {
            auto const* dialogTemplate = FindDialogTemplate(experiment.templateId);
            for (auto const& field : DescribeTemplate(*dialogTemplate).fields) {
                kept.push_back(field.name);
                fresh.push_back(DescribeField(*dialogTemplate, *field.control).name);
            }
        }
        EXPECT_EQ(kept, fresh);
        return kept;
    };
    auto const curveTitles = [](std::vector<QString> const& names, QString const& words) {
        return std::ranges::count_if(names, [&](QString const& name) { return name.contains(words); });
    };
    auto const chinese = namesNow();
    ASSERT_GT(curveTitles(chinese, QStringLiteral("曲线标题")), 0);
    {
        auto const translator = English();
        auto const english = namesNow();
        EXPECT_EQ(curveTitles(english, QStringLiteral("曲线标题")), 0);
        EXPECT_EQ(curveTitles(english, QStringLiteral("curve caption")), curveTitles(chinese, QStringLiteral("曲线标题")));
    }
    EXPECT_EQ(namesNow(), chinese);
}

// ---- The record and the report under English ---------------------------------

using EnglishReport = ReportFixture;

// A record keeps its columns' source names under every language, so that a
// record written under English reads under Chinese and the other way round.
TEST_F(EnglishReport, TheRecordsColumnsKeepTheirSourceNames)
{
    auto const translator = English();
    CMyDlg2 dialog;
    Open(dialog);
    Click(dialog, resonance::IDC_COMPUTE_RESONANCE);
    auto const& record = RecordOf(*FindExperiment(resonance::IDD_RESONANCE));
    ASSERT_EQ(record.Rows().size(), 1u);
    EXPECT_EQ(record.Columns().front(), QStringLiteral("电阻R（欧）"));
    EXPECT_TRUE(record.Columns().contains(QStringLiteral("品质因素Q")));
    // What the student pressed is said in the interface's language.
    EXPECT_EQ(record.Rows()[0].button, QStringLiteral("Compute"));
    // The dialog itself shows the English labels.
    EXPECT_EQ(DescribeDialog(dialog).fields.front().name, QStringLiteral("R (Ω)"));
    dialog.EndDialog(IDCANCEL);
}

bool HasChinese(QString const& text)
{
    static QRegularExpression const han(QStringLiteral("[\\x{3000}-\\x{303f}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    return text.contains(han);
}

class EnglishReportPdf : public ReportFixture, public testing::WithParamInterface<int> { };

TEST_P(EnglishReportPdf, HoldsNoChineseCharacter)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed (scripts/setup-machine installs them)";
    auto const translator = English();
    auto dialog = MakeExperiment(GetParam());
    Open(*dialog);
    PressEveryButton(*dialog);
    auto const* experiment = FindExperiment(dialog->TemplateId());
    ASSERT_NE(experiment, nullptr);
    QString const path = DataPath(QStringLiteral("report.pdf"));
    {
        FileAnswer answer(path);
        ExportReport(*dialog, *experiment);
    }
    QProcess process;
    process.start(QStringLiteral("pdftotext"), { path, QStringLiteral("-") });
    ASSERT_TRUE(process.waitForFinished(60000));
    QString const text = QString::fromUtf8(process.readAllStandardOutput());
    ASSERT_TRUE(text.contains(ResourceText(experiment->title))) << text.left(200).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Lab Report")));
    QStringList chinese;
    for (auto const& line : text.split(QLatin1Char('\n')))
        if (HasChinese(line))
            chinese << line;
    EXPECT_EQ(chinese.join(QLatin1Char('\n')), QString()) << "lines with Chinese characters";
    dialog->EndDialog(IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(SixExperiments, EnglishReportPdf,
    testing::Values(kirchhoff::IDD_KIRCHHOFF, thevenin::IDD_THEVENIN, first_order::IDD_FIRST_ORDER,
        second_order::IDD_SECOND_ORDER, resonance::IDD_RESONANCE, impulse::IDD_IMPULSE));

}
