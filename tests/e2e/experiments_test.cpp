// Each experiment as a student meets it on a real X server under a window
// manager: opened from "实验列表" by keyboard, centred over the main window,
// one button clicked at its template position and its result read back from
// the screen, closed with Esc, the main window active again.

#include "e2e_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

using namespace e2e;

namespace {

struct Experiment {
    char const* name;
    int menuPosition;
    Rect button;    // template rectangle of the control clicked, in dialog units
    Rect changes;   // template rectangle whose pixels the click must change
    // Typed before the click into the field focused at opening and the
    // fields after it, by Tab.
    std::vector<std::string> typed {};
};

// The clicks and where their results show, from the templates.
Experiment const kExperiments[] = {
    // 实验一 opens with zero resistances, which its circuit a cannot have:
    // R1, R2, R3 and U1 are typed so that I1 is not zero.
    { "Kirchhoff", 1, { 136, 168, 64, 15 }, { 154, 191, 36, 13 }, { "1000", "1000", "1000", "5" } }, // "计算结果" of circuit a; its I1
    { "Thevenin", 2, { 305, 81, 33, 15 }, { 361, 62, 36, 13 } },     // "则有"; Uoc
    { "FirstOrder", 3, { 221, 36, 88, 10 }, { 7, 28, 202, 137 } },   // "一阶电路零输入响应"; the picture
    { "SecondOrder", 4, { 249, 73, 72, 10 }, { 7, 28, 202, 137 } },  // "二阶电路欠阻尼"; the picture
    { "Resonance", 5, { 7, 167, 44, 15 }, { 7, 185, 205, 118 } },    // "仿真"; the curve panel
    { "Impulse", 6, { 161, 169, 39, 14 }, { 7, 185, 205, 118 }, { "1000", "1" } }, // "仿真" of the current; its panel
};

// Each dialog's window title, by its place in the menu.
char const* const kTitles[] = { "实验一 KL定律的验证", "实验二 戴维南定理的验证", "实验三 一阶电路的响应",
    "实验四 二阶电路的响应", "实验五 串联谐振电路", "实验六 冲激响应" };

void PrintTo(Experiment const& experiment, std::ostream* out) { *out << experiment.name; }

bool IsDark(QRgb pixel) { return qRed(pixel) < 80 && qGreen(pixel) < 80 && qBlue(pixel) < 80; }

bool IsPlotGrey(QRgb pixel)
{
    return std::abs(qRed(pixel) - 192) < 8 && std::abs(qGreen(pixel) - 192) < 8 && std::abs(qBlue(pixel) - 192) < 8;
}

// Whether a curve is drawn in the panel: a dark pixel inside the grey plot
// frame that lies on none of the grid lines. The grid lines are the rows and
// columns of the frame that are dark almost from end to end.
bool ShowsACurve(QImage const& panel)
{
    int left = panel.width(), top = panel.height(), right = -1, bottom = -1;
    for (int y = 0; y < panel.height(); ++y)
        for (int x = 0; x < panel.width(); ++x)
            if (IsPlotGrey(panel.pixel(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right - left < 20 || bottom - top < 20)
        return false;
    auto const darkShare = [&](int x0, int y0, int dx, int dy, int steps) {
        int dark = 0;
        for (int i = 0; i < steps; ++i)
            dark += IsDark(panel.pixel(x0 + i * dx, y0 + i * dy));
        return dark * 10 >= steps * 9;
    };
    for (int y = top + 1; y < bottom; ++y) {
        if (darkShare(left, y, 1, 0, right - left + 1))
            continue;
        for (int x = left + 1; x < right; ++x)
            if (IsDark(panel.pixel(x, y)) && !darkShare(x, top, 0, 1, bottom - top + 1))
                return true;
    }
    return false;
}

class ExperimentOnScreen : public testing::TestWithParam<Experiment> { };

TEST_P(ExperimentOnScreen, OpensCentredAnswersAClickAndClosesWithEsc)
{
    auto const& experiment = GetParam();
    XServer server(XServer::WindowManager::Openbox);
    Student student;
    Drel drel(server, student);
    auto const main = drel.WaitForMainWindow("无标题 - drel");
    ASSERT_TRUE(main) << drel.Describe();
    ASSERT_TRUE(server.WaitForActiveWindow(*main));

    auto const dialog = drel.OpenExperiment(experiment.menuPosition);
    ASSERT_TRUE(dialog) << "the dialog did not open: " << drel.Describe();
    EXPECT_EQ(server.Title(*dialog), kTitles[experiment.menuPosition - 1]);
    ASSERT_TRUE(server.WaitForActiveWindow(*dialog));

    // Centred as a desktop centres a dialog: the outer rectangles, window
    // manager frames included, share their centre, within the few pixels of
    // the resize grip that the window manager gives the main window and not
    // the fixed-size dialog.
    auto const mainFrame = server.FrameRect(*main);
    auto const dialogFrame = server.FrameRect(*dialog);
    ASSERT_TRUE(mainFrame && dialogFrame);
    EXPECT_NEAR(dialogFrame->CentreX(), mainFrame->CentreX(), 3) << "dialog not centred across the main window";
    EXPECT_NEAR(dialogFrame->CentreY(), mainFrame->CentreY(), 3) << "dialog not centred down the main window";

    auto const before = Part(server.Grab(*dialog), experiment.changes);
    ASSERT_FALSE(before.isNull()) << "cannot read the dialog back from the screen";
    ASSERT_NO_FATAL_FAILURE(TypeIntoFields(server, experiment.typed));
    server.ClickControl(*dialog, experiment.button);
    QImage after;
    bool changed = false;
    for (int attempt = 0; attempt < 40 && !changed; ++attempt) {
        after = Part(server.Grab(*dialog), experiment.changes);
        changed = !after.isNull() && after != before;
    }
    EXPECT_TRUE(changed) << "the click changed nothing on the screen where its result shows";
    if (experiment.menuPosition == 5) {
        EXPECT_FALSE(ShowsACurve(before));
        EXPECT_TRUE(ShowsACurve(after)) << "no resonance curve inside the grey frame";
    }

    server.Key({ "Escape" });
    EXPECT_TRUE(server.WaitForNoWindow(kExperimentDialog)) << "Esc did not close the dialog";
    EXPECT_TRUE(server.WaitForActiveWindow(*main)) << "the main window is not active again";
    // The results shown belong to the lab, so the press left it unsaved.
    EXPECT_EQ(server.Title(*main), "无标题* - drel");
}

INSTANTIATE_TEST_SUITE_P(SixExperiments, ExperimentOnScreen, testing::ValuesIn(kExperiments),
    [](auto const& info) { return std::string(info.param.name); });

// 实验六 with a negative R: "仿真" says why in the words of 实验四 and draws
// nothing; with R and L of a real coil it draws the current.
TEST(ImpulseOnScreen, ANegativeResistanceIsRefusedInAMessageAndNothingIsDrawn)
{
    Rect const simulate { 161, 169, 39, 14 }; // "仿真" of the current
    Rect const panel { 7, 185, 205, 118 };
    XServer server(XServer::WindowManager::Openbox);
    Student student;
    Drel drel(server, student);
    auto const dialog = drel.StartInExperiment(6);
    ASSERT_TRUE(dialog) << "the dialog did not open: " << drel.Describe();

    auto const before = Part(server.Grab(*dialog), panel);
    ASSERT_NO_FATAL_FAILURE(TypeIntoFields(server, { "-5", "1" }));
    server.ClickControl(*dialog, simulate);
    auto const box = server.WaitForWindow("drel");
    ASSERT_TRUE(box) << "no message: " << drel.Describe();
    ASSERT_TRUE(server.WaitForActiveWindow(*box));
    std::string copied;
    EXPECT_TRUE(server.CopyHolds("电阻R不能为负。", copied)) << "the message box holds: " << copied;
    server.Key({ "Return" });
    ASSERT_TRUE(server.WaitForNoWindow("drel"));
    ASSERT_TRUE(server.WaitForActiveWindow(*dialog));
    EXPECT_EQ(Part(server.Grab(*dialog), panel), before) << "a refused press drew on the panel";

    server.ClickControl(*dialog, { 309, 110, 42, 10 }); // R
    ASSERT_NO_FATAL_FAILURE(TypeIntoFields(server, { "1000" }));
    server.ClickControl(*dialog, simulate);
    QImage after;
    for (int attempt = 0; attempt < 40 && !ShowsACurve(after); ++attempt)
        after = Part(server.Grab(*dialog), panel);
    EXPECT_TRUE(ShowsACurve(after)) << "no current curve for R = 1000 Ω, L = 1 H";
    EXPECT_EQ(server.FindWindow("drel"), std::nullopt) << "a message for values a coil has";

    server.Key({ "Escape" });
    EXPECT_TRUE(server.WaitForNoWindow(kExperimentDialog)) << "Esc did not close the dialog";
}

// 实验四: "GO" of the under-damped circuit plots u_C(t) of its printed
// values, Us = 10 V, R = 400 Ω, L = 1 H, C = 1 μF: α = 200 1/s,
// ωd = sqrt(1e6 − 4e4) rad/s,
//   u_C = 10·(1 − e^(−αt)·(cos ωd·t + α/ωd·sin ωd·t)) V.
// The window is three periods, 19.2 ms (five decay times would be 25 ms);
// the six columns a panel shows hold at least four fifths of it, 15.4 ms, in
// the smallest readable cell, 3 ms. The curve runs from 0 to
// its 15.3 V overshoot, so the rows are 5 V from 0 to 20 V. The curve is read
// back from the screen, column by column, against that closed form; the grid
// lines found on the screen give the pixels of a cell.
TEST(SecondOrderOnScreen, GoPlotsTheUnderdampedResponseOnReadableAxes)
{
    XServer server(XServer::WindowManager::Openbox);
    Student student;
    Drel drel(server, student);
    auto const main = drel.WaitForMainWindow("无标题 - drel");
    ASSERT_TRUE(main) << drel.Describe();
    ASSERT_TRUE(server.WaitForActiveWindow(*main));
    auto const dialog = drel.OpenExperiment(4);
    ASSERT_TRUE(dialog) << "the dialog did not open: " << drel.Describe();
    ASSERT_TRUE(server.WaitForActiveWindow(*dialog));

    Rect const panelUnits { 7, 185, 205, 118 };
    server.ClickControl(*dialog, { 340, 75, 33, 7 }); // "GO" of "二阶电路欠阻尼"
    QImage panel;
    for (int attempt = 0; attempt < 40 && !ShowsACurve(panel); ++attempt)
        panel = Part(server.Grab(*dialog), panelUnits);
    ASSERT_TRUE(ShowsACurve(panel)) << "no curve inside the grey frame";

    // The grey frame, and its grid lines: rows and columns dark nearly end to end.
    int left = panel.width(), top = panel.height(), right = -1, bottom = -1;
    for (int y = 0; y < panel.height(); ++y)
        for (int x = 0; x < panel.width(); ++x)
            if (IsPlotGrey(panel.pixel(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    auto const darkShare = [&](int x0, int y0, int dx, int dy, int steps) {
        int dark = 0;
        for (int i = 0; i < steps; ++i)
            dark += IsDark(panel.pixel(x0 + i * dx, y0 + i * dy));
        return dark * 10 >= steps * 9;
    };
    std::vector<int> gridRows, gridColumns;
    for (int y = top - 1; y <= bottom + 1; ++y)
        if (y >= 0 && y < panel.height() && darkShare(left, y, 1, 0, right - left + 1))
            gridRows.push_back(y);
    for (int x = left - 1; x <= right + 1; ++x)
        if (x >= 0 && x < panel.width() && darkShare(x, top, 0, 1, bottom - top + 1))
            gridColumns.push_back(x);
    ASSERT_GE(gridRows.size(), 3u);
    ASSERT_GE(gridColumns.size(), 4u);
    int const zeroRow = gridRows.back();        // the frame's bottom edge: 0 V
    int const startColumn = gridColumns.front(); // its left edge: t = 0
    double const cellDown = double(gridRows.back() - gridRows.front()) / double(gridRows.size() - 1);
    double const cellAcross = double(gridColumns.back() - gridColumns.front()) / double(gridColumns.size() - 1);
    auto const onGridRow = [&](int y) {
        return std::ranges::any_of(gridRows, [y](int row) { return std::abs(row - y) <= 1; });
    };
    auto const onGridColumn = [&](int x) {
        return std::ranges::any_of(gridColumns, [x](int column) { return std::abs(column - x) <= 1; });
    };

    double const alpha = 200, omegaD = std::sqrt(1e6 - 4e4);
    auto const voltage = [&](double t) {
        return 10 * (1 - std::exp(-alpha * t) * (std::cos(omegaD * t) + alpha / omegaD * std::sin(omegaD * t)));
    };
    // The axes' numbers sit inside the cells: the times just above the
    // bottom edge, the values at the left edge just above their grid lines
    // (the top one just below it). Their ink is not the curve's, and where
    // the curve runs through them it is not read.
    int const numberHeight = int(std::ceil(cellDown * 14 / 50)) + 1;
    auto const inNumbers = [&](int x, double y) {
        if (y > zeroRow - numberHeight && y < zeroRow)
            return true;
        if (x > startColumn + 45)
            return false;
        return std::ranges::any_of(gridRows, [&](int row) {
            return row == gridRows.front() ? y > row && y < row + numberHeight : y > row - numberHeight && y < row;
        });
    };
    int checked = 0;
    for (int x = startColumn + 2; x < right - 1; ++x) {
        if (onGridColumn(x))
            continue;
        double const t = (x - startColumn) / cellAcross * 3e-3;
        double const expectedY = zeroRow - voltage(t) / 5 * cellDown;
        if (inNumbers(x, expectedY - 3) || inNumbers(x, expectedY + 3))
            continue;
        int lowest = -1, highest = -1;
        for (int y = top; y <= bottom; ++y)
            if (IsDark(panel.pixel(x, y)) && !onGridRow(y) && !inNumbers(x, y)) {
                highest = highest < 0 ? y : highest;
                lowest = y;
            }
        if (highest < 0) {
            // The curve runs inside or against a grid line here (it settles
            // on the 10 V line).
            bool const hidden = std::ranges::any_of(gridRows, [&](int row) { return std::abs(row - expectedY) <= 2.5; });
            EXPECT_TRUE(hidden) << "no curve at column " << x << ", t = " << t;
            continue;
        }
        // A steep stretch darkens several pixels of a column: the exact
        // point lies among them, give or take the line's rounding.
        EXPECT_GE(expectedY, highest - 2.5) << "column " << x << ", t = " << t;
        EXPECT_LE(expectedY, lowest + 2.5) << "column " << x << ", t = " << t;
        ++checked;
    }
    EXPECT_GE(checked, 100) << "too little of the curve read back";

    server.Key({ "Escape" });
    EXPECT_TRUE(server.WaitForNoWindow(kExperimentDialog)) << "Esc did not close the dialog";
}


// The grey frame of a panel and its grid lines, found on the screen.
struct FoundGrid {
    int left = 0, top = 0, right = -1, bottom = -1;
    std::vector<int> rows, columns;
};

FoundGrid FindGrid(QImage const& panel)
{
    FoundGrid grid { panel.width(), panel.height(), -1, -1, {}, {} };
    for (int y = 0; y < panel.height(); ++y)
        for (int x = 0; x < panel.width(); ++x)
            if (IsPlotGrey(panel.pixel(x, y))) {
                grid.left = std::min(grid.left, x);
                grid.right = std::max(grid.right, x);
                grid.top = std::min(grid.top, y);
                grid.bottom = std::max(grid.bottom, y);
            }
    auto const darkShare = [&](int x0, int y0, int dx, int dy, int steps) {
        int dark = 0;
        for (int i = 0; i < steps; ++i)
            dark += IsDark(panel.pixel(x0 + i * dx, y0 + i * dy));
        return dark * 10 >= steps * 9;
    };
    for (int y = std::max(0, grid.top - 1); y <= std::min(panel.height() - 1, grid.bottom + 1); ++y)
        if (darkShare(grid.left, y, 1, 0, grid.right - grid.left + 1))
            grid.rows.push_back(y);
    for (int x = std::max(0, grid.left - 1); x <= std::min(panel.width() - 1, grid.right + 1); ++x)
        if (darkShare(x, grid.top, 0, 1, grid.bottom - grid.top + 1))
            grid.columns.push_back(x);
    return grid;
}

// Dark pixels in a box of the panel that lie on no grid line.
int InkOffTheGrid(QImage const& panel, FoundGrid const& grid, int left, int top, int right, int bottom)
{
    int ink = 0;
    for (int y = std::max(0, top); y <= std::min(panel.height() - 1, bottom); ++y)
        for (int x = std::max(0, left); x <= std::min(panel.width() - 1, right); ++x) {
            bool const onGrid = std::ranges::any_of(grid.rows, [y](int row) { return std::abs(row - y) <= 1; })
                || std::ranges::any_of(grid.columns, [x](int column) { return std::abs(column - x) <= 1; });
            ink += !onGrid && IsDark(panel.pixel(x, y));
        }
    return ink;
}

struct NumberedPlot {
    char const* name;
    int menuPosition;
    std::vector<Rect> clicks; // in order, after the fields are typed
    std::vector<std::string> typed;
};

void PrintTo(NumberedPlot const& plot, std::ostream* out) { *out << plot.name; }

class NumberedAxesOnScreen : public testing::TestWithParam<NumberedPlot> { };

// 实验三's zero-input capacitor current (-0.24 A rising to 0, rows of 0.1 A
// from -0.3 A) and 实验六's current for R = 1000 Ω, L = 1 H (1 A decaying,
// rows of 0.5 A from 0): both plots carry numbers on both axes. The boxes
// read lie where the curve never runs: the top row's number below the frame's
// top edge at the left, and the times of the last two inner vertical lines
// just above the bottom edge, where the curve has long settled elsewhere or
// lies on that edge.
TEST_P(NumberedAxesOnScreen, WritesNumbersOnBothAxes)
{
    auto const& plot = GetParam();
    Rect const panelUnits { 7, 185, 205, 118 };
    XServer server(XServer::WindowManager::Openbox);
    Student student;
    Drel drel(server, student);
    auto const dialog = drel.StartInExperiment(plot.menuPosition);
    ASSERT_TRUE(dialog) << "the dialog did not open: " << drel.Describe();
    if (!plot.typed.empty())
        ASSERT_NO_FATAL_FAILURE(TypeIntoFields(server, plot.typed));
    for (auto const& click : plot.clicks)
        server.ClickControl(*dialog, click);
    QImage panel;
    for (int attempt = 0; attempt < 40 && !ShowsACurve(panel); ++attempt)
        panel = Part(server.Grab(*dialog), panelUnits);
    ASSERT_TRUE(ShowsACurve(panel)) << "no curve inside the grey frame";
    auto const grid = FindGrid(panel);
    ASSERT_EQ(grid.rows.size(), 5u);
    ASSERT_GE(grid.columns.size(), 7u);
    int const cell = grid.columns[1] - grid.columns[0];
    int const top = grid.rows.front(), bottom = grid.rows.back();
    // A small antialiased digit darkens only a few pixels fully; a box the
    // curve does not cross has none without its number.
    EXPECT_GE(InkOffTheGrid(panel, grid, grid.columns[0] + 2, top + 2, grid.columns[0] + cell - 2, top + cell / 4), 3)
        << "no number at the top of the value axis";
    for (int column : { 4, 5 })
        EXPECT_GE(InkOffTheGrid(panel, grid, grid.columns[std::size_t(column)] + 2, bottom - cell / 4,
                      grid.columns[std::size_t(column)] + cell - 2, bottom - 4),
            3)
            << "no number right of grid column " << column;

    server.Key({ "Escape" });
    EXPECT_TRUE(server.WaitForNoWindow(kExperimentDialog)) << "Esc did not close the dialog";
}

INSTANTIATE_TEST_SUITE_P(FirstOrderAndImpulse, NumberedAxesOnScreen,
    testing::Values(NumberedPlot { "FirstOrder", 3, { { 221, 36, 88, 10 }, { 312, 38, 33, 7 } }, {} },
        NumberedPlot { "Impulse", 6, { { 161, 169, 39, 14 } }, { "1000", "1" } }),
    [](auto const& info) { return std::string(info.param.name); });

}
