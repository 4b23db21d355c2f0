// The lab as the document: each experiment opens as it was left, a lab file
// brings every experiment back, damaged and newer files are refused, unsaved
// changes are asked about, and the recovery file outlives a crash.

#include "shell_fixture.h"

#include "drawing/circuit_picture.h"
#include "drawing/plot_curve.h"
#include "experiments/first_order/first_order_dialog.h"
#include "experiments/impulse/impulse_dialog.h"
#include "experiments/kirchhoff/kirchhoff_dialog.h"
#include "experiments/resonance/resonance_dialog.h"
#include "experiments/second_order/second_order_dialog.h"
#include "experiments/thevenin/thevenin_dialog.h"
#include "lab/lab_keeper.h"
#include "lab/lab_recovery.h"
#include "platform/resources.h"
#include "report/comparison_window.h"
#include "report/curve_comparison.h"
#include "report/experiments.h"
#include "report/report_commands.h"
#include "shell/command_ids.h"

#include <QAbstractButton>
#include <QLockFile>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>
#include <cctype>
#include <tuple>
#include <variant>

namespace {

// What a dialog shows: every control's text and check mark, each panel's
// image and each placeholder's picture.
struct Shown {
    std::map<int, QString> texts;
    std::map<int, bool> checks;
    std::map<int, QImage> curves;
    std::map<int, unsigned> pictures;
    bool operator==(Shown const&) const = default;
};

Shown ShownBy(CDialog const& dialog)
{
    Shown shown;
    for (auto const& control : FindDialogTemplate(dialog.TemplateId())->controls) {
        auto* item = control.id == kNoId ? nullptr : dialog.GetDlgItem(control.id);
        if (!item)
            continue;
        shown.texts[control.id] = QString::fromStdString(item->GetWindowText());
        if (auto* button = qobject_cast<QAbstractButton*>(item->Widget()); button && button->isCheckable())
            shown.checks[control.id] = button->isChecked();
        if (CurveOnPanel(dialog, control.id))
            shown.curves[control.id] = item->Widget()->grab().toImage();
        if (auto const picture = PictureOnPlaceholder(dialog, control.id))
            shown.pictures[control.id] = *picture;
    }
    return shown;
}

// A step of a student's work: a text typed into a field, or a click.
struct Type {
    int field;
    char const* text;
};
struct Click {
    int button;
};
using Step = std::variant<Type, Click>;

void Do(CDialog& dialog, Step const& step)
{
    if (auto const* type = std::get_if<Type>(&step)) {
        auto* edit = Field(dialog, type->field);
        ASSERT_TRUE(edit) << type->field;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromUtf8(type->text));
    } else {
        auto* button = qobject_cast<QAbstractButton*>(dialog.GetDlgItem(std::get<Click>(step).button)->Widget());
        ASSERT_TRUE(button);
        button->click();
    }
}

// Opens the experiment as its menu command does, lets act work in it and
// closes it with Esc; returns what it showed just before.
template<typename Dialog>
Shown Session(std::function<void(CDialog&)> const& act = {})
{
    Dialog dialog;
    Shown shown;
    QTimer::singleShot(0, [&] {
        if (act)
            act(dialog);
        shown = ShownBy(dialog);
        QTest::keyClick(dialog.Widget(), Qt::Key_Escape);
    });
    dialog.DoModal();
    return shown;
}

struct ExperimentCase {
    char const* name;
    std::function<Shown(std::function<void(CDialog&)> const&)> session;
    std::vector<Step> steps;
    std::size_t curves; // the panels showing a curve after the steps
};

template<typename Dialog>
ExperimentCase Case(char const* name, std::vector<Step> steps, std::size_t curves)
{
    return { name, [](auto const& act) { return Session<Dialog>(act); }, std::move(steps), curves };
}

