#pragma once

// The lab that is open: what every experiment showed when it was last closed,
// brought back when it opens again. It follows the dialogs as an observer:
// when an experiment ends it keeps its fields as typed, its check marks, the
// texts it keeps for circuits not chosen and the clicks that drew what its
// panels and pictures show; when the experiment opens again those clicks run
// again, quietly, with the texts they were made with, and then the fields
// show what was typed. A new lab forgets it all, so each experiment opens
// with its defaults.

#include "lab/lab_state.h"
#include "platform/dialog_observer.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class LabKeeper : public DialogObserver {
public:
    // The lab as it stands, every open experiment as it shows now.
    LabState State() const;
    // A new (empty) or opened lab takes the place of this one.
    void Replace(LabState lab);
    // Told after each change the student makes: a text typed, a button or
    // radio button clicked.
    void AddChangeListener(std::function<void()> listener);

    void DialogBuilt(CDialog& dialog) override;
    void DialogOpened(CDialog& dialog) override;
    void DialogClosing(CDialog& dialog) override;
    void ButtonAboutToBeHandled(CDialog& dialog, int id) override;
    void ButtonHandled(CDialog& dialog, int id) override;
    void ChoiceHandled(CDialog& dialog, int id) override;
    void PanelCurveShown(CWnd& panel, std::string_view caption, std::string_view quantity) override;
    void PicturePainted(CWnd& placeholder, int picture) override;

private:
    struct Open {
        CDialog* dialog {};
        QString key;
        // The clicks that drew something still kept, by the order they came in.
        std::map<std::uint64_t, ReplayedClick> clicks;
        // Each panel or picture placeholder, by control id: the click that drew it last.
        std::map<int, std::uint64_t> drawnBy;
        std::optional<ReplayedClick> pending; // the click being handled
        std::optional<std::uint64_t> pendingNumber;
    };

    Open* Find(CDialog const& dialog);
    void Surface(CWnd& control);
    void Handled(CDialog& dialog);
    ExperimentState Capture(Open const& open) const;
    void Restore(Open& open, ExperimentState const& state);
    void Changed();

    LabState m_lab;
    std::vector<Open> m_open;
    std::uint64_t m_nextClick { 0 };
    bool m_restoring { false };
    std::vector<std::function<void()>> m_listeners;
};

// The program's one lab keeper, added as a dialog observer by InstallLab.
LabKeeper& TheLab();
void InstallLab();
void UninstallLab();

// The experiment's key in a lab file for a dialog template; empty for a
// dialog that is no experiment.
QString ExperimentKey(int templateId);
