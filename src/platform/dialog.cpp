#include "platform/dialog.h"

#include "core/number_text.h"
#include "platform/app_services.h"
#include "platform/interface_text.h"
#include "platform/dialog_builder.h"
#include "platform/dialog_observer.h"
#include "platform/dialog_units.h"
#include "platform/edit_control.h"
#include "platform/message_box.h"
#include "platform/resources.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <functional>
#include <vector>

// The Qt window of a CDialog. It only forwards: keys and button clicks go to
// the CDialog, which decides through its message map.
class DialogWindow : public QDialog {
public:
    explicit DialogWindow(CDialog& owner)
        : m_owner(owner)
    {
    }

    void reject() override { m_owner.OnCancel(); }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        bool const plain = !(event->modifiers() & ~(Qt::KeypadModifier));
        if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
            m_owner.OnEnterKey();
            return;
        }
        // Shift+F10 does what the Menu key does (the window system turns that
        // one into a context menu itself): the focused control's menu, which
        // a number field answers with its own.
        if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
            if (QWidget* focus = focusWidget()) {
                QPoint const centre = focus->rect().center();
                QContextMenuEvent menu(QContextMenuEvent::Keyboard, centre, focus->mapToGlobal(centre));
                QApplication::sendEvent(focus, &menu);
            }
            return;
        }
        QDialog::keyPressEvent(event);
    }

private:
    CDialog& m_owner;
};

namespace {

FieldLabeller& Labeller()
{
    static FieldLabeller labeller;
    return labeller;
}

QString Translated(char const* text) { return QCoreApplication::translate("NumberReading", text); }

QString Utf8(std::string const& text) { return QString::fromStdString(text); }

// What the student is told about a text the field cannot read: what was not
// understood and how to write it.
QString WhyNotRead(NumberReading const& reading, QString const& typed, QString const& unit)
{
    QString const shown = typed.simplified();
    switch (reading.problem) {
    case NumberProblem::Empty:
        return Translated(QT_TRANSLATE_NOOP("NumberReading", "没有数值，请输入一个数，例如 4700 或 4.7k。"));
    case NumberProblem::NoNumber:
        return Translated(QT_TRANSLATE_NOOP("NumberReading", "“%1”不是数值，请输入一个数，例如 4700 或 4.7k。")).arg(shown);
    case NumberProblem::Comma:
        if (reading.suggestion.empty())
            return Translated(QT_TRANSLATE_NOOP("NumberReading", "无法识别“%1”中的逗号，小数点请写“.”。")).arg(shown);
        return Translated(QT_TRANSLATE_NOOP("NumberReading", "无法识别“%1”中的逗号，请写 %2 或 %3。"))
            .arg(shown, Utf8(reading.suggestion), Utf8(reading.otherSuggestion));
    case NumberProblem::BlankInNumber:
        return Translated(QT_TRANSLATE_NOOP("NumberReading", "无法识别“%1”中数字之间的空白，请把数字连着写：%2。")).arg(shown, Utf8(reading.suggestion));
    case NumberProblem::WrongUnit:
        return Translated(QT_TRANSLATE_NOOP("NumberReading", "“%1”的单位 %2 不是此栏的单位 %3，请写以 %3 为单位的数值。"))
            .arg(shown, Utf8(reading.part), unit);
    case NumberProblem::NotUnderstood:
    case NumberProblem::None:
        break;
    }
    return Translated(QT_TRANSLATE_NOOP("NumberReading", "无法识别“%1”中的“%2”，请只写一个十进制数，可带前缀和单位，例如 4.7k、1e-6 或 10 μF。"))
        .arg(shown, Utf8(reading.part));
}

// "电阻R1：" before a sentence about a field, when the field has a name.
QString AboutField(CDialog const& dialog, int id, QString const& sentence)
{
    QString const name = LabelOfField(dialog, id).name;
    return name.isEmpty() ? sentence : Translated(QT_TRANSLATE_NOOP("NumberReading", "%1：%2")).arg(name, sentence);
}

void FocusField(CDialog const& dialog, int id)
{
    if (auto* item = dialog.GetDlgItem(id)) {
        item->Widget()->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(item->Widget()))
            edit->selectAll();
    }
}

}

