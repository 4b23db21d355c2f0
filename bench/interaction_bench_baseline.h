#pragma once

// The yardstick of the interaction benchmark: a bare QDialog holding the same
// number and kind of child widgets as one experiment's template, at the same
// places and in the same order, made in code from stock Qt widgets with none
// of our framework in between. Its one measured button does the same kind of
// work as the experiment's: it reads and rewrites every field, plots a curve
// of 335 points on a panel, or shows a circuit picture; and, like drel's
// press, it appends a row to a file.

#include "platform/dialog_template.h"

#include <QDialog>
#include <QFrame>
#include <QImage>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// Choose: a circuit is chosen (experiment 4's radio buttons): the picture over
// the placeholder, every field written, and the texts the press shows
// (ShownText). ChooseAndPlot: a circuit is chosen and plotted at once
// (experiment 4's "GO"): the same, and every panel plotted.
enum class PressResult { Fields, Plot, PlotAndFields, Picture, Choose, ChooseAndPlot };

// What a press shows in a control besides its target, as the student sees it
// afterwards: the text of a field, a label or a caption; nullptr for a radio
// button it checks.
struct ShownText {
    int id;
    char const* text;
};

// The baseline's curve panel: a framed box showing an image the press draws on.
class BaselinePanel : public QFrame {
public:
    explicit BaselinePanel(QWidget* parent);
    void Plot();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_plot;
};

class BaselineDialog : public QDialog {
public:
    // `target` is the control that shows the press's result: the panel, or
    // the picture's placeholder; `picture` is the picture a press shows.
    // `shown`: what the press shows besides, written into the same controls.
    BaselineDialog(DialogTemplate const& dialogTemplate, int button, int target, PressResult result, int picture,
        std::vector<ShownText> const& shown, QWidget* parent);

    // Where the template stacks controls at one place (fields that stand for
    // one another), only the first shows, as in the experiment's dialog. Done
    // before the press, once the dialog is on the screen.
    void ShowOneOfEachStack();

    // The same work on the fields as drel's press, where that rewrites them:
    // the fields start with the texts drel's fields showed before its press,
    // and the press writes the texts drel's showed after it into every field
    // (so it changes the fields drel's press changed). Texts in template
    // order, one per field; without them a press adds 1/3 to every field.
    void TakeFieldTexts(QStringList before, QStringList after);
    // The press appends a line of the fields' texts to this file, as drel's
    // appends a row to its measurement record.
    void AppendRowsTo(QString path) { m_rowsFile = std::move(path); }

private:
    void OnPress();
    double ReadFields() const;
    void RewriteFields(double change);
    void ShowTexts();

    QWidget* m_target { nullptr };
    QWidget* m_placeholder { nullptr }; // the empty bordered box a picture is shown on
    PressResult m_result;
    int m_picture;
    std::vector<std::pair<QWidget*, char const*>> m_shown;
    QStringList m_after;
    QString m_rowsFile;
    void WriteFieldTexts();
    void AppendRow() const;
};
