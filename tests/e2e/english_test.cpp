// Each experiment under an English desktop (LANG=en_US.UTF-8): opened from
// the menu by keyboard as under Chinese, titled in English, one button
// clicked at its template position, its result on the screen, and the
// copied measurement record wholly in English; a refusal says why in English.

#include "e2e_driver.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace e2e;

namespace {

constexpr char kEnglish[] = "en_US.UTF-8";

struct EnglishExperiment {
    char const* name;
    int menuPosition;
    Rect button;  // template rectangle of the control clicked, in dialog units
    Rect changes; // template rectangle whose pixels the click must change
    // What the copied measurement record says of the press; null for a
    // radio button, which the record does not count as a press.
    char const* recorded;
    // Typed before the click into the field focused at opening and the
    // fields after it, by Tab.
    std::vector<std::string> typed {};
};

EnglishExperiment const kExperiments[] = {
    // 实验一 opens with zero resistances, which its circuit a cannot have.
    { "Kirchhoff", 1, { 136, 168, 64, 15 }, { 154, 191, 36, 13 }, "Compute", { "1000", "1000", "1000", "5" } },
    { "Thevenin", 2, { 305, 81, 33, 15 }, { 361, 62, 36, 13 }, "Compute" },
    { "FirstOrder", 3, { 221, 36, 88, 10 }, { 7, 28, 202, 137 }, nullptr },
    { "SecondOrder", 4, { 249, 73, 72, 10 }, { 7, 28, 202, 137 }, nullptr },
    { "Resonance", 5, { 7, 167, 44, 15 }, { 7, 185, 205, 118 }, "Simulate" },
    { "Impulse", 6, { 161, 169, 39, 14 }, { 7, 185, 205, 118 }, "Simulate", { "1000", "1" } },
};

// Each dialog's window title, by its place in the menu.
char const* const kTitles[] = { "Exp. 1: Kirchhoff's Laws", "Exp. 2: Thévenin's Theorem", "Exp. 3: First-Order Circuits",
    "Exp. 4: Second-Order Circuits", "Exp. 5: Series Resonance", "Exp. 6: Impulse Response" };

void PrintTo(EnglishExperiment const& experiment, std::ostream* out) { *out << experiment.name; }

bool HasChinese(std::string const& utf8)
{
    auto const text = QString::fromStdString(utf8);
    for (QChar const c : text)
        if ((c.unicode() >= 0x4e00 && c.unicode() <= 0x9fff) || (c.unicode() >= 0x3000 && c.unicode() <= 0x303f)
            || (c.unicode() >= 0xff00 && c.unicode() <= 0xffef))
            return true;
    return false;
}

class EnglishExperimentOnScreen : public testing::TestWithParam<EnglishExperiment> { };

TEST_P(EnglishExperimentOnScreen, OpensAnswersAClickAndRecordsThePressInEnglish)
{
    auto const& experiment = GetParam();
    XServer server(XServer::WindowManager::Openbox);
    Student student;
    Drel drel(server, student, {}, kEnglish);
    auto const main = drel.WaitForMainWindow("Untitled - drel");
    ASSERT_TRUE(main) << drel.Describe();
    ASSERT_TRUE(server.WaitForActiveWindow(*main));

    // The menu keeps its place under English: Experiments is the third menu.
    auto const dialog = drel.OpenExperiment(experiment.menuPosition);
    ASSERT_TRUE(dialog) << "the dialog did not open: " << drel.Describe();
    EXPECT_EQ(server.Title(*dialog), kTitles[experiment.menuPosition - 1]);
    ASSERT_TRUE(server.WaitForActiveWindow(*dialog));

    auto const before = Part(server.Grab(*dialog), experiment.changes);
    ASSERT_FALSE(before.isNull()) << "cannot read the dialog back from the screen";
    ASSERT_NO_FATAL_FAILURE(TypeIntoFields(server, experiment.typed));
    server.ClickControl(*dialog, experiment.button);
    bool changed = false;
    for (int attempt = 0; attempt < 40 && !changed; ++attempt) {
        auto const after = Part(server.Grab(*dialog), experiment.changes);
        changed = !after.isNull() && after != before;
    }
    EXPECT_TRUE(changed) << "the click changed nothing on the screen where its result shows";

    if (experiment.recorded) {
        // Ctrl+Shift+C copies the measurement record, all of it in English:
        // its columns, the press and every word.
        server.Key({ "ctrl+shift+c" });
        std::string copied;
        bool const holds = Eventually([&] {
            copied = server.Clipboard();
            return copied.find(experiment.recorded) != std::string::npos;
        });
        EXPECT_TRUE(holds) << "the copied record holds: " << copied;
        EXPECT_FALSE(HasChinese(copied)) << "the copied record holds Chinese: " << copied;
    }

    server.Key({ "Escape" });
    EXPECT_TRUE(server.WaitForNoWindow(kExperimentDialog)) << "Esc did not close the dialog";
    EXPECT_TRUE(server.WaitForActiveWindow(*main)) << "the main window is not active again";
}

INSTANTIATE_TEST_SUITE_P(SixExperiments, EnglishExperimentOnScreen, testing::ValuesIn(kExperiments),
    [](auto const& info) { return std::string(info.param.name); });

TEST(EnglishRefusal, ANegativeResistanceIsRefusedInEnglish)
{
    XServer server(XServer::WindowManager::Openbox);
    Student student;
    Drel drel(server, student, {}, kEnglish);
    auto const dialog = drel.StartInExperiment(6);
    ASSERT_TRUE(dialog) << "the dialog did not open: " << drel.Describe();
    ASSERT_NO_FATAL_FAILURE(TypeIntoFields(server, { "-5" }));
    server.ClickControl(*dialog, { 161, 169, 39, 14 }); // "Simulate" of the current
    auto const box = server.WaitForWindow("drel");
    ASSERT_TRUE(box) << "no message: " << drel.Describe();
    ASSERT_TRUE(server.WaitForActiveWindow(*box));
    std::string copied;
    EXPECT_TRUE(server.CopyHolds("Resistance R cannot be negative.", copied)) << "the message box holds: " << copied;
    server.Key({ "Return" });
    EXPECT_TRUE(server.WaitForNoWindow("drel"));
}

// The same record under the lab machines' default locale: wholly Chinese.
TEST(ChineseRecord, TheCopiedRecordHoldsNoEnglishWord)
{
    XServer server(XServer::WindowManager::Openbox);
    Student student;
    Drel drel(server, student);
    auto const dialog = drel.StartInExperiment(1);
    ASSERT_TRUE(dialog) << "the dialog did not open: " << drel.Describe();
    EXPECT_EQ(server.Title(*dialog), "实验一 KL定律的验证");
    // R1, R2, R3 and U1 of circuit (a): at its opening zeros the press is refused.
    ASSERT_NO_FATAL_FAILURE(TypeIntoFields(server, { "1000", "1000", "1000", "5" }));
    server.ClickControl(*dialog, { 136, 168, 64, 15 }); // "计算结果" of circuit (a)
    server.Key({ "ctrl+shift+c" });
    std::string copied;
    bool const holds = Eventually([&] {
        copied = server.Clipboard();
        return copied.find("计算结果") != std::string::npos;
    });
    ASSERT_TRUE(holds) << "the copied record holds: " << copied;
    EXPECT_EQ(copied.rfind("时间\t按钮\t", 0), 0u) << copied;
    for (char const* english : { "Compute", "Time", "Button", "Circuit" })
        EXPECT_EQ(copied.find(english), std::string::npos) << copied;
}

}
