#include "screen_reader/accessible_names.h"

#include "description/dialog_description.h"
#include "description/field_names.h"
#include "platform/interface_text.h"
#include "platform/dialog.h"
#include "platform/edit_control.h"
#include "platform/resources.h"
#include "screen_reader/accessible_edit.h"
#include "screen_reader/press_notice.h"

#include <QAccessible>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>

namespace {

// A button's row neighbour may stand further off than a label: the
// second-order "GO" buttons stand 19 to 26 units right of their radio buttons.
constexpr int kRowContextDistance = 40;

char const* const kPanelNameProperty = "drelPanelName";

// A picture a handler paints over an empty bordered box, not a fixed one.
bool IsPlaceholder(ControlTemplate const& control)
{
    return control.kind == ControlKind::Static && IsPictureControl(control);
}

bool IsLabelOrRadio(ControlTemplate const& control)
{
    return IsLabel(control) || control.kind == ControlKind::RadioButton;
}

// A panel is named by its caption as the dialog opens, else by its side.
QString PanelName(std::span<ControlTemplate const> controls, ShownPanel const& panel)
{
    if (!panel.caption.isEmpty())
        return panel.caption;
    return PanelSide(controls, *panel.control) + NameWords(QT_TRANSLATE_NOOP("AccessibleNames", "曲线图"));
}

QString ButtonName(std::span<ControlTemplate const> controls, ControlTemplate const& button)
{
    QString const text = Spoken(TemplateText(button));
    if (button.purpose)
        return text + NameWords(QT_TRANSLATE_NOOP("AccessibleNames", "：")) + ResourceText(button.purpose);
    bool const shared = std::ranges::any_of(controls, [&](ControlTemplate const& other) {
        return &other != &button && other.kind == ControlKind::PushButton && Spoken(TemplateText(other)) == text;
    });
    if (shared)
        if (auto const* row = Neighbour(controls, button, Toward::Left, IsLabelOrRadio, kRowContextDistance))
            return text + NameWords(QT_TRANSLATE_NOOP("AccessibleNames", "：")) + Spoken(TemplateText(*row));
    return text;
}

QString RadioName(std::span<ControlTemplate const> controls, ControlTemplate const& radio)
{
    QString const text = Spoken(TemplateText(radio));
    for (auto const& group : controls) {
        bool const inside = group.kind == ControlKind::GroupBox && radio.x >= group.x && radio.y >= group.y
            && radio.x + radio.cx <= group.x + group.cx && radio.y + radio.cy <= group.y + group.cy;
        if (inside)
            return Spoken(TemplateText(group)) + NameWords(QT_TRANSLATE_NOOP("AccessibleNames", "：")) + text;
    }
    return text;
}

// The name of a control as the dialog opens, from its description there.
QString ControlName(DialogTemplate const& dialog, DialogDescription const& opened, ControlTemplate const& control)
{
    auto const controls = dialog.controls;
    switch (control.kind) {
    case ControlKind::Edit: {
        auto const* field = opened.Field(control);
        return field ? field->name : QString();
    }
    case ControlKind::PushButton:
        return WithContext(ControlPart(dialog, control), ButtonName(controls, control));
    case ControlKind::RadioButton:
        return WithContext(ControlPart(dialog, control), RadioName(controls, control));
    case ControlKind::CheckBox: // "状态轨迹": its text says what it shows
        return WithContext(ControlPart(dialog, control), Spoken(TemplateText(control)));
    case ControlKind::BlackFrame: {
        auto const panel = std::ranges::find(opened.panels, &control, &ShownPanel::control);
        return panel == opened.panels.end() ? QString() : PanelName(controls, *panel);
    }
    case ControlKind::Bitmap: {
        auto const* text = FindPictureText(TemplateText(control).toInt());
        return text ? ResourceText(text->name) : NameWords(QT_TRANSLATE_NOOP("AccessibleNames", "电路图 %1")).arg(TemplateText(control));
    }
    case ControlKind::Static:
        return IsPlaceholder(control) ? NameWords(QT_TRANSLATE_NOOP("AccessibleNames", "电路图")) : QString();
    case ControlKind::GroupBox:
    case ControlKind::Icon:
        return {};
    }
    return {};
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
        Rename(widget, NameWords(QT_TRANSLATE_NOOP("AccessibleNames", "电路图 %1")).arg(picture));
        Redescribe(widget, {});
    }
}

}

