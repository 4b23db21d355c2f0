#include "platform/dialog_builder.h"

#include "platform/dialog_units.h"
#include "platform/edit_control.h"
#include "platform/interface_text.h"
#include "platform/resources.h"

#include <QApplication>
#include <QCursor>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOption>
#include <QToolTip>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The four sides of a one-pixel outline just inside `rect`: the pixels a
// one-pixel pen draws for rect.adjusted(0, 0, -1, -1), filled rather than
// stroked, as fills are much quicker than Qt's strokes.
void FillOutline(QPainter& painter, QRect const& rect, QColor const& colour)
{
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), colour);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), colour);
    painter.fillRect(QRect(rect.left(), rect.top() + 1, 1, rect.height() - 2), colour);
    painter.fillRect(QRect(rect.right(), rect.top() + 1, 1, rect.height() - 2), colour);
}

// The part of the screen under the pointer that windows may cover.
QRect ScreenArea(QPoint global)
{
    auto* screen = QGuiApplication::screenAt(global);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

}

QPoint ReadoutTipPlace(QPoint pointer, QSize tip, bool towardRight, QRect screen)
{
    // Below the pointer, toward the panel's middle, so that the tip stays over
    // the panel and never covers the pointer itself; flipped to the other side
    // of the pointer where the screen ends, and held inside the screen.
    constexpr int kGap = 16;
    QRect place({}, tip);
    auto const right = [&] { place.moveLeft(pointer.x() + kGap); };
    auto const left = [&] { place.moveLeft(pointer.x() - kGap - tip.width()); };
    towardRight ? right() : left();
    if (!screen.isEmpty() && (place.right() > screen.right() || place.left() < screen.left()))
        towardRight ? left() : right();
    place.moveTop(pointer.y() + kGap);
    if (!screen.isEmpty() && place.bottom() > screen.bottom())
        place.moveTop(pointer.y() - kGap - tip.height());
    if (!screen.isEmpty()) {
        int const lastLeft = std::max(screen.left(), screen.right() - tip.width() + 1);
        int const lastTop = std::max(screen.top(), screen.bottom() - tip.height() + 1);
        place.moveTopLeft(
            { std::clamp(place.left(), screen.left(), lastLeft), std::clamp(place.top(), screen.top(), lastTop) });
    }
    return place.topLeft();
}

