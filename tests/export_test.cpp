// What leaves a dialog besides the report: a curve's data, a panel's image
// and SVG, the clipboard, and the context menus that offer them.

#include "report_test_support.h"
#include "svg_shapes.h"

#include "drawing/plot_curve.h"
#include "experiments/first_order/first_order_dialog.h"
#include "experiments/impulse/impulse_dialog.h"
#include "experiments/impulse/impulse_physics.h"
#include "experiments/resonance/resonance_dialog.h"
#include "experiments/resonance/resonance_physics.h"
#include "platform/dialog_contents.h"
#include "platform/number_text.h"
#include "report/csv.h"
#include "report/experiments.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QSvgRenderer>

#include <cmath>
#include <utility>

namespace {

using ExportTest = ReportFixture;

ControlTemplate const& ControlWithId(CDialog const& dialog, int id)
{
    for (auto const& control : FindDialogTemplate(dialog.TemplateId())->controls)
        if (control.id == id)
            return control;
    throw std::logic_error("no such control");
}

double Read(QString const& text) { return ParseNumber(text.toStdString()).value_or(NAN); }

// The numbers travel as 15 significant digits.
constexpr double kDigits = 1e-14;

::testing::AssertionResult Near(double expected, double actual)
{
    if (std::abs(expected - actual) <= kDigits * std::abs(expected) || expected == actual)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << expected << " != " << actual;
}

TEST_F(ExportTest, ResonanceCurveDataReadBackEqualsTheCurveFunctionAndItsScaleAtEverySample)
{
    CMyDlg2 dialog;
    Open(dialog);
    TypeInto(dialog, resonance::IDC_R, QStringLiteral("300"));
    Click(dialog, resonance::IDC_SIMULATE);
    QString const path = DataPath(QStringLiteral("curve.csv"));
    {
        FileAnswer answer(path);
        ExportCurveData(dialog, resonance::IDC_CURVE_PANEL, *FindExperiment(dialog.TemplateId()));
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray const bytes = file.readAll();
    ASSERT_TRUE(bytes.startsWith(kUtf8ByteOrderMark));
    auto const rows = ParseCsv(bytes);
    ASSERT_EQ(rows.size(), 1 + kLastSample); // samples 1 to 334
    EXPECT_EQ(rows[0], (QStringList { "n", "ω (rad/s)", "y (panel units)", "I (A)" }));

    CurveScale const scale = ResonanceCurveScale(300, 0.1, 1e-07, 10000, 5);
    ASSERT_TRUE(scale.IsUsable());
    for (int n = 1; n <= kLastSample; ++n) {
        auto const& row = rows[n];
        ASSERT_EQ(row.size(), 4);
        EXPECT_EQ(row[0].toInt(), n);
        double const value = ResonanceCurvePoint(300, 0.1, 1e-07, 10000, n);
        EXPECT_TRUE(Near(scale.AbscissaAt(n), Read(row[1]))) << "n = " << n;
        EXPECT_TRUE(Near(value, Read(row[2]))) << "n = " << n;
        EXPECT_TRUE(Near(scale.ValueOf(value), Read(row[3]))) << "n = " << n;
    }
    // At omega0 (n = 50) the current is Us / R.
    EXPECT_NEAR(Read(rows[50][3]), 5.0 / 300, 1e-12);
    dialog.EndDialog(IDCANCEL);
}

TEST_F(ExportTest, ImpulseCurveDataAndItsClipboardCopyAgree)
{
    CMyDlg6 dialog;
    Open(dialog);
    TypeInto(dialog, impulse::IDC_R, QStringLiteral("1000"));
    TypeInto(dialog, impulse::IDC_L, QStringLiteral("1"));
    Click(dialog, impulse::IDC_PLOT_CURRENT);
    CopyCurveData(dialog, impulse::IDC_CURRENT_PANEL);
    auto const lines = QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    auto const* curve = CurveOnPanel(dialog, impulse::IDC_CURRENT_PANEL);
    ASSERT_NE(curve, nullptr);
    ASSERT_EQ(lines.size(), 1 + kLastSample - curve->firstSample + 1);
    EXPECT_EQ(lines[0], QStringLiteral("n\tt (s)\ty (panel units)\ti (A)"));
    double const T = ImpulseTimeScale(1000, 1);
    CurveScale const scale = ImpulseCurrentScale(1000, 1);
    for (int n = curve->firstSample; n <= kLastSample; ++n) {
        auto const cells = lines[n - curve->firstSample + 1].split(QLatin1Char('\t'));
        ASSERT_EQ(cells.size(), 4);
        double const value = ImpulseCurrentCurve(T, n);
        EXPECT_TRUE(Near(n * scale.perSample, Read(cells[1]))) << "n = " << n;
        EXPECT_TRUE(Near(value, Read(cells[2]))) << "n = " << n;
        EXPECT_TRUE(Near(scale.ValueOf(value), Read(cells[3]))) << "n = " << n;
    }
    dialog.EndDialog(IDCANCEL);
}

// The SVG of a panel is drawn by the panel's own recipe as vectors: the curve
// is a polyline through the points the panel drew, not pixels.
TEST_F(ExportTest, PanelSvgLoadsAndItsPolylineRunsThroughTheDrawnPoints)
{
    CMyDlg2 dialog;
    Open(dialog);
    Click(dialog, resonance::IDC_SIMULATE);
    QByteArray const svg = ControlSvg(dialog, ControlWithId(dialog, resonance::IDC_CURVE_PANEL));
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());

    auto const shapes = ParseSvgShapes(svg);
    std::vector<QPointF> longest;
    for (auto const& points : shapes.polylines)
        if (points.size() > longest.size())
            longest = points;
    // A frame and a grid, not a rectangle per pixel.
    EXPECT_LT(shapes.rects.size(), 20u);

    auto const* curve = CurveOnPanel(dialog, resonance::IDC_CURVE_PANEL);
    ASSERT_NE(curve, nullptr);
    // The SVG's units are the screen's pixels at 96 dpi: 0.96 per hundredth
    // of an inch, from the panel's bottom-left corner.
    CRect client;
    dialog.GetDlgItem(resonance::IDC_CURVE_PANEL)->GetClientRect(&client);
    ASSERT_EQ(longest.size(), std::size_t(1 + kLastSample)); // the frame's corner, then samples 1 to 334
    for (int n = 1; n <= kLastSample; ++n) {
        double const x = 0.96 * (15 + n);
        double const y = client.Height() - 0.96 * std::trunc(*curve->values[std::size_t(n)]);
        EXPECT_NEAR(longest[std::size_t(n)].x(), x, 0.01) << "n = " << n;
        EXPECT_NEAR(longest[std::size_t(n)].y(), y, 0.01) << "n = " << n;
    }
    dialog.EndDialog(IDCANCEL);
}

TEST_F(ExportTest, ClipboardImageIsThePanelAsShownWithItsSvgBeside)
{
    CMyDlg2 dialog;
    Open(dialog);
    Click(dialog, resonance::IDC_SIMULATE);
    auto const& panel = ControlWithId(dialog, resonance::IDC_CURVE_PANEL);
    CopyImage(dialog, panel);
    auto const* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    QImage const copied = qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_ARGB32);
    QImage const shown = dialog.GetDlgItem(resonance::IDC_CURVE_PANEL)->Widget()->grab().toImage().convertToFormat(
        QImage::Format_ARGB32);
    EXPECT_EQ(copied, shown);
    QImage png;
    ASSERT_TRUE(png.loadFromData(data->data(QStringLiteral("image/png")), "PNG"));
    EXPECT_EQ(png.convertToFormat(QImage::Format_ARGB32), shown);
    EXPECT_TRUE(QSvgRenderer(data->data(QStringLiteral("image/svg+xml"))).isValid());
    dialog.EndDialog(IDCANCEL);
}