void DescribeForScreenReaders(DialogTemplate const& dialog, std::span<QWidget* const> widgets)
{
    auto const controls = dialog.controls;
    auto const opened = DescribeTemplate(dialog);
    for (std::size_t i = 0; i < controls.size() && i < widgets.size(); ++i) {
        auto const& control = controls[i];
        QWidget* widget = widgets[i];
        switch (control.kind) {
        case ControlKind::Edit:
            widget->setAccessibleName(ControlName(dialog, opened, control));
            // A table cell is described by its column's heading.
            if (auto const* field = opened.Field(control); field && !field->heading.isEmpty())
                widget->setAccessibleDescription(field->heading);
            if (auto* edit = dynamic_cast<TextField*>(widget))
                edit->SetShowsResult(control.style & ControlStyle::ShowsResult);
            break;
        case ControlKind::PushButton:
        case ControlKind::RadioButton:
        case ControlKind::CheckBox:
            widget->setAccessibleName(ControlName(dialog, opened, control));
            break;
        case ControlKind::BlackFrame:
            widget->setAccessibleName(ControlName(dialog, opened, control));
            widget->setProperty(kPanelNameProperty, widget->accessibleName());
            widget->setAccessibleDescription(NameWords(QT_TRANSLATE_NOOP("AccessibleNames", "尚未绘制曲线")));
            ReadAsImage(widget);
            break;
        case ControlKind::Bitmap:
            SetPictureText(widget, TemplateText(control).toInt());
            break;
        case ControlKind::Static:
            if (IsPlaceholder(control)) {
                widget->setAccessibleName(ControlName(dialog, opened, control));
                widget->setAccessibleDescription(NameWords(QT_TRANSLATE_NOOP("AccessibleNames", "尚未选择电路")));
                ReadAsImage(widget);
            }
            break;
        case ControlKind::GroupBox:
        case ControlKind::Icon:
            break;
        }
    }
}

void NamePanelCurve(QWidget* panel, QString const& caption, QString const& quantity)
{
    QString const base = caption.isEmpty() ? panel->property(kPanelNameProperty).toString() : caption;
    Rename(panel, quantity.isEmpty() ? base : base + NameWords(QT_TRANSLATE_NOOP("AccessibleNames", "：")) + quantity);
}

void DescribePanel(QWidget* panel, QString const& summary) { Redescribe(panel, summary); }

void NamePicture(QWidget* placeholder, int picture) { SetPictureText(placeholder, picture); }

namespace {

// What a control shows: a field its text, a panel or picture its name and
// description.
QString ShownText(QWidget* widget)
{
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text();
    return widget->accessibleName() + u'\n' + widget->accessibleDescription();
}

// A field the student types into, not one a press writes its result to.
bool IsInputField(QWidget* widget)
{
    auto const* field = dynamic_cast<TextField*>(widget);
    return qobject_cast<QLineEdit*>(widget) && !(field && field->ShowsResult());
}

char const* const kWatchName = "drelResultWatch";
char const* const kLastResult = "drelLastResult";

}

// The results a dialog's buttons describe, each with what it was true of:
// every input field's text and the text of each control it names. A
// result whose inputs or controls show something else is marked stale once,
// and forgotten.
class ResultWatch : public QObject {
public:
    explicit ResultWatch(QWidget* dialog)
        : QObject(dialog)
        , m_dialog(dialog)
    {
        setObjectName(QLatin1String(kWatchName));
        for (auto* edit : dialog->findChildren<QLineEdit*>())
            connect(edit, &QLineEdit::textChanged, this, &ResultWatch::Check);
    }

    static ResultWatch* Of(QWidget* dialog)
    {
        if (!dialog)
            return nullptr;
        if (auto* watch = dialog->findChild<ResultWatch*>(QLatin1String(kWatchName), Qt::FindDirectChildrenOnly))
            return watch;
        return new ResultWatch(dialog);
    }

    // A press under way: its own changes are not checked until it is heard.
    void Hold() { ++m_presses; }
    void Release()
    {
        if (m_presses > 0 && --m_presses == 0)
            Check();
    }

    void Said(QWidget* button, QString const& body, std::vector<QPointer<QWidget>> const& named)
    {
        std::erase_if(m_results, [&](Result const& result) { return result.button == button; });
        Result result { button, body, {} };
        for (auto* edit : m_dialog->findChildren<QLineEdit*>())
            if (IsInputField(edit))
                result.shown.emplace_back(edit, edit->text());
        for (auto const& widget : named)
            if (widget)
                result.shown.emplace_back(widget, ShownText(widget));
        m_results.push_back(std::move(result));
    }

    void Check()
    {
        if (m_presses > 0)
            return;
        std::erase_if(m_results, [](Result const& result) {
            if (!result.button)
                return true;
            bool const current = std::ranges::all_of(result.shown, [](auto const& shown) {
                return !shown.first || ShownText(shown.first) == shown.second;
            });
            if (current)
                return false;
            result.button->setProperty(kLastResult, QVariant());
            Redescribe(result.button, NameWords(QT_TRANSLATE_NOOP("AccessibleNames", "已过时：")) + result.body);
            return true;
        });
    }

private:
    struct Result {
        QPointer<QWidget> button;
        QString body;
        std::vector<std::pair<QPointer<QWidget>, QString>> shown;
    };
    QWidget* m_dialog;
    std::vector<Result> m_results;
    int m_presses { 0 };
};

