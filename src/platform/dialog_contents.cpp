/*
 * Answers what a dialog shows right now, read from its template and its live widgets: its number
 * fields with their names, headings, units and values, radio and button captions, paragraphs,
 * curve panels, pictures and their captions, and images of single controls. Every function looks
 * the template up by the dialog's template id and returns an empty result when there is none.
 * Texts come from the widgets where one exists, so relabelled places read as shown, and from the
 * template otherwise.
 */
#include "platform/dialog_contents.h"

#include "screen_reader/accessible_names.h"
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
    // The text must be non-null and non-empty before IsParagraphText is asked, so an empty static,
    // such as a picture placeholder, is never a paragraph.
    return control.kind == ControlKind::Static && control.text && *control.text && IsParagraphText(control);
}


// The label or field a sighted student reads as a control's caption: it
// overlaps the control's columns and ends at most 10 units above it.
ControlTemplate const* CaptionControl(std::span<ControlTemplate const> controls, ControlTemplate const& control)
{
    ControlTemplate const* nearest = nullptr;
    // The gap may be 0 to 10 units; a negative gap (a text below or overlapping the control) fails
    // the check below.
    int nearestGap = 11;
    for (auto const& other : controls) {
        bool const text = (other.kind == ControlKind::Static && !IsPictureControl(other)) || other.kind == ControlKind::Edit;
        if (!text || &other == &control)
            continue;
        // Overlap of the open column spans: a text that only touches the control's left or right
        // edge is not over it.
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
        // A field counts when it is the nearest caption of at least one curve panel; this runs
        // CaptionControl once for every panel, over the whole table each time.
        return control.kind == ControlKind::BlackFrame && CaptionControl(controls, control) == &field;
    });
}

}

std::vector<ShownField> ShownFields(CDialog const& dialog)
{
    std::vector<ShownField> fields;
    auto const* dialogTemplate = FindDialogTemplate(dialog.TemplateId());
    if (!dialogTemplate)
        return fields;
    // A label's text as it shows now: a dialog may relabel a shared place.
    auto const shownText = [&dialog](ControlTemplate const& control) {
        QWidget* widget = dialog.ControlWidget(control);
        if (auto* label = dynamic_cast<StaticControl*>(widget))
            return label->Text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            return button->text();
        // A control with no widget of either kind falls back to its template text, and a null
        // template text gives an empty string.
        return QString::fromUtf8(control.text ? control.text : "");
    };
    auto const controls = dialogTemplate->controls;
    for (auto const& control : controls) {
        if (control.kind != ControlKind::Edit)
            continue;
        auto* edit = qobject_cast<QLineEdit*>(dialog.ControlWidget(control));
        // An edit control whose widget is not a QLineEdit is left out of the result rather than
        // reported empty.
        if (!edit)
            continue;
        auto names = DescribeField(*dialogTemplate, control, shownText);
        fields.push_back({ control.id, std::move(names.label), std::move(names.heading), edit->text(),
            std::move(names.unit), std::move(names.context), std::move(names.caption), std::move(names.name), control.x,
            control.y, IsPanelCaption(controls, control), edit->isHidden() });
    }
    return fields;
}

QString PartOfControl(CDialog const& dialog, int id)
{
    auto const* dialogTemplate = FindDialogTemplate(dialog.TemplateId());
    if (!dialogTemplate)
        return {};
    // The first control with this id in template order; an unknown id gives an empty part.
    auto const control = std::ranges::find(dialogTemplate->controls, id, &ControlTemplate::id);
    return control == dialogTemplate->controls.end() ? QString() : ControlPart(*dialogTemplate, *control);
}

QString ButtonCaption(CDialog const& dialog, int id)
{
    auto* item = dialog.GetDlgItem(id);
    auto* button = item ? qobject_cast<QAbstractButton*>(item->Widget()) : nullptr;
    if (!button)
        return {};
    QString caption = button->text();
    // Drops each "&" not followed by another one: "确定(&O)" becomes "确定(O)" and "A&&B" becomes
    // "A&B", as the second "&" of the pair is removed.
    caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return caption;
}

QString CheckedRadioCaption(CDialog const& dialog)
{
    // The first checked radio button in template order wins; empty when none is checked or the
    // dialog has no template.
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

// A StaticControl is grabbed without its focus frame and readout cursor; any other widget as it is
// on the screen; no widget gives a null image.
QImage GrabControl(CDialog const& dialog, ControlTemplate const& control)
{
    auto* widget = dialog.ControlWidget(control);
    if (auto* drawn = dynamic_cast<StaticControl*>(widget))
        return drawn->GrabAsDrawn();
    return widget ? widget->grab().toImage() : QImage {};
}
