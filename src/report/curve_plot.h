#pragma once

// The report's plot of response curves in physical units: a caption, a frame
// with a grid at round tick values (1, 2 or 5 times a power of ten), the
// curves drawn from the samples the panel drew, and both axes with their tick
// labels and quantities in SI units ("时间 t (ms)", "回路电流 I (mA)"). The
// PDF, the printer, and a curve's saved or copied image all draw through this
// one routine, so an image pasted into a report is the report's own plot.
//
// It takes several curves so that curves of one quantity can share a plot;
// the axes then span them all and take the first curve's scale.

#include "drawing/plot_curve.h"

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <span>

class QPainter;

// The plot's natural size in points: laid out in a box of this size, its
// texts have their report sizes. Images draw it scaled to the size asked for.
inline constexpr QSizeF kCurvePlotSize { 400, 250 };

// Draws into box (painter units, taken as points for the texts' sizes).
void DrawCurvePlot(QPainter& painter, QRectF box, QString const& fontFamily, QString const& caption,
    std::span<PlottedCurve const> curves);

// Draws the plot laid out at its natural proportions and scaled uniformly to
// fill a device area of the given size from its top-left corner.
void DrawCurvePlotScaled(QPainter& painter, QSizeF size, QString const& fontFamily, QString const& caption,
    std::span<PlottedCurve const> curves);

// What the curve is, from its scale's quantity: "电容电压 u_C 随时间变化曲线";
// fallback when the scale does not say.
QString CurveCaption(PlottedCurve const& curve, QString const& fallback);