// The keyboard focus mark of the controls that draw their own: two pixels of
// the selection colour.
static QPen FocusMarkPen(QPalette const& palette)
{
    return QPen(palette.color(QPalette::Active, QPalette::Highlight), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

QRect ReadoutTipArea(QRect window, QSize tip, QRect screen)
{
    // A tip that spills past the dialog's edge reads as cut off where the
    // dialog meets the desktop (and is cut off in any picture of the dialog).
    QRect const inside = screen.isEmpty() ? window : window.intersected(screen);
    if (inside.width() >= tip.width() && inside.height() >= tip.height())
        return inside;
    return screen;
}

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
    UpdateFocusPolicy();
    return m_backing;
}

void StaticControl::EraseBackingImage()
{
    if (!m_backing.isNull())
        m_backing.fill(Qt::transparent);
    update();
}

void StaticControl::Clear()
{
    m_backing = QImage();
    m_record.reset();
    SetReadout({});
    if (m_builtDescription)
        setAccessibleDescription(*std::exchange(m_builtDescription, std::nullopt));
    UpdateFocusPolicy();
    update();
}

void StaticControl::KeepBuiltDescription()
{
    if (!m_builtDescription)
        m_builtDescription = accessibleDescription();
}

void StaticControl::SetStaticPicture(bool picture)
{
    m_staticPicture = picture;
    UpdateFocusPolicy();
}

// Tab only: a click on a picture leaves the focus where the student typed.
void StaticControl::UpdateFocusPolicy()
{
    bool const shows = ShowsSomething();
    if (!shows && hasFocus())
        focusNextChild();
    setFocusPolicy(shows ? Qt::TabFocus : Qt::NoFocus);
}

QImage StaticControl::GrabAsDrawn()
{
    m_overlays = false;
    QImage image = grab().toImage();
    m_overlays = true;
    return image;
}

void StaticControl::focusInEvent(QFocusEvent* event)
{
    update();
    QLabel::focusInEvent(event);
}

void StaticControl::focusOutEvent(QFocusEvent* event)
{
    update();
    QLabel::focusOutEvent(event);
}

void StaticControl::SetPlainBorder()
{
    m_plainBorder = true;
    setFrameStyle(QFrame::NoFrame);
    setContentsMargins(1, 1, 1, 1);
}

void StaticControl::paintEvent(QPaintEvent* event)
{
    if (!m_backing.isNull()) {
        QPainter painter(this);
        painter.drawImage(contentsRect().topLeft(), m_backing);
    }
    QLabel::paintEvent(event);
    if (m_plainBorder) {
        // In the colour Qt's plain box frame takes: the text colour of the
        // control's state (enabled or not, its window active or not).
        QStyleOption option;
        option.initFrom(this);
        QPainter painter(this);
        FillOutline(painter, rect(), option.palette.color(foregroundRole()));
    }
    if (m_blackFrame) {
        QPainter painter(this);
        FillOutline(painter, rect(), Qt::black);
    }
    if (m_cursorX && m_overlays) {
        // The readout's cursor: on the screen only, over whatever was drawn.
        QPainter painter(this);
        auto const client = contentsRect();
        painter.setPen(QPen(QColor(0, 0, 255), 0));
        painter.drawLine(client.left() + *m_cursorX, client.top(), client.left() + *m_cursorX, client.bottom());
    }
    if (hasFocus() && m_overlays) {
        // Two pixels of the selection colour just inside the control's own
        // frame, and a white line inside them: one of the two shows on a
        // grey plot as on a blue circuit picture.
        QPainter painter(this);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(FocusMarkPen(palette()));
        painter.drawRect(QRectF(rect()).adjusted(2, 2, -2, -2));
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

void PushButtonControl::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(FocusMarkPen(palette()));
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void StaticControl::SetReadout(PanelReadoutFunction readout)
{
    m_readout = std::move(readout);
    setMouseTracking(bool(m_readout));
    // A new plot under a resting mouse is read at once, but only once it is
    // on the screen: the tip is a window of its own, and making it must not
    // hold up the paint that shows the press's result. The request goes
    // behind the pending repaint (posted at low priority) in the queue.
    if (m_readout && underMouse()) {
        if (!m_readoutRequested) {
            m_readoutRequested = true;
            QCoreApplication::postEvent(this, new QEvent(kReadRestingMouse), Qt::LowEventPriority - 1);
        }
    } else {
        HideReadout();
    }
}

void StaticControl::customEvent(QEvent* event)
{
    if (event->type() != kReadRestingMouse) {
        QLabel::customEvent(event);
        return;
    }
    m_readoutRequested = false;
    if (m_readout && underMouse())
        ShowReadoutAt(mapFromGlobal(QCursor::pos()));
}

QString StaticControl::ReadoutText() const { return m_tip && m_tip->isVisible() ? m_tip->text() : QString(); }

void StaticControl::mouseMoveEvent(QMouseEvent* event)
{
    ShowReadoutAt(event->position().toPoint());
    QLabel::mouseMoveEvent(event);
}

void StaticControl::mousePressEvent(QMouseEvent* event)
{
    HideReadout();
    QLabel::mousePressEvent(event);
}

void StaticControl::leaveEvent(QEvent* event)
{
    HideReadout();
    QLabel::leaveEvent(event);
}

// While the tip shows, it watches the whole program: a menu, a message or a
// file prompt opening, or a mouse button pressed anywhere, puts it away so it
// never covers what the student turns to.
bool StaticControl::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->isWindow() && widget != m_tip)
            HideReadout();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
    case QEvent::ApplicationDeactivate:
        HideReadout();
        break;
    default:
        break;
    }
    return QLabel::eventFilter(watched, event);
}

std::optional<QRect> StaticControl::ReadoutTipGeometry() const
{
    return m_tip && m_tip->isVisible() ? std::optional(m_tip->frameGeometry()) : std::nullopt;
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
    m_tip->move(ReadoutTipPlace(mapToGlobal(position), m_tip->size(), position.x() < width() / 2,
        ReadoutTipArea(window()->frameGeometry(), m_tip->size(), ScreenArea(mapToGlobal(position)))));
    if (!m_tip->isVisible())
        qApp->installEventFilter(this);
    m_tip->show();
    m_tip->raise();
}

