#pragma once

// Message boxes and file-name prompts. Everything the program asks the user
// goes through here, so that tests can answer instead of a person.

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class CWnd;
class QMessageBox;

enum class MessageIcon { None, Exclamation, Question, Error };
enum class MessageButtons { Ok, YesNo };
enum class MessageResult { Ok, Yes, No };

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
    QString filter;
    QString initialName;
};

// Shows the message with the application title as caption, over the given
// window, else over the modal window on top, else over the main window. For
// Yes/No questions the default button is as requested.
MessageResult AfxMessageBox(QString const& text, MessageIcon icon = MessageIcon::Exclamation,
    MessageButtons buttons = MessageButtons::Ok, MessageResult defaultButton = MessageResult::Ok,
    CWnd const* owner = nullptr);

std::optional<QString> PromptForFileName(FilePromptRequest const& request);

// The box AfxMessageBox shows when no responder answers, not yet shown.
std::unique_ptr<QMessageBox> MakeMessageBox(MessageRequest const& request);

using MessageResponder = std::function<MessageResult(MessageRequest const&)>;
using FilePromptResponder = std::function<std::optional<QString>(FilePromptRequest const&)>;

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

class [[nodiscard]] ScopedFilePromptResponder {
public:
    explicit ScopedFilePromptResponder(FilePromptResponder responder);
    ~ScopedFilePromptResponder();
    ScopedFilePromptResponder(ScopedFilePromptResponder const&) = delete;
    ScopedFilePromptResponder& operator=(ScopedFilePromptResponder const&) = delete;

private:
    FilePromptResponder m_previous;
};
