#include "platform/dialog_builder.h"

#include "platform/dialog_units.h"
#include "platform/resources.h"

#include <QCursor>
#include <QFontInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolTip>

#include <algorithm>

QImage& StaticControl::BackingImage()
{
    auto const size = contentsRect().size() * devicePixelRatioF();
    if (m_backing.isNull() || m_backing.size() != size) {
        m_backing = QImage(size, QImage::Format_ARGB32_Premultiplied);
        m_backing.setDevicePixelRatio(devicePixelRatioF());
        m_backing.fill(Qt::transparent);
    }
    // Whoever takes the image may draw on it. Drawing through a window's device
    // context shows at once; here it shows with the next repaint, so one is
    // scheduled: a picture painted by a handler appears when the handler returns.
    update();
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
    if (m_cursorX) {
        // The readout's cursor: on the screen only, over whatever was drawn.
        QPainter painter(this);
        auto const client = contentsRect();
        painter.setPen(QPen(QColor(0, 0, 255), 0));
        painter.drawLine(client.left() + *m_cursorX, client.top(), client.left() + *m_cursorX, client.bottom());
    }
}

void StaticControl::SetReadout(PanelReadoutFunction readout)
{
    m_readout = std::move(readout);
    setMouseTracking(bool(m_readout));
    // A new plot under a resting mouse is read at once.
    if (m_readout && underMouse())
        ShowReadoutAt(mapFromGlobal(QCursor::pos()));
    else
        HideReadout();
}

QString StaticControl::ReadoutText() const { return m_tip && m_tip->isVisible() ? m_tip->text() : QString(); }

void StaticControl::mouseMoveEvent(QMouseEvent* event)
{
    ShowReadoutAt(event->position().toPoint());
    QLabel::mouseMoveEvent(event);
}

void StaticControl::leaveEvent(QEvent* event)
{
    HideReadout();
    QLabel::leaveEvent(event);
}

// The tip is a window of its own: it must not outlive the dialog on screen.
void StaticControl::hideEvent(QHideEvent* event)
{
    HideReadout();
    QLabel::hideEvent(event);
}

void StaticControl::ShowReadoutAt(QPoint position)
{
    if (!m_readout)
        return;
    auto const client = contentsRect();
    auto const readout = client.contains(position)
        ? m_readout(position.x() - client.left(), position.y() - client.top())
        : std::nullopt;
    if (!readout) {
        HideReadout();
        return;
    }
    if (m_cursorX != readout->cursorX) {
        m_cursorX = readout->cursorX;
        update();
    }
    if (!m_tip) {
        m_tip = new QLabel(this, Qt::ToolTip | Qt::BypassGraphicsProxyWidget);
        m_tip->setForegroundRole(QPalette::ToolTipText);
        m_tip->setBackgroundRole(QPalette::ToolTipBase);
        m_tip->setPalette(QToolTip::palette());
        m_tip->setFont(QToolTip::font());
        m_tip->setFrameStyle(QFrame::Box | QFrame::Plain);
        m_tip->setMargin(3);
        m_tip->setTextFormat(Qt::PlainText);
        m_tip->setAutoFillBackground(true);
    }
    m_tip->setText(QString::fromStdString(readout->text));
    m_tip->adjustSize();
    // Below the pointer, toward the panel's middle, so that the tip stays over
    // the panel and never covers the pointer itself.
    QPoint const offset = position.x() < width() / 2 ? QPoint(16, 16) : QPoint(-16 - m_tip->width(), 16);
    m_tip->move(mapToGlobal(position) + offset);
    m_tip->show();
    m_tip->raise();
}

