#pragma once

// Turns SIGTERM and SIGINT (a desktop logout without a session manager, Ctrl+C
// in the terminal that started the program) into a call on the main thread,
// so that the program quits through its normal exit path: the profile is
// written and the exit status is 0. Only the write to a pipe happens in the
// signal handler itself; the call runs from the event loop. A second signal
// that arrives while the first still waits for the event loop (the program
// hangs) ends the program at once, with the signal's default action.

#include <functional>
#include <memory>

class QSocketNotifier;

class ExitSignalHandler {
public:
    explicit ExitSignalHandler(std::function<void()> onSignal);
    ~ExitSignalHandler();
    ExitSignalHandler(ExitSignalHandler const&) = delete;
    ExitSignalHandler& operator=(ExitSignalHandler const&) = delete;

private:
    std::function<void()> m_onSignal;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