TEST_F(ExportTest, SavedImageIsPngAtTwiceTheSizeOrSvgByTheKindChosen)
{
    CMyDlg2 dialog;
    Open(dialog);
    Click(dialog, resonance::IDC_SIMULATE);
    auto const& experiment = *FindExperiment(dialog.TemplateId());
    CRect client;
    dialog.GetDlgItem(resonance::IDC_CURVE_PANEL)->GetClientRect(&client);
    QString const svg = QStringLiteral("SVG 图像 (*.svg)");
    for (auto const& [name, filter] : { std::pair { "curve.png", QString() }, std::pair { "curve.svg", svg } }) {
        FileAnswer answer(DataPath(QString::fromLatin1(name)), filter);
        SaveImage(dialog, ControlWithId(dialog, resonance::IDC_CURVE_PANEL), experiment);
    }
    QImage const png(DataPath(QStringLiteral("curve.png")));
    EXPECT_EQ(png.size(), QSize(2 * client.Width(), 2 * client.Height()));
    EXPECT_TRUE(QSvgRenderer(DataPath(QStringLiteral("curve.svg"))).isValid());
    // The picture of the circuit too, as shown.
    auto const picture = PictureControls(dialog);
    ASSERT_EQ(picture.size(), 1u);
    FileAnswer answer(DataPath(QStringLiteral("circuit.svg")), svg);
    SaveImage(dialog, *picture.front(), experiment);
    EXPECT_TRUE(QSvgRenderer(DataPath(QStringLiteral("circuit.svg"))).isValid());
    dialog.EndDialog(IDCANCEL);
}

