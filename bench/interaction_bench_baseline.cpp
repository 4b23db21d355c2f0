/*
 * Builds a dialog from stock Qt widgets, laid out from a dialog template, and gives its one
 * measured button a fixed amount of work. The constructor turns each template row into a direct
 * child through MakeControl, in template order. Along the way it records the target, the empty
 * bordered placeholder, the button to connect and the controls named in `shown`. On a press,
 * OnPress acts by the PressResult given at construction: it reads or rewrites the line edits,
 * plots on a BaselinePanel, or sets a picture, then appends the fields' texts as a row when a file
 * is set.
 */
#include "interaction_bench_baseline.h"

#include "platform/dialog_units.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace {

// A picture number becomes an SVG resource path, e.g. 7 gives ":/pictures/7.svg".
QString PicturePath(int picture) { return QStringLiteral(":/pictures/%1.svg").arg(picture); }

QWidget* MakeControl(ControlTemplate const& control, QWidget* parent)
{
    using namespace ControlStyle;
    // A null template text becomes an empty string, so every kind can be built from it.
    auto const text = QString::fromUtf8(control.text ? control.text : "");
    // Template coordinates are converted by MapDialogRect; picture controls later replace the size
    // but keep the position.
    QRect geometry = MapDialogRect(control.x, control.y, control.cx, control.cy);
    QWidget* widget = nullptr;
    switch (control.kind) {
    case ControlKind::Edit:
        widget = new QLineEdit(parent);
        break;
    case ControlKind::PushButton: {
        auto* button = new QPushButton(text, parent);
        // Without auto-default, a focused button does not become the dialog's default button for
        // Enter.
        button->setAutoDefault(false);
        button->setFlat(control.style & Flat);
        widget = button;
        break;
    }
    case ControlKind::RadioButton:
        widget = new QRadioButton(text, parent);
        break;
    case ControlKind::CheckBox:
        widget = new QCheckBox(text, parent);
        break;
    case ControlKind::GroupBox:
        widget = new QGroupBox(text, parent);
        break;
    case ControlKind::Static: {
        auto* label = new QLabel(text, parent);
        if (control.style & ModalFrame)
            label->setFrameStyle(QFrame::Panel | QFrame::Raised);
        else if (control.style & (Border | Sunken | ClientEdge))
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setAlignment((control.style & Center) ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        // Labels at least 20 template units tall wrap; shorter ones stay on one line.
        label->setWordWrap(control.cy >= 20);
        widget = label;
        break;
    }
    case ControlKind::BlackFrame:
        widget = new BaselinePanel(parent);
        break;
    case ControlKind::Bitmap:
    case ControlKind::Icon: {
        auto* label = new QLabel(parent);
        // For a Bitmap the template text holds the picture number, e.g. "12" gives
        // ":/pictures/12.svg"; text that is not a number gives 0.
        label->setPixmap(control.kind == ControlKind::Bitmap
                ? QPixmap(PicturePath(QByteArray(control.text).toInt()))
                : QIcon(QStringLiteral(":/icon/drel.svg")).pixmap(32, 32));
        geometry.setSize(label->pixmap().size());
        widget = label;
        break;
    }
    }
    // Without a tab stop, a field or button still takes the focus when
    // clicked (its focus frame moves to it, as in drel's dialogs); nothing
    // else takes it.
    if (!(control.style & TabStop)) {
        bool const clickable = control.kind == ControlKind::Edit || control.kind == ControlKind::PushButton
            || control.kind == ControlKind::RadioButton || control.kind == ControlKind::CheckBox;
        widget->setFocusPolicy(clickable ? Qt::ClickFocus : Qt::NoFocus);
    }
    widget->setGeometry(geometry);
    return widget;
}

}

BaselinePanel::BaselinePanel(QWidget* parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
}

