// The experiments with the keyboard, as a student who types more than he
// points: Enter "confirms" a value without losing the dialog, a circuit is
// chosen with Tab and the arrow keys, a curve's data is exported without the
// mouse, the readout's tooltip stays on the screen, and the framework's
// message speaks the desktop's language. Everything is read back from the
// screen, the clipboard or the files written.

#include "e2e_driver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <thread>

using namespace e2e;

namespace {

// The screen of XServer: 1280 x 900.
constexpr Rect kScreen { 0, 0, 1280, 900 };

// Template rectangles, in dialog units.
constexpr Rect kFirstOrderPicture { 7, 28, 202, 137 };
constexpr Rect kFirstOrderStepRadio { 221, 78, 80, 10 }; // "一阶电路阶跃响应"
constexpr Rect kResonancePanel { 7, 185, 205, 118 };
constexpr Rect kResonanceSimulate { 7, 167, 44, 15 };    // "仿真"
constexpr Rect kKirchhoffComputeA { 136, 168, 64, 15 };  // "计算结果" of circuit a
constexpr Rect kSecondOrderVoltagePanel { 7, 185, 205, 118 };

// What the part of the dialog shows once it differs from `before`.
QImage ChangedPart(XServer const& server, WindowId dialog, Rect const& units, QImage const& before)
{
    QImage now;
    Eventually([&] {
        now = Part(server.Grab(dialog), units);
        return !now.isNull() && now != before;
    });
    return now;
}

bool Inside(Rect const& inner, Rect const& outer)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width
        && inner.y + inner.height <= outer.y + outer.height;
}

// The program on a private X server with a window manager, the main window
// active; each test opens its experiment by keyboard.
class Keyboard : public testing::Test {
protected:
    std::optional<WindowId> OpenExperiment(int number)
    {
        auto const main = m_drel.WaitForMainWindow("无标题 - drel");
        if (!main)
            return std::nullopt;
        auto const dialog = m_drel.OpenExperiment(number);
        if (dialog && !m_server.WaitForActiveWindow(*dialog))
            return std::nullopt;
        return dialog;
    }

    XServer m_server { XServer::WindowManager::Openbox };
    Student m_student;
    Drel m_drel { m_server, m_student };
};

// ---- Enter in a number field ------------------------------------------------

struct NumberField {
    char const* name;
    int menuPosition;
    Rect field;
};

void PrintTo(NumberField const& field, std::ostream* out) { *out << field.name; }

class EnterInAField : public Keyboard, public testing::WithParamInterface<NumberField> { };

// The student types 47 and presses Enter to "confirm" it: the dialog stays,
// the field keeps 47 and the focus (Ctrl+A, Ctrl+C copy it back).
TEST_P(EnterInAField, KeepsTheDialogTheTextAndTheFocus)
{
    auto const dialog = OpenExperiment(GetParam().menuPosition);
    ASSERT_TRUE(dialog) << m_drel.Describe();
    m_server.ClickControl(*dialog, GetParam().field);
    m_server.Key({ "ctrl+a" });
    m_server.Type("47");
    m_server.Key({ "Return" });
    // Give a closing dialog the time to go.
    std::this_thread::sleep_for(500ms);
    EXPECT_TRUE(m_server.FindWindow(kExperimentDialog)) << "Enter closed the dialog: " << m_drel.Describe();
    EXPECT_TRUE(m_server.WaitForActiveWindow(*dialog));
    m_server.Key({ "ctrl+a", "ctrl+c" });
    EXPECT_TRUE(Eventually([&] { return m_server.Clipboard() == "47"; }))
        << "the field holds \"" << m_server.Clipboard() << "\"";
}

// A number field of each dialog that Enter used to end.
NumberField const kNumberFields[] = {
    { "Kirchhoff", 1, { 31, 191, 36, 13 } }, // R1 of circuit a
    { "Thevenin", 2, { 245, 46, 36, 13 } },  // R1
    { "FirstOrder", 3, { 273, 100, 42, 9 } }, // 电感L
    { "Impulse", 6, { 309, 110, 42, 10 } },  // 电阻R
};

