#pragma once

// Commands and message maps.
//
// A key press or click becomes a notification from a control (or a command from
// a menu or accelerator). The window that receives it looks the pair
// (notification, identifier) up in its message map, a constant table declared
// beside the class, and calls the member handler it finds there:
//
//   key press -> message map -> handler -> UpdateData(TRUE) -> physics
//             -> UpdateData(FALSE) -> number fields show the results

#include <span>

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

enum class Notification {
    Command,  // menu item, accelerator, or the dialog commands IDOK / IDCANCEL
    Clicked,  // a push button or radio button was clicked
    Changed,  // the text of an edit control changed
};

class CCmdTarget;
using CommandHandler = void (CCmdTarget::*)();

struct MessageMapEntry {
    Notification notification;
    int id;
    CommandHandler handler;
};

// A class's own entries, and the map of its base class, searched after them.
struct MessageMap {
    MessageMap const* base;
    std::span<MessageMapEntry const> entries;
};

// Builds a map entry from a handler of a derived class; the conversion of the
// member pointer is the one place where the derived type is forgotten.
template<typename T>
inline MessageMapEntry OnCommand(int id, void (T::*handler)())
{
    return { Notification::Command, id, static_cast<CommandHandler>(handler) };
}

template<typename T>
inline MessageMapEntry OnClicked(int id, void (T::*handler)())
{
    return { Notification::Clicked, id, static_cast<CommandHandler>(handler) };
}

template<typename T>
inline MessageMapEntry OnChanged(int id, void (T::*handler)())
{
    return { Notification::Changed, id, static_cast<CommandHandler>(handler) };
}

// Run-time class record: the class name and, for classes the document
// template creates, a factory.
struct CRuntimeClass {
    char const* className;
    CCmdTarget* (*create)();
    CRuntimeClass const* base;
};

class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;

    virtual CRuntimeClass const* GetRuntimeClass() const { return nullptr; }
    virtual MessageMap const* GetMessageMap() const { return nullptr; }

    // Routes a notification to this object's handler; true when one ran.
    virtual bool OnCmdMsg(Notification notification, int id);
    virtual bool HasHandler(Notification notification, int id) const;
};
