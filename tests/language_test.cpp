// The interface in its two languages: the choice kept in the profile, every
// template text inside its control's box in both, refusals and curve
// sentences in English, and the measurement record's columns in the
// source language whatever the interface shows.

#include "experiments/impulse/impulse_dialog.h"
#include "experiments/kirchhoff/kirchhoff_dialog.h"
#include "experiments/resonance/resonance_dialog.h"
#include "experiments/second_order/second_order_dialog.h"
#include "platform/dialog_builder.h"
#include "description/dialog_description.h"
#include "description/field_names.h"
#include "platform/dialog_units.h"
#include "platform/interface_language.h"
#include "platform/interface_text.h"
#include "platform/resources.h"
#include "drawing/physics_text.h"
#include "report/measurement_record.h"
#include "report/record_wording.h"
#include "report/lab_report.h"
#include "report/report_commands.h"
#include "experiment_dialogs.h"
#include "report/experiments.h"
#include "report_test_support.h"
#include "shell/drel_app.h"
#include "test_support.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QRadioButton>
#include <QStyle>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The program's translation for a language, installed while the object lives.
std::unique_ptr<QTranslator> English()
{
    auto translator = InstallProgramTranslations(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_NE(translator, nullptr) << "no English translation among the resources";
    return translator;
}

TEST(LanguageChoice, KeptInTheProfileByNameAndTheDesktopsOtherwise)
{
    for (auto const choice : { LanguageChoice::Desktop, LanguageChoice::Chinese, LanguageChoice::English })
        EXPECT_EQ(LanguageChoiceFromName(LanguageChoiceName(choice)), choice);
    EXPECT_EQ(LanguageChoiceFromName(QStringLiteral("fr")), LanguageChoice::Desktop);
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
    EXPECT_EQ(CdrelApp().InterfaceLocale(), InterfaceLocale(LanguageChoice::Desktop));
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

// The texts a dialog shows as it runs (captions it sets, result words,
// labels it relabels), one line each where one does not fit its control.
QStringList ShownTextsOutsideTheirBoxes(CDialog const& dialog)
{
    QStringList outside;
    for (auto const& control : FindDialogTemplate(dialog.TemplateId())->controls) {
        QWidget* widget = dialog.ControlWidget(control);
        if (!widget || widget->isHidden() || IsPictureControl(control) || control.kind == ControlKind::Bitmap
            || control.kind == ControlKind::Icon)
            continue;
        QString text;
        int needed = 0;
        if (auto const* edit = qobject_cast<QLineEdit const*>(widget)) {
            // A number scrolls in its field; a word must show whole.
            text = edit->text();
            if (text.isEmpty() || text.contains(QRegularExpression(QStringLiteral("[0-9]"))))
                continue;
            needed = QFontMetrics(edit->font()).horizontalAdvance(text)
                + 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) + 4;
        } else if (auto const* label = qobject_cast<QLabel const*>(widget)) {
            text = label->text();
            if (text.isEmpty())
                continue;
            if (label->wordWrap()) {
                if (int const high = label->heightForWidth(label->width()); high > label->height())
                    outside << QStringLiteral("%1: %2 high > %3").arg(text).arg(high).arg(label->height());
                continue;
            }
            needed = NeededWidth(*widget, text);
        } else if (auto const* button = qobject_cast<QAbstractButton const*>(widget)) {
            text = button->text();
            needed = NeededWidth(*widget, text);
        } else {
            continue;
        }
        if (needed > widget->contentsRect().width())
            outside << QStringLiteral("%1: %2 wide > %3").arg(text).arg(needed).arg(widget->contentsRect().width());
    }
    return outside;
}

struct RunningTextsCase {
    int templateId;
    bool english;
};

class RunningTextsFit : public testing::TestWithParam<RunningTextsCase> { };

// Every button and choice pressed in turn: after each, every text shown fits.
TEST_P(RunningTextsFit, AfterEveryPress)
{
    std::unique_ptr<QTranslator> translator;
    if (GetParam().english)
        translator = English();
    MessageLog messages;
    auto dialog = MakeExperiment(GetParam().templateId);
    Open(*dialog);
    QStringList outside = ShownTextsOutsideTheirBoxes(*dialog);
    for (auto const& control : FindDialogTemplate(dialog->TemplateId())->controls) {
        if (control.id == kNoId
            || (control.kind != ControlKind::PushButton && control.kind != ControlKind::RadioButton
                && control.kind != ControlKind::CheckBox))
            continue;
        Click(*dialog, control.id);
        for (auto const& problem : ShownTextsOutsideTheirBoxes(*dialog))
            if (!outside.contains(problem))
                outside << problem;
    }
    EXPECT_EQ(outside.join(u'\n'), QString());
    dialog->EndDialog(IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(SixExperimentsTwoLanguages, RunningTextsFit,
    testing::ValuesIn([] {
        std::vector<RunningTextsCase> cases;
        for (int const id : std::initializer_list<int> { kirchhoff::IDD_KIRCHHOFF, thevenin::IDD_THEVENIN, first_order::IDD_FIRST_ORDER,
                 second_order::IDD_SECOND_ORDER, resonance::IDD_RESONANCE, impulse::IDD_IMPULSE })
            for (bool const english : { false, true })
                cases.push_back({ id, english });
        return cases;
    }()),
    [](auto const& info) { return std::to_string(info.param.templateId) + (info.param.english ? "English" : "Chinese"); });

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

// The verification's English for the circuits whose sentences were built
// from parts: 实验四 without resistance, 实验五 at a high and a low Q.
TEST(EnglishVerification, UndampedSecondOrderCircuit)
{
    auto const translator = English();
    MessageLog messages;
    CMyDlg5 dialog;
    Open(dialog);
    Click(dialog, second_order::IDC_GO_UNDAMPED);
    auto const report = CollectReport(dialog, *FindExperiment(second_order::IDD_SECOND_ORDER));
    QString const all = QStringList(report.verification.begin(), report.verification.end()).join(u'\n');
    EXPECT_TRUE(all.contains(QRegularExpression(QStringLiteral(
        "^Damping coefficient α = 0 \\(no resistance\\), resonant angular frequency ω0 = 1/√\\(LC\\) = [0-9.e+]+ rad/s, "
        "agreeing with the displayed results to 15 significant digits\\.$"),
        QRegularExpression::MultilineOption)))
        << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("= 0 = 0"))) << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("1/s"))) << all.toStdString();
    dialog.EndDialog(IDCANCEL);
}

