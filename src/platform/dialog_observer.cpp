#include "platform/dialog_observer.h"

#include "platform/dialog.h"

#include <QPushButton>

#include <utility>

namespace {

DialogObserver* g_observer = nullptr;

}

DialogObserver* SetDialogObserver(DialogObserver* observer) { return std::exchange(g_observer, observer); }

void NotifyDialogBuilt(CDialog& dialog)
{
    if (g_observer)
        g_observer->DialogBuilt(dialog);
}

void NotifyButtonHandled(CDialog& dialog, int id)
{
    if (!g_observer)
        return;
    // Radio buttons send clicks too, but choose a picture rather than press
    // a button; only push buttons compute or plot.
    auto* item = dialog.GetDlgItem(id);
    if (item && qobject_cast<QPushButton*>(item->Widget()))
        g_observer->ButtonHandled(dialog, id);
}