INSTANTIATE_TEST_SUITE_P(FourDialogs, EnterInAField, testing::ValuesIn(kNumberFields),
    [](auto const& info) { return std::string(info.param.name); });

// ---- A circuit chosen from the keyboard -------------------------------------

// The radio group holds the focus at opening; the arrow keys move through it
// and choose, and the picture is the one a click shows.
TEST_F(Keyboard, FirstOrderCircuitsAreChosenWithTabAndArrows)
{
    auto const dialog = OpenExperiment(3);
    ASSERT_TRUE(dialog) << m_drel.Describe();
    auto const blank = Part(m_server.Grab(*dialog), kFirstOrderPicture);
    ASSERT_FALSE(blank.isNull());

    m_server.Key({ "Down" }); // from "零输入响应" to "零状态响应"
    auto const zeroState = ChangedPart(m_server, *dialog, kFirstOrderPicture, blank);
    ASSERT_NE(zeroState, blank) << "Down chose no circuit";
    m_server.Key({ "Down" }); // "全响应"
    auto const full = ChangedPart(m_server, *dialog, kFirstOrderPicture, zeroState);
    EXPECT_NE(full, zeroState);
    m_server.Key({ "Down" }); // "阶跃响应"
    auto const step = ChangedPart(m_server, *dialog, kFirstOrderPicture, full);
    EXPECT_NE(step, full);
    m_server.Key({ "Up", "Up" });
    EXPECT_TRUE(Eventually([&] { return Part(m_server.Grab(*dialog), kFirstOrderPicture) == zeroState; }))
        << "Up did not go back to the zero-state circuit";

    // The click on "阶跃响应" paints what the keyboard painted.
    m_server.ClickControl(*dialog, kFirstOrderStepRadio);
    EXPECT_TRUE(Eventually([&] { return Part(m_server.Grab(*dialog), kFirstOrderPicture) == step; }))
        << "the keyboard's choice differs from the click's";
}

// ---- A curve's data exported without the mouse -------------------------------

bool IsFocusBlue(QRgb pixel) { return qBlue(pixel) > 150 && qBlue(pixel) > qRed(pixel) + 60; }

