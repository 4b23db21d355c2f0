#include "platform/message_box.h"

#include "platform/app_services.h"
#include "platform/resources.h"
#include "platform/translations.h"
#include "platform/wnd.h"

#include <QCoreApplication>
#include <QApplication>
#include <QDir>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QStandardPaths>
#include <QTextStream>

#include <vector>

namespace {

MessageResponder g_messageResponder;
FilePromptResponder g_filePromptResponder;
std::vector<MessageListener const*> g_messageListeners;

// The answer a button of our own gives, kept on the button.
char const* const kAnswerProperty = "drelAnswer";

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
    if (request.buttons == MessageButtons::SaveDiscardCancel) {
        auto* clicked = box->clickedButton();
        if (clicked && clicked->property(kAnswerProperty).isValid())
            return static_cast<MessageResult>(clicked->property(kAnswerProperty).toInt());
        return MessageResult::Cancel;
    }
    if (request.buttons == MessageButtons::YesNo)
        return answer == QMessageBox::Yes ? MessageResult::Yes : MessageResult::No;
    return MessageResult::Ok;
}

// The endings of a filter entry: "(*.png)" gives png, "(*.htm *.html)" both.
QStringList EndingsOf(QString const& entry)
{
    static QRegularExpression const pattern(QStringLiteral("\\*\\.(\\w+)"));
    QStringList endings;
    for (auto const& match : pattern.globalMatch(entry))
        endings << match.captured(1);
    return endings;
}

}