class EnglishResonanceVerification : public testing::TestWithParam<char const*> { };

TEST_P(EnglishResonanceVerification, NamesTheHalfPowerCurrentOnce)
{
    auto const translator = English();
    MessageLog messages;
    CMyDlg2 dialog;
    Open(dialog);
    TypeInto(dialog, resonance::IDC_R, QString::fromLatin1(GetParam()));
    Click(dialog, resonance::IDC_COMPUTE_RESONANCE);
    Click(dialog, resonance::IDC_COMPUTE_IMAX);
    auto const report = CollectReport(dialog, *FindExperiment(resonance::IDD_RESONANCE));
    QString const all = QStringList(report.verification.begin(), report.verification.end()).join(u'\n');
    EXPECT_TRUE(all.contains(QStringLiteral("half-power bandwidth Δω = ω2 − ω1 = ω0/Q = "))) << all.toStdString();
    QRegularExpression const once(QStringLiteral(
        "At ω1 and ω2 the reactance is ∓R and the current at both points is ([^,]+), 70\\.71 % \\(1/√2\\) of the "
        "resonant current Imax = Us/R = [^,]+, for any Q\\."));
    EXPECT_TRUE(all.contains(once)) << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("70.71 % and 70.71 %"))) << all.toStdString();
    dialog.EndDialog(IDCANCEL);
}

// R = 10 Ω gives a high Q, 5 kΩ a Q below one.
INSTANTIATE_TEST_SUITE_P(HighAndLowQ, EnglishResonanceVerification, testing::Values("10", "5000"));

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

