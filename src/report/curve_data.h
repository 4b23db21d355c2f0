#pragma once

// A plotted curve as data: one row per sample with the sample number n, its
// abscissa in SI units (t in s, or omega in rad/s), the value drawn in panel
// units and the value in SI units of the quantity the curve stands for, e.g.
// "n,t (s),y (panel units),i_C (A)". A sample that draws nothing leaves its
// value cells empty. Without a usable scale only n and the drawn value.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct CurveScale;
struct PlottedCurve;

struct CurveTable {
    QStringList header;
    QList<QStringList> rows;
};

CurveTable TabulateCurve(PlottedCurve const& curve);
// The heading of a curve's time or angular frequency: "t (s)", "ω (rad/s)".
QString AbscissaHeader(CurveScale const& scale);
QByteArray CurveCsv(PlottedCurve const& curve);
QString CurveTabSeparated(PlottedCurve const& curve);
