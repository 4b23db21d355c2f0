#pragma once

// How a dialog names its controls, read from its template the way a sighted
// student reads the dialog: the label just left of a field, the heading
// above a table's column, the short unit label after a field, the part of
// the dialog a control lies in, the caption right above a curve panel.
// Screen readers, the measurement record, the report and the curve
// comparison's legend all name fields and panels through these functions,
// so they can never disagree about a field's name or unit.

#include "platform/dialog_template.h"

#include <QString>

#include <functional>
#include <span>
#include <vector>

class CDialog;

// How far, in dialog units, a label may stand from the control it tells
// about: the templates leave 0 to 8 units between a label and its field.
inline constexpr int kLabelDistance = 10;

enum class Toward { Left, Right, Up };

// The nearest control that `accept` takes, on `from`'s row to its left or
// right or in its column above it, at most `distance` dialog units away; the
// first in template order of two as near.
ControlTemplate const* Neighbour(std::span<ControlTemplate const> controls, ControlTemplate const& from, Toward toward,
    std::function<bool(ControlTemplate const&)> const& accept, int distance = kLabelDistance);

// A static text with a text in the template.
bool IsLabel(ControlTemplate const& control);

// A caption without its mnemonic marker: "&" marks no letter that is said
// or printed ("&&" shows one "&").
QString WithoutMnemonic(QString text);
// "R1=" and "则电流值=" are read as "R1" and "则电流值", without the mnemonic
// marker.
QString Spoken(QString text);

// The names' own words ("，", "左侧") in the interface's language; in the
// source language while a SourceTexts lives, as the record's column names are.
QString NameWords(char const* source);

// The text a control shows: from the template as the dialog opens, or as a
// dialog shows it now (a dialog may relabel a shared place).
using ShownTextOf = std::function<QString(ControlTemplate const&)>;
QString TemplateText(ControlTemplate const& control);

// How the dialog names a number field. The label (or button text) on its
// row just to its left, looking past the other fields of a table row to the
// row's label; for a table cell the heading of its column; the short label
// right after it as its unit; and the part of the dialog it lies in. A field
// that shares its place with another names itself and its unit in the
// template. shownText gives the text a label shows; without it, the
// template's text.
struct FieldNames {
    QString label;   // "电阻R=", "R1（欧）"; a table cell's row label
    QString heading; // a table cell's column heading, else empty
    QString unit;    // "欧", "rad/s"; empty when the label carries it or there is none
    QString context; // "电路(a)", else empty
    QString caption; // the name without its unit: "电路(b) R1", "图(a) U(v)，RL=100Ω"
    QString name;    // what a screen reader says and the record's column: "电路(b) R1（欧）"
};
FieldNames DescribeField(DialogTemplate const& dialog, ControlTemplate const& field, ShownTextOf const& shownText = {});

// The part of the dialog a control lies in, as its template names it
// ("电路(a)", "图(b)"), else empty.
QString ControlPart(DialogTemplate const& dialog, ControlTemplate const& control);

// The dialog's curve panels, in template order.
std::vector<ControlTemplate const*> CurvePanels(std::span<ControlTemplate const> controls);
// "左侧" or "右侧" for one of two panels side by side, else nothing.
QString PanelSide(std::span<ControlTemplate const> controls, ControlTemplate const& panel);

// What names a control from right above it: the nearest static text (not a
// picture) or field that overlaps its columns and ends at most
// kLabelDistance units above it, else nullptr. A label there is a curve
// panel's caption; a field there holds the title typed or set for its curve.
ControlTemplate const* CaptionControl(std::span<ControlTemplate const> controls, ControlTemplate const& control);
// The curve panel whose caption place the field takes, else nullptr.
ControlTemplate const* PanelBelow(std::span<ControlTemplate const> controls, ControlTemplate const& field);

// "电路(a) R1": a name with the part of the dialog it lies in, if any.
QString WithContext(QString const& context, QString const& name);

// The fixed label right above a control (a curve panel's caption) as it
// shows now, empty when none or when a field stands there.
QString CaptionAbove(CDialog const& dialog, ControlTemplate const& control);