// Tab to "仿真", Enter; Tab to the panel, whose focus frame shows; Shift+F10
// or the Menu key, E for "导出数据(&E)...", a name typed into the file
// prompt, Enter.
TEST_F(Keyboard, CurveDataIsExportedWithTheKeyboardAlone)
{
    auto const dialog = OpenExperiment(5);
    ASSERT_TRUE(dialog) << m_drel.Describe();
    auto const empty = Part(m_server.Grab(*dialog), kResonancePanel);
    // R, C, L, ω0, Q, "则有", the circuit picture, Us, then "仿真".
    for (int i = 0; i < 8; ++i)
        m_server.Key({ "Tab" });
    m_server.Key({ "Return" });
    auto const plotted = ChangedPart(m_server, *dialog, kResonancePanel, empty);
    ASSERT_NE(plotted, empty) << "Enter on 仿真 plotted nothing";

    m_server.Key({ "Tab" });
    auto const focused = ChangedPart(m_server, *dialog, kResonancePanel, plotted);
    ASSERT_FALSE(focused.isNull());
    // The frame runs just inside the panel's edge, on every side.
    int const middleX = focused.width() / 2;
    int const middleY = focused.height() / 2;
    EXPECT_TRUE(IsFocusBlue(focused.pixel(2, middleY))) << "no focus frame on the left";
    EXPECT_TRUE(IsFocusBlue(focused.pixel(focused.width() - 3, middleY))) << "no focus frame on the right";
    EXPECT_TRUE(IsFocusBlue(focused.pixel(middleX, 2))) << "no focus frame at the top";
    EXPECT_FALSE(IsFocusBlue(plotted.pixel(2, middleY))) << "a frame before the panel had the focus";

    // Shift+F10 opens the panel's menu as the Menu key does; Esc closes it.
    int const windows = m_server.VisibleWindowCount(m_drel.Pid());
    m_server.Key({ "shift+F10" });
    ASSERT_TRUE(m_server.WaitForVisibleWindowCount(m_drel.Pid(), windows + 1)) << "Shift+F10 opened no menu";
    m_server.Key({ "Escape" });
    ASSERT_TRUE(m_server.WaitForVisibleWindowCount(m_drel.Pid(), windows));
    ASSERT_TRUE(m_server.FindWindow(kExperimentDialog)) << "Esc closed the dialog instead of the menu";
    m_server.Key({ "Menu" });
    ASSERT_TRUE(m_server.WaitForVisibleWindowCount(m_drel.Pid(), windows + 1)) << "the Menu key opened no menu";
    m_server.Key({ "e" });
    auto const prompt = m_server.WaitForWindow("另存为");
    ASSERT_TRUE(prompt) << "no file prompt: " << m_drel.Describe();
    auto const file = m_student.Folder() / "curve.csv";
    m_server.Key({ "ctrl+a" });
    m_server.Type(file.string());
    m_server.Key({ "Return" });
    EXPECT_TRUE(Eventually([&] { return ReadWholeFile(file).size() > 1000; }, 100)) << "nothing written to " << file;
    auto const contents = ReadWholeFile(file);
    EXPECT_NE(contents.find("ω (rad/s)"), std::string::npos) << contents.substr(0, 200);
    // A header and one row per sample, 0 to 334.
    EXPECT_EQ(std::count(contents.begin(), contents.end(), '\n'), 336) << contents.substr(0, 200);
    EXPECT_TRUE(m_server.WaitForNoWindow("另存为"));
    EXPECT_TRUE(m_server.FindWindow(kExperimentDialog));
}

// ---- The readout's tooltip --------------------------------------------------

// The dialog in the screen's bottom-right corner, the mouse at the right end
// of the curve just above the panel's bottom: the tip flips to stay on the
// screen, and a mouse button puts it away.
TEST_F(Keyboard, ReadoutTooltipStaysOnTheScreenAndGoesAtAClick)
{
    auto const dialog = OpenExperiment(5);
    ASSERT_TRUE(dialog) << m_drel.Describe();
    m_server.ClickControl(*dialog, kResonanceSimulate);
    auto const frame = m_server.FrameRect(*dialog);
    auto const start = m_server.Geometry(*dialog);
    ASSERT_TRUE(frame && start);
    // The window manager places the client area where it is asked to.
    m_server.MoveWindow(*dialog, kScreen.width - (frame->x + frame->width - start->x),
        kScreen.height - (frame->y + frame->height - start->y));
    auto const panel = DialogUnitsToPixels(kResonancePanel);
    // Where the pointer goes, a tip below it would pass the screen's bottom.
    std::optional<Rect> client;
    ASSERT_TRUE(Eventually([&] {
        client = m_server.Geometry(*dialog);
        return client && client->y + panel.y + panel.height > kScreen.height - 20
            && client->x + panel.x + panel.width > kScreen.width / 2;
    })) << "the window manager did not move the dialog to the screen's bottom: client at "
        << (client ? client->x : -1) << ',' << (client ? client->y : -1) << ", frame was " << frame->width << 'x'
        << frame->height;

    auto const before = m_server.VisibleWindows(m_drel.Pid());
    std::optional<WindowId> tip;
    auto const tipShown = [&] {
        for (auto window : m_server.VisibleWindows(m_drel.Pid()))
            if (std::find(before.begin(), before.end(), window) == before.end())
                tip = window;
        return tip.has_value();
    };
    // Two steps, so the program sees the pointer move over the panel. The
    // curve ends some 40 pixels short of the panel's right edge, where the
    // plot frame runs out of the panel.
    int const x = panel.x + panel.width - 42;
    int const y = panel.y + panel.height - 4;
    m_server.MovePointer(*dialog, x - 10, y - 2);
    m_server.MovePointer(*dialog, x, y);
    ASSERT_TRUE(Eventually(tipShown)) << "no readout tooltip at the panel's right edge";
    auto const geometry = m_server.Geometry(*tip);
    ASSERT_TRUE(geometry);
    EXPECT_TRUE(Inside(*geometry, kScreen)) << "tooltip at " << geometry->x << ',' << geometry->y << ' '
                                            << geometry->width << 'x' << geometry->height;

    m_server.Click(*dialog, x, y);
    EXPECT_TRUE(Eventually([&] { return m_server.VisibleWindows(m_drel.Pid()).size() == before.size(); }))
        << "the tooltip stayed after a click";
}