void SetFieldLabeller(FieldLabeller labeller) { Labeller() = std::move(labeller); }

FieldLabel LabelOfField(CDialog const& dialog, int id) { return Labeller() ? Labeller()(dialog, id) : FieldLabel {}; }

void DDX_Text(CDataExchange& dx, int id, double& value)
{
    if (dx.Failed())
        return;
    auto* edit = qobject_cast<QLineEdit*>(dx.Dialog().GetDlgItem(id) ? dx.Dialog().GetDlgItem(id)->Widget() : nullptr);
    assert(edit && "DDX_Text on a control that is not a number field");
    if (!edit)
        return;
    if (!dx.m_bSaveAndValidate) {
        WriteFieldText(*edit, NumberText(value));
        return;
    }
    // The whole text is read: a cut could fall inside the number.
    QString const typed = edit->text();
    QString const unit = LabelOfField(dx.Dialog(), id).unit;
    auto const read = ReadNumber(typed.toStdString(), FieldUnitOf(unit.toStdString()));
    if (!read.value) {
        dx.Fail(id, WhyNotRead(read, typed, unit));
        return;
    }
    if (!std::isfinite(*read.value))
        dx.NoteNotFinite(id);
    if (dx.Stores())
        value = *read.value;
}

CDialog::CDialog(int templateId, CWnd* parent)
    : m_templateId(templateId)
    , m_parent(parent)
{
}

CDialog::~CDialog() = default;

void CDialog::Build()
{
    auto const* dialogTemplate = FindDialogTemplate(m_templateId);
    assert(dialogTemplate && "dialog template not registered");
    // The CDialog is the window's one owner. The window it belongs to (the
    // main frame, unless another was named) is not made its Qt parent, which
    // would be a second owner: a dialog object that outlived its frame would
    // be freed twice. It is only told to the window system (Create()).
    m_window = std::make_unique<DialogWindow>(*this);
    Attach(m_window.get());
    m_items.clear();

    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (dialogTemplate->minimizeBox)
        flags |= Qt::WindowMinimizeButtonHint;
    m_window->setWindowFlags(flags);
    m_window->setWindowTitle(ResourceText(dialogTemplate->caption));
    // No icon of its own: it shows the application's (see CFrameWnd::LoadFrame).
    m_window->setFixedSize(MapDialogSize(dialogTemplate->cx, dialogTemplate->cy));
    auto const font = DialogFont(dialogTemplate->fontPoints);
    m_window->setFont(font);

    m_controls = dialogTemplate->controls;
    m_controlWidgets.clear();
    for (auto const& control : m_controls) {
        QWidget* widget = CreateControl(control, m_window.get(), font);
        m_controlWidgets.push_back(widget);
        if (control.id == kNoId)
            continue;
        assert(!m_items.contains(control.id) && "duplicate control id in a dialog template");
        m_items[control.id] = std::make_unique<CWnd>(widget);
        int const id = control.id;
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            QObject::connect(button, &QAbstractButton::clicked, m_window.get(),
                [this, id] { OnNotification(Notification::Clicked, id); });
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            QObject::connect(edit, &QLineEdit::textChanged, m_window.get(),
                [this, id] { OnNotification(Notification::Changed, id); });
        }
    }
    GroupRadioButtons(m_controlWidgets);
    NotifyDialogBuilt(*this);
}

