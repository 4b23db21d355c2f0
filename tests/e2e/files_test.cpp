// The files a student hands in, on a real X server: a save over an existing
// file asks first and No returns to the prompt, a typed ending decides the
// kind of image, and two drel windows on one experiment share one
// measurement record, so a clear in one is what the other's report shows.

#include "e2e_driver.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QString>

#include <csignal>
#include <cstdlib>
#include <thread>

using namespace e2e;

namespace {

// Template rectangles of experiment 5 ("实验五 串联谐振电路"), in dialog units.
constexpr int kResonanceMenuPosition = 5;
constexpr Rect kSimulate { 7, 167, 44, 15 };          // "仿真"
constexpr Rect kComputeResonance { 337, 33, 34, 12 }; // "则有"
constexpr Rect kComputeCurrent { 268, 160, 60, 15 };  // "则电流值="
constexpr Rect kBackground { 120, 168, 20, 10 };      // no control: between "仿真" and its panel
constexpr Rect kCurvePanel { 7, 185, 205, 118 };

// The visible windows of one process with that whole title.
std::optional<WindowId> WindowOf(XServer const& server, pid_t pid, std::string const& title)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto const found = server.Run({ "xdotool", "search", "--onlyvisible", "--pid", std::to_string(pid), "--name",
            "^" + title + "$" });
        if (found.Succeeded() && !found.output.empty())
            return std::stoul(found.output.substr(0, found.output.find('\n')));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return std::nullopt;
}

void TypeText(XServer const& server, std::string const& text)
{
    auto const typed = server.Run({ "xdotool", "type", "--delay", "20", text });
    ASSERT_TRUE(typed.Succeeded());
}

// The file prompt of a save ("另存为"): the whole name replaced by the one
// given, then Enter.
void AnswerSavePrompt(XServer const& server, std::string const& path)
{
    auto const prompt = server.WaitForWindow("另存为");
    ASSERT_TRUE(prompt) << "no file prompt; visible:" << server.VisibleTitles();
    // Keys typed before the prompt has the keyboard would go to the dialog.
    ASSERT_TRUE(server.WaitForActiveWindow(*prompt));
    server.Key({ "ctrl+a" });
    ASSERT_NO_FATAL_FAILURE(TypeText(server, path));
    server.Key({ "Return" });
    ASSERT_TRUE(server.WaitForNoWindow("另存为"));
}

// The student's details already in the profile: the first report of a run
// then asks for nothing before its file prompt.
void EnterStudentInfo(Student const& student)
{
    QSettings profile(QString::fromStdString(student.ProfileFile().string()), QSettings::IniFormat);
    profile.setValue(QStringLiteral("Student/Name"), QStringLiteral("李华"));
    profile.setValue(QStringLiteral("Student/Number"), QStringLiteral("2026001"));
    profile.setValue(QStringLiteral("Student/Class"), QStringLiteral("电气 1 班"));
    profile.sync();
}

std::string PdfText(std::filesystem::path const& pdf, std::filesystem::path const& text)
{
    std::string const command = "pdftotext -layout '" + pdf.string() + "' '" + text.string() + "'";
    return std::system(command.c_str()) == 0 ? ReadWholeFile(text) : std::string();
}

