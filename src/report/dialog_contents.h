#pragma once

// What a dialog shows, read back from its controls for records and reports:
// the number fields with the names and units a sighted student reads around
// them (DescribeField, from the template and the labels' texts now), the captions of its buttons and the
// paragraphs of explanation, all in template order.

#include <QImage>
#include <QString>

#include <vector>

class CDialog;
struct ControlTemplate;

struct ShownField {
    int id {};
    QString label;   // the label to its left; for a table cell its row's label
    QString heading; // a table cell's column heading, else empty
    QString text;    // exactly as the field shows it
    QString unit;    // the unit of its value ("欧", "rad/s"), else empty
    QString context; // the part of the dialog it lies in ("电路(a)"), else empty
    QString caption; // its name without the unit ("电路(b) R1")
    QString name;    // its name as screen readers say it ("电路(b) R1（欧）")
    int x {}, y {};  // the field's position in dialog units
    // A field right above a curve panel that shows the panel's caption
    // rather than a number.
    bool panelCaption { false };
    // A field the dialog hides for now (one of two that share a place); it
    // keeps its text and its column in records.
    bool hidden { false };

    // The label, and for a table cell the row's label and the column's heading.
    QString Name() const { return heading.isEmpty() ? label : label + QLatin1Char(' ') + heading; }
};

std::vector<ShownField> ShownFields(CDialog const& dialog);

// A push button's caption without its mnemonic marker.
QString ButtonCaption(CDialog const& dialog, int id);
// The part of the dialog a control lies in ("电路(a)"), else empty.
QString PartOfControl(CDialog const& dialog, int id);
// The caption of the radio button that is checked, empty when none is.
QString CheckedRadioCaption(CDialog const& dialog);

// Static texts that wrap inside their box: explanations and conclusions.
std::vector<QString> ShownParagraphs(CDialog const& dialog);

// The template controls of kind BlackFrame (curve panels) and of picture
// placeholders (empty bordered statics) and static pictures, in template order.
std::vector<ControlTemplate const*> CurvePanelControls(CDialog const& dialog);
std::vector<ControlTemplate const*> PictureControls(CDialog const& dialog);

// The control as it is on screen now, at the screen's pixel density; any
// control of the dialog's template, with an identifier or without.
QImage GrabControl(CDialog const& dialog, ControlTemplate const& control);
