/*
 * Links the screen-reader support to the dialog framework through one observer, which
 * InstallScreenReaderSupport registers for the whole program. When a dialog is built, the observer
 * names the dialog after its template's title and hands its control widgets to
 * DescribeForScreenReaders. Before a button or choice handler runs, it stores a PressAnnouncement
 * for that dialog. After the handler, it takes that announcement out and lets it say what changed.
 * Notices of a plotted curve, a plot summary or a painted picture rename or redescribe the widget.
 */
#include "screen_reader/screen_reader.h"

#include "description/dialog_description.h"
#include "platform/dialog.h"
#include "platform/dialog_observer.h"
#include "platform/interface_text.h"
#include "platform/resources.h"
#include "screen_reader/accessible_edit.h"
#include "screen_reader/accessible_names.h"
#include "screen_reader/field_focus.h"

#include <QString>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The view's length is passed on, so the text need not end in a null character.
QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

class ScreenReaderObserver : public DialogObserver {
public:
    void DialogBuilt(CDialog& dialog) override
    {
        auto const* dialogTemplate = FindDialogTemplate(dialog.TemplateId());
        if (!dialogTemplate)
            return;
        // Screen readers announce the experiment, not the caption "Dialog".
        if (dialogTemplate->title && dialog.Widget())
            dialog.Widget()->setAccessibleName(ResourceText(dialogTemplate->title));
        // Widgets are collected in template order, one per control, because
        // DescribeForScreenReaders pairs widgets[i] with controls[i].
        std::vector<QWidget*> widgets;
        widgets.reserve(dialogTemplate->controls.size());
        for (auto const& control : dialogTemplate->controls)
            widgets.push_back(dialog.ControlWidget(control));
        DescribeForScreenReaders(*dialogTemplate, widgets);
    }

    // What the fields and panels show is taken before the handler runs; a
    // handler may open another dialog and press its buttons before it
    // returns, so each dialog keeps its own.
    void ButtonAboutToBeHandled(CDialog& dialog, int /*id*/) override
    {
        // At most one snapshot is kept per dialog. A newer press replaces an unannounced one, and
        // destroying the old one releases its hold on the result watch.
        std::erase_if(m_pending, [&](auto const& pending) { return pending.first == &dialog; });
        m_pending.emplace_back(&dialog, std::make_unique<PressAnnouncement>(dialog));
    }

    void ButtonHandled(CDialog& dialog, int id) override { Announce(dialog, id); }
    void ChoiceHandled(CDialog& dialog, int id) override { Announce(dialog, id); }

    void PanelCurveShown(CWnd& panel, std::string_view caption, std::string_view quantity) override
    {
        if (QWidget* widget = panel.Widget())
            NamePanelCurve(widget, FromUtf8(caption), FromUtf8(quantity));
    }

    void PanelDescribed(CWnd& panel, std::string_view summary) override
    {
        if (QWidget* widget = panel.Widget())
            DescribePanel(widget, FromUtf8(summary));
    }

    void PicturePainted(CWnd& placeholder, int picture) override
    {
        if (QWidget* widget = placeholder.Widget())
            NamePicture(widget, picture);
    }

private:
    void Announce(CDialog& dialog, int id)
    {
        auto const it
            = std::ranges::find_if(m_pending, [&](auto const& pending) { return pending.first == &dialog; });
        if (it == m_pending.end())
            return;
        // The announcement is moved out and erased before it speaks. Its destructor runs at the
        // end of this call, after Announce, so the watch's hold is released only then.
        auto const announcement = std::move(it->second);
        m_pending.erase(it);
        announcement->Announce(id);
    }

    std::vector<std::pair<CDialog const*, std::unique_ptr<PressAnnouncement>>> m_pending;
};

}

void InstallScreenReaderSupport()
{
    static ScreenReaderObserver observer;
    AddDialogObserver(observer);
    // A message about a field names it as a screen reader names it.
    InstallFieldLabels();
    InstallLineEditAccessibility();
    AnnounceFieldFocusFirst();
}
