#include "screen_reader/accessible_names.h"

#include "platform/interface_text.h"
#include "platform/dialog.h"
#include "platform/edit_control.h"
#include "platform/resources.h"
#include "screen_reader/accessible_edit.h"
#include "screen_reader/press_notice.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <functional>

namespace {

// How far, in dialog units, a label may stand from the control it tells about:
// the templates leave 0 to 8 units between a label and its field.
constexpr int kLabelDistance = 10;
// A button's row neighbour may stand further off: the second-order "GO"
// buttons stand 19 to 26 units right of their radio buttons.
constexpr int kRowContextDistance = 40;

char const* const kPanelNameProperty = "drelPanelName";

enum class Toward { Left, Right, Up };

// The names' own words in the interface's language; in the source language
// while a SourceTexts lives, as the record's column names are.
QString Words(char const* source)
{
    return SourceTextsWanted() ? QString::fromUtf8(source) : QCoreApplication::translate("AccessibleNames", source);
}

QString TemplateText(ControlTemplate const& control) { return ResourceText(control.text); }

using TextOf = std::function<QString(ControlTemplate const&)>;

bool IsLabel(ControlTemplate const& control)
{
    return control.kind == ControlKind::Static && control.text && *control.text;
}

// A picture a handler paints over an empty bordered box, not a fixed one.
bool IsPlaceholder(ControlTemplate const& control)
{
    return control.kind == ControlKind::Static && IsPictureControl(control);
}

// A field's label may also be a button ("则电流值=" before its result field) or,
// in a table row, another field that leads on to the row's label.
bool IsLabelOrField(ControlTemplate const& control)
{
    return IsLabel(control) || control.kind == ControlKind::PushButton || control.kind == ControlKind::Edit;
}

bool IsLabelOrRadio(ControlTemplate const& control)
{
    return IsLabel(control) || control.kind == ControlKind::RadioButton;
}

bool OverlapsRows(ControlTemplate const& a, ControlTemplate const& b) { return a.y < b.y + b.cy && b.y < a.y + a.cy; }
bool OverlapsColumns(ControlTemplate const& a, ControlTemplate const& b)
{
    return a.x < b.x + b.cx && b.x < a.x + a.cx;
}

// The nearest control that `accept` takes, on `from`'s row to its left or
// right or in its column above it, at most `distance` away.
template<typename Accept>
ControlTemplate const* Neighbour(std::span<ControlTemplate const> controls, ControlTemplate const& from, Toward toward,
    Accept accept, int distance = kLabelDistance)
{
    ControlTemplate const* nearest = nullptr;
    int nearestGap = distance + 1;
    for (auto const& control : controls) {
        if (&control == &from || !accept(control))
            continue;
        bool overlaps = false;
        int gap = 0;
        switch (toward) {
        case Toward::Left:
            overlaps = OverlapsRows(control, from);
            gap = from.x - (control.x + control.cx);
            break;
        case Toward::Right:
            overlaps = OverlapsRows(control, from);
            gap = control.x - (from.x + from.cx);
            break;
        case Toward::Up:
            overlaps = OverlapsColumns(control, from);
            gap = from.y - (control.y + control.cy);
            break;
        }
        if (overlaps && gap >= 0 && gap < nearestGap) {
            nearest = &control;
            nearestGap = gap;
        }
    }
    return nearest;
}

// The control that tells what a field holds: its label, found past any
// fields in between. Every step moves strictly left or up, so the walk ends.
ControlTemplate const* FieldLabelControl(
    std::span<ControlTemplate const> controls, ControlTemplate const& field, Toward toward)
{
    for (auto const* control = &field; (control = Neighbour(controls, *control, toward, IsLabelOrField));) {
        if (control->kind != ControlKind::Edit)
            return control;
    }
    return nullptr;
}

// A field that names itself in the template shares its place with another:
// the label beside the place shows whichever field shows there.
bool NamesItself(ControlTemplate const& field)
{
    return field.kind == ControlKind::Edit && field.text && *field.text;
}

QString FieldLabelText(
    std::span<ControlTemplate const> controls, ControlTemplate const& field, Toward toward, TextOf const& textOf)
{
    if (toward == Toward::Left && NamesItself(field))
        return TemplateText(field);
    auto const* label = FieldLabelControl(controls, field, toward);
    return label ? textOf(*label) : QString();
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

// "R1=" and "则电流值=" are read as "R1" and "则电流值"; "&" marks no letter
// a screen reader says.
QString Spoken(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    while (!text.isEmpty() && (text.endsWith(u'=') || text.endsWith(u'＝') || text.endsWith(u'：') || text.endsWith(u':')
               || text.endsWith(u' ')))
        text.chop(1);
    return text;
}

bool CarriesUnit(QString const& label) { return label.contains(u'（') || label.contains(u'('); }

// The unit of a field's value: a field that names itself says it in the
// template; any other field's is the short label right after it ("欧", "HZ",
// "rad/s") as it shows now.
QString FieldUnit(std::span<ControlTemplate const> controls, ControlTemplate const& field, TextOf const& textOf)
{
    if (NamesItself(field))
        return ResourceText(field.unit);
    auto const* unit = Neighbour(controls, field, Toward::Right, IsLabel);
    if (!unit)
        return {};
    QString const text = textOf(*unit);
    return text.size() <= 6 && Spoken(text) == text ? text : QString();
}

// A table cell: "U(v)，RL=300Ω" from the row label "U(v)", the column
// heading "300" and the heading row's label "RL(Ω)".
QString TableCellName(std::span<ControlTemplate const> controls, ControlTemplate const& cell, TextOf const& textOf)
{
    auto const* row = FieldLabelControl(controls, cell, Toward::Left);
    auto const* heading = FieldLabelControl(controls, cell, Toward::Up);
    QString const rowText = row ? Spoken(textOf(*row)) : QString();
    if (!heading)
        return rowText;
    QString const value = textOf(*heading);
    ControlTemplate const* headingLabel = nullptr;
    if (row)
        for (auto const& control : controls)
            if (IsLabel(control) && &control != row && OverlapsColumns(control, *row) && OverlapsRows(control, *heading))
                headingLabel = &control;
    if (!headingLabel)
        return rowText + Words(QT_TRANSLATE_NOOP("AccessibleNames", "，")) + value;
    static QRegularExpression const quantityAndUnit(QStringLiteral("^(.+)\\((.+)\\)$"));
    auto const match = quantityAndUnit.match(textOf(*headingLabel));
    QString const column = !match.hasMatch() ? textOf(*headingLabel) + QLatin1Char(' ') + value
        : value == QStringLiteral("∞")       ? match.captured(1) + QLatin1Char('=') + value
                                             : match.captured(1) + QLatin1Char('=') + value + match.captured(2);
    return rowText + Words(QT_TRANSLATE_NOOP("AccessibleNames", "，")) + column;
}

QString Context(DialogTemplate const& dialog, ControlTemplate const& control)
{
    int const x = control.x + control.cx / 2;
    int const y = control.y + control.cy / 2;
    for (auto const& context : dialog.contexts)
        if (x >= context.x && x < context.x + context.cx && y >= context.y && y < context.y + context.cy)
            return ResourceText(context.text);
    return {};
}

std::vector<ControlTemplate const*> Panels(std::span<ControlTemplate const> controls)
{
    std::vector<ControlTemplate const*> panels;
    for (auto const& control : controls)
        if (control.kind == ControlKind::BlackFrame)
            panels.push_back(&control);
    return panels;
}

// "左侧" or "右侧" for one of two panels side by side, else nothing.
QString PanelSide(std::span<ControlTemplate const> controls, ControlTemplate const& panel)
{
    auto const panels = Panels(controls);
    if (panels.size() < 2)
        return {};
    bool const leftmost = std::ranges::none_of(panels, [&](auto const* other) { return other->x < panel.x; });
    return leftmost ? Words(QT_TRANSLATE_NOOP("AccessibleNames", "左侧")) : Words(QT_TRANSLATE_NOOP("AccessibleNames", "右侧"));
}

QString PanelName(std::span<ControlTemplate const> controls, ControlTemplate const& panel)
{
    if (auto const* caption = Neighbour(controls, panel, Toward::Up, IsLabel))
        return TemplateText(*caption);
    return PanelSide(controls, panel) + Words(QT_TRANSLATE_NOOP("AccessibleNames", "曲线图"));
}

ControlTemplate const* PanelBelow(std::span<ControlTemplate const> controls, ControlTemplate const& field)
{
    for (auto const* panel : Panels(controls))
        if (Neighbour(controls, *panel, Toward::Up, [](ControlTemplate const& c) { return c.kind == ControlKind::Edit; })
            == &field)
            return panel;
    return nullptr;
}

QString WithContext(QString const& context, QString const& name)
{
    return context.isEmpty() || name.isEmpty() ? name : context + QLatin1Char(' ') + name;
}

// A field's name and its parts, as the dialog shows them now.
FieldNames NamesOf(DialogTemplate const& dialog, ControlTemplate const& field, TextOf const& textOf)
{
    auto const controls = dialog.controls;
    FieldNames names;
    names.context = Context(dialog, field);
    names.label = FieldLabelText(controls, field, Toward::Left, textOf);
    if (IsTableCell(controls, field)) {
        names.heading = FieldLabelText(controls, field, Toward::Up, textOf);
        names.caption = WithContext(names.context, TableCellName(controls, field, textOf));
        names.name = names.caption;
        return names;
    }
    if (names.label.isEmpty()) {
        if (auto const* panel = PanelBelow(controls, field))
            names.caption = PanelSide(controls, *panel) + Words(QT_TRANSLATE_NOOP("AccessibleNames", "曲线标题"));
        names.name = names.caption;
        return names;
    }
    if (!CarriesUnit(names.label))
        names.unit = FieldUnit(controls, field, textOf);
    names.caption = WithContext(names.context, Spoken(names.label));
    names.name = names.unit.isEmpty() ? names.caption : names.caption + Words(QT_TRANSLATE_NOOP("AccessibleNames", "（")) + names.unit + Words(QT_TRANSLATE_NOOP("AccessibleNames", "）"));
    return names;
}

QString ButtonName(std::span<ControlTemplate const> controls, ControlTemplate const& button)
{
    QString const text = Spoken(TemplateText(button));
    if (button.purpose)
        return text + Words(QT_TRANSLATE_NOOP("AccessibleNames", "：")) + ResourceText(button.purpose);
    bool const shared = std::ranges::any_of(controls, [&](ControlTemplate const& other) {
        return &other != &button && other.kind == ControlKind::PushButton && Spoken(TemplateText(other)) == text;
    });
    if (shared)
        if (auto const* row = Neighbour(controls, button, Toward::Left, IsLabelOrRadio, kRowContextDistance))
            return text + Words(QT_TRANSLATE_NOOP("AccessibleNames", "：")) + Spoken(TemplateText(*row));
    return text;
}

QString RadioName(std::span<ControlTemplate const> controls, ControlTemplate const& radio)
{
    QString const text = Spoken(TemplateText(radio));
    for (auto const& group : controls) {
        bool const inside = group.kind == ControlKind::GroupBox && radio.x >= group.x && radio.y >= group.y
            && radio.x + radio.cx <= group.x + group.cx && radio.y + radio.cy <= group.y + group.cy;
        if (inside)
            return Spoken(TemplateText(group)) + Words(QT_TRANSLATE_NOOP("AccessibleNames", "：")) + text;
    }
    return text;
}

// Qt 6.4 tells assistive technology nothing when a name or description
// changes; a screen reader learns of a new curve or result only from the event.
void Rename(QWidget* widget, QString const& name)
{
    if (widget->accessibleName() == name)
        return;
    widget->setAccessibleName(name);
    QAccessibleEvent event(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void Redescribe(QWidget* widget, QString const& description)
{
    if (widget->accessibleDescription() == description)
        return;
    widget->setAccessibleDescription(description);
    QAccessibleEvent event(widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void SetPictureText(QWidget* widget, int picture)
{
    if (auto const* text = FindPictureText(picture)) {
        Rename(widget, ResourceText(text->name));
        Redescribe(widget, ResourceText(text->description));
    } else {
        Rename(widget, Words(QT_TRANSLATE_NOOP("AccessibleNames", "电路图 %1")).arg(picture));
        Redescribe(widget, {});
    }
}

}

QString AccessibleControlName(DialogTemplate const& dialog, ControlTemplate const& control)
{
    auto const controls = dialog.controls;
    switch (control.kind) {
    case ControlKind::Edit:
        return NamesOf(dialog, control, TemplateText).name;
    case ControlKind::PushButton:
        return WithContext(Context(dialog, control), ButtonName(controls, control));
    case ControlKind::RadioButton:
        return WithContext(Context(dialog, control), RadioName(controls, control));
    case ControlKind::CheckBox: // "状态轨迹": its text says what it shows
        return WithContext(Context(dialog, control), Spoken(TemplateText(control)));
    case ControlKind::BlackFrame:
        return PanelName(controls, control);
    case ControlKind::Bitmap: {
        auto const* text = FindPictureText(TemplateText(control).toInt());
        return text ? ResourceText(text->name) : Words(QT_TRANSLATE_NOOP("AccessibleNames", "电路图 %1")).arg(TemplateText(control));
    }
    case ControlKind::Static:
        return IsPlaceholder(control) ? Words(QT_TRANSLATE_NOOP("AccessibleNames", "电路图")) : QString();
    case ControlKind::GroupBox:
    case ControlKind::Icon:
        return {};
    }
    return {};
}

void DescribeForScreenReaders(DialogTemplate const& dialog, std::span<QWidget* const> widgets)
{
    auto const controls = dialog.controls;
    for (std::size_t i = 0; i < controls.size() && i < widgets.size(); ++i) {
        auto const& control = controls[i];
        QWidget* widget = widgets[i];
        switch (control.kind) {
        case ControlKind::Edit:
            widget->setAccessibleName(AccessibleControlName(dialog, control));
            if (IsTableCell(controls, control))
                widget->setAccessibleDescription(FieldLabelText(controls, control, Toward::Up, TemplateText));
            if (auto* edit = dynamic_cast<TextField*>(widget))
                edit->SetShowsResult(control.style & ControlStyle::ShowsResult);
            break;
        case ControlKind::PushButton:
        case ControlKind::RadioButton:
        case ControlKind::CheckBox:
            widget->setAccessibleName(AccessibleControlName(dialog, control));
            break;
        case ControlKind::BlackFrame:
            widget->setAccessibleName(AccessibleControlName(dialog, control));
            widget->setProperty(kPanelNameProperty, widget->accessibleName());
            widget->setAccessibleDescription(Words(QT_TRANSLATE_NOOP("AccessibleNames", "尚未绘制曲线")));
            ReadAsImage(widget);
            break;
        case ControlKind::Bitmap:
            SetPictureText(widget, TemplateText(control).toInt());
            break;
        case ControlKind::Static:
            if (IsPlaceholder(control)) {
                widget->setAccessibleName(AccessibleControlName(dialog, control));
                widget->setAccessibleDescription(Words(QT_TRANSLATE_NOOP("AccessibleNames", "尚未选择电路")));
                ReadAsImage(widget);
            }
            break;
        case ControlKind::GroupBox:
        case ControlKind::Icon:
            break;
        }
    }
}

QString ControlPart(DialogTemplate const& dialog, ControlTemplate const& control) { return Context(dialog, control); }

FieldNames DescribeField(DialogTemplate const& dialog, ControlTemplate const& field, TextOf const& shownText)
{
    return NamesOf(dialog, field, shownText ? shownText : TextOf(TemplateText));
}

void NamePanelCurve(QWidget* panel, QString const& caption, QString const& quantity)
{
    QString const base = caption.isEmpty() ? panel->property(kPanelNameProperty).toString() : caption;
    Rename(panel, quantity.isEmpty() ? base : base + Words(QT_TRANSLATE_NOOP("AccessibleNames", "：")) + quantity);
}

void DescribePanel(QWidget* panel, QString const& summary) { Redescribe(panel, summary); }

void NamePicture(QWidget* placeholder, int picture) { SetPictureText(placeholder, picture); }

PressAnnouncement::PressAnnouncement(CDialog const& dialog)
    : m_dialog(dialog)
{
    auto const* dialogTemplate = FindDialogTemplate(dialog.TemplateId());
    if (!dialogTemplate)
        return;
    for (auto const& control : dialogTemplate->controls) {
        QWidget* widget = dialog.ControlWidget(control);
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            m_before.emplace_back(widget, edit->text());
        else if (control.kind == ControlKind::BlackFrame || IsPlaceholder(control))
            m_before.emplace_back(widget, widget->accessibleName() + u'\n' + widget->accessibleDescription());
    }
}

void PressAnnouncement::Announce(int buttonId) const
{
    auto* item = m_dialog.GetDlgItem(buttonId);
    QWidget* button = item ? item->Widget() : nullptr;
    if (!button)
        return;
    QStringList changes;
    for (auto const& [widget, before] : m_before) {
        if (!widget)
            continue;
        if (auto* edit = qobject_cast<QLineEdit*>(widget.data())) {
            if (edit->text() != before)
                changes << edit->accessibleName() + QStringLiteral(" = ") + edit->text();
        } else if (widget->accessibleName() + u'\n' + widget->accessibleDescription() != before) {
            // A curve is heard by its summary, a picture by its name.
            bool const panel = widget->property(kPanelNameProperty).isValid();
            changes << (panel ? widget->accessibleDescription() : widget->accessibleName());
        }
    }
    // The same press twice changes nothing on the screen, but is heard
    // again: the last result is said once more.
    char const* const kLastResult = "drelLastResult";
    QString text;
    if (!changes.isEmpty()) {
        text = changes.join(Words(QT_TRANSLATE_NOOP("AccessibleNames", "，")));
        button->setProperty(kLastResult, text);
        text = Words(QT_TRANSLATE_NOOP("AccessibleNames", "结果：")) + text;
    } else {
        QString const last = button->property(kLastResult).toString();
        text = last.isEmpty() ? Words(QT_TRANSLATE_NOOP("AccessibleNames", "结果未变")) : Words(QT_TRANSLATE_NOOP("AccessibleNames", "结果未变：")) + last;
    }
    // Emptied first, so that a screen reader that says a focused control's
    // new description hears a repeated text too.
    Redescribe(button, {});
    Redescribe(button, text);
    ShowPressNotice(button, text);
}
