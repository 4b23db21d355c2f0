#pragma once

// The section "验证" of a lab report: the law each experiment is about,
// checked against the values its dialog shows, in sentences with the numbers.
// The formulas live with each experiment's physics; this only reads the shown
// texts and puts the results into words. A check with nothing to check yet
// (no current computed, a table not measured, no curve drawn) says so in one
// line. A result that its button would now compute anew from other values
// (the student changed an input since) is called out of date, with the
// values it was computed from when the latest press of that button is known.

#include <QString>

#include <map>
#include <vector>

class CDialog;
struct ReportCurve;
struct ShownField;

// Field texts by field identifier, as the dialog shows them.
using ShownTexts = std::map<int, QString>;

// The texts of the fields the dialog shows (not those it hides).
ShownTexts VisibleTexts(std::vector<ShownField> const& fields);

// What the dialog showed right after a press of one of its buttons.
struct ShownAfterPress {
    int button {};
    ShownTexts texts;
};
// The latest press of each button, the latest last.
using Presses = std::vector<ShownAfterPress>;

// Notes what the dialog shows after a press of the button; kept as long as
// the dialog's window lives.
void KeepShownAfterPress(CDialog const& dialog, int button, std::vector<ShownField> const& fields);
Presses PressesOf(CDialog const& dialog);

std::vector<QString> VerificationLines(int templateId, ShownTexts const& texts, std::vector<ReportCurve> const& curves,
    Presses const& presses = {});
