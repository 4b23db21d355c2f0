#pragma once

// The curve comparison of an experiment dialog: "加入比较" keeps the curve a
// panel shows with the input fields of the press that drew it, and the
// window "曲线比较 - <title>" shows the kept curves, a plot per quantity, with
// a readout of every curve under the mouse and the commands of its context
// menu: copy and save the image, copy and export the data, remove a curve,
// clear all, and for resonance curves the normalised view.

#include "report/curve_comparison.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QSize>

#include <cstddef>

class CDialog;
struct DialogDescription;
struct ExperimentInfo;

// Notes the fields of a press beside each curve it drew, from what the
// dialog shows after it (DescribeDialog); the report's observer calls it
// after every press.
void NotePress(CDialog const& dialog, DialogDescription const& shown, int button, ExperimentInfo const& experiment);
// A curve drawn anew without a press (by a check box, from the values of the
// last press) keeps the note of the curve its panel showed before; the
// observer calls it after a radio button's or check box's handler.
void NoteRedrawnCurves(CDialog const& dialog);

// Keeps the curve the panel shows and shows it in the comparison window.
void KeepPanelCurve(CDialog& dialog, int panel, ExperimentInfo const& experiment);
// Opens the comparison window (nothing when no curve is kept).
void ShowComparison(CDialog& dialog, ExperimentInfo const& experiment);

// The window's commands on one plot of the experiment's comparison.
QImage ComparisonImage(ExperimentInfo const& experiment, std::size_t plot);
QByteArray ComparisonSvg(ExperimentInfo const& experiment, std::size_t plot);
void CopyComparisonImage(ExperimentInfo const& experiment, std::size_t plot);
void SaveComparisonImage(ExperimentInfo const& experiment, std::size_t plot);
void CopyComparisonData(ExperimentInfo const& experiment, std::size_t plot);
void ExportComparisonData(ExperimentInfo const& experiment, std::size_t plot);
// Removes every kept curve after asking; true when they went.
bool ClearComparison(ExperimentInfo const& experiment);
