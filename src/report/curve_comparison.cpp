/*
 * Keeps curves from several runs of an experiment, grouped into plots by a key made from each
 * curve's abscissa and quantity. It turns each plot into drawable lines, a data table, a summary
 * of start, end and extremes, and pointer hit tests. AddToComparison files a curve under its key
 * and gives it the lowest pen not yet used in that plot; RemoveFromComparison drops a curve, and
 * drops its plot once the plot is empty. ComparisonPlotData, ComparisonTable and ComparisonSummary
 * all sample the curves through SamplesOf, and Normalised decides normalisation once per plot, so
 * every curve of a plot is shown alike. Comparisons live in a static map keyed by the experiment's
 * template id for the whole run.
 */
#include "report/curve_comparison.h"

#include "core/number_text.h"
#include "drawing/curve_readout.h"
#include "drawing/physics_text.h"
#include "platform/interface_text.h"
#include "report/experiments.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <utility>

namespace {

QString Text(std::string const& text) { return QString::fromStdString(text); }

// Precondition: the curve has a usable scale, which is what CanCompare checks; the pointer is
// dereferenced without a null test.
CurveScale const& ScaleOf(KeptCurve const& kept) { return *kept.curve.UsableScale(); }

// Two curves share a plot exactly when these strings match: the abscissa part (trajectory quantity
// as symbol/unit, else "t" or "ω"), a '|', then the quantity's symbol/unit. For example, a time
// curve of u_C in V gives "t|u_C/V".
QString KeyOf(CurveScale const& scale)
{
    QString abscissa;
    if (auto const* other = scale.TrajectoryAbscissa())
        abscissa = Text(other->symbol) + QLatin1Char('/') + Text(other->unit);
    else
        abscissa = scale.abscissa == CurveScale::Abscissa::Time ? QStringLiteral("t") : QStringLiteral("ω");
    return abscissa + QLatin1Char('|') + Text(scale.symbol) + QLatin1Char('/') + Text(scale.unit);
}

QString NameOf(CurveScale const& scale)
{
    // A trajectory's page is named by its quantity's symbol with the abscissa quantity's symbol as
    // the argument; other pages are named by the quantity's name and symbol.
    if (auto const* other = scale.TrajectoryAbscissa())
        return QCoreApplication::translate("CurveComparison", "状态轨迹 %1(%2)").arg(Text(scale.symbol), Text(other->symbol));
    return QStringLiteral("%1 %2").arg(PhysicsText(scale.name), Text(scale.symbol));
}

bool Normalisable(CurveScale const& scale)
{
    // Both divisors in SamplesOf come from here: omega0 must be positive (a NaN fails this test
    // too) and the reference must be finite and nonzero, so normalised values stay finite.
    return scale.abscissa == CurveScale::Abscissa::AngularFrequency && scale.omega0 > 0 && scale.reference
        && std::isfinite(scale.reference->value) && scale.reference->value != 0;
}

// One sample of a kept curve: its abscissa and value in the plot's units;
// nothing where the sample draws nothing.
struct Sample {
    std::optional<double> x, y;
};

// NaN and infinities become "nothing", so they break a line just as a missing sample does.
std::optional<double> Finite(double value)
{
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

// Gives one Sample per index from max(0, firstSample) through kLastSample, so curves with the same
// first sample give vectors of equal length. ComparisonTable compares these vectors. Indices past
// the end of values count as missing. When normalised, x is divided by omega0 and y by the
// reference value. For example, omega0 = 1000 with AbscissaAt(n) = 500 gives x = 0.5, and a value
// of 0.05 A with a reference of 0.1 A gives y = 0.5.
std::vector<Sample> SamplesOf(KeptCurve const& kept, bool normalised)
{
    auto const& curve = kept.curve;
    auto const& scale = ScaleOf(kept);
    auto const* other = scale.TrajectoryAbscissa();
    std::vector<Sample> samples;
    for (int n = std::max(0, curve.firstSample); n <= kLastSample; ++n) {
        auto const value = n < int(curve.values.size()) ? curve.values[std::size_t(n)] : std::nullopt;
        Sample sample;
        if (other)
            sample.x = value ? Finite(other->ValueOf(curve.PanelX(n))) : std::nullopt;
        else
            sample.x = Finite(normalised ? scale.AbscissaAt(n) / scale.omega0 : scale.AbscissaAt(n));
        if (value)
            sample.y = Finite(normalised ? scale.ValueOf(*value) / scale.reference->value : scale.ValueOf(*value));
        samples.push_back(sample);
    }
    return samples;
}

// Splits samples into stretches at every sample lacking x or y. A new stretch opens only when the
// current one has points, so a run of gaps makes one break. For example, present, missing,
// missing, present gives two one-point stretches. The last stretch may be empty, and a curve with
// nothing drawn is one empty stretch.
PlotLine LineOf(std::vector<Sample> const& samples, QString legend)
{
    PlotLine line;
    line.legend = std::move(legend);
    line.stretches.emplace_back();
    for (auto const& sample : samples) {
        if (!sample.x || !sample.y) {
            if (!line.stretches.back().empty())
                line.stretches.emplace_back();
            continue;
        }
        line.stretches.back().push_back({ *sample.x, *sample.y });
    }
    return line;
}

// The CJK ideograph blocks plus the fullwidth equals sign, so LegendTerm's skipping of a leading
// quantity name also passes over a fullwidth '='.
bool IsIdeograph(QChar c) { return (c.unicode() >= 0x3400 && c.unicode() <= 0x9FFF) || c.unicode() == 0xFF1D; }

// The SI symbol of a unit as the dialogs write it beside a field.
QString UnitSymbol(QString const& unit)
{
    // Keyed by the trimmed unit text. A unit not listed is returned trimmed but unchanged, so "mH"
    // stays "mH" and TakesPrefix then rejects it.
    static std::map<QString, QString> const kSymbols {
        { QStringLiteral("欧"), QStringLiteral("Ω") },
        { QStringLiteral("欧姆"), QStringLiteral("Ω") },
        { QStringLiteral("伏"), QStringLiteral("V") },
        { QStringLiteral("安"), QStringLiteral("A") },
        { QStringLiteral("法"), QStringLiteral("F") },
        { QStringLiteral("亨"), QStringLiteral("H") },
        { QStringLiteral("西"), QStringLiteral("S") },
        { QStringLiteral("秒"), QStringLiteral("s") },
        { QStringLiteral("v"), QStringLiteral("V") },
    };
    QString const trimmed = unit.trimmed();
    auto const found = kSymbols.find(trimmed);
    return found == kSymbols.end() ? trimmed : found->second;
}

bool TakesPrefix(QString const& symbol)
{
    // Only a bare SI symbol may gain a prefix; a unit already prefixed or compound keeps the
    // field's text as typed.
    static QStringList const kUnits { QStringLiteral("Ω"), QStringLiteral("V"), QStringLiteral("A"),
        QStringLiteral("F"), QStringLiteral("H"), QStringLiteral("S"), QStringLiteral("s") };
    return kUnits.contains(symbol);
}

// 4.7e-06 F -> "4.7 µF", 100 Ω -> "100 Ω": six significant digits at most,
// no trailing zeros.
QString WithPrefix(double value, QString const& symbol)
{
    // Beyond femto and tera the nearest prefix, with a longer number.
    int const exponent = value == 0 ? 0 : int(std::floor(std::log10(std::fabs(value)) + 1e-12));
    // The exponent is the decimal order of magnitude: 4.7e-06 gives floor(-5.33) = -6. The 1e-12
    // keeps an exact power such as 1000 from falling one order low through rounding in log10.
    // Clamping to -15..14 keeps the lookup within the prefixes, and its result is dereferenced
    // unchecked.
    auto const prefix = *SiPrefixFor(std::clamp(exponent, -15, 14));
    // The value expressed in the chosen prefix's unit, which is the number to print.
    double const scaled = value * std::pow(10.0, -prefix.power);
    std::array<char, 64> buffer {};
    // General format with precision 6 prints at most six significant digits and drops trailing
    // zeros; 64 characters hold any double printed this way.
    auto const result
        = std::to_chars(buffer.data(), buffer.data() + buffer.size(), scaled, std::chars_format::general, 6);
    QString number = QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
    // The ASCII hyphen is replaced by the typographic minus sign U+2212.
    if (number.startsWith(QLatin1Char('-')))
        number.replace(0, 1, QChar(0x2212));
    return QStringLiteral("%1 %2%3").arg(number, QString::fromUtf8(prefix.symbol.data(), qsizetype(prefix.symbol.size())), symbol);
}

}

std::size_t CurveComparison::CurveCount() const
{
    // The total number of kept curves across all plots of the comparison.
    std::size_t count = 0;
    for (auto const& plot : plots)
        count += plot.curves.size();
    return count;
}

CurveComparison& ComparisonOf(ExperimentInfo const& experiment)
{
    // A function-local static map keyed by template id. operator[] creates an empty comparison for
    // an unseen id, and std::map references stay valid across later inserts, so the returned
    // reference lasts for the run. Experiments with the same template id share one comparison.
    static std::map<int, CurveComparison> comparisons;
    return comparisons[experiment.templateId];
}

void ForgetAllComparisons()
{
    // Resets only experiments that AllExperiments lists, and creates an empty entry for any that
    // had none.
    for (auto const& experiment : AllExperiments())
        ComparisonOf(experiment) = {};
}

bool CanCompare(PlottedCurve const& curve) { return curve.UsableScale() != nullptr; }

// Finds the plot with the curve's key, or appends a new one named by NameOf, with its caption from
// CurveCaption and NameOf as the fallback. The pen is the smallest index no curve of that plot
// uses, so removing pen 1 from {0, 1, 2} means the next curve gets 1 again. Returns the plot's
// index.
std::size_t AddToComparison(CurveComparison& comparison, KeptCurve curve)
{
    auto const& scale = ScaleOf(curve);
    QString const key = KeyOf(scale);
    auto found = std::ranges::find(comparison.plots, key, &ComparisonPlot::key);
    if (found == comparison.plots.end()) {
        comparison.plots.push_back({ key, NameOf(scale), CurveCaption(curve.curve, NameOf(scale)), {} });
        // push_back may reallocate and invalidate the old end iterator, so the iterator is taken
        // again as the new last plot.
        found = comparison.plots.end() - 1;
    }
    std::size_t pen = 0;
    while (std::ranges::find(found->curves, pen, &KeptCurve::pen) != found->curves.end())
        ++pen;
    curve.pen = pen;
    found->curves.push_back(std::move(curve));
    return std::size_t(found - comparison.plots.begin());
}

// Out-of-range indices are ignored. Erasing a curve shifts later curve indices of that plot down
// by one, and erasing an emptied plot shifts later plot indices the same way, so callers must
// refresh any indices they hold.
void RemoveFromComparison(CurveComparison& comparison, std::size_t plot, std::size_t curve)
{
    if (plot >= comparison.plots.size() || curve >= comparison.plots[plot].curves.size())
        return;
    auto& curves = comparison.plots[plot].curves;
    curves.erase(curves.begin() + std::ptrdiff_t(curve));
    if (curves.empty())
        comparison.plots.erase(comparison.plots.begin() + std::ptrdiff_t(plot));
}

// In order, it strips a trailing '=' or '＝', strips a bracketed unit at the end, drops the leading
// ideographs, and formats the value. For example, label "电阻R=" with text "100" and unit "欧"
// becomes name "R" and symbol "Ω", giving "R = 100 Ω".
QString LegendTerm(KeptField const& field)
{
    QString name = field.label.trimmed();
    QString unit = field.unit;
    if (name.endsWith(QLatin1Char('=')) || name.endsWith(QChar(0xFF1D)))
        name.chop(1);
    // "R1（欧）": the unit in brackets after the name.
    for (auto const& [open, close] : { std::pair { QChar(0xFF08), QChar(0xFF09) }, std::pair { QChar('('), QChar(')') } }) {
        // Fullwidth brackets are tried, then ASCII ones. The bracket must close the label and must
        // have a name before it (start > 0). For "R1（欧）", start is 2, the unit read is "欧" and the
        // name becomes "R1". The field's own unit wins when it is not empty.
        int const start = int(name.lastIndexOf(open));
        if (start > 0 && name.endsWith(close)) {
            if (unit.isEmpty())
                unit = name.mid(start + 1, name.size() - start - 2);
            name.truncate(start);
        }
    }
    // "电阻R" -> "R": the symbol after the quantity's name.
    qsizetype first = 0;
    // A label made only of ideographs leaves first at its size, so the name is kept whole rather
    // than emptied.
    while (first < name.size() && IsIdeograph(name[first]))
        ++first;
    if (first < name.size())
        name = name.mid(first);
    name = name.trimmed();

    QString const symbol = UnitSymbol(unit);
    // A text that parses to a finite number with a bare SI unit is printed again with a prefix.
    // Otherwise the text is shown as typed, followed by the symbol when there is one.
    auto const value = ParseNumber(field.text.trimmed().toStdString());
    if (value && std::isfinite(*value) && TakesPrefix(symbol))
        return QStringLiteral("%1 = %2").arg(name, WithPrefix(*value, symbol));
    return symbol.isEmpty() ? QStringLiteral("%1 = %2").arg(name, field.text.trimmed())
                            : QStringLiteral("%1 = %2 %3").arg(name, field.text.trimmed(), symbol);
}

// Collects every field label of the plot, then keeps those whose trimmed text is not the same on
// every curve; a curve without the field counts as empty text. The press button name is a term
// only when presses differ. A curve with no terms is named by its press time. Names that are still
// alike get the press time appended.
QStringList Legends(ComparisonPlot const& plot)
{
    // Every label any curve has, in the order they first appear.
    QStringList labels;
    for (auto const& kept : plot.curves)
        for (auto const& field : kept.fields)
            if (!labels.contains(field.label))
                labels << field.label;
    auto const textOf = [](KeptCurve const& kept, QString const& label) -> KeptField const* {
        auto const found = std::ranges::find(kept.fields, label, &KeptField::label);
        return found == kept.fields.end() ? nullptr : &*found;
    };
    // Compares each curve with the first. With no curves the loop never runs, so front() is never
    // reached and the result is false.
    auto const differs = [&](auto const& valueOf) {
        for (auto const& kept : plot.curves)
            if (valueOf(kept) != valueOf(plot.curves.front()))
                return true;
        return false;
    };
    bool const pressDiffers = differs([](KeptCurve const& kept) { return kept.press; });
    QStringList differing;
    for (auto const& label : labels)
        if (differs([&](KeptCurve const& kept) {
                auto const* field = textOf(kept, label);
                return field ? field->text.trimmed() : QString();
            }))
            differing << label;
    // A lone curve, or curves alike in every field, are named by their values.
    if (differing.isEmpty() && !pressDiffers)
        differing = labels;

    QStringList legends;
    for (auto const& kept : plot.curves) {
        QStringList terms;
        if (pressDiffers && !kept.press.isEmpty())
            terms << kept.press;
        for (auto const& label : differing)
            if (auto const* field = textOf(kept, label))
                terms << LegendTerm(*field);
        // When no term applies (no fields, and the press is the same or empty), the legend falls
        // back to the press time.
        legends << (terms.isEmpty() ? kept.pressed.toString(QStringLiteral("HH:mm:ss")) : terms.join(QStringLiteral(", ")));
    }
    // Curves named alike (the same values pressed twice) are told apart by
    // the time of their press.
    QStringList const plain = legends;
    // Duplicates are counted in the unsuffixed copy, so suffixing the first of a pair cannot hide
    // the second. Two presses within the same second still share a name.
    for (qsizetype i = 0; i < legends.size(); ++i)
        if (plain.count(plain[i]) > 1)
            legends[i] += QStringLiteral(" (%1)").arg(plot.curves[std::size_t(i)].pressed.toString(QStringLiteral("HH:mm:ss")));
    return legends;
}

bool CanNormalise(ComparisonPlot const& plot)
{
    // An empty plot cannot be normalised, and one curve without omega0 or a reference stops
    // normalisation for all of them.
    return !plot.curves.empty()
        && std::ranges::all_of(plot.curves, [](KeptCurve const& kept) { return Normalisable(ScaleOf(kept)); });
}

namespace {

// A request to normalise is honoured only when the plot allows it; otherwise the caption, data and
// table all fall back to physical units.
bool Normalised(ComparisonPlot const& plot, bool asked) { return asked && CanNormalise(plot); }

// The axes of the plot: its first curve's scale, or the ratios when normalised.
std::pair<PlotAxis, PlotAxis> AxesOf(ComparisonPlot const& plot, bool normalised)
{
    // The axes come from the first curve. When not normalised, it builds the full plot data of
    // that one curve just to borrow its axes. The normalised axes carry no unit, so readouts use
    // significant digits.
    auto const& scale = ScaleOf(plot.curves.front());
    if (normalised)
        return { PlotAxis { QStringLiteral("ω/ω0"), std::nullopt },
            PlotAxis { Text(scale.symbol) + QLatin1Char('/') + PhysicsText(scale.reference->name), std::nullopt } };
    auto data = CurvePlotDataOf(std::span(&plot.curves.front().curve, 1));
    return { data.x, data.y };
}

QString Header(QString const& symbol, std::optional<std::string> const& unit)
{
    return unit ? QStringLiteral("%1 (%2)").arg(symbol, Text(*unit)) : symbol;
}

}

QString ComparisonCaption(ComparisonPlot const& plot, bool normalised)
{
    // Outside normalisation the caption stored when the plot was opened is used unchanged.
    if (!Normalised(plot, normalised))
        return plot.caption;
    auto const& scale = ScaleOf(plot.curves.front());
    return QCoreApplication::translate("CurveComparison", "通用谐振曲线 %1/%2 随 ω/ω0 变化").arg(Text(scale.symbol), PhysicsText(scale.reference->name));
}

// Legends come in curve order, so legends[i] names curve i. Each line keeps its stored pen, so a
// curve keeps its colour when others are removed. paths marks trajectories, so NearestLine
// measures the distance to the path instead of the distance within a column.
CurvePlotData ComparisonPlotData(ComparisonPlot const& plot, bool normalised)
{
    CurvePlotData data;
    if (plot.curves.empty())
        return data;
    bool const asNormalised = Normalised(plot, normalised);
    std::tie(data.x, data.y) = AxesOf(plot, asNormalised);
    auto const legends = Legends(plot);
    for (std::size_t i = 0; i < plot.curves.size(); ++i) {
        data.lines.push_back(LineOf(SamplesOf(plot.curves[i], asNormalised), legends[qsizetype(i)]));
        data.lines.back().pen = plot.curves[i].pen;
    }
    data.paths = ScaleOf(plot.curves.front()).TrajectoryAbscissa() != nullptr;
    return data;
}

// The table is shared when the plot is not a trajectory and every curve's abscissa list equals the
// first's exactly: the same length, the same doubles and the same gaps. Then one x column is
// followed by a value column per curve. Otherwise each curve gets an x and a value column, rows
// run to the longest curve, and a curve lacking a drawn point there leaves both cells blank.
CurveTable ComparisonTable(ComparisonPlot const& plot, bool normalised)
{
    CurveTable table;
    if (plot.curves.empty())
        return table;
    bool const asNormalised = Normalised(plot, normalised);
    auto const& scale = ScaleOf(plot.curves.front());
    auto const* other = scale.TrajectoryAbscissa();
    QString const xHeader = asNormalised ? QStringLiteral("ω/ω0")
        : other                          ? Header(Text(other->symbol), other->unit)
                                         : AbscissaHeader(scale);
    QString const yHeader = asNormalised ? Text(scale.symbol) + QLatin1Char('/') + PhysicsText(scale.reference->name)
                                         : Header(Text(scale.symbol), scale.unit);
    auto const legends = Legends(plot);
    std::vector<std::vector<Sample>> samples;
    for (auto const& kept : plot.curves)
        samples.push_back(SamplesOf(kept, asNormalised));
    auto const abscissas = [](std::vector<Sample> const& curve) {
        std::vector<std::optional<double>> xs;
        for (auto const& sample : curve)
            xs.push_back(sample.x);
        return xs;
    };
    // Curves that start at different samples give lists of different lengths, so they fail this
    // test and use paired columns.
    bool const shared = !other
        && std::ranges::all_of(samples, [&](auto const& curve) { return abscissas(curve) == abscissas(samples.front()); });
    auto const number = [](std::optional<double> value) {
        return value ? NumberText(*value) : QString();
    };
    if (shared) {
        table.header << xHeader;
        for (auto const& legend : legends)
            table.header << yHeader + QLatin1Char(' ') + legend;
        for (std::size_t n = 0; n < samples.front().size(); ++n) {
            // In the shared layout a row is kept even where some or all values are missing; only
            // the value cells are blank.
            QStringList row { number(samples.front()[n].x) };
            for (auto const& curve : samples)
                row << number(curve[n].y);
            table.rows << row;
        }
        return table;
    }
    std::size_t longest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        table.header << xHeader + QLatin1Char(' ') + legends[qsizetype(i)]
                     << yHeader + QLatin1Char(' ') + legends[qsizetype(i)];
        longest = std::max(longest, samples[i].size());
    }
    for (std::size_t n = 0; n < longest; ++n) {
        QStringList row;
        for (auto const& curve : samples) {
            bool const drawn = n < curve.size() && curve[n].x && curve[n].y;
            row << (drawn ? number(curve[n].x) : QString()) << (drawn ? number(curve[n].y) : QString());
        }
        table.rows << row;
    }
    return table;
}