std::vector<ExperimentCase> const& Cases()
{
    static std::vector<ExperimentCase> const cases {
        Case<CMydlg1>("kirchhoff",
            // Circuit (a) needs every resistance: with R1 = 0 its two sources
            // would stand in parallel, and the press is refused.
            { Type { kirchhoff::IDC_R1A, "4700" }, Type { kirchhoff::IDC_R2A, "3300" },
                Type { kirchhoff::IDC_R3A, "10k" }, Click { kirchhoff::IDC_COMPUTE_A },
                Type { kirchhoff::IDC_R1B, "15k" } },
            0),
        Case<CMyDlg3>("thevenin",
            // A bridge of resistances: zeros would short the source, and the press is refused.
            { Type { thevenin::IDC_R1, "330" }, Type { thevenin::IDC_R2, "470" }, Type { thevenin::IDC_R3, "1k" },
                Type { thevenin::IDC_R4, "680" }, Type { thevenin::IDC_R5, "220" }, Type { thevenin::IDC_U1, "12" },
                Click { thevenin::IDC_COMPUTE },
                Click { thevenin::IDC_MEASURE_NETWORK }, Type { thevenin::IDC_U1, "15" } },
            0),
        Case<CMyDlg4>("first_order",
            { Click { first_order::IDC_ZERO_INPUT }, Type { first_order::IDC_R1, "200" },
                Click { first_order::IDC_GO_ZERO_INPUT_CAPACITOR }, Click { first_order::IDC_GO_ZERO_INPUT_INDUCTOR },
                Type { first_order::IDC_R2, "1e3" } },
            2),
        Case<CMyDlg5>("second_order",
            { Click { second_order::IDC_UNDERDAMPED }, Type { second_order::IDC_R, "330" },
                Type { second_order::IDC_L, "0.1" }, Click { second_order::IDC_GO_UNDERDAMPED },
                Click { second_order::IDC_TRAJECTORY }, Type { second_order::IDC_C, "0.47u" } },
            2),
        Case<CMyDlg2>("resonance",
            { Type { resonance::IDC_R, "300" }, Click { resonance::IDC_COMPUTE_RESONANCE },
                Click { resonance::IDC_SIMULATE }, Type { resonance::IDC_OMEGA, "12000" } },
            1),
        Case<CMyDlg6>("impulse",
            { Type { impulse::IDC_R, "1000" }, Type { impulse::IDC_L, "1" }, Click { impulse::IDC_PLOT_CURRENT },
                Click { impulse::IDC_PLOT_INDUCTOR_VOLTAGE }, Type { impulse::IDC_L, "2" } },
            2),
    };
    return cases;
}

// Answers the unsaved-changes question as told, every other message with OK.
class Answers {
public:
    explicit Answers(MessageResult answer)
        : m_guard([this, answer](MessageRequest const& request) {
            requests.push_back(request);
            if (request.buttons == MessageButtons::SaveDiscardCancel)
                return answer;
            return request.buttons == MessageButtons::YesNo ? MessageResult::No : MessageResult::Ok;
        })
    {
    }
    std::vector<MessageRequest> requests;

private:
    ScopedMessageResponder m_guard;
};

class Lab : public RunningShell {
protected:
    void SaveAs(QString const& path)
    {
        ScopedFilePromptResponder prompt([&](FilePromptRequest const&) -> std::optional<QString> { return path; });
        Command(ID_FILE_SAVE_AS);
    }
    void Open(QString const& path)
    {
        ScopedFilePromptResponder prompt([&](FilePromptRequest const&) -> std::optional<QString> { return path; });
        Command(ID_FILE_OPEN);
    }
};

class EachExperiment : public Lab, public testing::WithParamInterface<ExperimentCase> { };

// Esc and reopen: the same fields, results, check marks, pictures and curves.
// Saved, a new lab opens with the defaults; the file opened brings it all back.
TEST_P(EachExperiment, OpensAsItWasLeftAndThroughTheFile)
{
    Start();
    auto const& experiment = GetParam();
    Shown const defaults = experiment.session({});
    Shown const left = experiment.session([&](CDialog& dialog) {
        for (auto const& step : experiment.steps)
            Do(dialog, step);
    });
    ASSERT_NE(left, defaults);
    EXPECT_EQ(left.curves.size(), experiment.curves);
    EXPECT_EQ(experiment.session({}), left);
    EXPECT_TRUE(Title().startsWith(QStringLiteral("Untitled*")));

    auto const file = Path(QStringLiteral("实验.drel"));
    SaveAs(file);
    EXPECT_EQ(Title(), QStringLiteral("实验.drel - drel"));
    EXPECT_TRUE(ReadFile(file).contains(experiment.name));

    Command(ID_FILE_NEW);
    EXPECT_EQ(experiment.session({}), defaults);
    Open(file);
    EXPECT_EQ(Title(), QStringLiteral("实验.drel - drel"));
    EXPECT_EQ(experiment.session({}), left);
    EXPECT_TRUE(m_messages.requests.empty());
}