// The same drawing as a plot of ours: a grey frame of 350 x 200 hundredths of
// an inch, 13 grid lines and a polyline of 335 points, y growing upward.
void BaselinePanel::Plot()
{
    // The image covers only the contents rectangle, inside the frame; transparent pixels let the
    // panel's background show through.
    m_plot = QImage(contentsRect().size(), QImage::Format_ARGB32_Premultiplied);
    m_plot.fill(Qt::transparent);
    QPainter painter(&m_plot);
    double const scale = LoEnglishToPixels(1);
    // Translating to the bottom edge and scaling y by -scale makes y grow upward in hundredths of
    // an inch: y = 15 lands 15 * scale pixels above the bottom.
    painter.translate(0, m_plot.height());
    painter.scale(scale, -scale);
    painter.setPen(Qt::black);
    painter.setBrush(QColor(192, 192, 192));
    painter.drawRect(15, 15, 350, 200);
    // Five horizontal lines (y = 15 to 215) and eight vertical ones (x = 15 to 365) make the 13
    // grid lines.
    for (int y = 15; y <= 215; y += 50)
        painter.drawLine(15, y, 365, y);
    for (int x = 15; x <= 365; x += 50)
        painter.drawLine(x, 15, x, 215);
    QPoint previous(15, 15);
    for (int n = 0; n <= 334; ++n) {
        // The curve decays from the frame's top: n = 0 gives y = 215, and n = 60 gives 15 + 200 /
        // e, truncated to 88. The first segment runs from (15, 15) up to that first point.
        QPoint const point(15 + n, static_cast<int>(15 + 200 * std::exp(-n / 60.0)));
        painter.drawLine(previous, point);
        previous = point;
    }
    painter.end();
    // Only schedules a repaint; paintEvent then draws the finished image.
    update();
}

void BaselinePanel::paintEvent(QPaintEvent* event)
{
    // Until the first Plot the image is null, so only the frame is painted.
    if (!m_plot.isNull()) {
        QPainter painter(this);
        painter.drawImage(contentsRect().topLeft(), m_plot);
    }
    // The frame is drawn after the image, so it stays on top of the plot.
    QFrame::paintEvent(event);
}

BaselineDialog::BaselineDialog(DialogTemplate const& dialogTemplate, int button, int target, PressResult result,
    int picture, std::vector<ShownText> const& shown, QWidget* parent)
    : QDialog(parent)
    , m_result(result)
    , m_picture(picture)
{
    setWindowTitle(QString::fromUtf8(dialogTemplate.caption));
    setFixedSize(MapDialogSize(dialogTemplate.cx, dialogTemplate.cy));
    setFont(DialogFont(dialogTemplate.fontPoints));
    for (auto const& control : dialogTemplate.controls) {
        QWidget* widget = MakeControl(control, this);
        if (control.id == target)
            m_target = widget;
        // The placeholder is the last Static row that has an id, empty text and a border.
        if (control.kind == ControlKind::Static && control.id != kNoId && (!control.text || !*control.text)
            && (control.style & ControlStyle::Border))
            m_placeholder = widget;
        if (control.id == button)
            connect(static_cast<QAbstractButton*>(widget), &QAbstractButton::clicked, this, &BaselineDialog::OnPress);
        // Each ShownText whose id matches this row is paired with its widget; the pairs keep
        // template order.
        for (auto const& [id, text] : shown)
            if (control.id == id)
                m_shown.emplace_back(widget, text);
    }
    // The fields start with numbers, as ours show their members.
    for (auto* field : findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
        field->setText(QString::number(0.0, 'g', 15));
    // Focus goes to the first direct child, in template order, whose policy includes tab focus.
    for (auto* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->focusPolicy() & Qt::TabFocus) {
            child->setFocus(Qt::TabFocusReason);
            break;
        }
    }
}

void BaselineDialog::ShowOneOfEachStack()
{
    // Direct children come in creation order, which is template order.
    auto const children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (qsizetype i = 0; i < children.size(); ++i) {
        for (qsizetype earlier = 0; earlier < i; ++earlier) {
            // A child is hidden when an earlier, still visible child has exactly the same
            // geometry. isVisible is false until the dialog is shown, which is why this runs
            // afterwards.
            if (children[earlier]->isVisible() && children[earlier]->geometry() == children[i]->geometry()) {
                children[i]->hide();
                break;
            }
        }
    }
}

