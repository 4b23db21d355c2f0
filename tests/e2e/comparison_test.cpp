// The curve comparison on a real X server: in 实验五 two curves for two values
// of R are added from the panel's context menu, the comparison window opens
// beside the modal dialog and takes the keyboard, and its data is exported
// through its own context menu.

#include "e2e_driver.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <thread>

using namespace e2e;

namespace {

// Template rectangles of experiment 5 ("实验五 串联谐振电路"), in dialog units.
constexpr int kResonanceMenuPosition = 5;
constexpr Rect kSimulate { 7, 167, 44, 15 };   // "仿真"
constexpr Rect kR { 249, 49, 39, 13 };         // 电阻R=
constexpr Rect kCurvePanel { 7, 185, 205, 118 };
std::string const kWindowTitle = "曲线比较 - 实验五 串联谐振电路";

void TypeText(XServer const& server, std::string const& text)
{
    ASSERT_TRUE(server.Run({ "xdotool", "type", "--delay", "20", text }).Succeeded());
}

// R typed into its field, "仿真" pressed, then 加入比较(&A) from the panel's
// context menu.
void PlotAndKeep(XServer const& server, WindowId dialog, std::string const& resistance)
{
    server.Activate(dialog);
    ASSERT_TRUE(server.WaitForActiveWindow(dialog));
    server.ClickControl(dialog, kR);
    server.Key({ "ctrl+a" });
    ASSERT_NO_FATAL_FAILURE(TypeText(server, resistance));
    server.ClickControl(dialog, kSimulate);
    server.OpenContextMenu(dialog, kCurvePanel);
    server.Key({ "a" });
}

bool Overlap(Rect const& a, Rect const& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The window stands beside the dialog where the screen (Xvfb's 1280 x 900)
// has room for it on either side; where it has none it covers at most the
// dialog's right part, never its circuit picture or the curve just kept.
void ExpectBesideOrOverTheRightPart(XServer const& server, WindowId dialog, WindowId window)
{
    constexpr int kScreenWidth = 1280;
    std::optional<Rect> dialogFrame, windowFrame;
    // The window manager may move the window once it is mapped: the place it settles at counts.
    for (int attempt = 0; attempt < 20; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        dialogFrame = server.FrameRect(dialog);
        windowFrame = server.FrameRect(window);
    }
    auto const client = server.Geometry(dialog);
    ASSERT_TRUE(dialogFrame && windowFrame && client);
    bool const room = dialogFrame->x >= windowFrame->width
        || kScreenWidth - (dialogFrame->x + dialogFrame->width) >= windowFrame->width;
    if (room) {
        EXPECT_FALSE(Overlap(*dialogFrame, *windowFrame));
        return;
    }
    for (Rect const units : { Rect { 7, 25, 200, 136 }, kCurvePanel }) { // the picture, the curve panel
        Rect shown = DialogUnitsToPixels(units);
        shown.x += client->x;
        shown.y += client->y;
        EXPECT_FALSE(Overlap(shown, *windowFrame))
            << "window at " << windowFrame->x << "," << windowFrame->y << " " << windowFrame->width << "x"
            << windowFrame->height << " covers " << shown.x << "," << shown.y << " " << shown.width << "x" << shown.height;
    }
}

TEST(Comparison, TwoResistancesKeptAndExportedFromTheWindowBesideTheModalDialog)
{
    XServer server(XServer::WindowManager::Openbox);
    Student student;
    Drel drel(server, student);
    auto const main = drel.WaitForMainWindow("无标题 - drel");
    ASSERT_TRUE(main) << drel.Describe();
    ASSERT_TRUE(server.WaitForActiveWindow(*main));
    auto const dialog = drel.OpenExperiment(kResonanceMenuPosition);
    ASSERT_TRUE(dialog) << drel.Describe();

    ASSERT_NO_FATAL_FAILURE(PlotAndKeep(server, *dialog, "100"));
    auto const window = server.WaitForWindow(kWindowTitle);
    ASSERT_TRUE(window) << "no comparison window: " << server.VisibleTitles();
    ASSERT_NO_FATAL_FAILURE(ExpectBesideOrOverTheRightPart(server, *dialog, *window));
    ASSERT_NO_FATAL_FAILURE(PlotAndKeep(server, *dialog, "300"));

    // The window takes the keyboard while the dialog waits: Shift+F10 opens
    // its menu, E exports its data.
    server.Activate(*window);
    ASSERT_TRUE(server.WaitForActiveWindow(*window)) << "the modal dialog blocks the comparison window";
    server.Key({ "shift+F10" });
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    server.Key({ "e" });
    auto const prompt = server.WaitForWindow("另存为");
    ASSERT_TRUE(prompt) << "no file prompt; visible:" << server.VisibleTitles();
    ASSERT_TRUE(server.WaitForActiveWindow(*prompt));
    auto const csv = student.Folder() / "two resistances.csv";
    server.Key({ "ctrl+a" });
    ASSERT_NO_FATAL_FAILURE(TypeText(server, csv.string()));
    server.Key({ "Return" });
    ASSERT_TRUE(server.WaitForNoWindow("另存为"));
    for (int attempt = 0; attempt < 100 && !std::filesystem::exists(csv); ++attempt)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));

    QByteArray const data = QByteArray::fromStdString(ReadWholeFile(csv));
    QList<QByteArray> const lines = data.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 336) << data.left(300).toStdString(); // the header and samples 0 to 334
    // Each resistance has its own window around its half-power band, so
    // each curve has its own omega column.
    QString const header = QString::fromUtf8(lines[0]).trimmed();
    EXPECT_TRUE(header.endsWith(QStringLiteral("ω (rad/s) R = 100 Ω,I (A) R = 100 Ω,ω (rad/s) R = 300 Ω,I (A) R = 300 Ω")))
        << header.toStdString();

    // Esc closes the window, Esc the dialog; the program ends cleanly.
    ASSERT_TRUE(server.WaitForActiveWindow(*window));
    server.Key({ "Escape" });
    ASSERT_TRUE(server.WaitForNoWindow(kWindowTitle));
    server.Activate(*dialog);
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

}