QString AxisValueText(double value, PlotAxis const& axis)
{
    // Axes with a unit are shown through FormatSi; axes without one, such as the normalised ratio,
    // through FormatSignificant.
    return QString::fromStdString(axis.unit ? FormatSi(value, *axis.unit) : FormatSignificant(value));
}

// The last space-separated word of the axis name; a name without spaces is returned whole.
QString AxisSymbol(PlotAxis const& axis) { return axis.name.section(QLatin1Char(' '), -1); }

// Reads the plot data as drawn, so its values follow the normalisation and skip gaps. The start
// and end are the first and last drawn points over all stretches. A curve with no drawn point gets
// four empty cells. Each cell reads as the value, then the abscissa's symbol and value.
CurveTable ComparisonSummary(ComparisonPlot const& plot, bool normalised)
{
    CurveTable table;
    auto const data = ComparisonPlotData(plot, normalised);
    if (data.lines.empty())
        return table;
    QString const y = AxisSymbol(data.y);
    table.header << QCoreApplication::translate("CurveComparison", "曲线")
                 << QCoreApplication::translate("CurveComparison", "起点 %1").arg(y)
                 << QCoreApplication::translate("CurveComparison", "终点 %1").arg(y)
                 << QCoreApplication::translate("CurveComparison", "最大值 %1").arg(y)
                 << QCoreApplication::translate("CurveComparison", "最小值 %1").arg(y);
    auto const cell = [&data](QPointF point) {
        return QCoreApplication::translate("CurveComparison", "%1（%2 = %3）")
            .arg(AxisValueText(point.y(), data.y), AxisSymbol(data.x), AxisValueText(point.x(), data.x));
    };
    for (auto const& line : data.lines) {
        std::vector<QPointF> points;
        for (auto const& stretch : line.stretches)
            points.insert(points.end(), stretch.begin(), stretch.end());
        QStringList row { line.legend };
        if (!points.empty()) {
            // Of equal extremes the first: where the curve reaches it first.
            auto const byValue = [](QPointF a, QPointF b) { return a.y() < b.y(); };
            auto const largest = std::ranges::max_element(points, byValue);
            auto const smallest = std::ranges::min_element(points, byValue);
            row << cell(points.front()) << cell(points.back()) << cell(*largest) << cell(*smallest);
        } else {
            row << QString() << QString() << QString() << QString();
        }
        table.rows << row;
    }
    return table;
}

