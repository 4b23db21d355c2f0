#pragma once

// The one builder that turns a control template into a Qt widget.

#include "platform/dialog_template.h"

#include <QFont>
#include <QImage>
#include <QLabel>

// A static control. Besides its text, frame or picture it can carry a backing
// image that drawing code paints into (a plot, a circuit picture); the control
// shows that image on every repaint and its own frame on top, so a drawing
// survives the dialog being covered or moved.
class StaticControl : public QLabel {
public:
    using QLabel::QLabel;

    // The image covering the client area, created blank on first use.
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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_backing;
    QString m_text;
    bool m_paragraph { false };
    bool m_blackFrame { false };
};

QWidget* CreateControl(ControlTemplate const& control, QWidget* parent, QFont const& font);