bool HasChinese(QString const& text)
{
    static QRegularExpression const han(QStringLiteral("[\\x{3000}-\\x{303f}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    return text.contains(han);
}

// A record keeps its texts in their source language under every language
// (columns, buttons, result words), so that a record written under English
// reads whole under Chinese and the other way round; the copy, the export
// and the report show it in the interface's language.
class RecordInEitherLanguage : public ReportFixture, public testing::WithParamInterface<int> { };

TEST_P(RecordInEitherLanguage, KeptInSourceTextsAndShownInTheInterfacesLanguage)
{
    auto dialog = MakeExperiment(GetParam());
    auto const* experiment = FindExperiment(GetParam());
    ASSERT_NE(experiment, nullptr);
    QString chineseCopy;
    {
        auto const translator = English();
        Open(*dialog);
        PressEveryButton(*dialog);
        auto const& record = RecordOf(*experiment);
        ASSERT_FALSE(record.Rows().empty());
        for (auto const& row : record.Rows())
            EXPECT_TRUE(HasChinese(row.button)) << "stored in English: " << row.button.toStdString();
        QString const copy = ShownRecordTabSeparated(record, *experiment);
        EXPECT_FALSE(HasChinese(copy)) << copy.toStdString();
        QString const csv = QString::fromUtf8(ShownRecordCsv(record, *experiment));
        EXPECT_FALSE(HasChinese(csv)) << csv.toStdString();
        auto const report = CollectReport(*dialog, *experiment);
        EXPECT_FALSE(HasChinese(report.recordHeader.join(u' '))) << report.recordHeader.join(u' ').toStdString();
        ASSERT_FALSE(report.recordRows.empty());
        for (auto const& row : report.recordRows)
            EXPECT_FALSE(HasChinese(row.join(u' '))) << row.join(u' ').toStdString();
        dialog->EndDialog(IDCANCEL);
    }
    // The same record under Chinese: every word in Chinese again.
    auto const& record = RecordOf(*experiment);
    QString const copy = ShownRecordTabSeparated(record, *experiment);
    for (QString const english : { "Compute", "Measure", "Simulate", "Time", "Button", "Underdamped", "Circuit" })
        EXPECT_FALSE(copy.contains(english)) << copy.toStdString();
    EXPECT_TRUE(copy.startsWith(QStringLiteral("时间\t按钮\t"))) << copy.toStdString();
}

INSTANTIATE_TEST_SUITE_P(SixExperiments, RecordInEitherLanguage,
    testing::Values(kirchhoff::IDD_KIRCHHOFF, thevenin::IDD_THEVENIN, first_order::IDD_FIRST_ORDER,
        second_order::IDD_SECOND_ORDER, resonance::IDD_RESONANCE, impulse::IDD_IMPULSE));

// The record's file is named in the interface's language; a record kept
// under the other language's name is renamed to it, and reads on.
TEST_F(EnglishReport, TheRecordFileFollowsTheLanguageAndKeepsItsRows)
{
    auto const* experiment = FindExperiment(resonance::IDD_RESONANCE);
    QString const chinese = DataPath(QStringLiteral("drel/实验五 串联谐振电路 测量记录.csv"));
    QString const english = DataPath(QStringLiteral("drel/Exp. 5 Series Resonance measurement record.csv"));
    EXPECT_EQ(RecordFilePath(*experiment, DataPath(QStringLiteral("drel"))), chinese);
    QDir().mkpath(DataPath(QStringLiteral("drel")));
    {
        QFile file(chinese);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("row\r\n");
    }
    auto const translator = English();
    EXPECT_EQ(RecordFilePath(*experiment, DataPath(QStringLiteral("drel"))), english);
    EXPECT_FALSE(QFile::exists(chinese));
    EXPECT_EQ(ReadFile(english), QByteArray("row\r\n"));
}

// A result word and the press's additions (the circuit chosen, a field that
// was not a number) are kept in Chinese and shown in English.
TEST_F(EnglishReport, ResultWordsAndPressAdditionsTranslateBothWays)
{
    auto const* experiment = FindExperiment(second_order::IDD_SECOND_ORDER);
    CMyDlg5 dialog;
    {
        auto const translator = English();
        Open(dialog);
        Click(dialog, second_order::IDC_GO_UNDERDAMPED);
        MessageLog messages;
        TypeInto(dialog, second_order::IDC_L, QStringLiteral("abc"));
        Click(dialog, second_order::IDC_GO_UNDERDAMPED);
        auto const& record = RecordOf(*experiment);
        ASSERT_EQ(record.Rows().size(), 2u);
        EXPECT_TRUE(record.Rows()[0].texts.contains(QStringLiteral("欠阻尼")));
        RecordWording const wording(*experiment, &dialog);
        EXPECT_TRUE(wording.Line(record.Rows()[0].Line()).contains(QStringLiteral("Underdamped")));
        QString const pressed = wording.Button(record.Rows()[1].button);
        EXPECT_FALSE(HasChinese(pressed)) << pressed.toStdString();
        EXPECT_TRUE(pressed.contains(QStringLiteral("is not a number"))) << pressed.toStdString();
        dialog.EndDialog(IDCANCEL);
    }
    auto const& record = RecordOf(*experiment);
    EXPECT_EQ(RecordWording(*experiment).Button(record.Rows()[1].button), record.Rows()[1].button);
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
