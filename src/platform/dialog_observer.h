#pragma once

// Something beside the framework that follows every dialog without the dialog
// classes knowing: the screen readers' names and announcements and the lab
// report's context menu, shortcuts and measurement record come this way. The
// framework tells every observer added, in the order they were added, when a
// dialog's controls have been built, before and after a button's handler
// runs (a push button's by a click, by Enter on the focused button or by the
// button's keyboard activation; a radio button's or check box's), and when a
// curve panel or picture placeholder shows something new, and when a dialog
// opens and ends (Esc, the close box or the OK command).

#include <string_view>

class CDialog;
class CWnd;

class DialogObserver {
public:
    virtual ~DialogObserver() = default;

    // The window and every control of the template exist; OnInitDialog has
    // not run yet.
    virtual void DialogBuilt(CDialog&) { }
    // OnInitDialog has run; the window is about to be shown.
    virtual void DialogOpened(CDialog&) { }
    // The dialog has ended; its controls still show what it was left with,
    // and its window goes next.
    virtual void DialogClosing(CDialog&) { }
    // A button, radio button or check box was clicked; its handler, if it
    // has one, runs next.
    virtual void ButtonAboutToBeHandled(CDialog&, int /*id*/) { }
    // A push button's handler has run and returned; the fields show what it
    // wrote.
    virtual void ButtonHandled(CDialog&, int /*id*/) { }
    // The handler of a radio button or check box has run: it chose what is
    // shown ("状态轨迹" draws a panel anew from the last press's values) but
    // pressed nothing.
    virtual void ChoiceHandled(CDialog&, int /*id*/) { }
    // A click's handler was run again by CDialog::ReplayClick to draw what
    // it drew once more; the fields show what it was made with. Nothing was
    // pressed now: it records nothing.
    virtual void ButtonReplayed(CDialog&, int /*id*/) { }

    // A curve panel shows a new curve: the caption shown above it (empty:
    // none) and the curve's quantity ("回路电流 I").
    virtual void PanelCurveShown(CWnd& /*panel*/, std::string_view /*caption*/, std::string_view /*quantity*/) { }
    // A curve panel was described anew: the summary of what it shows.
    virtual void PanelDescribed(CWnd& /*panel*/, std::string_view /*summary*/) { }
    // A picture was painted over a placeholder.
    virtual void PicturePainted(CWnd& /*placeholder*/, int /*picture*/) { }
};

// Adds the observer (once, however often it is added) or removes it. An
// observer must outlive every dialog built while it is added.
void AddDialogObserver(DialogObserver& observer);
void RemoveDialogObserver(DialogObserver& observer);

// Called by CDialog.
void NotifyDialogBuilt(CDialog& dialog);
void NotifyDialogOpened(CDialog& dialog);
void NotifyDialogClosing(CDialog& dialog);
void NotifyButtonAboutToBeHandled(CDialog& dialog, int id);
void NotifyButtonHandled(CDialog& dialog, int id);
void NotifyButtonReplayed(CDialog& dialog, int id);
// Called by the panel functions (platform/panel.h).
void NotifyPanelCurveShown(CWnd& panel, std::string_view caption, std::string_view quantity);
void NotifyPanelDescribed(CWnd& panel, std::string_view summary);
void NotifyPicturePainted(CWnd& placeholder, int picture);
