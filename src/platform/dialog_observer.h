#pragma once

// Something beside the framework that follows every dialog without the dialog
// classes knowing: the lab report adds its context menu, shortcuts and
// measurement record this way. The framework tells every observer added, in
// the order they were added, when a dialog's controls have been built and
// after a push button's handler ran (by a click, by Enter on the focused button or by the button's
// keyboard activation) and after a radio button's or check box's; nothing
// else, so Esc and the OK command tell nothing.

class CDialog;

class DialogObserver {
public:
    virtual ~DialogObserver() = default;

    // The window and every control of the template exist; OnInitDialog has
    // not run yet.
    virtual void DialogBuilt(CDialog&) { }
    // A push button's handler has run and returned; the fields show what it
    // wrote.
    virtual void ButtonHandled(CDialog&, int /*id*/) { }
    // The handler of a radio button or check box has run: it chose what is
    // shown ("状态轨迹" draws a panel anew from the last press's values) but
    // pressed nothing.
    virtual void ChoiceHandled(CDialog&, int /*id*/) { }
};

// Adds the observer (once, however often it is added) or removes it. An
// observer must outlive every dialog built while it is added.
void AddDialogObserver(DialogObserver& observer);
void RemoveDialogObserver(DialogObserver& observer);

// Called by CDialog.
void NotifyDialogBuilt(CDialog& dialog);
void NotifyButtonHandled(CDialog& dialog, int id);
