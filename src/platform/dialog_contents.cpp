#include "platform/dialog_contents.h"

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

bool IsPlaceholder(ControlTemplate const& control)
{
    return control.kind == ControlKind::Static && (!control.text || !*control.text)
        && (control.style & ControlStyle::Border);
}

// The label or field a sighted student reads as a control's caption: it
// overlaps the control's columns and ends at most 10 units above it.
ControlTemplate const* CaptionControl(std::span<ControlTemplate const> controls, ControlTemplate const& control)
{
    ControlTemplate const* nearest = nullptr;
    int nearestGap = 11;
    for (auto const& other : controls) {
        bool const text = (other.kind == ControlKind::Static && !IsPlaceholder(other)) || other.kind == ControlKind::Edit;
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
        ShownField field { control.id, std::move(names.label), std::move(names.heading), edit->text(), control.x,
            control.y, IsPanelCaption(controls, control) };
        if (field.label.isEmpty() && field.panelCaption)
            field.label = QStringLiteral("曲线标题");
        fields.push_back(std::move(field));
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
        if (control.kind == ControlKind::Bitmap || IsPlaceholder(control))
            pictures.push_back(&control);
    return pictures;
}

QString CaptionAbove(CDialog const& dialog, ControlTemplate const& control)
{
    // Some captions change with the circuit chosen: the text is read from the widget.
    auto const* caption = CaptionControl(Controls(dialog), control);
    QWidget* widget = caption ? dialog.ControlWidget(*caption) : nullptr;
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text();
    auto* label = dynamic_cast<StaticControl*>(widget);
    return label ? label->Text() : QString {};
}

QImage GrabControl(CDialog const& dialog, ControlTemplate const& control)
{
    auto* widget = dialog.ControlWidget(control);
    return widget ? widget->grab().toImage() : QImage {};
}
