#include "description/field_names.h"

#include "platform/dialog.h"
#include "platform/dialog_builder.h"
#include "platform/interface_text.h"
#include "platform/resources.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace {

bool OverlapsRows(ControlTemplate const& a, ControlTemplate const& b) { return a.y < b.y + b.cy && b.y < a.y + a.cy; }
bool OverlapsColumns(ControlTemplate const& a, ControlTemplate const& b)
{
    return a.x < b.x + b.cx && b.x < a.x + a.cx;
}

// A field's label may also be a button ("则电流值=" before its result field) or,
// in a table row, another field that leads on to the row's label.
bool IsLabelOrField(ControlTemplate const& control)
{
    return IsLabel(control) || control.kind == ControlKind::PushButton || control.kind == ControlKind::Edit;
}

// What may name a control from right above it.
bool IsCaptionText(ControlTemplate const& control)
{
    return (control.kind == ControlKind::Static && !IsPictureControl(control)) || control.kind == ControlKind::Edit;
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
    std::span<ControlTemplate const> controls, ControlTemplate const& field, Toward toward, ShownTextOf const& textOf)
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

bool CarriesUnit(QString const& label) { return label.contains(u'（') || label.contains(u'('); }

// The unit of a field's value: a field that names itself says it in the
// template; any other field's is the short label right after it ("欧", "伏",
// "rad/s") as it shows now.
QString FieldUnit(std::span<ControlTemplate const> controls, ControlTemplate const& field, ShownTextOf const& textOf)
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
QString TableCellName(std::span<ControlTemplate const> controls, ControlTemplate const& cell, ShownTextOf const& textOf)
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
        return rowText + NameWords(QT_TRANSLATE_NOOP("AccessibleNames", "，")) + value;
    static QRegularExpression const quantityAndUnit(QStringLiteral("^(.+)\\((.+)\\)$"));
    auto const match = quantityAndUnit.match(textOf(*headingLabel));
    QString const column = !match.hasMatch() ? textOf(*headingLabel) + QLatin1Char(' ') + value
        : value == QStringLiteral("∞")       ? match.captured(1) + QLatin1Char('=') + value
                                             : match.captured(1) + QLatin1Char('=') + value + match.captured(2);
    return rowText + NameWords(QT_TRANSLATE_NOOP("AccessibleNames", "，")) + column;
}

}

// The curve panel whose caption place the field takes, else nullptr.
ControlTemplate const* PanelBelow(std::span<ControlTemplate const> controls, ControlTemplate const& field)
{
    for (auto const* panel : CurvePanels(controls))
        if (CaptionControl(controls, *panel) == &field)
            return panel;
    return nullptr;
}

QString WithContext(QString const& context, QString const& name)
{
    return context.isEmpty() || name.isEmpty() ? name : context + QLatin1Char(' ') + name;
}

ControlTemplate const* Neighbour(std::span<ControlTemplate const> controls, ControlTemplate const& from, Toward toward,
    std::function<bool(ControlTemplate const&)> const& accept, int distance)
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

bool IsLabel(ControlTemplate const& control)
{
    return control.kind == ControlKind::Static && control.text && *control.text;
}

QString WithoutMnemonic(QString text)
{
    // Made once: compiling the expression cost more than the rest of a press.
    static QRegularExpression const marker(QStringLiteral("&(?!&)"));
    text.remove(marker);
    return text;
}

QString Spoken(QString text)
{
    text = WithoutMnemonic(std::move(text));
    while (!text.isEmpty() && (text.endsWith(u'=') || text.endsWith(u'＝') || text.endsWith(u'：') || text.endsWith(u':')
               || text.endsWith(u' ')))
        text.chop(1);
    return text;
}

// The words belong to the names a screen reader says, and are translated
// with them.
QString NameWords(char const* source)
{
    return SourceTextsWanted() ? QString::fromUtf8(source) : QCoreApplication::translate("AccessibleNames", source);
}

QString TemplateText(ControlTemplate const& control) { return ResourceText(control.text); }

FieldNames DescribeField(DialogTemplate const& dialog, ControlTemplate const& field, ShownTextOf const& shownText)
{
    auto const& textOf = shownText ? shownText : ShownTextOf(TemplateText);
    auto const controls = dialog.controls;
    FieldNames names;
    names.context = ControlPart(dialog, field);
    names.label = FieldLabelText(controls, field, Toward::Left, textOf);
    if (IsTableCell(controls, field)) {
        names.heading = FieldLabelText(controls, field, Toward::Up, textOf);
        names.caption = WithContext(names.context, TableCellName(controls, field, textOf));
        names.name = names.caption;
        return names;
    }
    if (names.label.isEmpty()) {
        if (auto const* panel = PanelBelow(controls, field))
            names.caption = PanelSide(controls, *panel) + NameWords(QT_TRANSLATE_NOOP("AccessibleNames", "曲线标题"));
        names.name = names.caption;
        return names;
    }
    if (!CarriesUnit(names.label))
        names.unit = FieldUnit(controls, field, textOf);
    names.caption = WithContext(names.context, Spoken(names.label));
    names.name = names.unit.isEmpty() ? names.caption
                                      : names.caption + NameWords(QT_TRANSLATE_NOOP("AccessibleNames", "（")) + names.unit
            + NameWords(QT_TRANSLATE_NOOP("AccessibleNames", "）"));
    return names;
}

QString ControlPart(DialogTemplate const& dialog, ControlTemplate const& control)
{
    int const x = control.x + control.cx / 2;
    int const y = control.y + control.cy / 2;
    for (auto const& part : dialog.parts)
        if (x >= part.x && x < part.x + part.cx && y >= part.y && y < part.y + part.cy)
            return ResourceText(part.text);
    return {};
}

std::vector<ControlTemplate const*> CurvePanels(std::span<ControlTemplate const> controls)
{
    std::vector<ControlTemplate const*> panels;
    for (auto const& control : controls)
        if (control.kind == ControlKind::BlackFrame)
            panels.push_back(&control);
    return panels;
}

QString PanelSide(std::span<ControlTemplate const> controls, ControlTemplate const& panel)
{
    auto const panels = CurvePanels(controls);
    if (panels.size() < 2)
        return {};
    bool const leftmost = std::ranges::none_of(panels, [&](auto const* other) { return other->x < panel.x; });
    return leftmost ? NameWords(QT_TRANSLATE_NOOP("AccessibleNames", "左侧"))
                    : NameWords(QT_TRANSLATE_NOOP("AccessibleNames", "右侧"));
}

ControlTemplate const* CaptionControl(std::span<ControlTemplate const> controls, ControlTemplate const& control)
{
    return Neighbour(controls, control, Toward::Up, IsCaptionText);
}

QString CaptionAbove(CDialog const& dialog, ControlTemplate const& control)
{
    // A field above a panel holds whatever was typed into it or set for
    // another curve: only a fixed label names what the panel shows.
    auto const* dialogTemplate = FindDialogTemplate(dialog.TemplateId());
    auto const* caption = dialogTemplate ? CaptionControl(dialogTemplate->controls, control) : nullptr;
    if (!caption || caption->kind != ControlKind::Static)
        return {};
    auto* label = dynamic_cast<StaticControl*>(dialog.ControlWidget(*caption));
    return label ? label->Text() : QString {};
}
