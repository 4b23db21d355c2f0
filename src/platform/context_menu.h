#pragma once

// drel's context menu and shortcuts in a dialog. A right click on a number
// field keeps the field's own edit menu; anywhere else the provider is asked
// which items to show for the control under the mouse (nullptr: the dialog's
// background) and the menu shows its sections with a line between them. The
// Menu key and Shift+F10 do the same for the focused control.
// Shortcuts work wherever the focus is in the dialog, number fields included.

#include "platform/dialog_template.h"

#include <QKeySequence>
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class CDialog;

struct ContextMenuItem {
    QString text; // with its mnemonic after &
    std::function<void()> action;
    bool enabled { true };
    QKeySequence shortcut {}; // only shown beside the text; AddDialogShortcut makes it work
    std::optional<bool> checked {}; // a choice that is on or off, shown with a tick
};

using ContextMenuSection = std::vector<ContextMenuItem>;
using ContextMenuProvider = std::function<std::vector<ContextMenuSection>(ControlTemplate const* under)>;

// Call once the dialog's controls exist (DialogObserver::DialogBuilt).
void InstallContextMenu(CDialog& dialog, ContextMenuProvider provider);

// The menu of these sections, lines between them, owned by parent and gone
// once closed; nullptr when it has no item. For the framework's own windows.
class QMenu;
class QWidget;
QMenu* BuildContextMenu(QWidget* parent, std::vector<ContextMenuSection> sections);

// Shows a menu built so at a point of the screen. Opened from the keyboard
// (the Menu key, Shift+F10) it opens with its first item active, as a menu
// bar's menu does: a screen reader says that item at once, and Enter takes it.
void PopupContextMenu(QMenu* menu, QPoint globalAt, bool byKeyboard);

void AddDialogShortcut(CDialog& dialog, QKeySequence const& keys, std::function<void()> action);