TEST(Files, ASaveOverAnExistingFileAsksAndNoLeavesItByteIdentical)
{
    XServer server(XServer::WindowManager::Openbox);
    Student student;
    EnterStudentInfo(student);
    auto const existing = student.WriteDocument("report.pdf", "%PDF an earlier report, handed in already\n");
    std::string const before = ReadWholeFile(existing);
    Drel drel(server, student);
    auto const main = drel.WaitForMainWindow("无标题 - drel");
    ASSERT_TRUE(main) << drel.Describe();
    ASSERT_TRUE(server.WaitForActiveWindow(*main));
    auto const dialog = drel.OpenExperiment(kResonanceMenuPosition);
    ASSERT_TRUE(dialog) << drel.Describe();
    ASSERT_TRUE(server.WaitForActiveWindow(*dialog));
    server.ClickControl(*dialog, kSimulate);

    // The name typed without its ending: the ending of the kind makes it the
    // existing file's name, and that final name is what is asked about.
    server.Key({ "ctrl+shift+s" });
    ASSERT_NO_FATAL_FAILURE(AnswerSavePrompt(server, (existing.parent_path() / "report").string()));
    auto const question = server.WaitForWindow("drel");
    ASSERT_TRUE(question) << "no question before replacing the file: " << drel.Describe();
    server.Activate(*question);
    server.Key({ "Return" }); // No is the default
    ASSERT_TRUE(server.WaitForNoWindow("drel"));
    EXPECT_EQ(ReadWholeFile(existing), before) << "No must leave the file exactly as it was";

    // No brings the prompt back with the name as it was settled, to change
    // it; Esc then gives up the export.
    auto const again = server.WaitForWindow("另存为");
    ASSERT_TRUE(again) << "No did not bring the file prompt back; visible:" << server.VisibleTitles();
    ASSERT_TRUE(server.WaitForActiveWindow(*again));
    server.Key({ "ctrl+a" });
    std::string shown;
    EXPECT_TRUE(server.CopyHolds("report.pdf", shown)) << "the prompt shows: " << shown;
    server.Key({ "Escape" });
    ASSERT_TRUE(server.WaitForNoWindow("另存为"));
    EXPECT_EQ(ReadWholeFile(existing), before);

    ASSERT_TRUE(server.WaitForActiveWindow(*dialog));
    server.Key({ "Escape" });
    ASSERT_TRUE(server.WaitForNoWindow(kExperimentDialog));
    ASSERT_TRUE(drel.QuitFromFileMenu());
    // The results shown belong to the lab: ending asks about them first.
    auto const unsaved = server.WaitForWindow("drel");
    ASSERT_TRUE(unsaved) << "ending with an unsaved lab did not ask: " << drel.Describe();
    server.Activate(*unsaved);
    server.Key({ "alt+n" }); // 不保存
    auto const outcome = drel.WaitForExit();
    EXPECT_TRUE(outcome.ExitedWithZero()) << outcome.Describe();
    EXPECT_EQ(ReadWholeFile(existing), before);
}

// "保存图像" of the resonance curve, with PNG the kind the prompt chose and
// "curve.svg" typed: the ending typed decides, an SVG named as typed.
TEST(Files, AnImageNameTypedWithSvgSavesAnSvgWhilePngIsChosen)
{
    XServer server(XServer::WindowManager::Openbox);
    Student student;
    Drel drel(server, student);
    auto const dialog = drel.StartInExperiment(kResonanceMenuPosition);
    ASSERT_TRUE(dialog) << drel.Describe();
    server.ClickControl(*dialog, kSimulate);
    server.OpenContextMenu(*dialog, kCurvePanel);
    server.Key({ "g" }); // 保存图像(&G)...
    auto const svg = student.Folder() / "curve.svg";
    ASSERT_NO_FATAL_FAILURE(AnswerSavePrompt(server, svg.string()));
    for (int attempt = 0; attempt < 100 && !std::filesystem::exists(svg); ++attempt)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::string const saved = ReadWholeFile(svg);
    EXPECT_NE(saved.find("<svg"), std::string::npos) << "not an SVG: " << saved.substr(0, 40);
    EXPECT_FALSE(std::filesystem::exists(student.Folder() / "curve.svg.png"));

    ASSERT_TRUE(server.WaitForActiveWindow(*dialog));
    server.Key({ "Escape" });
    ASSERT_TRUE(server.WaitForNoWindow(kExperimentDialog));
    ASSERT_TRUE(drel.QuitFromFileMenu());
    // The results shown belong to the lab: ending asks about them first.
    auto const unsaved = server.WaitForWindow("drel");
    ASSERT_TRUE(unsaved) << "ending with an unsaved lab did not ask: " << drel.Describe();
    server.Activate(*unsaved);
    server.Key({ "alt+n" }); // 不保存
    auto const outcome = drel.WaitForExit();
    EXPECT_TRUE(outcome.ExitedWithZero()) << outcome.Describe();
}

