// Every way a student ends the program, on a real X server: each must end
// with exit status 0, nothing from a sanitizer on stderr, and the recent-file
// list written to the profile. The program is started with a document so the
// list has an entry to write.

#include "e2e_driver.h"

#include <gtest/gtest.h>

#include <QFile>

#include <csignal>
#include <functional>

using namespace e2e;
using WindowManager = XServer::WindowManager;

namespace {

// Exit status 0, no sanitizer report, and the document as the one entry of
// the recent-file list on disk.
void ExpectEndedCleanly(Drel& drel, Student const& student, std::filesystem::path const& document)
{
    auto const outcome = drel.WaitForExit();
    EXPECT_TRUE(outcome.ExitedWithZero()) << outcome.Describe();
    EXPECT_FALSE(outcome.HasSanitizerReport()) << outcome.Describe();
    EXPECT_EQ(student.RecentFiles().join('\n').toStdString(), document.string())
        << "the recent-file list in " << student.ProfileFile();
}

class WayOut : public testing::Test {
protected:
    // Starts the program on its own X server with lab1.txt open.
    void Start(WindowManager manager, std::string const& contents = {})
    {
        m_server.emplace(manager);
        m_document = m_student.WriteDocument("lab1.txt", contents);
        m_drel.emplace(*m_server, m_student, std::vector<std::string> { m_document.string() });
        auto const main = m_drel->WaitForMainWindow("lab1\\.txt - drel");
        ASSERT_TRUE(main) << "no main window: " << m_drel->Describe();
        m_main = *main;
    }

    void ExpectCleanEnd() { ExpectEndedCleanly(*m_drel, m_student, m_document); }

    XServer& Server() { return *m_server; }

