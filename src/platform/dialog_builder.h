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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_backing;
};

QWidget* CreateControl(ControlTemplate const& control, QWidget* parent, QFont const& font);