// Two drel windows on experiment 5: the second has read the record before
// the first clears it, and its report must hold only the row made after.
TEST(Files, TwoProgramsOnOneExperimentShareTheRecordAndItsClear)
{
    XServer server(XServer::WindowManager::Openbox);
    Student student;
    EnterStudentInfo(student);
    Drel first(server, student);
    ASSERT_TRUE(first.WaitForMainWindow("无标题 - drel")) << first.Describe();
    Drel second(server, student);
    auto const firstMain = WindowOf(server, first.Pid(), "无标题 - drel");
    auto const secondMain = WindowOf(server, second.Pid(), "无标题 - drel");
    ASSERT_TRUE(firstMain && secondMain) << server.VisibleTitles();

    auto const pressIn = [&](WindowId main, std::vector<Rect> const& buttons) {
        // By the menu as OpenExperiment does, without counting the process's
        // windows: with two drel processes the popup menu is not always
        // counted as the one whose menu it is.
        std::optional<WindowId> dialog;
        for (int attempt = 0; attempt < 3 && !dialog; ++attempt) {
            // The window manager may still be handing the focus back from a
            // dialog just closed, and drop a request that comes meanwhile:
            // ask again until the main window is active.
            bool active = false;
            for (int request = 0; request < 4 && !active; ++request) {
                server.Run({ "xdotool", "windowactivate", std::to_string(main) });
                active = server.WaitForActiveWindow(main, std::chrono::seconds(5));
            }
            if (!active)
                continue;
            server.Key({ "alt+f" });
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            server.Key({ "Right", "Right" });
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            std::vector<std::string> keys(kResonanceMenuPosition - 1, "Down");
            keys.push_back("Return");
            server.Key(keys);
            dialog = server.WaitForWindow(kExperimentDialog, std::chrono::seconds(5));
            if (!dialog)
                server.Key({ "Escape", "Escape", "Escape" });
        }
        EXPECT_TRUE(dialog) << "no dialog from the menu of window " << main << "; visible:" << server.VisibleTitles();
        if (!dialog)
            return std::optional<WindowId> {};
        EXPECT_TRUE(server.WaitForActiveWindow(*dialog));
        for (auto const& button : buttons)
            server.ClickControl(*dialog, button);
        return dialog;
    };
    auto const closeDialog = [&] {
        server.Key({ "Escape" });
        EXPECT_TRUE(server.WaitForNoWindow(kExperimentDialog));
    };

    // The second reads the record with its own rows.
    ASSERT_TRUE(pressIn(*secondMain, { kSimulate, kSimulate }));
    closeDialog();
    // The first adds one and clears them all, through the dialog's menu.
    auto const firstDialog = pressIn(*firstMain, { kComputeResonance });
    ASSERT_TRUE(firstDialog);
    auto const background = DialogUnitsToPixels(kBackground);
    ASSERT_TRUE(server.Run({ "xdotool", "mousemove", "--window", std::to_string(*firstDialog),
                               std::to_string(background.CentreX()), std::to_string(background.CentreY()), "click", "3" })
                    .Succeeded());
    std::this_thread::sleep_for(std::chrono::milliseconds(700)); // the context menu opens
    server.Key({ "l" }); // 清空测量记录(&L)
    auto const question = server.WaitForWindow("drel");
    ASSERT_TRUE(question) << "clearing did not ask: " << server.VisibleTitles();
    server.Activate(*question);
    server.Key({ "alt+y" });
    ASSERT_TRUE(server.WaitForNoWindow("drel"));
    ASSERT_TRUE(server.WaitForActiveWindow(*firstDialog));
    closeDialog();

    // The second presses once more and writes its report.
    auto const secondDialog = pressIn(*secondMain, { kComputeCurrent });
    ASSERT_TRUE(secondDialog);
    auto const pdf = student.Folder() / "after the clear.pdf";
    server.Key({ "ctrl+shift+s" });
    ASSERT_NO_FATAL_FAILURE(AnswerSavePrompt(server, pdf.string()));
    for (int attempt = 0; attempt < 100 && !std::filesystem::exists(pdf); ++attempt)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(std::filesystem::exists(pdf)) << "no report written: " << server.VisibleTitles();
    closeDialog();

    // The record's part of the report: the row pressed after the clear, none
    // of the four before it.
    auto const text = QString::fromStdString(PdfText(pdf, student.Folder() / "report.txt"));
    auto const recordAt = text.indexOf(QStringLiteral("测量记录"));
    ASSERT_GE(recordAt, 0) << text.toStdString();
    QString const record = text.mid(recordAt);
    EXPECT_TRUE(record.contains(QStringLiteral("的 1 行记录"))) << record.toStdString();
    EXPECT_TRUE(record.contains(QStringLiteral("则电流值"))) << record.toStdString();
    EXPECT_FALSE(record.contains(QStringLiteral("仿真"))) << record.toStdString();
    EXPECT_FALSE(record.contains(QStringLiteral("则有"))) << record.toStdString();

    for (auto* drel : { &first, &second }) {
        drel->Signal(SIGTERM);
        auto const outcome = drel->WaitForExit();
        EXPECT_TRUE(outcome.ExitedWithZero()) << outcome.Describe();
    }
}

}
