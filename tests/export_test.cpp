// What leaves a dialog besides the report: a curve's data, a panel's image
// and SVG, the clipboard, and the context menus that offer them.

#include "report_test_support.h"
#include "svg_shapes.h"

#include "core/number_text.h"
#include "drawing/plot_curve.h"
#include "experiments/first_order/first_order_dialog.h"
#include "experiments/impulse/impulse_dialog.h"
#include "experiments/impulse/impulse_physics.h"
#include "experiments/resonance/resonance_dialog.h"
#include "experiments/resonance/resonance_physics.h"
#include "platform/dialog_builder.h"
#include "report/csv.h"
#include "description/dialog_description.h"
#include "report/experiments.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <cmath>
#include <utility>

namespace {

using ExportTest = ReportFixture;

// Searches the controls of the template found for the dialog's template id and returns the first
// with the given id; a missing id throws, so the test fails instead of going on with a wrong
// control.
ControlTemplate const& ControlWithId(CDialog const& dialog, int id)
{
    for (auto const& control : FindDialogTemplate(dialog.TemplateId())->controls)
        if (control.id == id)
            return control;
    throw std::logic_error("no such control");
}

// Text that ParseNumber cannot read becomes NaN, and every Near check against NaN fails.
double Read(QString const& text) { return ParseNumber(text.toStdString()).value_or(NAN); }

// The numbers travel as 15 significant digits.
constexpr double kDigits = 1e-14;

::testing::AssertionResult Near(double expected, double actual)
{
    // The bound is relative, 1e-14 of the expected value: for 1000 a difference up to 1e-11
    // passes. With expected zero the bound is zero, so only an exact zero passes. The equality
    // branch also lets equal infinities through, whose difference is NaN.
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
        // The block ends the answer's life before the written file is opened and read.
        FileAnswer answer(path);
        ExportCurveData(dialog, resonance::IDC_CURVE_PANEL, *FindExperiment(dialog.TemplateId()));
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray const bytes = file.readAll();
    // The file must begin with the UTF-8 byte order mark, ahead of the first CSV row.
    ASSERT_TRUE(bytes.startsWith(kUtf8ByteOrderMark));
    auto const rows = ParseCsv(bytes);
    // One header row plus one row per sample, so 336 rows in all.
    ASSERT_EQ(rows.size(), 2 + kLastSample); // samples 0 to 334
    EXPECT_EQ(rows[0], (QStringList { "样点 n", "ω (rad/s)", "面板纵坐标（绘图单位）", "I (A)" }));

    // The columns are the plotted curve's, read through its fitted scale.
    auto const* curve = CurveOnPanel(dialog, resonance::IDC_CURVE_PANEL);
    ASSERT_NE(curve, nullptr);
    ASSERT_NE(curve->UsableScale(), nullptr);
    // UsableScale was checked just above, so the scale can be used directly from here on.
    auto const& scale = *curve->scale;
    for (int n = 0; n <= kLastSample; ++n) {
        auto const& row = rows[n + 1];
        ASSERT_EQ(row.size(), 4);
        EXPECT_EQ(row[0].toInt(), n);
        // Column 1 is the scale's abscissa at the sample, column 2 the raw panel value, and column
        // 3 that value mapped back to amperes by the same scale.
        double const omega = scale.AbscissaAt(n);
        EXPECT_TRUE(Near(omega, Read(row[1]))) << "n = " << n;
        EXPECT_TRUE(Near(*curve->values[std::size_t(n)], Read(row[2]))) << "n = " << n;
        double const current = scale.ValueOf(*curve->values[std::size_t(n)]);
        EXPECT_TRUE(Near(current, Read(row[3]))) << "n = " << n;
        // R is 300 as typed above; the exported current must also agree with the series circuit's
        // formula within a relative 1e-9.
        double const exact = ComputeSeriesCurrent(300, 0.1, 1e-07, 5, omega);
        EXPECT_NEAR(current, exact, 1e-9 * exact) << "n = " << n;
    }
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
    // Lines are split on newlines and cells on tabs; SkipEmptyParts drops the empty piece after
    // the last newline.
    auto const lines = QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    auto const* curve = CurveOnPanel(dialog, impulse::IDC_CURRENT_PANEL);
    ASSERT_NE(curve, nullptr);
    // The header, then one line per sample from the curve's first sample to kLastSample; samples
    // before firstSample are not copied.
    ASSERT_EQ(lines.size(), 1 + kLastSample - curve->firstSample + 1);
    EXPECT_EQ(lines[0], QStringLiteral("样点 n\tt (s)\t面板纵坐标（绘图单位）\ti (A)"));
    ASSERT_NE(curve->UsableScale(), nullptr);
    auto const& scale = *curve->scale;
    for (int n = curve->firstSample; n <= kLastSample; ++n) {
        auto const cells = lines[n - curve->firstSample + 1].split(QLatin1Char('\t'));
        ASSERT_EQ(cells.size(), 4);
        // The time axis is linear from zero, so t is the sample index times perSample. With R =
        // 1000 and L = 1, R/L is 1000, and the current is exp(-1000 t).
        double const t = n * scale.perSample;
        EXPECT_TRUE(Near(t, Read(cells[1]))) << "n = " << n;
        EXPECT_TRUE(Near(*curve->values[std::size_t(n)], Read(cells[2]))) << "n = " << n;
        double const current = scale.ValueOf(*curve->values[std::size_t(n)]);
        EXPECT_TRUE(Near(current, Read(cells[3]))) << "n = " << n;
        EXPECT_NEAR(current, std::exp(-1000 * t), 1e-12) << "n = " << n;
    }
    dialog.EndDialog(IDCANCEL);
}

// A panel's SVG is the report's plot of its curve, as vectors and whole: every
// shape inside the view box, the curve a polyline through the samples the
// panel drew, placed in proportion to omega and to the current.
TEST_F(ExportTest, PanelSvgIsTheReportPlotWholeInsideItsViewBox)
{
    CMyDlg2 dialog;
    Open(dialog);
    TypeInto(dialog, resonance::IDC_R, QStringLiteral("300"));
    Click(dialog, resonance::IDC_SIMULATE);
    QByteArray const svg = ControlSvg(dialog, ControlWithId(dialog, resonance::IDC_CURVE_PANEL));
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    QRectF const viewBox = renderer.viewBoxF();
    CRect client;
    dialog.GetDlgItem(resonance::IDC_CURVE_PANEL)->GetClientRect(&client);
    // The view box matches the panel's client size in pixels, so the SVG keeps the panel's
    // proportions.
    EXPECT_EQ(viewBox, QRectF(0, 0, client.Width(), client.Height()));

    auto const shapes = ParseSvgShapes(svg);
    // The longest polyline is taken to be the curve, since it should have one point per sample,
    // more than any other polyline.
    std::vector<QPointF> longest;
    for (auto const& points : shapes.polylines) {
        if (points.size() > longest.size())
            longest = points;
        for (auto const& point : points)
            EXPECT_TRUE(viewBox.contains(point)) << point.x() << ", " << point.y();
    }
    ASSERT_FALSE(shapes.rects.empty()); // the frame
    for (auto const& rect : shapes.rects)
        EXPECT_TRUE(viewBox.contains(rect)) << rect.x() << ", " << rect.y() << ", " << rect.width() << ", " << rect.height();

    auto const* curve = CurveOnPanel(dialog, resonance::IDC_CURVE_PANEL);
    ASSERT_NE(curve, nullptr);
    auto const& scale = *curve->UsableScale();
    ASSERT_EQ(longest.size(), std::size_t(kLastSample + 1)); // samples 0 to 334
    auto const omega = [&](int n) { return scale.AbscissaAt(n); };
    auto const current = [&](int n) { return scale.ValueOf(*curve->values[std::size_t(n)]); };
    // The scale factors come from two pairs of points: the first and last samples for omega, and
    // samples 0 and 50 for the current. Every point must then lie within 0.01 of the straight-line
    // map.
    double const perOmega = (longest.back().x() - longest.front().x()) / (omega(kLastSample) - omega(0));
    double const perAmpere = (longest[50].y() - longest.front().y()) / (current(50) - current(0));
    EXPECT_GT(perOmega, 0);
    EXPECT_LT(perAmpere, 0); // up the page
    for (int n = 0; n <= kLastSample; ++n) {
        auto const& point = longest[std::size_t(n)];
        EXPECT_NEAR(point.x(), longest.front().x() + (omega(n) - omega(0)) * perOmega, 0.01) << "n = " << n;
        EXPECT_NEAR(point.y(), longest.front().y() + (current(n) - current(0)) * perAmpere, 0.01) << "n = " << n;
    }
    // Axes in SI units: omega in krad/s, the current in mA.
    // (The generator writes a text in pieces: compare the texts without tags or spaces.)
    QString const texts = QString::fromUtf8(svg)
                              .remove(QRegularExpression(QStringLiteral("<[^>]*>")))
                              .remove(QRegularExpression(QStringLiteral("\\s")));
    EXPECT_TRUE(texts.contains(QStringLiteral("角频率ω(krad/s)")));
    EXPECT_TRUE(texts.contains(QStringLiteral("回路电流I(mA)")));
    dialog.EndDialog(IDCANCEL);
}

// Collects Qt's warnings while it lives.
class QtWarnings {
public:
    // The handler is a plain function pointer with no context, so a static pointer leads it to the
    // living instance's list. The destructor puts back the previous handler.
    QtWarnings() { s_messages = &messages; m_previous = qInstallMessageHandler(Collect); }
    ~QtWarnings()
    {
        qInstallMessageHandler(m_previous);
        s_messages = nullptr;
    }
    QStringList messages;

private:
    static void Collect(QtMsgType, QMessageLogContext const&, QString const& message)
    {
        // Once s_messages is null, messages are dropped instead of being written through a stale
        // pointer.
        if (s_messages)
            *s_messages << message;
    }
    static inline QStringList* s_messages = nullptr;
    QtMessageHandler m_previous;
};

// The copied image is the saved one: the report's plot at twice the panel's
// size, the same whether or not the mouse shows the readout over the panel,
// and no painter complains on the way.
TEST_F(ExportTest, CopiedAndSavedCurveImagesAreThePlotWithoutTheReadout)
{
    CMyDlg2 dialog;
    Open(dialog);
    Click(dialog, resonance::IDC_SIMULATE);
    auto const& panel = ControlWithId(dialog, resonance::IDC_CURVE_PANEL);
    QWidget* widget = dialog.GetDlgItem(resonance::IDC_CURVE_PANEL)->Widget();
    CRect client;
    dialog.GetDlgItem(resonance::IDC_CURVE_PANEL)->GetClientRect(&client);
    // The image is converted to ARGB32 so that two images compare equal by pixels, whatever format
    // each was stored in.
    auto const copied = [] {
        return qvariant_cast<QImage>(QApplication::clipboard()->mimeData()->imageData()).convertToFormat(QImage::Format_ARGB32);
    };
    QtWarnings warnings;
    // The first copy is made while the mouse is not over the panel; this gives the reference
    // image.
    CopyImage(dialog, panel);
    QImage const away = copied();
    EXPECT_EQ(away.size(), QSize(2 * client.Width(), 2 * client.Height()));

    // A move to the panel's centre makes the panel show its readout. The copy made next must still
    // equal the first one.
    QMouseEvent move(QEvent::MouseMove, QPointF(widget->rect().center()), widget->mapToGlobal(QPointF(widget->rect().center())),
        Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    ASSERT_TRUE(dynamic_cast<StaticControl*>(widget)->CursorX().has_value()) << "the readout should show";
    CopyImage(dialog, panel);
    EXPECT_EQ(copied(), away);
    auto const* data = QApplication::clipboard()->mimeData();
    // Besides the bitmap, the clipboard also carries the SVG under the image/svg+xml type.
    EXPECT_TRUE(QSvgRenderer(data->data(QStringLiteral("image/svg+xml"))).isValid());

    for (auto const* name : { "curve.png", "curve.svg" }) {
        FileAnswer answer(DataPath(QString::fromLatin1(name)));
        SaveImage(dialog, panel, *FindExperiment(dialog.TemplateId()));
    }
    // The PNG saved to file has the same pixels as the copied image.
    EXPECT_EQ(QImage(DataPath(QStringLiteral("curve.png"))).convertToFormat(QImage::Format_ARGB32), away);
    // The circuit picture's image, drawn as before, leaves no painter complaint either.
    auto const pictures = DescribeDialog(dialog).pictures;
    // A resonance dialog describes exactly one picture, the circuit, and both of its image kinds
    // are saved as well.
    ASSERT_EQ(pictures.size(), 1u);
    for (auto const* name : { "circuit.png", "circuit.svg" }) {
        FileAnswer answer(DataPath(QString::fromLatin1(name)));
        SaveImage(dialog, *pictures.front(), *FindExperiment(dialog.TemplateId()));
    }
    // (Qt's offscreen platform says it cannot raise the readout's tooltip.)
    EXPECT_TRUE(warnings.messages.filter(QStringLiteral("Painter")).isEmpty()) << warnings.messages.join(u'\n').toStdString();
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
    // An empty filter leaves the default kind, PNG; the SVG filter asks for vectors, while the
    // extension in each name matches its kind.
    for (auto const& [name, filter] : { std::pair { "curve.png", QString() }, std::pair { "curve.svg", svg } }) {
        FileAnswer answer(DataPath(QString::fromLatin1(name)), filter);
        SaveImage(dialog, ControlWithId(dialog, resonance::IDC_CURVE_PANEL), experiment);
    }
    QImage const png(DataPath(QStringLiteral("curve.png")));
    // The PNG is rendered at twice the panel's client width and height.
    EXPECT_EQ(png.size(), QSize(2 * client.Width(), 2 * client.Height()));
    EXPECT_TRUE(QSvgRenderer(DataPath(QStringLiteral("curve.svg"))).isValid());
    // The picture of the circuit too, as shown.
    auto const picture = DescribeDialog(dialog).pictures;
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
    // Sending the event straight to the widget gives the popup without showing the window.
    QPoint const at = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
    // The menu that opened is Qt's active popup; if none opened, the list stays empty.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QStringList texts;
    if (!menu)
        return texts;
    for (auto* action : menu->actions()) {
        QString text = action->isSeparator() ? QStringLiteral("-") : action->text();
        // A shortcut follows a tab in portable text, matching the form of kDialogItems.
        if (!action->shortcut().isEmpty())
            text += QLatin1Char('\t') + action->shortcut().toString(QKeySequence::PortableText);
        if (!action->isEnabled())
            text += QStringLiteral(" (off)");
        texts << text;
    }
    // The menu is closed so that the next right-click opens a fresh one.
    menu->close();
    return texts;
}

// The items that every menu shown here carries between the comparison's items and the measurement
// record, ending with a separator.
QStringList const kDialogItems { "导出实验报告(&R)...\tCtrl+Shift+S", "打印实验报告(&P)...\tCtrl+P", "打印预览(&V)...", "-" };

TEST_F(ExportTest, ContextMenusOfferThePanelsPicturesAndDialogsItemsAndFieldsKeepTheirOwn)
{
    CMyDlg2 dialog;
    Open(dialog);
    QWidget* panel = dialog.GetDlgItem(resonance::IDC_CURVE_PANEL)->Widget();
    // Before any curve is plotted, the panel's image and data items are present but disabled.
    QStringList const emptyPanel = MenuAfterRightClick(panel);
    ASSERT_GE(emptyPanel.size(), 5);
    EXPECT_EQ(emptyPanel.mid(0, 5), (QStringList { "复制图像(&I) (off)", "保存图像(&G)... (off)", "复制数据(&D) (off)",
                                         "导出数据(&E)... (off)", "-" }));

    Click(dialog, resonance::IDC_SIMULATE);
    QStringList const plotted = MenuAfterRightClick(panel);
    QStringList const record { "复制测量记录(&C)\tCtrl+Shift+C", "导出测量记录(&X)...", "清空测量记录(&L)" };
    // The curve comparison's items, in a dialog with curve panels.
    QStringList const comparison { "显示曲线比较(&M) (off)", "-" };
    EXPECT_EQ(plotted, QStringList({ "复制图像(&I)", "保存图像(&G)...", "复制数据(&D)", "导出数据(&E)...", "-", "加入比较(&A)" })
            + comparison + kDialogItems + record);

    auto const pictures = DescribeDialog(dialog).pictures;
    ASSERT_EQ(pictures.size(), 1u);
    QWidget* picture = nullptr;
    // The circuit picture is found among the dialog's direct children by the start of its
    // accessible name; the last match wins.
    for (auto* child : dialog.Widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->accessibleName().startsWith(QStringLiteral("电路图")))
            picture = child;
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(MenuAfterRightClick(picture),
        QStringList({ "复制图像(&I)", "保存图像(&G)...", "-" }) + comparison + kDialogItems + record);

    // The background and a button show only the dialog's items.
    EXPECT_EQ(MenuAfterRightClick(dialog.Widget()), comparison + kDialogItems + record);
    EXPECT_EQ(MenuAfterRightClick(dialog.GetDlgItem(resonance::IDC_SIMULATE)->Widget()),
        comparison + kDialogItems + record);

    // A number field keeps its own edit menu.
    QStringList const field = MenuAfterRightClick(Field(dialog, resonance::IDC_R));
    EXPECT_FALSE(field.isEmpty());
    // The field's menu carries none of the report items.
    EXPECT_FALSE(field.join(' ').contains(QStringLiteral("实验报告")));
    dialog.EndDialog(IDCANCEL);
}

// The placeholder's image items stay disabled until a circuit choice paints a picture over it.
TEST_F(ExportTest, PlaceholderItemsFollowThePicturePaintedOverIt)
{
    CMyDlg4 dialog;
    Open(dialog);
    QWidget* placeholder = dialog.GetDlgItem(first_order::IDC_CIRCUIT_PICTURE)->Widget();
    auto const before = MenuAfterRightClick(placeholder);
    ASSERT_GE(before.size(), 2);
    // Only the first two items are checked; the dialog's shared items follow them.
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
    // The key press asked for a file exactly once, and the report was written to the path given.
    ASSERT_EQ(answer.requests.size(), 1u);
    EXPECT_TRUE(QFile::exists(DataPath(QStringLiteral("by-key.pdf"))));
    // The field still shows its opening text, so the key press typed nothing into it.
    EXPECT_EQ(field->text(), QStringLiteral("0.1"));
    dialog.EndDialog(IDCANCEL);
}

}
