// The lab as the document on a real X server: an experiment closed with Esc
// opens again as it was left; a saved lab comes back from the command line;
// unsaved changes are asked about when the program ends, and each answer does
// what it says; after kill -9 the next start offers the lab it had.

#include "e2e_driver.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <thread>

using namespace e2e;

namespace {

constexpr int kImpulse = 6; // 实验六: R then L, R focused at opening

// Types R and L into 实验六 and closes it with Esc.
void TypeAndClose(XServer const& server, WindowId dialog, std::string const& r, std::string const& l)
{
    server.Activate(dialog);
    ASSERT_TRUE(server.WaitForActiveWindow(dialog));
    ASSERT_NO_FATAL_FAILURE(TypeIntoFields(server, { r, l }));
    server.Key({ "Escape" });
    ASSERT_TRUE(server.WaitForNoWindow(kExperimentDialog)) << "Esc did not close the dialog";
}

// Opens 实验六 and says whether its first field, focused and selected at
// opening, holds the text; closes it again.
bool OpensWithR(Drel const& drel, XServer const& server, std::string const& r, std::string& shown)
{
    auto const dialog = drel.OpenExperiment(kImpulse);
    if (!dialog)
        return false;
    server.Activate(*dialog);
    bool const holds = server.WaitForActiveWindow(*dialog) && server.CopyHolds(r, shown);
    server.Key({ "Escape" });
    return server.WaitForNoWindow(kExperimentDialog) && holds;
}

void ExpectCleanExit(Drel& drel)
{
    auto const outcome = drel.WaitForExit();
    EXPECT_TRUE(outcome.ExitedWithZero()) << outcome.Describe();
    EXPECT_FALSE(outcome.HasSanitizerReport()) << outcome.Describe();
}

std::vector<std::filesystem::path> RecoveryFiles(Student const& student)
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (auto const& entry : std::filesystem::directory_iterator(student.StateHome() / "drel", error))
        if (entry.path().extension() == ".drel")
            files.push_back(entry.path());
    return files;
}

// Esc, reopen: the values typed; 文件 → 退出 asks, Cancel keeps the program,
// Save writes the lab; the file on the command line brings it back.
TEST(LabDocument, EscReopenSaveQuitAndOpenFromTheCommandLine)
{
    XServer server(XServer::WindowManager::Openbox);
    Student student;
    auto const file = student.Folder() / "documents" / "lab.drel";
    std::filesystem::create_directories(file.parent_path());
    {
        Drel drel(server, student);
        auto const dialog = drel.StartInExperiment(kImpulse);
        ASSERT_TRUE(dialog) << drel.Describe();
        ASSERT_NO_FATAL_FAILURE(TypeAndClose(server, *dialog, "1000", "2"));
        auto const main = server.WaitForWindow("无标题\\* - drel");
        ASSERT_TRUE(main) << "no unsaved mark: " << server.VisibleTitles();
        std::string shown;
        EXPECT_TRUE(OpensWithR(drel, server, "1000", shown)) << "the reopened dialog shows " << shown;

        server.Activate(*main);
        ASSERT_TRUE(drel.QuitFromFileMenu());
        auto question = server.WaitForWindow("drel");
        ASSERT_TRUE(question) << "no question about the unsaved lab: " << drel.Describe();
        server.Activate(*question);
        server.Key({ "Escape" }); // 取消
        ASSERT_TRUE(server.WaitForNoWindow("drel"));
        ASSERT_TRUE(server.WaitForWindow("无标题\\* - drel")) << "Cancel ended the program";

        server.Activate(*main);
        ASSERT_TRUE(drel.QuitFromFileMenu());
        question = server.WaitForWindow("drel");
        ASSERT_TRUE(question) << drel.Describe();
        server.Activate(*question);
        server.Key({ "alt+s" }); // 保存
        auto const prompt = server.WaitForWindow("另存为");
        ASSERT_TRUE(prompt) << "no file prompt: " << drel.Describe();
        ASSERT_TRUE(server.WaitForActiveWindow(*prompt));
        server.Key({ "ctrl+a" });
        ASSERT_TRUE(server.Run({ "xdotool", "type", "--delay", "20", file.string() }).Succeeded());
        server.Key({ "Return" });
        ExpectCleanExit(drel);
    }
    EXPECT_NE(ReadWholeFile(file).find("\"1000\""), std::string::npos) << ReadWholeFile(file);
    EXPECT_TRUE(RecoveryFiles(student).empty()) << "a clean exit left its recovery file";

    Drel drel(server, student, { file.string() });
    ASSERT_TRUE(drel.WaitForMainWindow("lab\\.drel - drel")) << drel.Describe();
    std::string shown;
    EXPECT_TRUE(OpensWithR(drel, server, "1000", shown)) << "the opened lab shows " << shown;
    ASSERT_TRUE(drel.QuitFromFileMenu());
    ExpectCleanExit(drel); // nothing changed: nothing asked
}

