/*
 * Turns one plotted curve into a table with a row per sample, from firstSample to kLastSample.
 * Columns appear only where they apply: the SI abscissa when the scale is usable, panel x for a
 * trajectory, the trajectory abscissa's SI value, the panel value, and the curve's SI value.
 * CurveCsv and CurveTabSeparated format this same table.
 */
#include "report/curve_data.h"

#include "core/number_text.h"
#include "drawing/plot_curve.h"
#include "platform/interface_text.h"
#include "report/csv.h"

#include <QCoreApplication>

namespace {

QString Number(double value) { return NumberText(value); }

}

QString AbscissaHeader(CurveScale const& scale)
{
    return scale.abscissa == CurveScale::Abscissa::AngularFrequency ? QStringLiteral("ω (rad/s)") : QStringLiteral("t (s)");
}

CurveTable TabulateCurve(PlottedCurve const& curve)
{
    CurveTable table;
    auto const* scale = curve.UsableScale();
    table.header << QCoreApplication::translate("CurveData", "样点 n");
    if (scale)
        table.header << AbscissaHeader(*scale);
    // A trajectory also has each sample's x, and its quantity.
    auto const* x = scale && scale->abscissaQuantity ? &*scale->abscissaQuantity : nullptr;
    // A trajectory is detected from the stored panel xs, not from the scale, so a panel-x column
    // can appear even without a usable scale.
    bool const trajectory = !curve.xs.empty();
    if (trajectory)
        table.header << QCoreApplication::translate("CurveData", "面板横坐标（绘图单位）");
    table.header << QCoreApplication::translate("CurveData", "面板纵坐标（绘图单位）");
    if (x)
        table.header << QStringLiteral("%1 (%2)").arg(QString::fromStdString(x->symbol), QString::fromStdString(x->unit));
    if (scale)
        table.header << QStringLiteral("%1 (%2)").arg(QString::fromStdString(scale->symbol),
            QString::fromStdString(scale->unit));

    // Unlike the plotted line, this starts at firstSample even when it is negative. Such rows keep
    // n and the abscissa but leave every value cell blank. Each cell is added under the same
    // condition as its header, so columns line up.
    for (int n = curve.firstSample; n <= kLastSample; ++n) {
        QStringList row { QString::number(n) };
        if (scale)
            row << Number(scale->AbscissaAt(n));
        std::optional<double> value;
        if (n >= 0 && n < int(curve.values.size()))
            value = curve.values[std::size_t(n)];
        if (trajectory)
            row << (value ? Number(curve.PanelX(n)) : QString());
        row << (value ? Number(*value) : QString());
        if (x)
            row << (value ? Number(x->ValueOf(curve.PanelX(n))) : QString());
        if (scale)
            row << (value ? Number(scale->ValueOf(*value)) : QString());
        table.rows << row;
    }
    return table;
}

QByteArray CurveCsv(PlottedCurve const& curve)
{
    auto const table = TabulateCurve(curve);
    return CsvTable(table.header, table.rows);
}

QString CurveTabSeparated(PlottedCurve const& curve)
{
    auto const table = TabulateCurve(curve);
    return TabSeparatedTable(table.header, table.rows);
}