// A field shown in place of the fields stacked with it hides them.
void BaselineDialog::ShowTexts()
{
    for (auto const& [widget, text] : m_shown) {
        // A line edit replaces the whole stack at its place; a label takes the text; any other
        // button is checked.
        if (auto* field = qobject_cast<QLineEdit*>(widget)) {
            for (auto* other : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (other != field && other->isVisible() && other->geometry() == field->geometry())
                    other->hide();
            field->show();
            field->setText(QString::fromUtf8(text));
            // The cursor goes to the start so the beginning of a long text stays visible.
            field->setCursorPosition(0);
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            label->setText(QString::fromUtf8(text));
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            button->setChecked(true);
        }
    }
}

double BaselineDialog::ReadFields() const
{
    double sum = 0;
    // Text that is not a number counts as 0. The callers discard the sum; the reading is the work.
    for (auto* field : findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
        sum += field->text().toDouble();
    return sum;
}

void BaselineDialog::RewriteFields(double change)
{
    for (auto* field : findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
        field->setText(QString::number(field->text().toDouble() + change, 'g', 15));
}

void BaselineDialog::TakeFieldTexts(QStringList before, QStringList after)
{
    auto const fields = findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
    // On a count mismatch neither the fields nor m_after change, so a press falls back to
    // rewriting.
    if (before.size() != fields.size() || after.size() != fields.size())
        return;
    for (qsizetype i = 0; i < fields.size(); ++i)
        fields[i]->setText(before[i]);
    m_after = std::move(after);
}

void BaselineDialog::WriteFieldTexts()
{
    auto const fields = findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
    // TakeFieldTexts stored one text per field, in the same order findChildren returns here.
    for (qsizetype i = 0; i < fields.size(); ++i)
        fields[i]->setText(m_after[i]);
}

void BaselineDialog::AppendRow() const
{
    // No path was set, so no row is written.
    if (m_rowsFile.isEmpty())
        return;
    QStringList texts;
    for (auto* field : findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
        texts << field->text();
    QFile file(m_rowsFile);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(texts.join(QLatin1Char(',')).toUtf8() + "\r\n");
}

void BaselineDialog::OnPress()
{
    switch (m_result) {
    case PressResult::Fields:
        // The read precedes the rewrite, as drel reads its fields before writing them.
        ReadFields();
        if (m_after.isEmpty())
            RewriteFields(1.0 / 3.0);
        else
            WriteFieldTexts();
        break;
    case PressResult::Plot:
        ReadFields();
        static_cast<BaselinePanel*>(m_target)->Plot();
        break;
    case PressResult::PlotAndFields:
        // A plot writes its inputs back unchanged: the student sees no field change.
        if (m_after.isEmpty())
            RewriteFields(0);
        else
            WriteFieldTexts();
        static_cast<BaselinePanel*>(m_target)->Plot();
        break;
    case PressResult::Picture:
        static_cast<QLabel*>(m_target)->setPixmap(QPixmap(PicturePath(m_picture)));
        break;
    case PressResult::Choose:
    case PressResult::ChooseAndPlot:
        // Without a placeholder the cast gives null and the picture is skipped.
        if (auto* placeholder = qobject_cast<QLabel*>(m_placeholder))
            placeholder->setPixmap(QPixmap(PicturePath(m_picture)));
        // Fields are reformatted before ShowTexts puts the shown texts in place.
        RewriteFields(0);
        ShowTexts();
        if (m_result == PressResult::Choose)
            break;
        // BaselinePanel has no meta-object of its own: findChildren would take any frame.
        for (auto* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (auto* panel = dynamic_cast<BaselinePanel*>(child))
                panel->Plot();
        break;
    }
    // Every result kind ends by appending the row.
    AppendRow();
}