std::unique_ptr<QMessageBox> MakeMessageBox(MessageRequest const& request)
{
    auto box = std::make_unique<QMessageBox>(
        ToQt(request.icon), request.caption, request.text, QMessageBox::NoButton, ParentFor(request.owner));
    if (request.buttons == MessageButtons::SaveDiscardCancel) {
        // The desktop's own words for these buttons differ from the ones a
        // student knows from office programs; these are those words.
        auto const add = [&box](char const* text, QMessageBox::ButtonRole role, MessageResult answer) {
            auto* button = box->addButton(FrameworkText(text), role);
            button->setProperty(kAnswerProperty, static_cast<int>(answer));
            return button;
        };
        auto* save = add("&Save", QMessageBox::AcceptRole, MessageResult::Save);
        auto* discard = add("Do&n't Save", QMessageBox::DestructiveRole, MessageResult::Discard);
        auto* cancel = add("Cancel", QMessageBox::RejectRole, MessageResult::Cancel);
        box->setDefaultButton(request.defaultButton == MessageResult::Discard ? discard
                : request.defaultButton == MessageResult::Cancel                ? cancel
                                                                                : save);
        box->setEscapeButton(cancel);
    } else if (request.buttons == MessageButtons::YesNo) {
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

namespace {

// Whether the desktop's list of the user's folders names a documents folder
// (XDG_DOCUMENTS_DIR in user-dirs.dirs) other than the home folder itself.
bool DesktopNamesDocumentsFolder()
{
    QFile list(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/user-dirs.dirs"));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream lines(&list);
    while (!lines.atEnd()) {
        QString const line = lines.readLine().trimmed();
        if (!line.startsWith(QLatin1String("XDG_DOCUMENTS_DIR=")))
            continue;
        QString value = line.mid(int(qstrlen("XDG_DOCUMENTS_DIR=")));
        value.remove(QLatin1Char('"'));
        return value != QLatin1String("$HOME") && value != QLatin1String("$HOME/");
    }
    return false;
}

}

QString ProposedFolder()
{
    QString const documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    if (!documents.isEmpty() && DesktopNamesDocumentsFolder() && QDir().mkpath(documents))
        return documents;
    return QDir::homePath();
}

std::optional<FilePromptAnswer> PromptForFile(FilePromptRequest const& request)
{
    if (g_filePromptResponder)
        return g_filePromptResponder(request);
    // A name without a folder, or in one that is gone, would make the prompt
    // show the program's working folder and the name relative to it.
    QString initialName = request.initialName;
    if (!initialName.isEmpty()) {
        QFileInfo const initial(initialName);
        if (initial.isRelative() || !initial.absoluteDir().exists())
            initialName = QDir(ProposedFolder()).filePath(initial.fileName());
    }
    // "*.*" would hide every file without an extension on this system.
    QString filter = request.filter;
    filter.replace(QStringLiteral("(*.*)"), QStringLiteral("(*)"));
    QFileDialog prompt(ParentFor(nullptr), request.title,
        initialName.isEmpty() ? ProposedFolder() : QFileInfo(initialName).absolutePath(), filter);
    if (request.kind == FilePromptKind::Open) {
        prompt.setAcceptMode(QFileDialog::AcceptOpen);
        prompt.setFileMode(QFileDialog::ExistingFile);
    } else {
        prompt.setAcceptMode(QFileDialog::AcceptSave);
        prompt.setFileMode(QFileDialog::AnyFile);
        // Replacing a file is asked by AskForFileToWrite, for the name with
        // its ending, which the prompt does not know yet.
        prompt.setOption(QFileDialog::DontConfirmOverwrite);
    }
    if (!request.selectedFilter.isEmpty())
        prompt.selectNameFilter(request.selectedFilter);
    if (!initialName.isEmpty())
        prompt.selectFile(initialName);
    // Choosing another kind changes the ending of the name shown; a name the
    // student has not edited becomes the one proposed for that kind, which is
    // numbered only when a file of that name and kind exists.
    QString proposed = QFileInfo(initialName).absoluteFilePath();
    if (request.proposedNameFor && request.kind == FilePromptKind::Save) {
        QObject::connect(&prompt, &QFileDialog::filterSelected, &prompt, [&](QString const& entry) {
            auto const endings = EndingsOf(entry);
            if (endings.isEmpty() || proposed.isEmpty())
                return;
            QFileInfo const before(proposed);
            QString const shown = prompt.selectedFiles().value(0);
            QString const switched = before.dir().filePath(before.completeBaseName() + QLatin1Char('.') + endings.front());
            if (QFileInfo(shown).absoluteFilePath() != switched)
                return;
            proposed = QFileInfo(request.proposedNameFor(endings.front())).absoluteFilePath();
            // selectFile leaves the name field alone while it has the focus,
            // as it has while the student works in the prompt.
            if (auto* name = prompt.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                name && QFileInfo(proposed).dir() == QFileInfo(switched).dir())
                name->setText(QFileInfo(proposed).fileName());
            else
                prompt.selectFile(proposed);
        });
    }
    if (prompt.exec() != QDialog::Accepted || prompt.selectedFiles().isEmpty())
        return std::nullopt;
    QString const name = prompt.selectedFiles().front();
    if (name.isEmpty())
        return std::nullopt;
    return FilePromptAnswer { name, prompt.selectedNameFilter() };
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

std::optional<FileToWrite> AskForFileToWrite(FilePromptRequest request)
{
    QStringList const entries = request.filter.split(QStringLiteral(";;"));
    auto const entryOfEnding = [&entries](QString const& name) -> std::optional<QString> {
        QString const suffix = QFileInfo(name).suffix();
        for (auto const& entry : entries)
            if (!suffix.isEmpty() && EndingsOf(entry).contains(suffix, Qt::CaseInsensitive))
                return entry;
        return std::nullopt;
    };
    if (request.selectedFilter.isEmpty())
        request.selectedFilter = entryOfEnding(request.initialName).value_or(QString());
    for (;;) {
        auto const answer = PromptForFile(request);
        if (!answer || answer->name.isEmpty())
            return std::nullopt;
        QString path = answer->name;
        while (path.endsWith(QLatin1Char('.')))
            path.chop(1);
        QString const chosen = entryOfEnding(path).value_or(entries.contains(answer->filter) ? answer->filter : entries.front());
        QStringList const endings = EndingsOf(chosen);
        if (endings.isEmpty())
            path = answer->name;
        else if (!endings.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive))
            path += QLatin1Char('.') + endings.front();
        QFileInfo const existing(path);
        if ((existing.exists() || existing.isSymLink()) && !existing.isDir()) {
            auto const replace = AfxMessageBox(QCoreApplication::translate("MessageBox", "%1 已存在。要替换它吗？").arg(existing.fileName()),
                MessageIcon::Question, MessageButtons::YesNo, MessageResult::No);
            if (replace != MessageResult::Yes) {
                request.initialName = path;
                request.selectedFilter = chosen;
                continue;
            }
        }
        return FileToWrite { path, endings.isEmpty() ? QFileInfo(path).suffix() : QFileInfo(path).suffix().toLower() };
    }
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
