#pragma once

// The one builder that turns a control template into a Qt widget.

#include "platform/dialog_template.h"
#include "platform/panel.h"

#include <QFont>
#include <QImage>
#include <QLabel>

#include <any>
#include <optional>
#include <span>

// A static control. Besides its text, frame or picture it can carry a backing
// image that drawing code paints into (a plot, a circuit picture); the control
// shows that image on every repaint and its own frame on top, so a drawing
// survives the dialog being covered or moved.
class StaticControl : public QLabel {
public:
    using QLabel::QLabel;

    // The image covering the client area, created blank on first use; taking
    // it schedules a repaint, which shows what was drawn on it.
    QImage& BackingImage();
    bool HasBackingImage() const { return !m_backing.isNull(); }

    // Paragraphs wrap inside their box with the tight line spacing of the
    // classic dialog font; CJK fonts space their lines much wider.
    void SetParagraph(bool paragraph) { m_paragraph = paragraph; }
    void SetText(QString const& text);
    QString Text() const { return m_text; }

    // A curve panel draws its black frame inside its client area, over the
    // plot, so the client area is the whole 205 x 118 unit panel.
    void SetBlackFrame(bool blackFrame) { m_blackFrame = blackFrame; }

    // A readout follows the mouse over the client area: a thin cursor line
    // painted over the backing image and a tooltip. An empty function ends it.
    void SetReadout(PanelReadoutFunction readout);
    std::optional<int> CursorX() const { return m_cursorX; }
    // The readout's text while it is shown, else empty.
    QString ReadoutText() const;
    // What the drawing code keeps with this control.
    std::any& Record() { return m_record; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void ShowReadoutAt(QPoint position);
    void HideReadout();

    QImage m_backing;
    PanelReadoutFunction m_readout;
    std::optional<int> m_cursorX;
    // Our own tooltip window: Qt's fades out after a delay, while the readout
    // must go the moment the mouse leaves the curve.
    QLabel* m_tip { nullptr };
    std::any m_record;
    QString m_text;
    bool m_paragraph { false };
    bool m_blackFrame { false };
};

QWidget* CreateControl(ControlTemplate const& control, QWidget* parent, QFont const& font);

// Whether a static text is a paragraph, taller than two lines: it wraps
// inside its box and reads from the top.
bool IsParagraphText(ControlTemplate const& control);

// Tells a screen reader what a sighted student reads around each control, from
// the template's geometry: a number field is named by the label (or the button
// text) on its row just to its left, looking past the other fields of a table
// row to the row's label; a table cell is also described by its column's
// heading. A curve panel is described by the label right above it, else as
// "曲线" and its number; a picture as "电路图" and its number, a picture
// placeholder as "电路图". widgets[i] is the widget built from controls[i].
void DescribeForScreenReaders(std::span<ControlTemplate const> controls, std::span<QWidget* const> widgets);

// What names a number field in its template, as a sighted student reads it:
// the label (or button text) on its row just to its left, looking past the
// other fields of a table row to the row's label, and for a table cell the
// heading of its column. Records and reports name fields by this, whatever
// screen readers are told.
struct FieldNames {
    QString label;
    QString heading; // empty unless the field is a table cell
};
FieldNames TemplateFieldNames(std::span<ControlTemplate const> controls, ControlTemplate const& field);
