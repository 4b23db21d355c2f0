/*
 * Builds a DialogDescription of a dialog's title, note, edit fields, tables, curve panels,
 * pictures, paragraphs and buttons, either from a live CDialog's widgets or, with a null dialog,
 * from its template alone. Describe walks the template's controls. For each edit field it gets the
 * names through NamesOf, which keeps DescribeField's result until the language generation changes
 * or a label it read shows another text. ShownTextIn supplies each label's text, from the widget
 * or else from the resource. DescribeFieldOf answers for a single field, and InstallFieldLabels
 * registers it with SetFieldLabeller.
 */
#include "description/dialog_description.h"

#include "description/field_names.h"
#include "platform/dialog.h"
#include "platform/dialog_builder.h"
#include "platform/interface_text.h"
#include "platform/resources.h"
#include "resources/templates/experiment_header.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QRegularExpression>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <map>

namespace {

bool IsParagraph(ControlTemplate const& control)
{
    // Null and empty texts are rejected before IsParagraphText is asked.
    return control.kind == ControlKind::Static && control.text && *control.text && IsParagraphText(control);
}

bool IsButton(ControlTemplate const& control)
{
    // A control with kNoId is left out, so each described button can be found again through
    // Button(id).
    return control.id != kNoId
        && (control.kind == ControlKind::PushButton || control.kind == ControlKind::RadioButton
            || control.kind == ControlKind::CheckBox);
}

// The text of the header's note, else empty.
QString Note(std::span<ControlTemplate const> controls)
{
    // The note is recognized by matching the kind and position of HeaderNote's template, not by id
    // or text; the first match wins.
    constexpr ControlTemplate note = HeaderNote();
    for (auto const& control : controls)
        if (control.kind == note.kind && control.x == note.x && control.y == note.y)
            return ResourceText(control.text);
    return {};
}

// The name of the table a button fills or of its press group.
QString GroupOf(DialogTemplate const& dialogTemplate, int button)
{
    // A table that the button fills takes precedence over a press group; a button in neither gets
    // an empty name.
    for (auto const& table : dialogTemplate.tables)
        if (table.button == button)
            return ResourceText(table.name);
    for (auto const& group : dialogTemplate.pressGroups)
        if (std::ranges::find(group.controls, button) != group.controls.end())
            return ResourceText(group.name);
    return {};
}

std::vector<ShownTable> Tables(std::span<TableTemplate const> tables, std::vector<ShownField> const& fields)
{
    std::map<int, ShownField const*> byId;
    // With duplicate ids the later field wins.
    for (auto const& field : fields)
        byId[field.id] = &field;
    std::vector<ShownTable> shown;
    for (auto const& table : tables) {
        ShownTable out { ResourceText(table.name), ResourceText(table.corner), {}, {}, {} };
        // A columns count below 1 counts as 1, so the modulo below never divides by zero. Example:
        // 6 cells with 3 columns give headings from cells 0 to 2, and two rows labelled by cells 0
        // and 3.
        auto const columns = std::size_t(std::max(1, table.columns));
        for (std::size_t i = 0; i < table.cells.size(); ++i) {
            auto const found = byId.find(table.cells[i]);
            // A cell id that matches no described field still gives an empty heading, label and
            // text, so the grid stays aligned.
            ShownField const* cell = found == byId.end() ? nullptr : found->second;
            if (i < columns)
                out.columns << (cell ? cell->heading : QString());
            if (i % columns == 0) {
                out.rowLabels.push_back(cell ? cell->label : QString());
                out.cells.emplace_back();
            }
            // cells.back() exists because i = 0 always enters the branch above.
            out.cells.back() << (cell ? cell->text : QString());
        }
        shown.push_back(std::move(out));
    }
    return shown;
}

// A field's names depend on its template, the language and the texts of the
// few labels they are read from; finding those labels is a search of the
// template's geometry, which a press need not repeat. The names are kept per
// field and kind of text (the interface's or the source texts), and used
// again while the language is the same and those labels show the texts
// they showed.
int LanguageGeneration()
{
    class LanguageWatch : public QObject {
    public:
        int generation { 0 };
        QCoreApplication* watched { nullptr };

        bool eventFilter(QObject* watchedObject, QEvent* event) override
        {
            // Returning false lets the LanguageChange event go on to the application.
            if (watchedObject == watched && event->type() == QEvent::LanguageChange)
                ++generation;
            return false;
        }
    };
    static LanguageWatch watch;
    // A change of application object, including to null, also bumps the generation.
    if (auto* app = QCoreApplication::instance(); app != watch.watched) {
        // A new application object: translations may differ.
        if (app)
            app->installEventFilter(&watch);
        watch.watched = app;
        // The first call returns 0 or 1, never the -1 a new KeptNames holds, so the first lookup
        // of a field always computes its names.
        ++watch.generation;
    }
    return watch.generation;
}

struct KeptNames {
    int generation { -1 };
    std::vector<std::pair<ControlTemplate const*, QString>> texts; // the labels read, and what they showed
    FieldNames names;
    bool panelCaption { false };
};

KeptNames const& NamesOf(DialogTemplate const& dialogTemplate, ControlTemplate const& field, ShownTextOf const& shownText)
{
    // Entries are keyed by the control's address and whether source texts are wanted; they are
    // never removed, so they rely on template controls keeping their addresses.
    static std::map<std::pair<ControlTemplate const*, bool>, KeptNames> kept;
    auto& names = kept[{ &field, SourceTextsWanted() }];
    int const generation = LanguageGeneration();
    // Cached names are reused only when the generation matches and every recorded label still
    // shows the text it showed.
    bool const same = names.generation == generation
        && std::ranges::all_of(names.texts, [&](auto const& text) { return shownText(*text.first) == text.second; });
    if (same)
        return names;
    // Clearing first means only the labels of this reading are compared next time.
    names.texts.clear();
    // Wraps shownText to record each label DescribeField reads, together with its text.
    ShownTextOf const noting = [&](ControlTemplate const& control) {
        QString text = shownText(control);
        names.texts.emplace_back(&control, text);
        return text;
    };
    names.names = DescribeField(dialogTemplate, field, noting);
    names.panelCaption = PanelBelow(dialogTemplate.controls, field) != nullptr;
    names.generation = generation;
    return names;
}

// The one reading of a dialog: from its controls when there is one, else
// from the template as the dialog opens.
// A label's or button's text as it shows now: a dialog may relabel a shared
// place.
ShownTextOf ShownTextIn(CDialog const* dialog)
{
    // Looks for a StaticControl's text first, then a button's, then the resource text; with a null
    // dialog it always gives the resource text.
    return [dialog](ControlTemplate const& control) {
        QWidget* widget = dialog ? dialog->ControlWidget(control) : nullptr;
        if (auto* label = dynamic_cast<StaticControl*>(widget))
            return SourceTextOf(*label, label->Text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            return SourceTextOf(*button, button->text());
        return ResourceText(control.text);
    };
}

DialogDescription Describe(DialogTemplate const& dialogTemplate, CDialog const* dialog)
{
    auto const controls = dialogTemplate.controls;
    auto const widgetOf = [dialog](ControlTemplate const& control) -> QWidget* {
        return dialog ? dialog->ControlWidget(control) : nullptr;
    };
    ShownTextOf const shownText = ShownTextIn(dialog);

    DialogDescription description;
    description.title = ResourceText(dialogTemplate.title);
    description.note = Note(controls);
    auto const panels = CurvePanels(controls);
    for (auto const& control : controls) {
        if (control.kind != ControlKind::Edit)
            continue;
        auto* edit = qobject_cast<QLineEdit*>(widgetOf(control));
        // With a live dialog, an edit without a QLineEdit widget is skipped; from the template
        // alone every edit is described, with an empty text.
        if (dialog && !edit)
            continue;
        auto const& kept = NamesOf(dialogTemplate, control, shownText);
        auto const& names = kept.names;
        description.fields.push_back({ control.id, names.label, names.heading,
            edit ? FieldSourceTextOf(*edit, edit->text()) : QString(), names.unit, names.context, names.caption,
            names.name, kept.panelCaption, edit && edit->isHidden(), &control });
    }
    // Tables are built after the fields because their cells take the fields' headings, labels and
    // texts.
    description.tables = Tables(dialogTemplate.tables, description.fields);
    for (auto const* panel : panels) {
        QString caption;
        // The caption comes from the live dialog, else from a static control above the panel in
        // the template.
        if (dialog)
            caption = CaptionAbove(*dialog, *panel);
        else if (auto const* above = CaptionControl(controls, *panel); above && above->kind == ControlKind::Static)
            caption = TemplateText(*above);
        description.panels.push_back({ panel, std::move(caption) });
    }
    for (auto const& control : controls) {
        if (IsPictureControl(control))
            description.pictures.push_back(&control);
        if (IsParagraph(control))
            description.paragraphs.push_back(ResourceText(control.text));
        if (!IsButton(control))
            continue;
        QString caption = TemplateText(control);
        bool checked = false;
        if (dialog) {
            auto* button = qobject_cast<QAbstractButton*>(widgetOf(control));
            // A live dialog without a widget for this button gives an empty caption.
            caption = button ? SourceTextOf(*button, button->text()) : QString();
            checked = button && button->isChecked();
        }
        caption = WithoutMnemonic(caption);
        // Only the first checked radio button in template order is recorded.
        if (control.kind == ControlKind::RadioButton && checked && description.checkedRadio.isEmpty())
            description.checkedRadio = caption;
        description.buttons.push_back(
            { control.id, std::move(caption), ControlPart(dialogTemplate, control), GroupOf(dialogTemplate, control.id) });
    }
    return description;
}

}

ShownField const* DialogDescription::Field(int id) const
{
    // The first field with that id; null when there is none.
    auto const found = std::ranges::find(fields, id, &ShownField::id);
    return found == fields.end() ? nullptr : &*found;
}

ShownField const* DialogDescription::Field(ControlTemplate const& control) const
{
    auto const found = std::ranges::find(fields, &control, &ShownField::control);
    return found == fields.end() ? nullptr : &*found;
}

ShownButton const* DialogDescription::Button(int id) const
{
    auto const found = std::ranges::find(buttons, id, &ShownButton::id);
    return found == buttons.end() ? nullptr : &*found;
}

DialogDescription DescribeDialog(CDialog const& dialog)
{
    auto const* dialogTemplate = FindDialogTemplate(dialog.TemplateId());
    // An unknown template id gives an empty description.
    return dialogTemplate ? Describe(*dialogTemplate, &dialog) : DialogDescription {};
}

DialogDescription DescribeTemplate(DialogTemplate const& dialogTemplate) { return Describe(dialogTemplate, nullptr); }

FieldLabel DescribeFieldOf(CDialog const& dialog, int id)
{
    auto const* dialogTemplate = FindDialogTemplate(dialog.TemplateId());
    if (!dialogTemplate)
        return {};
    // Only an Edit control with that id is described.
    auto const field = std::ranges::find_if(dialogTemplate->controls,
        [id](ControlTemplate const& control) { return control.id == id && control.kind == ControlKind::Edit; });
    if (field == dialogTemplate->controls.end())
        return {};
    auto names = DescribeField(*dialogTemplate, *field, ShownTextIn(&dialog));
    // A unit the label carries in brackets ("I(mA)", "R1（欧）") is the
    // field's unit too.
    QString unit = names.unit;
    if (unit.isEmpty()) {
        // Matches ASCII or full-width brackets and trims blanks inside them, taking the first
        // pair: "R1（欧）" gives "欧".
        static QRegularExpression const bracketed(QStringLiteral("[(（]\\s*([^()（）]+?)\\s*[)）]"));
        if (auto const match = bracketed.match(names.label); match.hasMatch())
            unit = match.captured(1);
    }
    return { std::move(names.caption), std::move(unit) };
}

// After this call, field captions and units are resolved through DescribeFieldOf.
void InstallFieldLabels() { SetFieldLabeller(DescribeFieldOf); }