void StaticControl::HideReadout()
{
    if (m_cursorX) {
        m_cursorX.reset();
        update();
    }
    if (m_tip)
        m_tip->hide();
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
    bool const paragraph = IsParagraphText(control);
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

bool IsParagraphText(ControlTemplate const& control) { return control.cy >= 20; }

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

namespace {

// How far, in dialog units, a label may stand from the control it tells about:
// the templates leave 0 to 8 units between a label and its field.
constexpr int kLabelDistance = 10;

enum class Toward { Left, Up };

QString TemplateText(ControlTemplate const& control) { return QString::fromUtf8(control.text ? control.text : ""); }

bool IsLabel(ControlTemplate const& control)
{
    return control.kind == ControlKind::Static && control.text && *control.text;
}

// A field's label may also be a button ("则电流值=" before its result field) or,
// in a table row, another field that leads on to the row's label.
bool IsLabelOrField(ControlTemplate const& control)
{
    return IsLabel(control) || control.kind == ControlKind::PushButton || control.kind == ControlKind::Edit;
}

// The nearest control that `accept` takes, on `from`'s row to its left or in
// its column above it, at most kLabelDistance away.
template<typename Accept>
ControlTemplate const* Neighbour(std::span<ControlTemplate const> controls, ControlTemplate const& from, Toward toward,
    Accept accept)
{
    ControlTemplate const* nearest = nullptr;
    int nearestGap = kLabelDistance + 1;
    for (auto const& control : controls) {
        if (&control == &from || !accept(control))
            continue;
        bool const left = toward == Toward::Left;
        bool const overlaps = left ? control.y < from.y + from.cy && from.y < control.y + control.cy
                                   : control.x < from.x + from.cx && from.x < control.x + control.cx;
        int const gap = left ? from.x - (control.x + control.cx) : from.y - (control.y + control.cy);
        if (overlaps && gap >= 0 && gap < nearestGap) {
            nearest = &control;
            nearestGap = gap;
        }
    }
    return nearest;
}

// The text that tells what a field holds: its label, found past any fields in
// between. Every step moves strictly left or up, so the walk ends.
QString FieldLabel(std::span<ControlTemplate const> controls, ControlTemplate const& field, Toward toward)
{
    for (auto const* control = &field; (control = Neighbour(controls, *control, toward, IsLabelOrField));) {
        if (control->kind != ControlKind::Edit)
            return TemplateText(*control);
    }
    return {};
}

bool IsTableCell(std::span<ControlTemplate const> controls, ControlTemplate const& field)
{
    auto const fieldToTheLeft = [&](ControlTemplate const& control) {
        auto const* left = Neighbour(controls, control, Toward::Left, IsLabelOrField);
        return left && left->kind == ControlKind::Edit ? left : nullptr;
    };
    return fieldToTheLeft(field) || std::ranges::any_of(controls, [&](ControlTemplate const& control) {
        return control.kind == ControlKind::Edit && fieldToTheLeft(control) == &field;
    });
}

}

void DescribeForScreenReaders(std::span<ControlTemplate const> controls, std::span<QWidget* const> widgets)
{
    for (std::size_t i = 0; i < controls.size() && i < widgets.size(); ++i) {
        auto const& control = controls[i];
        QWidget* widget = widgets[i];
        switch (control.kind) {
        case ControlKind::Edit:
            widget->setAccessibleName(FieldLabel(controls, control, Toward::Left));
            if (IsTableCell(controls, control))
                widget->setAccessibleDescription(FieldLabel(controls, control, Toward::Up));
            break;
        case ControlKind::BlackFrame: {
            auto const* caption = Neighbour(controls, control, Toward::Up, IsLabel);
            widget->setAccessibleDescription(
                caption ? TemplateText(*caption) : QStringLiteral("曲线 %1").arg(control.id));
            break;
        }
        case ControlKind::Bitmap:
            widget->setAccessibleDescription(QStringLiteral("电路图 %1").arg(TemplateText(control)));
            break;
        case ControlKind::Static:
            // An empty bordered box is where a chosen circuit's picture is painted.
            if (!IsLabel(control) && (control.style & ControlStyle::Border))
                widget->setAccessibleDescription(QStringLiteral("电路图"));
            break;
        default:
            break;
        }
    }
}

FieldNames TemplateFieldNames(std::span<ControlTemplate const> controls, ControlTemplate const& field)
{
    FieldNames names { FieldLabel(controls, field, Toward::Left), {} };
    if (IsTableCell(controls, field))
        names.heading = FieldLabel(controls, field, Toward::Up);
    return names;
}