void StaticControl::HideReadout()
{
    if (m_cursorX) {
        m_cursorX.reset();
        update();
    }
    if (m_tip && m_tip->isVisible()) {
        m_tip->hide();
        qApp->removeEventFilter(this);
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

void ApplyFrame(StaticControl* frame, std::uint32_t style)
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
        frame->SetPlainBorder();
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
    label->SetText(ResourceText(control.text));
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
        label->SetStaticPicture(!label->pixmap().isNull());
    }
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The frame and the border around the picture.
    geometry.setSize(size + (label->size() - label->contentsRect().size()));
    return label;
}

}

bool IsParagraphText(ControlTemplate const& control) { return control.cy >= 20; }

QWidget* CreateControl(ControlTemplate const& control, QWidget* parent, QFont const& font)
{
    QRect geometry = MapDialogRect(control.x, control.y, control.cx, control.cy);
    auto const text = ResourceText(control.text);
    QWidget* widget = nullptr;
    switch (control.kind) {
    case ControlKind::Edit: {
        auto* edit = new TextField(parent);
        edit->setTextMargins(1, 0, 1, 0);
        edit->setReadOnly(control.style & NotEditable);
        edit->setFocusPolicy((control.style & TabStop) ? Qt::StrongFocus : Qt::ClickFocus);
        widget = edit;
        break;
    }
    case ControlKind::PushButton: {
        auto* button = new PushButtonControl(text, parent);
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
    case ControlKind::CheckBox: {
        auto* check = new QCheckBox(text, parent);
        check->setFocusPolicy((control.style & TabStop) ? Qt::StrongFocus : Qt::ClickFocus);
        widget = check;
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
    if (control.text && !IsPictureControl(control) && control.kind != ControlKind::Bitmap
        && control.kind != ControlKind::Icon)
        KeepSourceText(*widget, QString::fromUtf8(control.text));
    widget->setFont(font);
    widget->setGeometry(geometry);
    return widget;
}

namespace {

// Sits on the buttons of one radio group (see GroupRadioButtons).
class RadioGroup : public QObject {
public:
    RadioGroup(std::vector<QRadioButton*> buttons, QObject* parent)
        : QObject(parent)
        , m_buttons(std::move(buttons))
    {
        for (auto* button : m_buttons) {
            button->installEventFilter(this);
            QObject::connect(button, &QAbstractButton::toggled, this, [this] { UpdateTabStop(); });
        }
        UpdateTabStop();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        int step = 0;
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left: step = -1; break;
        case Qt::Key_Down:
        case Qt::Key_Right: step = 1; break;
        default: return false;
        }
        auto const at = std::ranges::find(m_buttons, watched);
        if (at == m_buttons.end())
            return false;
        auto const count = std::ptrdiff_t(m_buttons.size());
        auto index = at - m_buttons.begin();
        for (std::ptrdiff_t tried = 1; tried < count; ++tried) {
            index = (index + step + count) % count;
            auto* next = m_buttons[std::size_t(index)];
            if (next->isEnabled() && next->isVisible()) {
                next->setFocus(Qt::OtherFocusReason);
                next->click();
                break;
            }
        }
        return true;
    }

private:
    void UpdateTabStop()
    {
        auto const checked = std::ranges::find_if(m_buttons, [](auto* button) { return button->isChecked(); });
        auto* const stop = checked != m_buttons.end() ? *checked : m_buttons.front();
        for (auto* button : m_buttons)
            button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }

    std::vector<QRadioButton*> m_buttons;
};

}

void GroupRadioButtons(std::span<QWidget* const> widgets)
{
    std::vector<QRadioButton*> buttons;
    for (auto* widget : widgets)
        if (auto* radio = qobject_cast<QRadioButton*>(widget))
            buttons.push_back(radio);
    if (buttons.empty())
        return;
    QWidget* const window = buttons.front()->parentWidget();
    new RadioGroup(std::move(buttons), window);
}