INSTANTIATE_TEST_SUITE_P(AllSix, EachExperiment, testing::ValuesIn(Cases()),
    [](auto const& info) { return std::string(info.param.name); });

// 实验四 keeps what was typed for each circuit, also over Esc and a reopening.
TEST_F(Lab, SecondOrderKeepsTheValuesOfEachCircuit)
{
    Start();
    using namespace second_order;
    auto const typedFor = [](CDialog& dialog) {
        return std::tuple { Field(dialog, IDC_R)->text(), Field(dialog, IDC_L)->text(), Field(dialog, IDC_C)->text() };
    };
    std::tuple<QString, QString, QString> back, reopened, critical;
    Session<CMyDlg5>([&](CDialog& dialog) {
        for (Step step : { Step { Click { IDC_UNDERDAMPED } }, Step { Type { IDC_R, "330" } }, Step { Type { IDC_L, "100m" } },
                 Step { Type { IDC_C, "0.47u" } }, Step { Click { IDC_GO_UNDERDAMPED } }, Step { Click { IDC_CRITICAL } } })
            Do(dialog, step);
        critical = typedFor(dialog);
        Do(dialog, Click { IDC_GO_UNDERDAMPED });
        back = typedFor(dialog);
        Do(dialog, Click { IDC_OVERDAMPED });
    });
    Session<CMyDlg5>([&](CDialog& dialog) {
        Do(dialog, Click { IDC_UNDERDAMPED });
        reopened = typedFor(dialog);
    });
    auto const typed = std::tuple { QStringLiteral("330"), QStringLiteral("100m"), QStringLiteral("0.47u") };
    EXPECT_NE(critical, typed);
    EXPECT_EQ(back, typed);
    EXPECT_EQ(reopened, typed);
}

QByteArray ValidFile()
{
    return R"({"format":"drel lab","version":1,"experiments":{"impulse":{"fields":{"1006":"470"},"checks":{},"kept":{},"shown":[]}}})";
}

struct RefusedFile {
    char const* name;
    QByteArray contents;
    char const* reason; // a part of the message
};

class RefusedFiles : public Lab, public testing::WithParamInterface<RefusedFile> { };

// A file that is not a lab, damaged or cut short, or of a later version opens
// nothing: the lab open stays as it was, with its title, and the message says why.
TEST_P(RefusedFiles, LeaveTheOpenLabAsItWas)
{
    Start();
    auto const left = Session<CMyDlg6>([](CDialog& dialog) { Do(dialog, Type { impulse::IDC_R, "1000" }); });
    auto const file = Path(QString::fromUtf8(GetParam().name));
    WriteFile(file, GetParam().contents);
    Answers discard(MessageResult::Discard);
    Open(file);
    ASSERT_EQ(discard.requests.size(), 2u); // the unsaved lab, then the refusal
    auto const& refusal = discard.requests[1].text;
    EXPECT_TRUE(refusal.contains(QFileInfo(file).fileName())) << refusal.toStdString();
    EXPECT_TRUE(refusal.contains(QString::fromUtf8(GetParam().reason))) << refusal.toStdString();
    EXPECT_EQ(Title(), QStringLiteral("Untitled* - drel"));
    EXPECT_EQ(Session<CMyDlg6>(), left);
}

INSTANTIATE_TEST_SUITE_P(Table, RefusedFiles,
    testing::Values(RefusedFile { "not-json.drel", "R1 = 4700\n", "字节处不可读" },
        RefusedFile { "truncated.drel", ValidFile().left(ValidFile().size() - 9), "已损坏" },
        RefusedFile { "other-json.drel", R"({"format":"other","version":1})", "不是 drel 实验文件" },
        RefusedFile { "no-version.drel", R"({"format":"drel lab","experiments":{}})", "格式版本" },
        RefusedFile { "newer.drel", R"({"format":"drel lab","version":2,"experiments":{"x":[]}})", "较新版本" },
        RefusedFile { "unknown-experiment.drel",
            R"({"format":"drel lab","version":1,"experiments":{"seventh":{"fields":{},"checks":{},"kept":{},"shown":[]}}})",
            "不完整" },
        RefusedFile { "field-not-text.drel",
            R"({"format":"drel lab","version":1,"experiments":{"impulse":{"fields":{"1006":470},"checks":{},"kept":{},"shown":[]}}})",
            "不完整" },
        RefusedFile { "bad-id.drel",
            R"({"format":"drel lab","version":1,"experiments":{"impulse":{"fields":{"R":"1"},"checks":{},"kept":{},"shown":[]}}})",
            "不完整" }),
    [](auto const& info) {
        std::string name = info.param.name;
        std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
        return name;
    });

