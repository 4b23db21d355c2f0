#include "e2e_driver.h"

#include <QSettings>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

extern char** environ;

namespace e2e {

namespace {

using Clock = std::chrono::steady_clock;
constexpr Duration kPollInterval = 50ms;

// Polls the condition until it holds or the timeout passes.
template<typename Condition>
bool PollUntil(Duration timeout, Condition condition, Duration interval = kPollInterval)
{
    auto const deadline = Clock::now() + timeout;
    for (;;) {
        if (condition())
            return true;
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(interval);
    }
}

std::filesystem::path MakeTemporaryFolder(char const* prefix)
{
    auto const base = std::filesystem::temp_directory_path();
    std::string pattern = (base / (std::string(prefix) + "XXXXXX")).string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder: " + std::string(std::strerror(errno)));
    return pattern;
}

// Our environment with some variables set or replaced.
std::vector<std::string> EnvironmentWith(std::vector<std::pair<std::string, std::string>> const& changes)
{
    std::vector<std::string> result;
    for (char** entry = environ; *entry; ++entry) {
        std::string const text = *entry;
        auto const name = text.substr(0, text.find('='));
        bool replaced = false;
        for (auto const& [changed, value] : changes)
            replaced = replaced || changed == name;
        if (!replaced)
            result.push_back(text);
    }
    for (auto const& [name, value] : changes)
        result.push_back(name + '=' + value);
    return result;
}

std::string Trimmed(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

// The value after "NAME:" on a line of xwininfo's report.
std::optional<int> ReportValue(std::string const& report, std::string const& name)
{
    auto const at = report.find(name + ':');
    if (at == std::string::npos)
        return std::nullopt;
    return std::atoi(report.c_str() + at + name.size() + 1);
}

}

std::string ReadWholeFile(std::filesystem::path const& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

Rect DialogUnitsToPixels(Rect const& units)
{
    auto const across = [](int value) { return static_cast<int>(std::lround(value * 1.5)); };
    auto const down = [](int value) { return static_cast<int>(std::lround(value * 1.625)); };
    return { across(units.x), down(units.y), across(units.width), down(units.height) };
}

QImage Part(QImage const& image, Rect const& units)
{
    auto const pixels = DialogUnitsToPixels(units);
    return image.copy(pixels.x, pixels.y, pixels.width, pixels.height);
}

void TypeIntoFields(XServer const& server, std::vector<std::string> const& texts)
{
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0)
            server.Key({ "Tab" });
        server.Key({ "ctrl+a" });
        // "--": a text such as "-5" is no option of xdotool's.
        ASSERT_TRUE(server.Run({ "xdotool", "type", "--delay", "20", "--", texts[i] }).Succeeded());
    }
}

// ---- ChildProcess ----------------------------------------------------------

ChildProcess::ChildProcess(std::vector<std::string> const& argv, std::vector<std::string> const& environment,
    std::filesystem::path const& stdoutFile, std::filesystem::path const& stderrFile, int keepFd)
{
    // Everything the child needs is made before fork: between fork and exec
    // only async-signal-safe calls are allowed.
    std::vector<char*> arguments;
    for (auto const& argument : argv)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    std::vector<char*> variables;
    for (auto const& variable : environment)
        variables.push_back(const_cast<char*>(variable.c_str()));
    variables.push_back(nullptr);
    std::string const out = stdoutFile.empty() ? "/dev/null" : stdoutFile.string();
    std::string const err = stderrFile.empty() ? "/dev/null" : stderrFile.string();
    std::string path;
    if (argv.at(0).find('/') == std::string::npos) {
        std::istringstream folders(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
        std::string folder;
        while (std::getline(folders, folder, ':')) {
            auto const candidate = std::filesystem::path(folder) / argv[0];
            if (access(candidate.c_str(), X_OK) == 0) {
                path = candidate.string();
                break;
            }
        }
        if (path.empty())
            throw std::runtime_error(argv[0] + " is not installed (scripts/setup-machine installs it)");
    } else {
        path = argv[0];
    }

    m_pid = fork();
    if (m_pid < 0)
        throw std::runtime_error("fork failed: " + std::string(std::strerror(errno)));
    if (m_pid == 0) {
        int const in = open("/dev/null", O_RDONLY);
        int const o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int const e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || o < 0 || e < 0)
            _exit(127);
        dup2(in, 0);
        dup2(o, 1);
        dup2(e, 2);
        // Its own process group: a Ctrl+C meant for ctest goes to ctest, and
        // the signals of a test reach only this process.
        setpgid(0, 0);
        for (int fd = 3; fd < 1024; ++fd)
            if (fd != keepFd)
                close(fd);
        execve(path.c_str(), arguments.data(), variables.data());
        _exit(127);
    }
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : m_pid(std::exchange(other.m_pid, -1))
    , m_status(std::exchange(other.m_status, std::nullopt))
{
}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept
{
    if (this != &other) {
        Kill();
        m_pid = std::exchange(other.m_pid, -1);
        m_status = std::exchange(other.m_status, std::nullopt);
    }
    return *this;
}

ChildProcess::~ChildProcess() { Kill(); }

void ChildProcess::Signal(int signal) const
{
    if (m_pid > 0)
        kill(m_pid, signal);
}

std::optional<int> ChildProcess::WaitForExit(Duration timeout)
{
    if (m_status || m_pid <= 0)
        return m_status;
    // Short steps: the X tools end within milliseconds, and each test waits
    // for dozens of them.
    PollUntil(
        timeout,
        [this] {
            int status = 0;
            if (waitpid(m_pid, &status, WNOHANG) == m_pid)
                m_status = status;
            return m_status.has_value();
        },
        5ms);
    return m_status;
}

void ChildProcess::Stop(Duration grace)
{
    if (m_pid <= 0 || m_status)
        return;
    kill(m_pid, SIGTERM);
    WaitForExit(grace);
    Kill();
}

void ChildProcess::Kill()
{
    if (m_pid <= 0 || m_status)
        return;
    kill(m_pid, SIGKILL);
    int status = 0;
    if (waitpid(m_pid, &status, 0) == m_pid)
        m_status = status;
}

// ---- XServer ---------------------------------------------------------------

XServer::XServer(WindowManager manager)
    : m_manager(manager)
    , m_folder(MakeTemporaryFolder("drel-e2e-x-"))
{
    // Every client authenticates with a cookie, as on a desktop. Without one
    // the crash at exit after 文件 → 退出 (Xlib writing to a connection Qt
    // had closed) did not show. The server's copy is read at its start, the
    // display number does not matter there.
    std::random_device random;
    char cookie[33];
    for (int i = 0; i < 16; ++i)
        std::snprintf(cookie + 2 * i, 3, "%02x", static_cast<unsigned>(random() & 0xff));
    auto const serverAuthority = (m_folder / "server.auth").string();
    m_authority = m_folder / "Xauthority";
    if (!Run({ "xauth", "-f", serverAuthority, "add", ":0", ".", cookie }).Succeeded())
        throw std::runtime_error("xauth cannot write " + serverAuthority);

    // Xvfb picks a free display number itself and writes it to the pipe once
    // it accepts connections.
    int ready[2];
    if (pipe(ready) != 0)
        throw std::runtime_error("pipe failed");
    m_xvfb = ChildProcess({ "Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0", "1280x900x24",
                              "-nolisten", "tcp", "-noreset", "-auth", serverAuthority },
        EnvironmentWith({}), {}, m_folder / "xvfb.log", ready[1]);
    close(ready[1]);
    std::string number;
    auto const deadline = Clock::now() + kWindowTimeout;
    while (number.find('\n') == std::string::npos && Clock::now() < deadline) {
        pollfd descriptor { ready[0], POLLIN, 0 };
        if (poll(&descriptor, 1, 100) <= 0)
            continue;
        char buffer[16];
        auto const count = read(ready[0], buffer, sizeof buffer);
        if (count <= 0)
            break;
        number.append(buffer, static_cast<size_t>(count));
    }
    close(ready[0]);
    if (number.find('\n') == std::string::npos)
        throw std::runtime_error("Xvfb did not start: " + ReadWholeFile(m_folder / "xvfb.log"));
    m_display = ':' + Trimmed(number);
    if (!Run({ "xauth", "-f", m_authority.string(), "add", m_display, ".", cookie }).Succeeded())
        throw std::runtime_error("xauth cannot write " + m_authority.string());

    // The first key that xdotool presses switches the server's core keyboard
    // from Xvfb's own keyboard to the XTEST one, and every client is told
    // its keyboard map changed. Openbox then drops and grabs again all its
    // key bindings, and a key pressed meanwhile goes past it to the focused
    // window: an Alt+F4 as the first key reached the program as two plain
    // keys, and the window was never asked to close. One key before any
    // client connects makes that switch while nobody listens; xdotool ends
    // only after the server has handled it.
    if (!Run({ "xdotool", "key", "shift" }).Succeeded())
        throw std::runtime_error("xdotool cannot press a key on " + m_display);

    if (m_manager == WindowManager::Openbox) {
        // Openbox reads its configuration from XDG_CONFIG_HOME: a private
        // one keeps a developer's own settings out of the tests.
        auto variables = ClientVariables();
        variables.emplace_back("XDG_CONFIG_HOME", (m_folder / "config").string());
        // Openbox claims the screen (and names itself on the root window)
        // early in its start, but manages windows only at the end of it: a
        // window mapped in between was never managed and stayed unmapped, so
        // the program ran with nothing on the screen. Openbox runs the
        // startup command once it has started; the file it makes says so.
        auto const started = m_folder / "openbox-started";
        m_openbox = ChildProcess({ "openbox", "--sm-disable", "--startup", "touch '" + started.string() + "'" },
            EnvironmentWith(variables), {}, m_folder / "openbox.log");
        bool const running = PollUntil(kWindowTimeout, [&] { return std::filesystem::exists(started); });
        if (!running)
            throw std::runtime_error("openbox did not start: " + ReadWholeFile(m_folder / "openbox.log"));
    }
}

XServer::~XServer()
{
    m_openbox.Stop(2s);
    m_xvfb.Stop(2s);
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

std::vector<std::pair<std::string, std::string>> XServer::ClientVariables() const
{
    return { { "DISPLAY", m_display }, { "XAUTHORITY", m_authority.string() } };
}

std::vector<std::string> XServer::Environment() const { return EnvironmentWith(ClientVariables()); }

ToolResult XServer::Run(std::vector<std::string> argv, Duration timeout) const
{
    auto const output = m_folder / "tool.out";
    ChildProcess tool(argv, Environment(), output, m_folder / "tool.err");
    auto const status = tool.WaitForExit(timeout);
    ToolResult result;
    result.status = status && WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
    result.output = ReadWholeFile(output);
    return result;
}

std::optional<WindowId> XServer::FindWindow(std::string const& titlePattern) const
{
    auto const found = Run({ "xdotool", "search", "--onlyvisible", "--name", '^' + titlePattern + '$' });
    if (!found.Succeeded() || found.output.empty())
        return std::nullopt;
    return std::stoul(found.output);
}

std::optional<WindowId> XServer::WaitForWindow(std::string const& titlePattern, Duration timeout) const
{
    std::optional<WindowId> window;
    PollUntil(timeout, [&] { return (window = FindWindow(titlePattern)).has_value(); });
    return window;
}

bool XServer::WaitForNoWindow(std::string const& titlePattern, Duration timeout) const
{
    return PollUntil(timeout, [&] { return !FindWindow(titlePattern); });
}

int XServer::VisibleWindowCount(pid_t pid) const
{
    auto const found = Run({ "xdotool", "search", "--onlyvisible", "--pid", std::to_string(pid) });
    int lines = 0;
    for (char c : found.output)
        lines += c == '\n';
    return lines;
}

bool XServer::WaitForVisibleWindowCount(pid_t pid, int count, Duration timeout) const
{
    return PollUntil(timeout, [&] { return VisibleWindowCount(pid) == count; });
}

std::string XServer::Title(WindowId window) const
{
    return Trimmed(Run({ "xdotool", "getwindowname", std::to_string(window) }).output);
}

std::string XServer::VisibleTitles() const
{
    std::istringstream windows(Run({ "xdotool", "search", "--onlyvisible", "--name", "." }).output);
    std::string titles;
    std::string window;
    while (std::getline(windows, window))
        titles += " \"" + Title(std::stoul(window)) + '"';
    return titles.empty() ? " none" : titles;
}

std::optional<Rect> XServer::Geometry(WindowId window) const
{
    auto const report = Run({ "xwininfo", "-id", std::to_string(window) });
    auto const x = ReportValue(report.output, "Absolute upper-left X");
    auto const y = ReportValue(report.output, "Absolute upper-left Y");
    auto const width = ReportValue(report.output, "Width");
    auto const height = ReportValue(report.output, "Height");
    if (!report.Succeeded() || !x || !y || !width || !height)
        return std::nullopt;
    return Rect { *x, *y, *width, *height };
}

std::optional<Rect> XServer::FrameExtents(WindowId window) const
{
    // "_NET_FRAME_EXTENTS(CARDINAL) = 1, 1, 22, 4": left, right, top, bottom.
    auto const report = Run({ "xprop", "-id", std::to_string(window), "_NET_FRAME_EXTENTS" });
    auto const at = report.output.find('=');
    if (!report.Succeeded() || at == std::string::npos)
        return std::nullopt;
    Rect extents;
    if (std::sscanf(report.output.c_str() + at + 1, " %d, %d, %d, %d", &extents.x, &extents.width, &extents.y,
            &extents.height)
        != 4)
        return std::nullopt;
    return extents;
}

std::optional<Rect> XServer::FrameRect(WindowId window) const
{
    auto const client = Geometry(window);
    auto const extents = FrameExtents(window);
    if (!client || !extents)
        return std::nullopt;
    return Rect { client->x - extents->x, client->y - extents->y, client->width + extents->x + extents->width,
        client->height + extents->y + extents->height };
}

std::optional<WindowId> XServer::ActiveWindow() const
{
    auto const found = Run({ "xdotool", HasWindowManager() ? "getactivewindow" : "getwindowfocus" });
    if (!found.Succeeded() || found.output.empty())
        return std::nullopt;
    return std::stoul(found.output);
}

bool XServer::WaitForActiveWindow(WindowId window, Duration timeout) const
{
    return PollUntil(timeout, [&] { return ActiveWindow() == window; });
}

void XServer::Activate(WindowId window) const
{
    // Without a window manager nobody hands out the focus but the client.
    // No --sync: it waits for a change, and there is none when the window is
    // active already.
    Input({ "xdotool", HasWindowManager() ? "windowactivate" : "windowfocus", std::to_string(window) });
    if (!WaitForActiveWindow(window))
        ADD_FAILURE() << "window " << window << " did not become active; visible:" << VisibleTitles();
}

void XServer::Input(std::vector<std::string> const& argv) const
{
    auto const result = Run(argv);
    if (!result.Succeeded()) {
        std::string command;
        for (auto const& argument : argv)
            command += argument + ' ';
        ADD_FAILURE() << command << "failed (status " << result.status << ')';
    }
}

void XServer::Key(std::vector<std::string> const& keys) const
{
    std::vector<std::string> argv { "xdotool", "key", "--delay", "30" };
    argv.insert(argv.end(), keys.begin(), keys.end());
    Input(argv);
}

void XServer::Type(std::string const& text) const { Input({ "xdotool", "type", "--delay", "30", text }); }

void XServer::MovePointer(WindowId window, int x, int y) const
{
    Input({ "xdotool", "mousemove", "--window", std::to_string(window), std::to_string(x), std::to_string(y) });
}

void XServer::MoveWindow(WindowId window, int x, int y) const
{
    Input({ "xdotool", "windowmove", std::to_string(window), std::to_string(x), std::to_string(y) });
}

std::string XServer::Clipboard() const
{
    auto const result = Run({ "xclip", "-selection", "clipboard", "-o" });
    return result.Succeeded() ? result.output : std::string();
}

std::vector<WindowId> XServer::VisibleWindows(pid_t pid) const
{
    std::istringstream found(Run({ "xdotool", "search", "--onlyvisible", "--pid", std::to_string(pid) }).output);
    std::vector<WindowId> windows;
    std::string line;
    while (std::getline(found, line))
        if (!line.empty())
            windows.push_back(std::stoul(line));
    return windows;
}

void XServer::Click(WindowId window, int x, int y) const
{
    // No --sync: it waits for the pointer to move, forever when it is there
    // already. The X server handles the motion before the click anyway.
    Input({ "xdotool", "mousemove", "--window", std::to_string(window), std::to_string(x), std::to_string(y), "click",
        "1" });
}

void XServer::ClickControl(WindowId dialog, Rect const& units) const
{
    auto const control = DialogUnitsToPixels(units);
    Click(dialog, control.CentreX(), control.CentreY());
}

void XServer::OpenContextMenu(WindowId dialog, Rect const& units) const
{
    auto const control = DialogUnitsToPixels(units);
    Run({ "xdotool", "mousemove", "--window", std::to_string(dialog), std::to_string(control.CentreX()),
        std::to_string(control.CentreY()), "click", "3" });
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
}

bool XServer::CopyHolds(std::string const& expected, std::string& copied) const
{
    Key({ "ctrl+c" });
    return Eventually([&] {
        copied = Clipboard();
        return copied.find(expected) != std::string::npos;
    });
}

QImage XServer::Grab(WindowId window) const
{
    auto const file = m_folder / "grab.png";
    std::filesystem::remove(file);
    Run({ "import", "-silent", "-window", std::to_string(window), "png:" + file.string() });
    return QImage(QString::fromStdString(file.string()));
}

// ---- Student ---------------------------------------------------------------

Student::Student()
    : m_folder(MakeTemporaryFolder("drel-e2e-home-"))
{
    std::filesystem::create_directories(ConfigHome());
    std::filesystem::create_directories(DataHome());
    std::filesystem::create_directories(RuntimeDir());
    std::filesystem::permissions(RuntimeDir(), std::filesystem::perms::owner_all);
}

Student::~Student()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

std::filesystem::path Student::ProfileFile() const
{
    return ConfigHome() / "drel" / "drel.conf";
}

std::filesystem::path Student::WriteDocument(std::string const& name, std::string const& contents) const
{
    auto const path = m_folder / "documents" / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
    return path;
}

QStringList Student::RecentFiles() const
{
    QSettings profile(QString::fromStdString(ProfileFile().string()), QSettings::IniFormat);
    profile.beginGroup(QStringLiteral("Recent File List"));
    QStringList files;
    for (int i = 1; i <= 4; ++i) {
        auto const file = profile.value(QStringLiteral("File%1").arg(i)).toString();
        if (!file.isEmpty())
            files.append(file);
    }
    return files;
}

// ---- ExitOutcome -----------------------------------------------------------

bool ExitOutcome::ExitedWithZero() const { return waitStatus && WIFEXITED(*waitStatus) && WEXITSTATUS(*waitStatus) == 0; }

bool ExitOutcome::HasSanitizerReport() const
{
    for (char const* mark : { "AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer", "runtime error:" })
        if (stderrText.find(mark) != std::string::npos)
            return true;
    return false;
}

std::string ExitOutcome::Describe() const
{
    std::string text;
    if (!waitStatus)
        text = "still running at the deadline (killed)";
    else if (WIFEXITED(*waitStatus))
        text = "exit status " + std::to_string(WEXITSTATUS(*waitStatus));
    else if (WIFSIGNALED(*waitStatus))
        text = "signal " + std::to_string(WTERMSIG(*waitStatus)) + " (" + strsignal(WTERMSIG(*waitStatus)) + ')';
    constexpr size_t kExcerpt = 3000;
    auto const excerpt = stderrText.size() > kExcerpt ? "..." + stderrText.substr(stderrText.size() - kExcerpt)
                                                      : stderrText;
    return text + "; stderr:\n" + excerpt;
}

// ---- Drel ------------------------------------------------------------------

Drel::Drel(XServer const& server, Student const& student, std::vector<std::string> const& arguments,
    std::string const& language)
    : m_server(server)
    , m_stderrFile(student.Folder() / ("drel-stderr-" + std::to_string(Clock::now().time_since_epoch().count())))
{
    char const* other = std::getenv("DREL_E2E_PROGRAM");
    std::vector<std::string> argv { other && *other ? other : DREL_PROGRAM };
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    // The test runs under QT_QPA_PLATFORM=offscreen; the program gets the X
    // server. The sanitizer options pass through with the rest of our
    // environment. English is the default, so the message boxes' buttons
    // answer to the same keys whatever the developer's locale.
    auto variables = server.ClientVariables();
    variables.insert(variables.end(), {
        { "QT_QPA_PLATFORM", "xcb" },
        { "XDG_CONFIG_HOME", student.ConfigHome().string() },
        { "XDG_DATA_HOME", student.DataHome().string() },
        { "XDG_STATE_HOME", student.StateHome().string() },
        { "XDG_RUNTIME_DIR", student.RuntimeDir().string() },
        { "LANG", language },
        { "LC_ALL", "" },
        { "LANGUAGE", "" },
        // glibc's own fatal messages ("malloc(): ...") go to stderr, where
        // the verdict looks, not to the terminal.
        { "LIBC_FATAL_STDERR_", "1" },
        // Freed memory is scribbled over, so a use after free fails every
        // time instead of when the heap happens to have reused the block:
        // the crash at exit after 文件 → 退出 showed in no run without it.
        { "MALLOC_PERTURB_", "165" },
    });
    // The same under AddressSanitizer, whose allocator ignores glibc's
    // variable; the rest of its options pass through as the test has them.
    if (char const* sanitizer = std::getenv("ASAN_OPTIONS"); sanitizer && *sanitizer)
        variables.emplace_back("ASAN_OPTIONS", std::string(sanitizer) + ":max_free_fill_size=4096:free_fill_byte=165");
    auto const environment = EnvironmentWith(variables);
    m_process = ChildProcess(argv, environment, {}, m_stderrFile);
}

ExitOutcome Drel::WaitForExit(Duration timeout)
{
    ExitOutcome outcome;
    outcome.waitStatus = m_process.WaitForExit(timeout);
    if (!outcome.waitStatus)
        m_process.Kill();
    outcome.stderrText = Stderr();
    return outcome;
}

std::string Drel::Stderr() const { return ReadWholeFile(m_stderrFile); }

std::string Drel::Describe()
{
    auto const status = m_process.WaitForExit(0ms);
    ExitOutcome const outcome { status, Stderr() };
    return (status ? "the program ended, " : "the program runs; ") + std::string("visible windows:")
        + m_server.VisibleTitles() + (status ? "; " + outcome.Describe() : "; stderr:\n" + outcome.stderrText);
}

std::optional<WindowId> Drel::WaitForMainWindow(std::string const& title) const
{
    auto const window = m_server.WaitForWindow(title);
    if (window)
        m_server.Activate(*window);
    return window;
}

bool Drel::OpenMenu(int rightSteps) const
{
    int const before = m_server.VisibleWindowCount(Pid());
    m_server.Key({ "alt+f" });
    if (!m_server.WaitForVisibleWindowCount(Pid(), before + 1))
        return false;
    for (int i = 0; i < rightSteps; ++i)
        m_server.Key({ "Right" });
    // Each step closes one popup and opens the next; the count settles again.
    return m_server.WaitForVisibleWindowCount(Pid(), before + 1);
}

std::optional<WindowId> Drel::OpenExperiment(int number) const
{
    if (!OpenMenu(2))
        return std::nullopt;
    std::vector<std::string> keys(static_cast<size_t>(number - 1), "Down");
    keys.push_back("Return");
    m_server.Key(keys);
    // The title as the window system gives it in UTF-8: under a locale the
    // machine lacks, the older title property that a search by name reads
    // holds other bytes, so the active window's title is read as well.
    std::regex const title('^' + kExperimentDialog + '$');
    std::optional<WindowId> dialog;
    PollUntil(kWindowTimeout, [&] {
        dialog = m_server.FindWindow(kExperimentDialog);
        if (!dialog)
            if (auto const active = m_server.ActiveWindow(); active && std::regex_match(m_server.Title(*active), title))
                dialog = active;
        return dialog.has_value();
    });
    return dialog;
}

std::optional<WindowId> Drel::StartInExperiment(int number) const
{
    auto const main = WaitForMainWindow("(无标题|Untitled) - drel");
    if (!main || !m_server.WaitForActiveWindow(*main))
        return std::nullopt;
    auto const dialog = OpenExperiment(number);
    if (!dialog || !m_server.WaitForActiveWindow(*dialog))
        return std::nullopt;
    return dialog;
}

bool Drel::QuitFromFileMenu() const
{
    if (!OpenMenu(0))
        return false;
    m_server.Key({ "Up", "Return" });
    return true;
}

}
