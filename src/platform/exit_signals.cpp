#include "platform/exit_signals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The write end is what the signal handler may touch: a plain int.
int g_signalPipe[2] { -1, -1 };

constexpr std::array kExitSignals { SIGTERM, SIGINT };

// Set by the handler, cleared once the event loop has taken the signal.
volatile std::sig_atomic_t g_signalWaiting = 0;

void OnExitSignal(int signal)
{
    // The handler interrupts any code that may look at errno next.
    int const savedErrno = errno;
    if (g_signalWaiting) {
        // The first signal is still waiting for the event loop, which is
        // stuck: this one ends the program as it would without a handler.
        ::signal(signal, SIG_DFL);
        ::raise(signal);
    } else {
        g_signalWaiting = 1;
        unsigned char const byte = static_cast<unsigned char>(signal);
        [[maybe_unused]] auto const written = ::write(g_signalPipe[1], &byte, 1);
    }
    errno = savedErrno;
}

}

ExitSignalHandler::ExitSignalHandler(std::function<void()> onSignal)
    : m_onSignal(std::move(onSignal))
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_signalPipe) != 0)
        return;
    m_notifier = std::make_unique<QSocketNotifier>(g_signalPipe[0], QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] {
        unsigned char bytes[16];
        while (::read(g_signalPipe[0], bytes, sizeof bytes) > 0) { }
        g_signalWaiting = 0;
        m_onSignal();
    });
    struct sigaction action { };
    action.sa_handler = OnExitSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : kExitSignals)
        sigaddset(&action.sa_mask, signal);
    g_signalWaiting = 0;
    action.sa_flags = SA_RESTART;
    for (int signal : kExitSignals)
        ::sigaction(signal, &action, nullptr);
}

ExitSignalHandler::~ExitSignalHandler()
{
    for (int signal : kExitSignals)
        std::signal(signal, SIG_DFL);
    m_notifier.reset();
    for (int& end : g_signalPipe) {
        if (end >= 0)
            ::close(end);
        end = -1;
    }
}