// An empty file, as earlier versions saved, opens as a new lab under its name;
// a valid one brings its values.
TEST_F(Lab, EmptyFileOpensAsANewLab)
{
    Start();
    Session<CMyDlg6>([](CDialog& dialog) { Do(dialog, Type { impulse::IDC_R, "1000" }); });
    auto const defaults = Session<CMyDlg2>();
    auto const empty = Path(QStringLiteral("old.drel"));
    WriteFile(empty, {});
    {
        Answers discard(MessageResult::Discard);
        Open(empty);
        ASSERT_EQ(discard.requests.size(), 1u);
        EXPECT_EQ(discard.requests[0].buttons, MessageButtons::SaveDiscardCancel);
    }
    EXPECT_EQ(Title(), QStringLiteral("old.drel - drel"));
    std::map<int, QString> fields;
    Session<CMyDlg6>([&](CDialog& dialog) { fields[impulse::IDC_R] = Field(dialog, impulse::IDC_R)->text(); });
    EXPECT_EQ(fields[impulse::IDC_R], QStringLiteral("0"));

    auto const valid = Path(QStringLiteral("valid.drel"));
    WriteFile(valid, ValidFile());
    Open(valid);
    Session<CMyDlg6>([&](CDialog& dialog) { fields[impulse::IDC_R] = Field(dialog, impulse::IDC_R)->text(); });
    EXPECT_EQ(fields[impulse::IDC_R], QStringLiteral("470"));
    EXPECT_EQ(Session<CMyDlg2>(), defaults);
}

// 新建 with unsaved changes asks; 取消 keeps the lab, 不保存 drops it, 保存
// writes it first.
TEST_F(Lab, UnsavedChangesAreAskedAbout)
{
    Start();
    auto const typed = [] {
        QString text;
        Session<CMyDlg6>([&](CDialog& dialog) { text = Field(dialog, impulse::IDC_R)->text(); });
        return text;
    };
    Session<CMyDlg6>([](CDialog& dialog) { Do(dialog, Type { impulse::IDC_R, "1000" }); });
    EXPECT_EQ(Title(), QStringLiteral("Untitled* - drel"));
    {
        Answers cancel(MessageResult::Cancel);
        Command(ID_FILE_NEW);
        ASSERT_EQ(cancel.requests.size(), 1u);
        EXPECT_TRUE(cancel.requests[0].text.contains(QStringLiteral("Untitled")));
    }
    EXPECT_EQ(typed(), QStringLiteral("1000"));
    EXPECT_EQ(Title(), QStringLiteral("Untitled* - drel"));

    auto const file = Path(QStringLiteral("kept.drel"));
    {
        Answers save(MessageResult::Save);
        ScopedFilePromptResponder prompt([&](FilePromptRequest const&) -> std::optional<QString> { return file; });
        Command(ID_FILE_NEW);
    }
    EXPECT_TRUE(ReadFile(file).contains("\"1000\""));
    EXPECT_EQ(Title(), QStringLiteral("Untitled - drel"));
    EXPECT_EQ(typed(), QStringLiteral("0"));

    Session<CMyDlg6>([](CDialog& dialog) { Do(dialog, Type { impulse::IDC_R, "22" }); });
    {
        Answers discard(MessageResult::Discard);
        Command(ID_FILE_NEW);
        EXPECT_EQ(discard.requests.size(), 1u);
    }
    EXPECT_EQ(typed(), QStringLiteral("0"));
    EXPECT_FALSE(ReadFile(file).contains("\"22\""));
}