// Scans stretches and segments in order and returns the first segment whose x range contains x. On
// a line that doubles back, that is the earliest crossing only. A one-point stretch matches only
// its exact x, and a vertical segment gives its first point's y. For example, (1,2) to (3,6) at x
// = 2 gives 2 + 0.5 × 4 = 4.
std::optional<double> LineValueAt(PlotLine const& line, double x)
{
    for (auto const& stretch : line.stretches) {
        if (stretch.size() == 1 && stretch.front().x() == x)
            return stretch.front().y();
        for (std::size_t i = 1; i < stretch.size(); ++i) {
            QPointF const a = stretch[i - 1], b = stretch[i];
            if (x < std::min(a.x(), b.x()) || x > std::max(a.x(), b.x()))
                continue;
            if (a.x() == b.x())
                return a.y();
            return a.y() + (x - a.x()) / (b.x() - a.x()) * (b.y() - a.y());
        }
    }
    return std::nullopt;
}

// Distances are squared and measured in device units, so both axes weigh as drawn whatever their
// scales. The projection parameter t is found in device space and applied to the values, which
// gives the same point because Map is linear per axis. t is clamped to the segment, and a
// zero-length segment uses its start. A line with no points gives nothing.
std::optional<QPointF> NearestPointOnPath(PlotLine const& line, PlotFrame const& frame, QPointF device)
{
    std::optional<QPointF> nearest;
    // Its value is read only after nearest has been set, so the starting 0 never wins a
    // comparison.
    double nearestDistance = 0;
    auto const consider = [&](QPointF value) {
        QPointF const offset = frame.Map(value) - device;
        double const distance = QPointF::dotProduct(offset, offset);
        if (!nearest || distance < nearestDistance) {
            nearest = value;
            nearestDistance = distance;
        }
    };
    for (auto const& stretch : line.stretches) {
        if (stretch.size() == 1)
            consider(stretch.front());
        // The foot of the perpendicular on each segment, as drawn.
        for (std::size_t i = 1; i < stretch.size(); ++i) {
            QPointF const a = frame.Map(stretch[i - 1]), b = frame.Map(stretch[i]);
            QPointF const along = b - a;
            double const length = QPointF::dotProduct(along, along);
            double const t = length > 0 ? std::clamp(QPointF::dotProduct(device - a, along) / length, 0.0, 1.0) : 0.0;
            consider(stretch[i - 1] + t * (stretch[i] - stretch[i - 1]));
        }
    }
    return nearest;
}

