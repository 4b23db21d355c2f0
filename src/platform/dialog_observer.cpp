/*
 * Keeps one process-wide list of dialog observers and passes each dialog event to every one of
 * them, in the order they were added. Each Notify function walks the list by index and re-reads
 * its size on every step, so an observer added during a call is told in the same pass.
 */
#include "platform/dialog_observer.h"

#include "platform/dialog.h"

#include <QPushButton>

#include <algorithm>
#include <vector>

namespace {

std::vector<DialogObserver*>& Observers()
{
    // A function-local static is built on first use, so observers may be added from other static
    // initialisers.
    static std::vector<DialogObserver*> observers;
    return observers;
}

}

void AddDialogObserver(DialogObserver& observer)
{
    // Adding an observer that is already listed does nothing and keeps its first position.
    if (std::ranges::find(Observers(), &observer) == Observers().end())
        Observers().push_back(&observer);
}

// Removes every entry for this observer.
void RemoveDialogObserver(DialogObserver& observer) { std::erase(Observers(), &observer); }

void NotifyDialogBuilt(CDialog& dialog)
{
    // By index: an observer may add or remove one while it is told.
    for (std::size_t i = 0; i < Observers().size(); ++i)
        Observers()[i]->DialogBuilt(dialog);
}

void NotifyDialogOpened(CDialog& dialog)
{
    for (std::size_t i = 0; i < Observers().size(); ++i)
        Observers()[i]->DialogOpened(dialog);
}

void NotifyDialogClosing(CDialog& dialog)
{
    for (std::size_t i = 0; i < Observers().size(); ++i)
        Observers()[i]->DialogClosing(dialog);
}

void NotifyButtonAboutToBeHandled(CDialog& dialog, int id)
{
    for (std::size_t i = 0; i < Observers().size(); ++i)
        Observers()[i]->ButtonAboutToBeHandled(dialog, id);
}

void NotifyButtonHandled(CDialog& dialog, int id)
{
    // With no observer the dialog item is not even looked up.
    if (Observers().empty())
        return;
    // Radio buttons send clicks too, but choose a picture rather than press
    // a button; only push buttons compute or plot.
    auto* item = dialog.GetDlgItem(id);
    // An id with no dialog item tells no observer anything, neither ButtonHandled nor
    // ChoiceHandled.
    if (!item)
        return;
    // Decided once, so every observer gets the same one of the two calls.
    bool const pressed = qobject_cast<QPushButton*>(item->Widget()) != nullptr;
    for (std::size_t i = 0; i < Observers().size(); ++i) {
        if (pressed)
            Observers()[i]->ButtonHandled(dialog, id);
        else
            Observers()[i]->ChoiceHandled(dialog, id);
    }
}

void NotifyButtonReplayed(CDialog& dialog, int id)
{
    for (std::size_t i = 0; i < Observers().size(); ++i)
        Observers()[i]->ButtonReplayed(dialog, id);
}

void NotifyPanelCurveShown(CWnd& panel, std::string_view caption, std::string_view quantity)
{
    for (std::size_t i = 0; i < Observers().size(); ++i)
        Observers()[i]->PanelCurveShown(panel, caption, quantity);
}

void NotifyPanelDescribed(CWnd& panel, std::string_view summary)
{
    for (std::size_t i = 0; i < Observers().size(); ++i)
        Observers()[i]->PanelDescribed(panel, summary);
}

void NotifyPicturePainted(CWnd& placeholder, int picture)
{
    for (std::size_t i = 0; i < Observers().size(); ++i)
        Observers()[i]->PicturePainted(placeholder, picture);
}
