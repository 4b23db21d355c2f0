#include "platform/dialog_contents.h"

#include "platform/accessible_names.h"
#include "platform/dialog.h"
#include "platform/dialog_builder.h"
#include "platform/resources.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>

namespace {

std::span<ControlTemplate const> Controls(CDialog const& dialog)
{
    auto const* dialogTemplate = FindDialogTemplate(dialog.TemplateId());
    return dialogTemplate ? dialogTemplate->controls : std::span<ControlTemplate const> {};
}

bool IsParagraph(ControlTemplate const& control)
{
    return control.kind == ControlKind::Static && control.text && *control.text && IsParagraphText(control);
}


// The label or field a sighted student reads as a control's caption: it
// overlaps the control's columns and ends at most 10 units above it.
ControlTemplate const* CaptionControl(std::span<ControlTemplate const> controls, ControlTemplate const& control)
{
    ControlTemplate const* nearest = nullptr;
    int nearestGap = 11;
    for (auto const& other : controls) {
        bool const text = (other.kind == ControlKind::Static && !IsPictureControl(other)) || other.kind == ControlKind::Edit;
        if (!text || &other == &control)
            continue;
        bool const overlaps = other.x < control.x + control.cx && control.x < other.x + other.cx;
        int const gap = control.y - (other.y + other.cy);
        if (overlaps && gap >= 0 && gap < nearestGap) {
            nearest = &other;
            nearestGap = gap;
        }
    }
    return nearest;
}

// The unit a field shows: the short text on its row just right of it, at
// most 10 units away ("欧" after R1=, "rad/s" after ω0=).
QString UnitRightOf(std::span<ControlTemplate const> controls, ControlTemplate const& field)
{
    ControlTemplate const* nearest = nullptr;
    int nearestGap = 11;
    for (auto const& other : controls) {
        if (other.kind != ControlKind::Static || !other.text || !*other.text || IsParagraph(other))
            continue;
        bool const overlaps = other.y < field.y + field.cy && field.y < other.y + other.cy;
        int const gap = other.x - (field.x + field.cx);
        if (overlaps && gap >= 0 && gap < nearestGap) {
            nearest = &other;
            nearestGap = gap;
        }
    }
    return nearest ? QString::fromUtf8(nearest->text) : QString();
}

bool IsPanelCaption(std::span<ControlTemplate const> controls, ControlTemplate const& field)
{
    return std::ranges::any_of(controls, [&](ControlTemplate const& control) {
        return control.kind == ControlKind::BlackFrame && CaptionControl(controls, control) == &field;
    });
}

}

std::vector<ShownField> ShownFields(CDialog const& dialog)
{
    std::vector<ShownField> fields;
    auto const controls = Controls(dialog);
    for (auto const& control : controls) {
        if (control.kind != ControlKind::Edit)
            continue;
        auto* edit = qobject_cast<QLineEdit*>(dialog.ControlWidget(control));
        if (!edit)
            continue;
        auto names = TemplateFieldNames(controls, control);
        fields.push_back({ control.id, std::move(names.label), std::move(names.heading), edit->text(),
            UnitRightOf(controls, control), control.x, control.y, IsPanelCaption(controls, control), edit->isHidden() });
    }
    return fields;
}

QString ButtonCaption(CDialog const& dialog, int id)
{
    auto* item = dialog.GetDlgItem(id);
    auto* button = item ? qobject_cast<QAbstractButton*>(item->Widget()) : nullptr;
    if (!button)
        return {};
    QString caption = button->text();
    caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return caption;
}

QString CheckedRadioCaption(CDialog const& dialog)
{
    for (auto const& control : Controls(dialog)) {
        if (control.kind != ControlKind::RadioButton)
            continue;
        auto* radio = qobject_cast<QAbstractButton*>(dialog.ControlWidget(control));
        if (radio && radio->isChecked())
            return ButtonCaption(dialog, control.id);
    }
    return {};
}

std::vector<QString> ShownParagraphs(CDialog const& dialog)
{
    std::vector<QString> paragraphs;
    for (auto const& control : Controls(dialog))
        if (IsParagraph(control))
            paragraphs.push_back(QString::fromUtf8(control.text));
    return paragraphs;
}

std::vector<ControlTemplate const*> CurvePanelControls(CDialog const& dialog)
{
    std::vector<ControlTemplate const*> panels;
    for (auto const& control : Controls(dialog))
        if (control.kind == ControlKind::BlackFrame)
            panels.push_back(&control);
    return panels;
}

std::vector<ControlTemplate const*> PictureControls(CDialog const& dialog)
{
    std::vector<ControlTemplate const*> pictures;
    for (auto const& control : Controls(dialog))
        if (IsPictureControl(control))
            pictures.push_back(&control);
    return pictures;
}

QString CaptionAbove(CDialog const& dialog, ControlTemplate const& control)
{
    // A field above a panel holds whatever was typed into it or set for
    // another curve: only a fixed label names what the panel shows.
    auto const* caption = CaptionControl(Controls(dialog), control);
    if (!caption || caption->kind != ControlKind::Static)
        return {};
    auto* label = dynamic_cast<StaticControl*>(dialog.ControlWidget(*caption));
    return label ? label->Text() : QString {};
}

QImage GrabControl(CDialog const& dialog, ControlTemplate const& control)
{
    auto* widget = dialog.ControlWidget(control);
    if (auto* drawn = dynamic_cast<StaticControl*>(widget))
        return drawn->GrabAsDrawn();
    return widget ? widget->grab().toImage() : QImage {};
}
