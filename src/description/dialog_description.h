#pragma once

// What a dialog shows, read once into plain data from its template and its
// controls: the experiment's title and note, the number fields with the
// names and units a sighted student reads around them (field_names), the
// tables, the curve panels with their captions, the pictures, the buttons'
// captions, the radio button that is checked and the paragraphs of
// explanation, all in template order. The report, the measurement record,
// the curve comparison's legend and the screen readers' names are composed
// from it, so they name every field and panel alike.

#include "platform/dialog.h"

#include <QString>
#include <QStringList>

#include <vector>

class CDialog;
struct ControlTemplate;
struct DialogTemplate;

struct ShownField {
    int id {};
    QString label;   // the label to its left; for a table cell its row's label
    QString heading; // a table cell's column heading, else empty
    QString text;    // exactly as the field shows it
    QString unit;    // the unit of its value ("欧", "rad/s"), else empty
    QString context; // the part of the dialog it lies in ("电路(a)"), else empty
    QString caption; // its name without the unit ("电路(b) R1")
    QString name;    // its name as screen readers say it ("电路(b) R1（欧）")
    // A field right above a curve panel that shows the panel's caption
    // rather than a number.
    bool panelCaption { false };
    // A field the dialog hides for now (one of two that share a place); it
    // keeps its text and its column in records.
    bool hidden { false };
    ControlTemplate const* control {};

    // The label, and for a table cell the row's label and the column's heading.
    QString Name() const { return heading.isEmpty() ? label : label + QLatin1Char(' ') + heading; }
};

// A table of number fields as the dialog shows it: each row named by its
// first cell's label, each column by the heading above its first row.
struct ShownTable {
    QString caption;
    QString corner;                 // the heading above the rows' labels
    QStringList columns;            // the columns' headings
    std::vector<QString> rowLabels;
    std::vector<QStringList> cells; // one list per row
};

struct ShownPanel {
    ControlTemplate const* control {};
    // The fixed label right above it as it shows now, else empty (a field
    // there holds the title of its curve: that field's panelCaption is set).
    QString caption;
};

struct ShownButton {
    int id {};
    QString caption; // without its mnemonic marker
    QString part;    // the part of the dialog it lies in ("电路(a)"), else empty
    QString group;   // the table it fills or its press group ("测量表 1"), else empty
};

struct DialogDescription {
    QString title; // the experiment's title, empty for other dialogs
    QString note;  // the header's note on current directions, else empty
    std::vector<ShownField> fields;
    std::vector<ShownTable> tables;
    std::vector<ShownPanel> panels;
    // Static pictures and the placeholders a handler paints a picture over.
    std::vector<ControlTemplate const*> pictures;
    std::vector<ShownButton> buttons;
    QString checkedRadio; // the caption of the radio button that is checked, else empty
    // Static texts that wrap inside their box: explanations and conclusions.
    std::vector<QString> paragraphs;

    ShownField const* Field(int id) const;
    ShownField const* Field(ControlTemplate const& control) const;
    ShownButton const* Button(int id) const;
};

// The dialog as it shows now: the fields' texts, the labels' texts (a dialog
// may relabel a shared place; in the source language while a SourceTexts
// lives), which fields are hidden and which radio button is checked.
DialogDescription DescribeDialog(CDialog const& dialog);

// How the dialog names one of its number fields now (its caption, without
// the unit) and the unit label beside it, for a message about that field;
// empty for an identifier that is no field of its template. Installed as the
// framework's FieldLabeller by InstallFieldLabels.
FieldLabel DescribeFieldOf(CDialog const& dialog, int id);
void InstallFieldLabels();

// The dialog as its template shows it when it opens, without its controls:
// names, units, panels and buttons from the template's texts; the fields'
// texts empty.
DialogDescription DescribeTemplate(DialogTemplate const& dialogTemplate);
