#pragma once

// The one builder that turns a control template into a Qt widget.

#include "platform/dialog_template.h"
#include "platform/panel_readout.h"

#include <QEvent>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPushButton>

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
    // Wipes the image, so the next drawing starts on a blank client area;
    // the record, the readout and the description stay.
    void EraseBackingImage();
    // Forgets what was drawn and kept: the control shows nothing again, offers
    // no readout and is described as it was before anything was drawn.
    void Clear();

    // A control that shows something (a picture, a plot) takes the focus by
    // Tab, so that its context menu is reachable from the keyboard, and shows
    // a focus frame while it has it. A static picture always shows something.
    void SetStaticPicture(bool picture);
    bool ShowsSomething() const { return m_staticPicture || HasBackingImage(); }
    // The control as drawn, without the focus frame and the readout's cursor.
    QImage GrabAsDrawn();

    // Paragraphs wrap inside their box with the tight line spacing of the
    // classic dialog font; CJK fonts space their lines much wider.
    void SetParagraph(bool paragraph) { m_paragraph = paragraph; }
    void SetText(QString const& text);
    QString Text() const { return m_text; }

    // A curve panel draws its black frame inside its client area, over the
    // plot, so the client area is the whole 205 x 118 unit panel.
    void SetBlackFrame(bool blackFrame) { m_blackFrame = blackFrame; }
    // A border of one pixel in the text colour around the client area (a
    // static control with a border), drawn by the control itself: Qt's box
    // frame looks the same and takes several times as long to draw.
    void SetPlainBorder();

    // A readout follows the mouse over the client area: a thin cursor line
    // painted over the backing image and a tooltip. An empty function ends it.
    void SetReadout(PanelReadoutFunction readout);
    std::optional<int> CursorX() const { return m_cursorX; }
    // The readout's text while it is shown, else empty.
    QString ReadoutText() const;
    // What the drawing code keeps with this control.
    std::any& Record() { return m_record; }
    // Keeps the description the control was built with, which Clear() gives
    // back, before a drawing describes it anew.
    void KeepBuiltDescription();

    // Whether the readout's tooltip is on the screen, and where.
    std::optional<QRect> ReadoutTipGeometry() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    // Asks for the readout under a mouse resting on the control once the
    // repaint already due has been done.
    static constexpr auto kReadRestingMouse = QEvent::Type(QEvent::User + 1);

    void ShowReadoutAt(QPoint position);
    void HideReadout();
    void UpdateFocusPolicy();

    QImage m_backing;
    PanelReadoutFunction m_readout;
    std::optional<int> m_cursorX;
    // Our own tooltip window: Qt's fades out after a delay, while the readout
    // must go the moment the mouse leaves the curve.
    QLabel* m_tip { nullptr };
    std::any m_record;
    QString m_text;
    // The description given when the dialog was built, before a drawing
    // described what it shows.
    std::optional<QString> m_builtDescription;
    bool m_paragraph { false };
    bool m_blackFrame { false };
    bool m_plainBorder { false };
    bool m_staticPicture { false };
    bool m_readoutRequested { false };
    bool m_overlays { true }; // focus frame and readout cursor, on the screen only
};

// A push button whose keyboard focus shows plainly, even on the small "GO"
// buttons where the style's own mark is a faint line: two pixels of the
// selection colour along its edge, clear of its text.
class PushButtonControl : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

QWidget* CreateControl(ControlTemplate const& control, QWidget* parent, QFont const& font);

// Where a readout's tooltip of the given size goes, in global coordinates,
// for the pointer at `pointer`: below it and on the side toward the panel's
// middle, flipped to the other side of the pointer (and above it) where the
// screen area would end, and never outside that area.
QPoint ReadoutTipPlace(QPoint pointer, QSize tip, bool towardRight, QRect screen);
// The area a readout's tip is kept inside: the dialog's window (its frame,
// in global coordinates) where the tip fits there on the screen, else the
// screen area.
QRect ReadoutTipArea(QRect window, QSize tip, QRect screen);

// The radio buttons of a dialog form one group: checking one unchecks the
// others. The group takes one tab stop, its checked button, else its first;
// the arrow keys move through it in template order, round from the last to
// the first, and choose the button they reach exactly as a click on it does.
// widgets[i] is the widget built from the i-th control of the template.
void GroupRadioButtons(std::span<QWidget* const> widgets);

// Whether a static text is a paragraph, taller than two lines: it wraps
// inside its box and reads from the top.
bool IsParagraphText(ControlTemplate const& control);
