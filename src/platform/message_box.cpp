#include "platform/message_box.h"

#include "platform/app.h"
#include "platform/resources.h"
#include "platform/wnd.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QShortcut>

#include <vector>

namespace {

MessageResponder g_messageResponder;
FilePromptResponder g_filePromptResponder;
std::vector<MessageListener const*> g_messageListeners;

QMessageBox::Icon ToQt(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// Which window is active is decided by the window system, later than the
// program asks on X11; the stack of modal windows is the program's own.
QWidget* ParentFor(CWnd const* owner)
{
    if (owner && owner->Widget())
        return owner->Widget();
    if (auto* modal = QApplication::activeModalWidget()) {
        // A window the modal one owns (the plots beside a dialog) asks over
        // itself, and has the keyboard back once the question is answered.
        QWidget* active = QApplication::activeWindow();
        if (active && active != modal && active->parentWidget() && active->parentWidget()->window() == modal)
            return active;
        return modal;
    }
    return AfxGetMainWnd() ? AfxGetMainWnd()->Widget() : nullptr;
}

MessageResult ShowMessageBox(MessageRequest const& request)
{
    auto const box = MakeMessageBox(request);
    int const answer = box->exec();
    if (request.buttons == MessageButtons::YesNo)
        return answer == QMessageBox::Yes ? MessageResult::Yes : MessageResult::No;
    return MessageResult::Ok;
}

}

std::unique_ptr<QMessageBox> MakeMessageBox(MessageRequest const& request)
{
    auto box = std::make_unique<QMessageBox>(
        ToQt(request.icon), request.caption, request.text, QMessageBox::NoButton, ParentFor(request.owner));
    if (request.buttons == MessageButtons::YesNo) {
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->setDefaultButton(request.defaultButton == MessageResult::Yes ? QMessageBox::Yes : QMessageBox::No);
    } else {
        box->setStandardButtons(QMessageBox::Ok);
    }
    // Ctrl+C copies the message, as a desktop's message boxes let a student
    // paste it into a question for the tutor.
    auto* copy = new QShortcut(QKeySequence::Copy, box.get());
    QObject::connect(copy, &QShortcut::activated, box.get(), [caption = request.caption, text = request.text] {
        QGuiApplication::clipboard()->setText(caption + QLatin1Char('\n') + text + QLatin1Char('\n'));
    });
    return box;
}

MessageResult AfxMessageBox(
    QString const& text, MessageIcon icon, MessageButtons buttons, MessageResult defaultButton, CWnd const* owner)
{
    MessageRequest const request { text, LoadString(AFX_IDS_APP_TITLE), icon, buttons, defaultButton, owner };
    for (std::size_t i = 0; i < g_messageListeners.size(); ++i)
        (*g_messageListeners[i])(request);
    return g_messageResponder ? g_messageResponder(request) : ShowMessageBox(request);
}

std::optional<FilePromptAnswer> PromptForFile(FilePromptRequest const& request)
{
    if (g_filePromptResponder)
        return g_filePromptResponder(request);
    auto* const parent = ParentFor(nullptr);
    // "*.*" would hide every file without an extension on this system.
    QString filter = request.filter;
    filter.replace(QStringLiteral("(*.*)"), QStringLiteral("(*)"));
    QString chosenFilter;
    // Replacing a file is asked by AskForFileToWrite, for the name with its
    // ending, which the prompt does not know yet.
    QString const name = request.kind == FilePromptKind::Open
        ? QFileDialog::getOpenFileName(parent, request.title, request.initialName, filter)
        : QFileDialog::getSaveFileName(parent, request.title, request.initialName, filter, &chosenFilter,
              QFileDialog::DontConfirmOverwrite);
    if (name.isEmpty())
        return std::nullopt;
    return FilePromptAnswer { name, chosenFilter };
}

std::optional<QString> PromptForFileName(FilePromptRequest const& request)
{
    auto const answer = PromptForFile(request);
    if (!answer || answer->name.isEmpty())
        return std::nullopt;
    QString name = answer->name;
    // A name typed without an ending takes that of the chosen kind of file
    // ("PNG 图像 (*.png)"), as the file prompts of desktop programs do.
    static QRegularExpression const singleEnding(QStringLiteral("\\(\\*\\.(\\w+)\\)$"));
    if (auto const match = singleEnding.match(answer->filter); match.hasMatch() && QFileInfo(name).suffix().isEmpty())
        name += QLatin1Char('.') + match.captured(1);
    return name;
}

std::optional<FileToWrite> AskForFileToWrite(FilePromptRequest const& request)
{
    auto const answer = PromptForFile(request);
    if (!answer || answer->name.isEmpty())
        return std::nullopt;
    QStringList const entries = request.filter.split(QStringLiteral(";;"));
    QString const chosen = entries.contains(answer->filter) ? answer->filter : entries.front();
    // The entry's endings: "(*.png)", "(*.htm *.html)".
    QStringList endings;
    static QRegularExpression const pattern(QStringLiteral("\\*\\.(\\w+)"));
    for (auto const& match : pattern.globalMatch(chosen))
        endings << match.captured(1);
    QString path = answer->name;
    if (!endings.isEmpty()) {
        while (path.endsWith(QLatin1Char('.')))
            path.chop(1);
        if (!endings.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive))
            path += QLatin1Char('.') + endings.front();
    }
    QFileInfo const existing(path);
    if ((existing.exists() || existing.isSymLink()) && !existing.isDir()) {
        auto const replace = AfxMessageBox(QStringLiteral("%1 已存在。要替换它吗？").arg(existing.fileName()),
            MessageIcon::Question, MessageButtons::YesNo, MessageResult::No);
        if (replace != MessageResult::Yes)
            return std::nullopt;
    }
    return FileToWrite { path, endings.isEmpty() ? QFileInfo(path).suffix() : QFileInfo(path).suffix().toLower() };
}

ScopedMessageResponder::ScopedMessageResponder(MessageResponder responder)
    : m_previous(std::exchange(g_messageResponder, std::move(responder)))
{
}

ScopedMessageResponder::~ScopedMessageResponder() { g_messageResponder = std::move(m_previous); }

ScopedMessageListener::ScopedMessageListener(MessageListener listener)
    : m_listener(std::move(listener))
{
    g_messageListeners.push_back(&m_listener);
}

ScopedMessageListener::~ScopedMessageListener() { std::erase(g_messageListeners, &m_listener); }

ScopedFilePromptResponder::ScopedFilePromptResponder(FilePromptResponder responder)
    : m_previous(std::exchange(g_filePromptResponder, std::move(responder)))
{
}

ScopedFilePromptResponder::~ScopedFilePromptResponder() { g_filePromptResponder = std::move(m_previous); }
