#include "platform/dialog_builder.h"

#include "platform/dialog_units.h"
#include "platform/resources.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

QImage& StaticControl::BackingImage()
{
    auto const size = contentsRect().size() * devicePixelRatioF();
    if (m_backing.isNull() || m_backing.size() != size) {
        m_backing = QImage(size, QImage::Format_ARGB32_Premultiplied);
        m_backing.setDevicePixelRatio(devicePixelRatioF());
        m_backing.fill(Qt::transparent);
    }
    return m_backing;
}

void StaticControl::paintEvent(QPaintEvent* event)
{
    if (!m_backing.isNull()) {
        QPainter painter(this);
        painter.drawImage(contentsRect().topLeft(), m_backing);
    }
    QLabel::paintEvent(event);
    if (m_blackFrame) {
        QPainter painter(this);
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void StaticControl::SetText(QString const& text)
{
    m_text = text;
    if (!m_paragraph) {
        setText(text);
        return;
    }
    // One line per 1.2 font heights, as the classic 8-point dialog font had.
    auto const spacing = fontMetrics().lineSpacing();
    int const percent = spacing > 0 ? qRound(100.0 * 1.2 * QFontInfo(font()).pixelSize() / spacing) : 100;
    setText(QStringLiteral("<p style=\"line-height:%1%\">%2</p>").arg(percent).arg(text.toHtmlEscaped()));
}

namespace {

using namespace ControlStyle;

void ApplyFrame(QFrame* frame, std::uint32_t style)
{
    if (style & ModalFrame) {
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        frame->setLineWidth(2);
    } else if (style & ClientEdge) {
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        frame->setLineWidth(2);
    } else if (style & Sunken) {
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        frame->setLineWidth(1);
    } else if (style & Border) {
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        frame->setLineWidth(1);
    }
}

QWidget* CreateStatic(ControlTemplate const& control, QWidget* parent, QFont const& font)
{
    auto* label = new StaticControl(parent);
    label->setFont(font);
    label->setFocusPolicy(Qt::NoFocus);
    ApplyFrame(label, control.style);
    Qt::Alignment alignment = (control.style & Center) ? Qt::AlignHCenter : Qt::AlignLeft;
    // Texts taller than two lines are paragraphs: they wrap inside their box.
    bool const paragraph = control.cy >= 20;
    alignment |= (control.style & CenterImage) || !paragraph ? Qt::AlignVCenter : Qt::AlignTop;
    label->setAlignment(alignment);
    label->setWordWrap(paragraph);
    label->setTextFormat(paragraph ? Qt::RichText : Qt::PlainText);
    label->SetParagraph(paragraph);
    label->SetText(QString::fromUtf8(control.text ? control.text : ""));
    return label;
}

QWidget* CreatePicture(ControlTemplate const& control, QWidget* parent, QRect& geometry)
{
    auto* label = new StaticControl(parent);
    label->setFocusPolicy(Qt::NoFocus);
    ApplyFrame(label, control.style);
    int const number = QByteArray(control.text).toInt();
    QSize size;
    if (control.kind == ControlKind::Icon) {
        size = QSize(32, 32);
        label->setPixmap(LoadIcon(number).pixmap(size, parent->devicePixelRatioF()));
    } else {
        // A picture control takes the picture's own size, whatever the template says.
        size = BitmapSize(number);
        label->setPixmap(LoadBitmap(number, parent->devicePixelRatioF()));
    }
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    int const frame = label->frameWidth();
    geometry.setSize(size + QSize(2 * frame, 2 * frame));
    return label;
}

}

QWidget* CreateControl(ControlTemplate const& control, QWidget* parent, QFont const& font)
{
    QRect geometry = MapDialogRect(control.x, control.y, control.cx, control.cy);
    auto const text = QString::fromUtf8(control.text ? control.text : "");
    QWidget* widget = nullptr;
    switch (control.kind) {
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(parent);
        edit->setTextMargins(1, 0, 1, 0);
        edit->setFocusPolicy((control.style & TabStop) ? Qt::StrongFocus : Qt::ClickFocus);
        widget = edit;
        break;
    }
    case ControlKind::PushButton: {
        auto* button = new QPushButton(text, parent);
        // Enter is routed by the dialog itself: the focused button, else the OK command.
        button->setAutoDefault(false);
        button->setDefault(false);
        button->setFlat(control.style & Flat);
        button->setFocusPolicy((control.style & TabStop) ? Qt::StrongFocus : Qt::ClickFocus);
        widget = button;
        break;
    }
    case ControlKind::RadioButton: {
        auto* radio = new QRadioButton(text, parent);
        radio->setAutoExclusive(true);
        radio->setFocusPolicy((control.style & TabStop) ? Qt::StrongFocus : Qt::ClickFocus);
        widget = radio;
        break;
    }
    case ControlKind::GroupBox: {
        auto* group = new QGroupBox(text, parent);
        group->setAlignment(Qt::AlignHCenter);
        group->setFocusPolicy(Qt::NoFocus);
        widget = group;
        break;
    }
    case ControlKind::Static:
        widget = CreateStatic(control, parent, font);
        break;
    case ControlKind::BlackFrame: {
        auto* frame = new StaticControl(parent);
        frame->SetBlackFrame(true);
        frame->setFocusPolicy(Qt::NoFocus);
        widget = frame;
        break;
    }
    case ControlKind::Bitmap:
    case ControlKind::Icon:
        widget = CreatePicture(control, parent, geometry);
        break;
    }
    widget->setFont(font);
    widget->setGeometry(geometry);
    return widget;
}