void CDialog::Create()
{
    Build();
    m_result = 0;
    if (OnInitDialog()) {
        // The focus starts on the first control the template makes a tab
        // stop (a radio group on its one stop); a picture or a curve panel,
        // which take the focus by Tab too, is no place to start.
        for (std::size_t i = 0; i < m_controls.size() && i < m_controlWidgets.size(); ++i) {
            QWidget* child = m_controlWidgets[i];
            if ((m_controls[i].style & ControlStyle::TabStop) && (child->focusPolicy() & Qt::TabFocus)) {
                child->setFocus(Qt::TabFocusReason);
                if (auto* edit = qobject_cast<QLineEdit*>(child))
                    edit->selectAll();
                break;
            }
        }
    }
    NotifyDialogOpened(*this);
    m_window->setWindowModality(Qt::ApplicationModal);
    PlaceOverOwner();
    m_window->show();
    if (auto* focus = m_window->focusWidget())
        if (auto* edit = qobject_cast<QLineEdit*>(focus))
            edit->selectAll();
}

QWidget* CDialog::OwnerWidget() const
{
    if (m_parent && m_parent->Widget())
        return m_parent->Widget()->window();
    return AfxGetMainWnd() && AfxGetMainWnd()->Widget() ? AfxGetMainWnd()->Widget()->window() : nullptr;
}

// The window system keeps the dialog above the window it belongs to, and the
// dialog opens centred over it, as a dialog of a desktop program does.
void CDialog::PlaceOverOwner()
{
    QWidget* owner = OwnerWidget();
    if (!owner || !owner->isVisible())
        return;
    m_window->winId();
    if (auto* handle = m_window->windowHandle())
        handle->setTransientParent(owner->windowHandle());
    // The dialog's own title bar and borders are unknown until it is shown:
    // the window manager decorates it as it decorates the owner. Until then a
    // position names the top-left corner of the client area.
    QRect const ownerFrame = owner->frameGeometry();
    QRect const ownerClient = owner->geometry();
    QRect placed({}, m_window->size() + ownerFrame.size() - ownerClient.size());
    placed.moveCenter(ownerFrame.center());
    m_window->move(placed.topLeft() + (ownerClient.topLeft() - ownerFrame.topLeft()));
}

int CDialog::DoModal()
{
    Create();
    if (IsOpen())
        m_window->exec();
    int const result = m_result;
    NotifyDialogClosing(*this);
    Attach(nullptr);
    m_items.clear();
    m_controlWidgets.clear();
    m_window.reset();
    return result;
}

void CDialog::EndDialog(int result)
{
    m_result = result;
    if (m_window)
        m_window->done(result);
}

bool CDialog::IsOpen() const { return m_window && m_window->isVisible(); }

