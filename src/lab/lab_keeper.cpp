/*
 * Keeps each experiment dialog's state from one closing to the next opening by watching dialog
 * events. A built dialog gets an Open entry; a click snapshots the fields and check marks as the
 * pending click, and each panel or picture drawn while it is handled is tied to that click by a
 * number. Closing stores the fields, marks, kept texts and the clicks whose drawings still show in
 * m_lab; opening replays those clicks in order with their snapshots, then puts back the final
 * fields, marks and kept texts. Listeners hear of each change except those made while restoring.
 */
#include "lab/lab_keeper.h"

#include "drawing/circuit_picture.h"
#include "drawing/plot_curve.h"
#include "experiments/first_order/first_order_dialog.h"
#include "experiments/impulse/impulse_dialog.h"
#include "experiments/kirchhoff/kirchhoff_dialog.h"
#include "experiments/resonance/resonance_dialog.h"
#include "experiments/second_order/second_order_dialog.h"
#include "experiments/thevenin/thevenin_dialog.h"
#include "platform/dialog.h"
#include "platform/edit_control.h"
#include "platform/resources.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>

#include <algorithm>
#include <set>

namespace {

struct ExperimentTemplate {
    int templateId;
    char const* key;
};

// Template ids of the dialogs that are experiments, with the keys their state is stored under;
// other dialogs are not followed.
ExperimentTemplate const kTemplates[] = {
    { kirchhoff::IDD_KIRCHHOFF, "kirchhoff" },
    { thevenin::IDD_THEVENIN, "thevenin" },
    { first_order::IDD_FIRST_ORDER, "first_order" },
    { second_order::IDD_SECOND_ORDER, "second_order" },
    { resonance::IDD_RESONANCE, "resonance" },
    { impulse::IDD_IMPULSE, "impulse" },
};

// Every control of the dialog's template that has an identifier, with its widget.
template<typename Visit>
void ForEachControl(CDialog const& dialog, Visit visit)
{
    // Goes by the template's control list, so only controls with an identifier are visited, and a
    // dialog whose template is not found visits none.
    auto const* dialogTemplate = FindDialogTemplate(dialog.TemplateId());
    if (!dialogTemplate)
        return;
    for (auto const& control : dialogTemplate->controls)
        if (control.id != kNoId)
            if (auto* item = dialog.GetDlgItem(control.id); item && item->Widget())
                visit(control.id, item->Widget());
}

std::map<int, QString> FieldTexts(CDialog const& dialog)
{
    std::map<int, QString> texts;
    ForEachControl(dialog, [&](int id, QWidget* widget) {
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            texts[id] = edit->text();
    });
    return texts;
}

std::map<int, bool> CheckMarks(CDialog const& dialog)
{
    std::map<int, bool> checks;
    ForEachControl(dialog, [&](int id, QWidget* widget) {
        if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->isCheckable())
            checks[id] = button->isChecked();
    });
    return checks;
}

void ShowTexts(CDialog& dialog, std::map<int, QString> const& texts)
{
    for (auto const& [id, text] : texts)
        if (auto* item = dialog.GetDlgItem(id))
            if (auto* edit = qobject_cast<QLineEdit*>(item->Widget()))
                WriteFieldText(*edit, text);
}

// Sets the marks without a click, so no handler runs; a radio group may be
// left with none checked, as a dialog opens.
void ShowCheckMarks(CDialog& dialog, std::map<int, bool> const& checks)
{
    for (auto const& [id, checked] : checks) {
        auto* item = dialog.GetDlgItem(id);
        auto* button = item ? qobject_cast<QAbstractButton*>(item->Widget()) : nullptr;
        if (!button || !button->isCheckable())
            continue;
        // Auto-exclusivity is off around setChecked so a checked radio button can be unchecked and
        // checking one leaves its siblings alone; each sibling's own entry in the map sets it.
        bool const exclusive = button->autoExclusive();
        button->setAutoExclusive(false);
        button->setChecked(checked);
        button->setAutoExclusive(exclusive);
    }
}

}

QString ExperimentKey(int templateId)
{
    for (auto const& experiment : kTemplates)
        if (experiment.templateId == templateId)
            return QString::fromLatin1(experiment.key);
    return {};
}

LabKeeper& TheLab()
{
    static LabKeeper keeper;
    return keeper;
}

void InstallLab() { AddDialogObserver(TheLab()); }

void UninstallLab() { RemoveDialogObserver(TheLab()); }

LabState LabKeeper::State() const
{
    // Works on a copy: each open experiment is captured as it shows now, and m_lab is left as it
    // was.
    LabState lab = m_lab;
    for (auto const& open : m_open)
        lab.experiments[open.key] = Capture(open);
    return lab;
}

void LabKeeper::Replace(LabState lab) { m_lab = std::move(lab); }

void LabKeeper::AddChangeListener(std::function<void()> listener) { m_listeners.push_back(std::move(listener)); }

void LabKeeper::Changed()
{
    // Clicks replayed by Restore are not the student's change, so no listener hears of them.
    if (m_restoring)
        return;
    for (std::size_t i = 0; i < m_listeners.size(); ++i)
        m_listeners[i]();
}

LabKeeper::Open* LabKeeper::Find(CDialog const& dialog)
{
    auto const it = std::ranges::find(m_open, &dialog, &Open::dialog);
    return it == m_open.end() ? nullptr : &*it;
}

