#pragma once

// CDialog: a dialog built from its template, run modally, with number fields
// bound to double members.
//
// The reading pass (UpdateData(TRUE)) reads the fields in exchange order. At
// the first one it cannot read it stops and changes nothing: no member takes
// a value, every field keeps its text as typed, the student sees a message
// that names the field and says what was not understood, and the focus goes
// to that field with its text selected. A handler returns when the pass
// fails, so nothing is computed or written. The writing pass
// (UpdateData(FALSE)) shows every member again; reading what it wrote gives
// the same values back, "∞" and "无定义" included.
//
// Keyboard: Esc, the close box and Alt+F4 cancel without reading; Enter presses
// the focused push button, otherwise the template's default button if it has
// one (whose OK command reads all fields and closes); without one Enter leaves
// the dialog, the field's text and the focus as they are.

#include "platform/dialog_template.h"
#include "platform/wnd.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

class CDialog;
class DialogWindow;

class CDataExchange {
public:
    CDataExchange(CDialog& dialog, bool saveAndValidate, bool store = true)
        : m_dialog(dialog)
        , m_bSaveAndValidate(saveAndValidate)
        , m_store(store)
    {
    }

    CDialog& Dialog() const { return m_dialog; }
    bool Failed() const { return m_failedId.has_value(); }
    std::optional<int> FailedId() const { return m_failedId; }
    // Why the field could not be read, in the interface's language.
    QString const& FailureReason() const { return m_reason; }
    void Fail(int id, QString reason = {})
    {
        m_failedId = id;
        m_reason = std::move(reason);
    }
    // A reading pass that only looks whether every field reads, storing
    // nothing, so that a failed pass changes no member.
    bool Stores() const { return m_store; }
    // The fields read as a value that is not finite, in exchange order.
    std::vector<int> const& NotFinite() const { return m_notFinite; }
    void NoteNotFinite(int id) { m_notFinite.push_back(id); }

private:
    CDialog& m_dialog;

public:
    bool const m_bSaveAndValidate;

private:
    bool m_store;
    std::optional<int> m_failedId;
    QString m_reason;
    std::vector<int> m_notFinite;
};

// How messages over a dialog name one of its number fields ("电路(a) R1")
// and the unit label beside it ("欧"); the room that reads the templates as
// a student reads the dialog installs it. Without one, fields go unnamed.
struct FieldLabel {
    QString name;
    QString unit;
};
using FieldLabeller = std::function<FieldLabel(CDialog const&, int id)>;
void SetFieldLabeller(FieldLabeller labeller);
FieldLabel LabelOfField(CDialog const& dialog, int id);

// Exchanges one number field with its member.
void DDX_Text(CDataExchange& dx, int id, double& value);

class CDialog : public CWnd {
public:
    explicit CDialog(int templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // Runs the dialog until it ends; returns IDOK or IDCANCEL.
    int DoModal();
    // Builds and shows the dialog without waiting for it to end (tests drive it).
    void Create();
    void EndDialog(int result);
    bool IsOpen() const;
    int Result() const { return m_result; }
    int TemplateId() const { return m_templateId; }

    bool UpdateData(bool saveAndValidate = true);
    // The field at which the last reading pass of the button press being
    // handled stopped, if it stopped: the press then computed nothing.
    std::optional<int> ReadingFailure() const { return m_readingFailure; }
    // Tells the student, in a message over the dialog, why the values of the
    // fields give no result (a sentence of the experiment's own); the handler
    // then draws and writes nothing of them, so the fields keep their texts.
    void RefuseValues(QString const& why);
    // Refuses the press when one of these fields, which it computes from,
    // was read by the last reading pass as a value that is not finite ("∞",
    // "无定义"): the message names the first such field, which takes the
    // focus with its text selected. True when it refused.
    bool RefuseNotFinite(std::vector<int> const& ids);
    // What the handler of the button press being handled told the student
    // over this dialog, but for the reading pass's message: why it refused
    // the values ("电阻R不能为负。").
    std::vector<QString> const& PressMessages() const { return m_pressMessages; }
    // Check marks of radio buttons and check boxes. CheckRadioButton checks
    // one radio button and clears the others from first to last.
    void CheckRadioButton(int first, int last, int checked);
    void CheckDlgButton(int id, bool checked);
    bool IsDlgButtonChecked(int id) const;
    CWnd* GetDlgItem(int id) const;
    // The widget built from a control of this dialog's template, with or
    // without an identifier, and the other way round; nullptr for anything
    // else (another template's control, a menu or message over the dialog).
    QWidget* ControlWidget(ControlTemplate const& control) const;
    ControlTemplate const* ControlOf(QWidget const* widget) const;

    // Runs the handler of a click on the control as the click would, but
    // shows no message and tells the observers only that it was replayed
    // (DialogObserver::ButtonReplayed): what the dialog showed is drawn again
    // from the texts and check marks it was drawn from. False when the
    // control has no handler.
    bool ReplayClick(int id);
    bool IsReplaying() const { return m_replaying; }
    // Texts a dialog keeps that no field shows now (the values typed for a
    // circuit that is not chosen), each under a key of the dialog's own, and
    // their return when the dialog is opened again.
    virtual std::map<QString, QString> KeptTexts() const { return {}; }
    virtual void RestoreKeptTexts(std::map<QString, QString> const&) { }

    // Called by the dialog window.
    void OnNotification(Notification notification, int id);
    void OnEnterKey();

    virtual void OnOK();
    virtual void OnCancel();

protected:
    virtual bool OnInitDialog();
    virtual void DoDataExchange(CDataExchange&) { }

private:
    void Build();
    QWidget* OwnerWidget() const;
    void PlaceOverOwner();

    int m_templateId;
    CWnd* m_parent;
    std::unique_ptr<DialogWindow> m_window;
    std::map<int, std::unique_ptr<CWnd>> m_items;
    std::span<ControlTemplate const> m_controls;
    std::vector<QWidget*> m_controlWidgets; // m_controlWidgets[i] is built from m_controls[i]
    int m_result { 0 };
    std::optional<int> m_readingFailure;
    std::vector<int> m_notFinite;
    std::vector<QString> m_pressMessages;
    bool m_readingMessage { false };
    bool m_replaying { false };
};