bool CDialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void CDialog::OnOK()
{
    if (UpdateData(true))
        EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

bool CDialog::UpdateData(bool saveAndValidate)
{
    if (!saveAndValidate) {
        CDataExchange dx(*this, false);
        DoDataExchange(dx);
        return true;
    }
    // Every field is read once to see that all of them read; only then do
    // the members take the values, so that a refused field changes nothing.
    CDataExchange check(*this, true, false);
    DoDataExchange(check);
    m_readingFailure = check.FailedId();
    if (!check.Failed()) {
        CDataExchange dx(*this, true);
        DoDataExchange(dx);
        m_notFinite = dx.NotFinite();
        return true;
    }
    m_notFinite.clear();
    // The message belongs to the dialog that read the field.
    m_readingMessage = true;
    AfxMessageBox(AboutField(*this, *check.FailedId(), check.FailureReason()), MessageIcon::Exclamation,
        MessageButtons::Ok, MessageResult::Ok, this);
    m_readingMessage = false;
    FocusField(*this, *check.FailedId());
    return false;
}

void CDialog::RefuseValues(QString const& why)
{
    AfxMessageBox(why, MessageIcon::Exclamation, MessageButtons::Ok, MessageResult::Ok, this);
}

bool CDialog::RefuseNotFinite(std::vector<int> const& ids)
{
    auto const found = std::ranges::find_first_of(m_notFinite, ids);
    if (found == m_notFinite.end())
        return false;
    auto const* item = GetDlgItem(*found);
    QString const shown = item ? item->Widget()->property("text").toString() : QString();
    RefuseValues(AboutField(*this, *found,
        Translated(QT_TRANSLATE_NOOP("NumberReading", "此栏为 %1，不是有限的数，无法由它计算。请输入一个有限的数值，或先按算出它的按钮。")).arg(shown.trimmed())));
    FocusField(*this, *found);
    return true;
}

namespace {

QAbstractButton* Button(CWnd const* item) { return item ? qobject_cast<QAbstractButton*>(item->Widget()) : nullptr; }

}

void CDialog::CheckRadioButton(int first, int last, int checked)
{
    for (int id = first; id <= last; ++id)
        if (auto* button = Button(GetDlgItem(id)))
            button->setChecked(id == checked);
}

void CDialog::CheckDlgButton(int id, bool checked)
{
    if (auto* button = Button(GetDlgItem(id)))
        button->setChecked(checked);
}

bool CDialog::IsDlgButtonChecked(int id) const
{
    auto const* button = Button(GetDlgItem(id));
    return button && button->isChecked();
}

CWnd* CDialog::GetDlgItem(int id) const
{
    auto const it = m_items.find(id);
    return it == m_items.end() ? nullptr : it->second.get();
}

QWidget* CDialog::ControlWidget(ControlTemplate const& control) const
{
    ControlTemplate const* const first = m_controls.data();
    std::less<> const before;
    if (m_controlWidgets.empty() || before(&control, first) || !before(&control, first + m_controlWidgets.size()))
        return nullptr;
    return m_controlWidgets[std::size_t(&control - first)];
}

ControlTemplate const* CDialog::ControlOf(QWidget const* widget) const
{
    auto const it = std::ranges::find(m_controlWidgets, widget);
    return it == m_controlWidgets.end() ? nullptr : &m_controls[std::size_t(it - m_controlWidgets.begin())];
}

void CDialog::OnNotification(Notification notification, int id)
{
    if (notification == Notification::Clicked) {
        m_readingFailure.reset();
        m_pressMessages.clear();
        NotifyButtonAboutToBeHandled(*this, id);
        ScopedMessageListener const listener([this](MessageRequest const& request) {
            if (request.owner == this && !m_readingMessage)
                m_pressMessages.push_back(request.text);
        });
        if (OnCmdMsg(notification, id)) {
            NotifyButtonHandled(*this, id);
            return;
        }
    } else if (OnCmdMsg(notification, id)) {
        return;
    }
    // A button numbered IDOK or IDCANCEL sends that command, as the About box's "确定" does.
    if (notification == Notification::Clicked && id == IDOK && !OnCmdMsg(Notification::Command, IDOK))
        OnOK();
    else if (notification == Notification::Clicked && id == IDCANCEL && !OnCmdMsg(Notification::Command, IDCANCEL))
        OnCancel();
}

bool CDialog::ReplayClick(int id)
{
    ScopedMessageResponder const quiet([](MessageRequest const& request) {
        return request.buttons == MessageButtons::YesNo ? MessageResult::No : MessageResult::Ok;
    });
    m_replaying = true;
    m_readingFailure.reset();
    m_pressMessages.clear();
    bool const handled = OnCmdMsg(Notification::Clicked, id);
    m_replaying = false;
    if (handled)
        NotifyButtonReplayed(*this, id);
    return handled;
}

// Enter presses the focused push button, else the dialog's default button.
// A dialog without one (every experiment) leaves Enter to the field: it never
// ends the dialog and so never throws away what the student typed.
void CDialog::OnEnterKey()
{
    if (auto* button = qobject_cast<QPushButton*>(m_window->focusWidget())) {
        button->click();
        return;
    }
    for (std::size_t i = 0; i < m_controls.size() && i < m_controlWidgets.size(); ++i) {
        auto* button = qobject_cast<QPushButton*>(m_controlWidgets[i]);
        if (button && (m_controls[i].style & ControlStyle::DefaultButton) && button->isEnabled()) {
            button->click();
            return;
        }
    }
}