    Student m_student;
    std::optional<XServer> m_server;
    std::optional<Drel> m_drel;
    std::filesystem::path m_document;
    WindowId m_main { 0 };
};

// Saving over a file with contents asks first; after "No" (the prompt comes
// back, and is cancelled) the menus have been opened and closed, and 文件 →
// 退出 must still end cleanly. Without a window manager, as the fault was
// first seen.
TEST_F(WayOut, FileExitAfterDecliningToReplaceAFile)
{
    std::string const measurements = "R1 = 10 ohm\n";
    auto const notes = m_student.WriteDocument("notes.drel", measurements);
    ASSERT_NO_FATAL_FAILURE(Start(WindowManager::None));

    ASSERT_TRUE(m_drel->OpenMenu(0));
    Server().Key({ "a" }); // 另存为(&A)
    auto const prompt = Server().WaitForWindow("另存为");
    ASSERT_TRUE(prompt) << "no file prompt: " << m_drel->Describe();
    ASSERT_TRUE(Server().WaitForActiveWindow(*prompt));
    Server().Key({ "ctrl+a" });
    ASSERT_TRUE(Server().Run({ "xdotool", "type", "--delay", "20", notes.string() }).Succeeded());
    Server().Key({ "Return" });
    auto const question = Server().WaitForWindow("drel");
    ASSERT_TRUE(question) << "no question before replacing the file: " << m_drel->Describe();
    Server().Activate(*question);
    Server().Key({ "Escape" });
    ASSERT_TRUE(Server().WaitForNoWindow("drel"));
    auto const again = Server().WaitForWindow("另存为");
    ASSERT_TRUE(again) << "No did not return to the prompt: " << m_drel->Describe();
    Server().Activate(*again);
    Server().Key({ "Escape" });
    ASSERT_TRUE(Server().WaitForNoWindow("另存为"));
    EXPECT_EQ(ReadWholeFile(notes), measurements) << "No must keep the file as it was";

    Server().Activate(m_main);
    ASSERT_TRUE(m_drel->QuitFromFileMenu());
    ExpectCleanEnd();
}

// The window manager's ways to close the main window.
struct WindowManagerClose {
    char const* name;
    std::function<void(XServer const&, WindowId)> close;
};

void ClickCloseBox(XServer const& server, WindowId window)
{
    // Openbox's default title bar ends with the close box at its right end;
    // its centre lies half a title bar in from the frame's top right corner.
    auto const client = server.Geometry(window);
    auto const frame = server.FrameExtents(window);
    ASSERT_TRUE(client && frame) << "no geometry or frame extents for the main window";
    int const x = client->x + client->width + frame->width - frame->y / 2;
    int const y = client->y - frame->y / 2;
    auto const clicked = server.Run({ "xdotool", "mousemove", std::to_string(x), std::to_string(y), "click", "1" });
    ASSERT_TRUE(clicked.Succeeded());
}

class WayOutByWindowManager : public WayOut, public testing::WithParamInterface<WindowManagerClose> { };

TEST_P(WayOutByWindowManager, EndsCleanly)
{
    ASSERT_NO_FATAL_FAILURE(Start(WindowManager::Openbox));
    ASSERT_NO_FATAL_FAILURE(GetParam().close(Server(), m_main));
    ExpectCleanEnd();
}

INSTANTIATE_TEST_SUITE_P(Openbox, WayOutByWindowManager,
    testing::Values(WindowManagerClose { "CloseBox", ClickCloseBox },
        // Alt+F4 closes the window that has the focus: the main window, once
        // Start has seen it active.
        WindowManagerClose { "AltF4", [](XServer const& server, WindowId) { server.Key({ "alt+F4" }); } }),
    [](auto const& info) { return std::string(info.param.name); });

// The radio button paints a circuit picture; Esc closes the dialog; the
// window manager then closes the main window. The fault this guards against
// showed in most runs but not all, so the steps run several times.
TEST_F(WayOut, FirstOrderPictureThenEscThenAltF4)
{
    constexpr int kRuns = 4;
    XServer server(WindowManager::Openbox);
    for (int run = 1; run <= kRuns; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        Student student;
        auto const document = student.WriteDocument("lab1.txt", {});
        Drel drel(server, student, { document.string() });
        auto const main = drel.WaitForMainWindow("lab1\\.txt - drel");
        ASSERT_TRUE(main) << drel.Describe();
        auto const dialog = drel.OpenExperiment(3);
        ASSERT_TRUE(dialog) << "实验三 did not open: " << drel.Describe();
        server.Activate(*dialog);
        server.ClickControl(*dialog, { 221, 36, 88, 10 }); // "一阶电路零输入响应"
        server.Key({ "Escape" });
        ASSERT_TRUE(server.WaitForNoWindow(kExperimentDialog));
        ASSERT_TRUE(server.WaitForActiveWindow(*main));
        server.Key({ "alt+F4" });
        // The circuit chosen belongs to the lab: closing asks about it first.
        auto const question = server.WaitForWindow("drel");
        ASSERT_TRUE(question) << "closing the changed lab did not ask: " << drel.Describe();
        server.Activate(*question);
        server.Key({ "alt+n" }); // 不保存
        ExpectEndedCleanly(drel, student, document);
    }
}

// A logout ends the program with SIGTERM, possibly in the middle of an
// experiment.
TEST_F(WayOut, TerminatedWhileAnExperimentIsOpen)
{
    ASSERT_NO_FATAL_FAILURE(Start(WindowManager::Openbox));
    ASSERT_TRUE(m_drel->OpenExperiment(5)) << m_drel->Describe();
    m_drel->Signal(SIGTERM);
    ExpectCleanEnd();
}

// SIGTERM (a logout without a session manager) and SIGINT (Ctrl+C in the
// terminal that started it) on the main window.
class WayOutBySignal : public WayOut, public testing::WithParamInterface<int> { };

TEST_P(WayOutBySignal, EndsThroughTheNormalExit)
{
    ASSERT_NO_FATAL_FAILURE(Start(WindowManager::None));
    m_drel->Signal(GetParam());
    ExpectCleanEnd();
}

INSTANTIATE_TEST_SUITE_P(Signals, WayOutBySignal, testing::Values(SIGTERM, SIGINT),
    [](auto const& info) { return std::string(info.param == SIGTERM ? "SIGTERM" : "SIGINT"); });

// The list written at exit is offered at the next start: 文件, then 1, opens
// the file again.
TEST_F(WayOut, RecentFileReopensAfterARestart)
{
    ASSERT_NO_FATAL_FAILURE(Start(WindowManager::Openbox));
    ASSERT_TRUE(m_drel->QuitFromFileMenu());
    ExpectCleanEnd();

    m_drel.reset();
    m_drel.emplace(Server(), m_student);
    auto const main = m_drel->WaitForMainWindow("无标题 - drel");
    ASSERT_TRUE(main) << m_drel->Describe();
    ASSERT_TRUE(m_drel->OpenMenu(0));
    Server().Key({ "1" });
    EXPECT_TRUE(Server().WaitForWindow("lab1\\.txt - drel")) << "title: " << Server().Title(*main);

    Server().Key({ "alt+F4" });
    ExpectCleanEnd();
}

}

namespace {

// 文件 → 学生信息 by keyboard on a real display: the dialog takes the focus,
// Tab moves through its fields, Enter keeps them, and they reach the profile
// on disk when the program ends.
TEST_F(WayOut, StudentInfoEnteredByKeyboardReachesTheProfile)
{
    ASSERT_NO_FATAL_FAILURE(Start(WindowManager::Openbox));
    ASSERT_TRUE(m_drel->OpenMenu(0));
    Server().Key({ "i" });
    auto const dialog = Server().WaitForWindow("学生信息");
    ASSERT_TRUE(dialog) << Server().VisibleTitles();
    ASSERT_TRUE(Server().WaitForActiveWindow(*dialog));
    Server().Key({ "L", "i", "space", "H", "u", "a", "Tab", "2", "0", "2", "4", "Tab", "A", "1", "Return" });
    ASSERT_TRUE(Server().WaitForNoWindow("学生信息")) << Server().VisibleTitles();
    ASSERT_TRUE(m_drel->QuitFromFileMenu());
    ExpectCleanEnd();
    QFile profile(QString::fromStdString(m_student.ProfileFile().string()));
    ASSERT_TRUE(profile.open(QIODevice::ReadOnly)) << m_student.ProfileFile();
    QString const text = QString::fromUtf8(profile.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Name=Li Hua"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Number=2024"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Class=A1"))) << text.toStdString();
}

}
