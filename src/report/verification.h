#pragma once

// The section "验证" of a lab report: the law each experiment is about,
// checked against the values its dialog shows, in sentences with the numbers.
// The formulas live with each experiment's physics; this only reads the shown
// texts and puts the results into words. A check with nothing to check yet
// (no current computed, a table not measured, no curve drawn) says so in one
// line.

#include <QString>

#include <map>
#include <vector>

struct ReportCurve;

// Field texts by field identifier, as the dialog shows them.
using ShownTexts = std::map<int, QString>;

std::vector<QString> VerificationLines(int templateId, ShownTexts const& texts, std::vector<ReportCurve> const& curves);