// The recovery file follows the lab; another process's is offered only when
// that process is gone, and is removed once offered.
TEST_F(Lab, RecoveryFileIsWrittenAndALeftOneOffered)
{
    Start();
    Session<CMyDlg6>([](CDialog& dialog) { Do(dialog, Type { impulse::IDC_R, "1000" }); });
    WriteRecoveryNow();
    EXPECT_TRUE(ReadFile(OwnRecoveryFile()).contains("\"1000\""));
    EXPECT_FALSE(FindLeftLab()); // its own is never offered

    QDir().mkpath(RecoveryFolder());
    auto const other = RecoveryFolder() + QStringLiteral("/lab-1.drel");
    WriteFile(other, ValidFile());
    {
        // A process that runs holds its lock.
        QLockFile running(RecoveryFolder() + QStringLiteral("/lab-1.lock"));
        ASSERT_TRUE(running.tryLock(0));
        EXPECT_FALSE(FindLeftLab());
    }
    auto const left = FindLeftLab();
    ASSERT_TRUE(left);
    EXPECT_EQ(left->path, other);
    {
        MessageLog yes(MessageResult::Yes);
        EXPECT_TRUE(OfferLeftLab(*left));
        ASSERT_EQ(yes.requests.size(), 1u);
        EXPECT_TRUE(yes.requests[0].text.contains(left->written.toString(QStringLiteral("yyyy-MM-dd HH:mm"))));
    }
    EXPECT_FALSE(QFile::exists(other));
    QString text;
    Session<CMyDlg6>([&](CDialog& dialog) { text = Field(dialog, impulse::IDC_R)->text(); });
    EXPECT_EQ(text, QStringLiteral("470"));
}

}

namespace {

// On a fresh account the documents folder does not exist yet: it is made when
// the desktop names one, and the home folder is proposed when it names none.
TEST(ProposedFolder, IsAFolderThatExists)
{
    QTemporaryDir home;
    QTemporaryDir config;
    auto const previousHome = qgetenv("HOME");
    auto const previousConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    struct Restore {
        QByteArray home, config;
        ~Restore()
        {
            qputenv("HOME", home);
            qputenv("XDG_CONFIG_HOME", config);
        }
    } restore { previousHome, previousConfig };

    EXPECT_EQ(ProposedFolder(), home.path());
    EXPECT_FALSE(QFileInfo::exists(home.filePath(QStringLiteral("Documents"))));

    WriteFile(config.filePath(QStringLiteral("user-dirs.dirs")), "XDG_DOCUMENTS_DIR=\"$HOME/文档\"\n");
    EXPECT_EQ(ProposedFolder(), home.filePath(QStringLiteral("文档")));
    EXPECT_TRUE(QFileInfo(home.filePath(QStringLiteral("文档"))).isDir());
}

}

namespace {

// A curve drawn again at opening, kept for comparison, is named by the values
// of the press that drew it, not by what was typed since.
TEST_F(Lab, ARestoredCurveKeepsThePressValuesForTheComparison)
{
    // As the program's entry adds it, with its records in a folder of the test's.
    QTemporaryDir data;
    auto const previousData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    InstallLabReport();
    struct Uninstall {
        QByteArray data;
        ~Uninstall()
        {
            UninstallLabReport();
            qputenv("XDG_DATA_HOME", data);
        }
    } uninstall { previousData };
    Start();
    using namespace resonance;
    Session<CMyDlg2>([](CDialog& dialog) {
        for (Step step : { Step { Type { IDC_R, "300" } }, Step { Click { IDC_COMPUTE_RESONANCE } },
                 Step { Click { IDC_SIMULATE } }, Step { Type { IDC_R, "1000" } } })
            Do(dialog, step);
    });
    std::vector<KeptField> fields;
    Session<CMyDlg2>([&](CDialog& dialog) {
        auto const* experiment = FindExperiment(dialog.TemplateId());
        ASSERT_TRUE(experiment);
        MessageLog clear(MessageResult::Yes);
        ClearComparison(*experiment);
        KeepPanelCurve(dialog, IDC_CURVE_PANEL, *experiment);
        auto const& comparison = ComparisonOf(*experiment);
        ASSERT_EQ(comparison.CurveCount(), 1u);
        fields = comparison.plots.at(0).curves.at(0).fields;
        ClearComparison(*experiment);
    });
    auto const r = std::ranges::find_if(fields, [](KeptField const& field) { return field.label.contains(QLatin1Char('R')); });
    ASSERT_NE(r, fields.end());
    EXPECT_EQ(r->text, QStringLiteral("300"));
}

}
