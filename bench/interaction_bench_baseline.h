#pragma once

// The yardstick of the interaction benchmark: a bare QDialog holding the same
// number and kind of child widgets as one experiment's template, at the same
// places and in the same order, made in code from stock Qt widgets with none
// of our framework in between. Its one measured button does the same kind of
// work as the experiment's: it reads and rewrites every field, plots a curve
// of 335 points on a panel, or shows a circuit picture.

#include "platform/dialog_template.h"

#include <QDialog>
#include <QFrame>
#include <QImage>

// ChooseAndPlot: a circuit is chosen and plotted at once (experiment 4's
// "GO"): the picture over the placeholder, every panel plotted, every field
// written.
enum class PressResult { Fields, Plot, PlotAndFields, Picture, ChooseAndPlot };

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
    BaselineDialog(DialogTemplate const& dialogTemplate, int button, int target, PressResult result, int picture,
        QWidget* parent);

private:
    void OnPress();
    double ReadFields() const;
    void RewriteFields(double change);

    QWidget* m_target { nullptr };
    QWidget* m_placeholder { nullptr }; // the empty bordered box a picture is shown on
    PressResult m_result;
    int m_picture;
};