// 不保存 ends the program and keeps nothing: no file, no recovery offer.
TEST(LabDocument, DontSaveEndsWithoutKeepingTheLab)
{
    XServer server(XServer::WindowManager::Openbox);
    Student student;
    {
        Drel drel(server, student);
        auto const dialog = drel.StartInExperiment(kImpulse);
        ASSERT_TRUE(dialog) << drel.Describe();
        ASSERT_NO_FATAL_FAILURE(TypeAndClose(server, *dialog, "470", "1"));
        auto const main = server.WaitForWindow("无标题\\* - drel");
        ASSERT_TRUE(main) << server.VisibleTitles();
        server.Activate(*main);
        server.Key({ "alt+F4" });
        auto const question = server.WaitForWindow("drel");
        ASSERT_TRUE(question) << "closing the window did not ask: " << drel.Describe();
        server.Activate(*question);
        server.Key({ "alt+n" }); // 不保存
        ExpectCleanExit(drel);
    }
    EXPECT_TRUE(RecoveryFiles(student).empty());
    Drel drel(server, student);
    ASSERT_TRUE(drel.WaitForMainWindow("无标题 - drel")) << drel.Describe();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(server.FindWindow("drel"), std::nullopt) << "a lab was offered after 不保存";
    std::string shown;
    EXPECT_TRUE(OpensWithR(drel, server, "0", shown)) << "a new lab shows " << shown;
    ASSERT_TRUE(drel.QuitFromFileMenu());
    ExpectCleanExit(drel);
}

// kill -9 two seconds after the change: the next start offers the lab,
// and Yes brings it back, still unsaved.
TEST(LabDocument, KillNineThenTheLabIsOffered)
{
    XServer server(XServer::WindowManager::Openbox);
    Student student;
    {
        Drel drel(server, student);
        auto const dialog = drel.StartInExperiment(kImpulse);
        ASSERT_TRUE(dialog) << drel.Describe();
        ASSERT_NO_FATAL_FAILURE(TypeAndClose(server, *dialog, "330", "1"));
        ASSERT_TRUE(Eventually([&] { return !RecoveryFiles(student).empty(); }, 60))
            << "no recovery file within three seconds";
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        drel.Signal(SIGKILL);
        (void)drel.WaitForExit();
    }
    ASSERT_EQ(RecoveryFiles(student).size(), 1u);
    Drel drel(server, student);
    auto const offer = server.WaitForWindow("drel");
    ASSERT_TRUE(offer) << "no offer to restore: " << drel.Describe();
    server.Activate(*offer);
    server.Key({ "Return" }); // Yes, the default
    ASSERT_TRUE(server.WaitForWindow("无标题\\* - drel")) << server.VisibleTitles();
    std::string shown;
    EXPECT_TRUE(OpensWithR(drel, server, "330", shown)) << "the restored lab shows " << shown;
    // The offered file is gone; the lab brought back is this process's own now.
    std::string const own = "lab-" + std::to_string(drel.Pid()) + ".drel";
    auto const files = RecoveryFiles(student);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].filename().string(), own);
    drel.Signal(SIGTERM); // asks nothing, keeps the unsaved lab for the next start
    ExpectCleanExit(drel);
    auto const kept = RecoveryFiles(student);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].filename().string(), own);
    EXPECT_NE(ReadWholeFile(kept[0]).find("\"330\""), std::string::npos);
}

}