// The mouse rests on an empty panel and the first "GO", which Tab reaches
// from the circuits at opening, is pressed with Enter: once the plot is
// shown, the readout's tip comes up under the pointer without the mouse moving.
TEST_F(Keyboard, ReadoutTipComesUpUnderARestingPointerAfterAGoFromTheKeyboard)
{
    auto const dialog = OpenExperiment(4);
    ASSERT_TRUE(dialog) << m_drel.Describe();
    auto const panel = DialogUnitsToPixels(kSecondOrderVoltagePanel);
    int const x = panel.x + panel.width / 2;
    int const y = panel.y + panel.height / 2;
    m_server.MovePointer(*dialog, x - 10, y - 2);
    m_server.MovePointer(*dialog, x, y);
    std::this_thread::sleep_for(200ms);
    auto const before = m_server.VisibleWindows(m_drel.Pid());
    auto const tipShown = [&] { return m_server.VisibleWindows(m_drel.Pid()).size() > before.size(); };
    ASSERT_FALSE(tipShown()) << "a tip over a panel that shows nothing";

    m_server.Key({ "Tab", "Return" });
    EXPECT_TRUE(Eventually(tipShown)) << "no readout tip under the resting pointer after the plot";
}

// ---- A refused field, in the interface's language ------------------------

struct Language {
    char const* name;
    char const* lang;
    char const* mainTitle;
    char const* message;
};

void PrintTo(Language const& language, std::ostream* out) { *out << language.name; }

class RefusedField : public testing::TestWithParam<Language> { };

// R1 = "5,6k" and R2 = "3.3k" typed in circuit (a), then "计算结果" clicked:
// the message names R1 and says how to write it (copied from the box with
// Ctrl+C); after it, the focus is on R1 with its whole text selected (Ctrl+C
// copies it as typed), and Tab finds R2's text as typed too.
TEST_P(RefusedField, KeepsEveryTextAndSelectsTheFieldNamed)
{
    auto const& language = GetParam();
    XServer server(XServer::WindowManager::Openbox);
    Student student;
    Drel drel(server, student, {}, language.lang);
    // xdotool matches titles byte by byte in the C locale: any title, then its text.
    auto const main = drel.WaitForMainWindow(".+ - drel");
    ASSERT_TRUE(main) << drel.Describe();
    EXPECT_EQ(server.Title(*main), language.mainTitle);
    auto const dialog = drel.OpenExperiment(1);
    ASSERT_TRUE(dialog && server.WaitForActiveWindow(*dialog)) << drel.Describe();
    server.Key({ "ctrl+a" }); // R1 of circuit a has the focus at opening
    server.Type("5,6k");
    server.Key({ "Tab", "ctrl+a" });
    server.Type("3.3k");
    server.ClickControl(*dialog, kKirchhoffComputeA);
    auto const box = server.WaitForWindow("drel");
    ASSERT_TRUE(box) << "no message: " << drel.Describe();
    ASSERT_TRUE(server.WaitForActiveWindow(*box));
    std::string copied;
    EXPECT_TRUE(server.CopyHolds(language.message, copied)) << "the message box holds: " << copied;
    server.Key({ "Return" });
    EXPECT_TRUE(server.WaitForNoWindow("drel"));
    ASSERT_TRUE(server.WaitForActiveWindow(*dialog));
    EXPECT_TRUE(server.CopyHolds("5,6k", copied) && copied == "5,6k") << "R1 selected: " << copied;
    server.Key({ "Tab" });
    EXPECT_TRUE(server.CopyHolds("3.3k", copied) && copied == "3.3k") << "R2 selected: " << copied;
}

