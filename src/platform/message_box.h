#pragma once

// Message boxes and file-name prompts. Everything the program asks the user
// goes through here, so that tests can answer instead of a person.

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class CWnd;
class QMessageBox;

enum class MessageIcon { None, Exclamation, Question, Error };
// SaveDiscardCancel: "保存", "不保存" and "取消" (Esc), before changes are lost.
enum class MessageButtons { Ok, YesNo, SaveDiscardCancel };
enum class MessageResult { Ok, Yes, No, Save, Discard, Cancel };

struct MessageRequest {
    QString text;
    QString caption;
    MessageIcon icon = MessageIcon::Exclamation;
    MessageButtons buttons = MessageButtons::Ok;
    MessageResult defaultButton = MessageResult::Ok;
    CWnd const* owner = nullptr; // the window the message belongs to, if the caller named one
};

enum class FilePromptKind { Open, Save };

struct FilePromptRequest {
    FilePromptKind kind;
    QString title;
    QString filter; // entries "PNG 图像 (*.png)" separated by ";;"
    QString initialName;
    // The entry of the filter chosen at first; empty: the first.
    QString selectedFilter {};
    // The name to propose for another kind of file ("png"), when the student
    // chooses it before editing the name proposed: a name free for that kind.
    std::function<QString(QString const& ending)> proposedNameFor {};
};

// What a file prompt answers: the name as typed or chosen, and the entry of
// the request's filter that was chosen (empty: the first).
struct FilePromptAnswer {
    FilePromptAnswer(QString name, QString filter = {}) // NOLINT: a plain name answers too
        : name(std::move(name))
        , filter(std::move(filter))
    {
    }
    QString name;
    QString filter;
};

// A file to write, as AskForFileToWrite settled it.
struct FileToWrite {
    QString path;
    QString ending; // the kind of file, "png", from the filter entry chosen
};

// Shows the message with the application title as caption, over the given
// window, else over the modal window on top, else over the main window. For
// Yes/No questions the default button is as requested.
MessageResult AfxMessageBox(QString const& text, MessageIcon icon = MessageIcon::Exclamation,
    MessageButtons buttons = MessageButtons::Ok, MessageResult defaultButton = MessageResult::Ok,
    CWnd const* owner = nullptr);

// The folder a file prompt proposes: the desktop's documents folder, made
// when the desktop names one that is missing (a fresh account), else the
// home folder. A prompt whose initial name lies in no folder that exists
// shows its name in this folder.
QString ProposedFolder();

std::optional<QString> PromptForFileName(FilePromptRequest const& request);
// The prompt's whole answer, the name exactly as given.
std::optional<FilePromptAnswer> PromptForFile(FilePromptRequest const& request);

// Asks where to write a new file (a save request). Its kind is the one the
// typed name's ending names when the filter offers it ("x.svg" is an SVG
// whichever entry is chosen), else that of the entry chosen, whose ending the
// name then gets ("R=2.5" becomes "R=2.5.pdf"). An existing file is replaced
// only when the student says so, asked for the final name (default No); No
// brings the prompt back with that name and its kind chosen, as desktop
// programs do. Cancelling the prompt gives nullopt. The prompt opens on the
// entry of the initial name's ending unless the request chooses one.
std::optional<FileToWrite> AskForFileToWrite(FilePromptRequest request);

// The box AfxMessageBox shows when no responder answers, not yet shown.
std::unique_ptr<QMessageBox> MakeMessageBox(MessageRequest const& request);

using MessageResponder = std::function<MessageResult(MessageRequest const&)>;
using FilePromptResponder = std::function<std::optional<FilePromptAnswer>(FilePromptRequest const&)>;

// Installs a responder for the lifetime of the returned guard (tests).
class [[nodiscard]] ScopedMessageResponder {
public:
    explicit ScopedMessageResponder(MessageResponder responder);
    ~ScopedMessageResponder();
    ScopedMessageResponder(ScopedMessageResponder const&) = delete;
    ScopedMessageResponder& operator=(ScopedMessageResponder const&) = delete;

private:
    MessageResponder m_previous;
};

// Hears every message while it lives, whether a person or a responder
// answers it: a dialog learns what its button's handler told the student.
using MessageListener = std::function<void(MessageRequest const&)>;
class [[nodiscard]] ScopedMessageListener {
public:
    explicit ScopedMessageListener(MessageListener listener);
    ~ScopedMessageListener();
    ScopedMessageListener(ScopedMessageListener const&) = delete;
    ScopedMessageListener& operator=(ScopedMessageListener const&) = delete;

private:
    MessageListener m_listener;
};

class [[nodiscard]] ScopedFilePromptResponder {
public:
    explicit ScopedFilePromptResponder(FilePromptResponder responder);
    ~ScopedFilePromptResponder();
    ScopedFilePromptResponder(ScopedFilePromptResponder const&) = delete;
    ScopedFilePromptResponder& operator=(ScopedFilePromptResponder const&) = delete;

private:
    FilePromptResponder m_previous;
};
