// SIGTERM and SIGINT go through the event loop so that the program quits
// its normal way; a program whose event loop hangs must still end when the
// signal comes again.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

using namespace std::chrono_literals;

// The child, started and ended by its id, also when the test fails halfway.
class HungChild {
public:
    HungChild()
    {
        int out[2];
        if (::pipe(out) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        char program[] = DREL_EXIT_SIGNAL_CHILD;
        char* argv[] = { program, nullptr };
        if (::posix_spawn(&m_pid, program, &actions, nullptr, argv, environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        char ready[6] {};
        m_ready = m_pid > 0 && ::read(out[0], ready, 6) == 6 && std::string(ready, 6) == "ready\n";
        ::close(out[0]);
    }
    ~HungChild()
    {
        if (m_pid > 0 && !m_status) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }

    bool Ready() const { return m_ready; }
    void Signal(int signal) const { ::kill(m_pid, signal); }
    // The wait status once it ended within the time, else nullopt.
    std::optional<int> WaitForEnd(std::chrono::milliseconds timeout)
    {
        for (auto waited = 0ms; waited <= timeout; waited += 10ms) {
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid)
                return m_status = status;
            std::this_thread::sleep_for(10ms);
        }
        return std::nullopt;
    }

private:
    pid_t m_pid { -1 };
    bool m_ready { false };
    std::optional<int> m_status;
};

class ExitSignal : public testing::TestWithParam<int> { };

TEST_P(ExitSignal, ASecondOneWhileTheFirstWaitsEndsAHungProgramWithTheDefaultAction)
{
    int const signal = GetParam();
    HungChild child;
    ASSERT_TRUE(child.Ready());
    child.Signal(signal);
    // The first only waits for the event loop, which never runs.
    EXPECT_FALSE(child.WaitForEnd(300ms)) << "the first signal alone ended it";
    child.Signal(signal);
    auto const status = child.WaitForEnd(10s);
    ASSERT_TRUE(status) << "a second signal did not end the hung program";
    EXPECT_TRUE(WIFSIGNALED(*status));
    EXPECT_EQ(WTERMSIG(*status), signal);
}

INSTANTIATE_TEST_SUITE_P(TermAndInt, ExitSignal, testing::Values(SIGTERM, SIGINT),
    [](auto const& info) { return std::string(info.param == SIGTERM ? "SIGTERM" : "SIGINT"); });

}