// Gives nothing for an undrawn frame. For paths it picks the line whose nearest point is closest
// in device units. Otherwise it converts the pointer's column to an abscissa, takes each line's
// value there, and compares vertical device distances; lines not spanning that column are skipped.
// The strict < gives a tie to the earlier line.
std::optional<std::size_t> NearestLine(CurvePlotData const& data, PlotFrame const& frame, QPointF device)
{
    if (!frame.drawn)
        return std::nullopt;
    if (data.paths) {
        std::optional<std::size_t> nearest;
        double nearestDistance = 0;
        for (std::size_t i = 0; i < data.lines.size(); ++i) {
            auto const point = NearestPointOnPath(data.lines[i], frame, device);
            if (!point)
                continue;
            QPointF const offset = frame.Map(*point) - device;
            double const distance = QPointF::dotProduct(offset, offset);
            if (!nearest || distance < nearestDistance) {
                nearest = i;
                nearestDistance = distance;
            }
        }
        return nearest;
    }
    double const x = frame.ValueX(device.x());
    std::optional<std::size_t> nearest;
    double nearestDistance = 0;
    for (std::size_t i = 0; i < data.lines.size(); ++i) {
        auto const value = LineValueAt(data.lines[i], x);
        if (!value)
            continue;
        double const distance = std::fabs(frame.Map({ x, *value }).y() - device.y());
        if (!nearest || distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}