PressAnnouncement::PressAnnouncement(CDialog const& dialog)
    : m_dialog(dialog)
    , m_watch(ResultWatch::Of(dialog.Widget()))
{
    if (m_watch)
        m_watch->Hold();
    auto const* dialogTemplate = FindDialogTemplate(dialog.TemplateId());
    if (!dialogTemplate)
        return;
    for (auto const& control : dialogTemplate->controls) {
        QWidget* widget = dialog.ControlWidget(control);
        if (!widget)
            continue;
        if (qobject_cast<QLineEdit*>(widget) || control.kind == ControlKind::BlackFrame || IsPlaceholder(control))
            m_before.push_back({ widget, ShownText(widget), !widget->isHidden() });
    }
}

PressAnnouncement::~PressAnnouncement()
{
    if (m_watch)
        m_watch->Release();
}

void PressAnnouncement::Announce(int buttonId) const
{
    auto* item = m_dialog.GetDlgItem(buttonId);
    QWidget* button = item ? item->Widget() : nullptr;
    if (!button)
        return;
    QString const comma = NameWords(QT_TRANSLATE_NOOP("AccessibleNames", "，"));
    QStringList results, emptied, appeared, gone;
    std::vector<QPointer<QWidget>> named;
    for (auto const& before : m_before) {
        QWidget* widget = before.widget;
        if (!widget)
            continue;
        auto* edit = qobject_cast<QLineEdit*>(widget);
        bool const input = IsInputField(widget);
        bool const visible = !widget->isHidden();
        // What is hidden is not on the screen: only an input field going is said.
        if (!visible) {
            if (input && before.visible)
                gone << edit->accessibleName();
            continue;
        }
        if (input && !before.visible) {
            appeared << (edit->text().isEmpty() ? edit->accessibleName()
                                                : edit->accessibleName() + QStringLiteral(" = ") + edit->text());
            continue;
        }
        bool const appearedEmpty = edit && !before.visible && edit->text().isEmpty();
        if (ShownText(widget) == before.text || appearedEmpty)
            continue;
        named.emplace_back(widget);
        // A field or panel emptied is said by its name alone, apart from the
        // results: nothing new stands in it.
        bool const panel = widget->property(kPanelNameProperty).isValid();
        if (edit && edit->text().isEmpty())
            emptied << edit->accessibleName();
        else if (edit)
            results << edit->accessibleName() + QStringLiteral(" = ") + edit->text();
        else if (panel && widget->accessibleDescription() == NameWords(QT_TRANSLATE_NOOP("AccessibleNames", "尚未绘制曲线")))
            emptied << widget->property(kPanelNameProperty).toString();
        else // a curve is heard by its summary, a picture by its name
            results << (panel ? widget->accessibleDescription() : widget->accessibleName());
    }
    QStringList parts;
    if (!results.isEmpty())
        parts << results.join(comma);
    if (!emptied.isEmpty())
        parts << NameWords(QT_TRANSLATE_NOOP("AccessibleNames", "已清空：")) + emptied.join(comma);
    if (!appeared.isEmpty())
        parts << NameWords(QT_TRANSLATE_NOOP("AccessibleNames", "新出现：")) + appeared.join(comma);
    if (!gone.isEmpty())
        parts << NameWords(QT_TRANSLATE_NOOP("AccessibleNames", "已隐去：")) + gone.join(comma);
    // The same press twice changes nothing on the screen, but is heard
    // again: the last result is said once more, while it is still true.
    QString text;
    if (!parts.isEmpty()) {
        QString const body = parts.join(NameWords(QT_TRANSLATE_NOOP("AccessibleNames", "；")));
        button->setProperty(kLastResult, body);
        text = (results.isEmpty() ? QString() : NameWords(QT_TRANSLATE_NOOP("AccessibleNames", "结果："))) + body;
        if (m_watch)
            m_watch->Said(button, body, named);
    } else {
        QString const last = button->property(kLastResult).toString();
        text = last.isEmpty() ? NameWords(QT_TRANSLATE_NOOP("AccessibleNames", "结果未变")) : NameWords(QT_TRANSLATE_NOOP("AccessibleNames", "结果未变：")) + last;
    }
    // Emptied first, so that a screen reader that says a focused control's
    // new description hears a repeated text too.
    Redescribe(button, {});
    Redescribe(button, text);
    ShowPressNotice(button, text);
}