void LabKeeper::DialogBuilt(CDialog& dialog)
{
    QString const key = ExperimentKey(dialog.TemplateId());
    // A dialog that is no experiment gets no entry, so the handlers below find nothing for it.
    if (key.isEmpty())
        return;
    m_open.push_back({ &dialog, key, {}, {}, {}, {} });
    // What the student types changes the lab; what the dialog writes itself
    // comes with a click, which tells of itself.
    ForEachControl(dialog, [this](int, QWidget* widget) {
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            QObject::connect(edit, &QLineEdit::textEdited, edit, [this] { Changed(); });
    });
    // A dialog that ends without DoModal (a test's) keeps nothing; it must
    // not be looked up after its window is gone.
    QObject::connect(dialog.Widget(), &QObject::destroyed, [this, pointer = &dialog] {
        std::erase_if(m_open, [pointer](Open const& open) { return open.dialog == pointer; });
    });
}

void LabKeeper::DialogOpened(CDialog& dialog)
{
    auto* open = Find(dialog);
    if (!open)
        return;
    auto const kept = m_lab.experiments.find(open->key);
    if (kept != m_lab.experiments.end())
        Restore(*open, kept->second);
}

void LabKeeper::DialogClosing(CDialog& dialog)
{
    auto const* open = Find(dialog);
    if (!open)
        return;
    // Captured while the widgets still exist, then erased so no later event reaches the closing
    // dialog.
    m_lab.experiments[open->key] = Capture(*open);
    std::erase_if(m_open, [&dialog](Open const& entry) { return entry.dialog == &dialog; });
}

void LabKeeper::ButtonAboutToBeHandled(CDialog& dialog, int id)
{
    if (auto* open = Find(dialog)) {
        // The snapshot is taken before the handler runs, so it holds the inputs the click was made
        // with; a number is given only once the click draws something.
        open->pending = ReplayedClick { id, FieldTexts(dialog), CheckMarks(dialog) };
        open->pendingNumber.reset();
    }
}

void LabKeeper::ButtonHandled(CDialog& dialog, int) { Handled(dialog); }

void LabKeeper::ChoiceHandled(CDialog& dialog, int) { Handled(dialog); }

// A click that no longer drew anything shown is forgotten.
void LabKeeper::Handled(CDialog& dialog)
{
    auto* open = Find(dialog);
    if (!open)
        return;
    open->pending.reset();
    open->pendingNumber.reset();
    std::set<std::uint64_t> used;
    // Clicks that no control's last drawing points to are dropped, so after Handled the kept
    // clicks number no more than the drawn controls.
    for (auto const& [control, number] : open->drawnBy)
        used.insert(number);
    std::erase_if(open->clicks, [&used](auto const& entry) { return !used.contains(entry.first); });
    Changed();
}

void LabKeeper::PanelCurveShown(CWnd& panel, std::string_view, std::string_view) { Surface(panel); }

void LabKeeper::PicturePainted(CWnd& placeholder, int) { Surface(placeholder); }

// A panel or picture drawn while a click is handled was drawn by that click.
void LabKeeper::Surface(CWnd& control)
{
    for (auto& open : m_open) {
        // The first open dialog that owns the control decides; a drawing made outside a click is
        // not recorded.
        auto const* drawn = open.dialog->ControlOf(control.Widget());
        if (!drawn)
            continue;
        if (!open.pending)
            return;
        // Several drawings of one click share one number: with m_nextClick at 4, the click becomes
        // 4 and the counter 5.
        if (!open.pendingNumber) {
            open.pendingNumber = m_nextClick++;
            open.clicks[*open.pendingNumber] = *open.pending;
        }
        open.drawnBy[drawn->id] = *open.pendingNumber;
        return;
    }
}

ExperimentState LabKeeper::Capture(Open const& open) const
{
    CDialog const& dialog = *open.dialog;
    ExperimentState state { FieldTexts(dialog), CheckMarks(dialog), dialog.KeptTexts(), {} };
    // Only what still shows: a panel emptied since, or a picture replaced,
    // needs no click run again.
    std::set<std::uint64_t> shown;
    // A number shared by several controls enters the set once, and the set's order replays the
    // clicks oldest first.
    for (auto const& [control, number] : open.drawnBy)
        if (CurveOnPanel(dialog, control) || PictureOnPlaceholder(dialog, control))
            shown.insert(number);
    for (auto number : shown)
        if (auto const click = open.clicks.find(number); click != open.clicks.end())
            state.shown.push_back(click->second);
    return state;
}

void LabKeeper::Restore(Open& open, ExperimentState const& state)
{
    CDialog& dialog = *open.dialog;
    m_restoring = true;
    // Each click runs with its own snapshot of marks and texts shown, and as the pending click, so
    // its drawings are recorded again under a fresh number.
    for (auto const& click : state.shown) {
        ShowCheckMarks(dialog, click.checks);
        ShowTexts(dialog, click.fields);
        open.pending = click;
        open.pendingNumber.reset();
        dialog.ReplayClick(click.button);
        open.pending.reset();
        open.pendingNumber.reset();
    }
    // Last, the fields show what was typed, which may differ from the inputs of the final click.
    ShowCheckMarks(dialog, state.checks);
    ShowTexts(dialog, state.fields);
    dialog.RestoreKeptTexts(state.kept);
    m_restoring = false;
}