// Right-clicks the widget where it is, as the window system would, and
// returns the texts of the menu that opened ("-" for a line, "(off)" after
// a disabled item); the menu is closed again.
QStringList MenuAfterRightClick(QWidget* widget)
{
    QPoint const at = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QStringList texts;
    if (!menu)
        return texts;
    for (auto* action : menu->actions()) {
        QString text = action->isSeparator() ? QStringLiteral("-") : action->text();
        if (!action->shortcut().isEmpty())
            text += QLatin1Char('\t') + action->shortcut().toString(QKeySequence::PortableText);
        if (!action->isEnabled())
            text += QStringLiteral(" (off)");
        texts << text;
    }
    menu->close();
    return texts;
}

QStringList const kDialogItems { "导出实验报告(&R)...\tCtrl+Shift+S", "打印实验报告(&P)...\tCtrl+P", "打印预览(&V)...", "-" };

TEST_F(ExportTest, ContextMenusOfferThePanelsPicturesAndDialogsItemsAndFieldsKeepTheirOwn)
{
    CMyDlg2 dialog;
    Open(dialog);
    QWidget* panel = dialog.GetDlgItem(resonance::IDC_CURVE_PANEL)->Widget();
    QStringList const emptyPanel = MenuAfterRightClick(panel);
    ASSERT_GE(emptyPanel.size(), 5);
    EXPECT_EQ(emptyPanel.mid(0, 5), (QStringList { "复制图像(&I) (off)", "保存图像(&G)... (off)", "复制数据(&D) (off)",
                                         "导出数据(&E)... (off)", "-" }));

    Click(dialog, resonance::IDC_SIMULATE);
    QStringList const plotted = MenuAfterRightClick(panel);
    QStringList const record { "复制测量记录(&C)\tCtrl+Shift+C", "导出测量记录(&X)...", "清空测量记录(&L)" };
    EXPECT_EQ(plotted, QStringList({ "复制图像(&I)", "保存图像(&G)...", "复制数据(&D)", "导出数据(&E)...", "-" })
            + kDialogItems + record);

    auto const pictures = PictureControls(dialog);
    ASSERT_EQ(pictures.size(), 1u);
    QWidget* picture = nullptr;
    for (auto* child : dialog.Widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->accessibleDescription().startsWith(QStringLiteral("电路图")))
            picture = child;
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(MenuAfterRightClick(picture), QStringList({ "复制图像(&I)", "保存图像(&G)...", "-" }) + kDialogItems + record);

    // The background and a button show only the dialog's items.
    EXPECT_EQ(MenuAfterRightClick(dialog.Widget()), kDialogItems + record);
    EXPECT_EQ(MenuAfterRightClick(dialog.GetDlgItem(resonance::IDC_SIMULATE)->Widget()), kDialogItems + record);

    // A number field keeps its own edit menu.
    QStringList const field = MenuAfterRightClick(Field(dialog, resonance::IDC_R));
    EXPECT_FALSE(field.isEmpty());
    EXPECT_FALSE(field.join(' ').contains(QStringLiteral("实验报告")));
    dialog.EndDialog(IDCANCEL);
}

TEST_F(ExportTest, PlaceholderItemsFollowThePicturePaintedOverIt)
{
    CMyDlg4 dialog;
    Open(dialog);
    QWidget* placeholder = dialog.GetDlgItem(first_order::IDC_CIRCUIT_PICTURE)->Widget();
    auto const before = MenuAfterRightClick(placeholder);
    ASSERT_GE(before.size(), 2);
    EXPECT_EQ(before.mid(0, 2), (QStringList { "复制图像(&I) (off)", "保存图像(&G)... (off)" }));
    Click(dialog, first_order::IDC_ZERO_INPUT);
    auto const after = MenuAfterRightClick(placeholder);
    ASSERT_GE(after.size(), 2);
    EXPECT_EQ(after.mid(0, 2), (QStringList { "复制图像(&I)", "保存图像(&G)..." }));
    dialog.EndDialog(IDCANCEL);
}

TEST_F(ExportTest, ReportShortcutWorksFromANumberField)
{
    CMyDlg2 dialog;
    Open(dialog);
    auto* field = Field(dialog, resonance::IDC_L);
    field->setFocus();
    FileAnswer answer(DataPath(QStringLiteral("by-key.pdf")));
    PressKey(field, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(answer.requests.size(), 1u);
    EXPECT_TRUE(QFile::exists(DataPath(QStringLiteral("by-key.pdf"))));
    EXPECT_EQ(field->text(), QStringLiteral("0.1"));
    dialog.EndDialog(IDCANCEL);
}

}