Language const kLanguages[] = {
    { "Chinese", "zh_CN.UTF-8", "无标题 - drel", "电路(a) R1：无法识别“5,6k”中的逗号，请写 5.6k 或 5600。" },
    { "LabDefault", "C.UTF-8", "无标题 - drel", "电路(a) R1：无法识别“5,6k”中的逗号，请写 5.6k 或 5600。" },
    { "English", "en_US.UTF-8", "Untitled - drel", "Cannot read the comma in “5,6k”; write 5.6k or 5600." },
    { "German", "de_DE.UTF-8", "Untitled - drel", "Cannot read the comma in “5,6k”; write 5.6k or 5600." },
};

INSTANTIATE_TEST_SUITE_P(Desktop, RefusedField, testing::ValuesIn(kLanguages),
    [](auto const& info) { return std::string(info.param.name); });

// ---- Mnemonics of the experiments and the language dialog -------------------

// Alt+X opens 实验列表 and a digit its experiment, in either language.
TEST(ExperimentMnemonics, AltXThenTheExperimentsNumber)
{
    for (auto const& [lang, title] : { std::pair { "C.UTF-8", "实验五 串联谐振电路" },
             std::pair { "en_US.UTF-8", "Exp. 5: Series Resonance" } }) {
        XServer server(XServer::WindowManager::Openbox);
        Student student;
        Drel drel(server, student, {}, lang);
        auto const main = drel.WaitForMainWindow("(无标题|Untitled) - drel");
        ASSERT_TRUE(main && server.WaitForActiveWindow(*main)) << drel.Describe();
        int const before = server.VisibleWindowCount(drel.Pid());
        server.Key({ "alt+x" });
        ASSERT_TRUE(server.WaitForVisibleWindowCount(drel.Pid(), before + 1)) << drel.Describe();
        server.Key({ "5" });
        auto const dialog = server.WaitForWindow(title);
        EXPECT_TRUE(dialog) << lang << ": " << drel.Describe();
    }
}

// The language dialog opens on the language in use: Up from English is 中文.
TEST(LanguageDialog, OpensOnTheLanguageInUse)
{
    XServer server(XServer::WindowManager::Openbox);
    Student student;
    std::filesystem::create_directories(student.ProfileFile().parent_path());
    std::ofstream(student.ProfileFile()) << "[Settings]\nLanguage=en\n";
    {
        Drel drel(server, student);
        auto const main = drel.WaitForMainWindow("Untitled - drel");
        ASSERT_TRUE(main && server.WaitForActiveWindow(*main)) << drel.Describe();
        ASSERT_TRUE(drel.OpenMenu(3)) << drel.Describe();
        server.Key({ "l" });
        auto const dialog = server.WaitForWindow("语言 / Language");
        ASSERT_TRUE(dialog && server.WaitForActiveWindow(*dialog)) << drel.Describe();
        server.Key({ "Up", "Return" });
        ASSERT_TRUE(server.WaitForNoWindow("语言 / Language"));
        ASSERT_TRUE(server.WaitForActiveWindow(*main));
        ASSERT_TRUE(drel.QuitFromFileMenu());
        EXPECT_TRUE(drel.WaitForExit().ExitedWithZero()) << drel.Describe();
    }
    std::ifstream profile(student.ProfileFile());
    std::string const text { std::istreambuf_iterator<char>(profile), {} };
    EXPECT_NE(text.find("Language=zh"), std::string::npos) << text;
}

}
