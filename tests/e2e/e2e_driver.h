#pragma once

// The end-to-end driver: the built program as its own process on a private
// X server, driven the way a student drives it and judged by what the screen
// shows and what the program leaves behind.
//
//   XServer   a private Xvfb, optionally with openbox as window manager
//   Student   private profile and document folders, the profile read back
//   Drel      the program itself, with its stderr kept for the verdict
//
// DREL_E2E_PROGRAM, if set, names the program to test instead of the build's
// own (an installed copy, or an older build to see a fault come back).
//
// Input goes through xdotool (real key and pointer events via XTest),
// pictures come back through ImageMagick's import. Every wait polls with a
// deadline. Each object ends only the processes it started, by their ids,
// also when a test fails halfway.

#include <QImage>
#include <QString>
#include <QStringList>

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace e2e {

using namespace std::chrono_literals;
using Duration = std::chrono::milliseconds;

// Generous for a sanitizer build on a busy two-core machine; a healthy wait
// ends in well under a second.
constexpr Duration kWindowTimeout = 20s;

// The title of any experiment dialog, in either language, as a title pattern.
inline std::string const kExperimentDialog = "(实验.*|Exp\\. [1-6]: .*)";
constexpr Duration kExitTimeout = 30s;

// Whether the condition holds within attempts polls 50 ms apart.
template<typename Condition>
bool Eventually(Condition condition, int attempts = 60)
{
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (condition())
            return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

struct Rect {
    int x { 0 };
    int y { 0 };
    int width { 0 };
    int height { 0 };

    int CentreX() const { return x + width / 2; }
    int CentreY() const { return y + height / 2; }
};

// A rectangle of a dialog template, in dialog units, as pixels of the
// dialog's client area (1.5 pixels across and 1.625 down per unit at 96 dpi,
// the framework's own mapping).
Rect DialogUnitsToPixels(Rect const& units);

// That template rectangle of a grab of a dialog's client area.
QImage Part(QImage const& image, Rect const& units);

class XServer;
// Each text replaces the whole of its field: the first the field focused at
// opening, each next one the field Tab reaches from there. A failure to type
// is a fatal test failure.
void TypeIntoFields(XServer const& server, std::vector<std::string> const& texts);

// A file's whole contents, "" if it cannot be read.
std::string ReadWholeFile(std::filesystem::path const& path);

// One process of our own. Destroying it kills the process (by its id) if it
// still runs and reaps it.
class ChildProcess {
public:
    ChildProcess() = default;
    // Starts argv[0] (looked up in PATH) with exactly that environment;
    // stdout and stderr go to the given files ("" for /dev/null). keepFd, if
    // not -1, stays open in the child.
    ChildProcess(std::vector<std::string> const& argv, std::vector<std::string> const& environment,
        std::filesystem::path const& stdoutFile, std::filesystem::path const& stderrFile, int keepFd = -1);
    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&& other) noexcept;
    ~ChildProcess();

    pid_t Pid() const { return m_pid; }
    void Signal(int signal) const;
    // The wait status once the process has ended, nullopt if it still runs
    // when the timeout passes.
    std::optional<int> WaitForExit(Duration timeout);
    // SIGTERM, so a server can remove its socket and lock file, then SIGKILL
    // after the grace time.
    void Stop(Duration grace);
    void Kill();

private:
    pid_t m_pid { -1 };
    std::optional<int> m_status;
};

struct ToolResult {
    int status { -1 };
    std::string output;

    bool Succeeded() const { return status == 0; }
};

using WindowId = unsigned long;

class XServer {
public:
    enum class WindowManager { None, Openbox };

    explicit XServer(WindowManager manager);
    XServer(XServer const&) = delete;
    XServer& operator=(XServer const&) = delete;
    ~XServer();

    bool HasWindowManager() const { return m_manager == WindowManager::Openbox; }

    // DISPLAY and XAUTHORITY for a client of this server.
    std::vector<std::pair<std::string, std::string>> ClientVariables() const;
    // Runs an X client tool on this display and collects its stdout.
    ToolResult Run(std::vector<std::string> argv, Duration timeout = 10s) const;

    // The first visible window whose whole title matches the pattern (an
    // extended regular expression), once it exists.
    std::optional<WindowId> WaitForWindow(std::string const& titlePattern, Duration timeout = kWindowTimeout) const;
    bool WaitForNoWindow(std::string const& titlePattern, Duration timeout = kWindowTimeout) const;
    std::optional<WindowId> FindWindow(std::string const& titlePattern) const;
    // Visible windows of that process, popup menus included.
    int VisibleWindowCount(pid_t pid) const;
    bool WaitForVisibleWindowCount(pid_t pid, int count, Duration timeout = kWindowTimeout) const;

    std::string Title(WindowId window) const;
    // The titles of all visible windows, for a failure's message.
    std::string VisibleTitles() const;
    // The client area in root coordinates.
    std::optional<Rect> Geometry(WindowId window) const;
    // Left, right, top and bottom widths of the window manager's frame.
    std::optional<Rect> FrameExtents(WindowId window) const;
    // The client area with the window manager's frame around it.
    std::optional<Rect> FrameRect(WindowId window) const;
    // The window manager's active window, or the X input focus without one.
    std::optional<WindowId> ActiveWindow() const;
    bool WaitForActiveWindow(WindowId window, Duration timeout = kWindowTimeout) const;

    // Gives the window the keyboard as a student's click on it would.
    void Activate(WindowId window) const;
    // Presses keys in xdotool's names ("alt+f", "Up", "Return").
    void Key(std::vector<std::string> const& keys) const;
    // Types text as key presses, one character after the other.
    void Type(std::string const& text) const;
    // A left click at client-area pixel (x, y) of the window.
    void Click(WindowId window, int x, int y) const;
    // Moves the pointer to client-area pixel (x, y) of the window.
    void MovePointer(WindowId window, int x, int y) const;
    // Moves the window's frame to (x, y) of the screen.
    void MoveWindow(WindowId window, int x, int y) const;
    // The clipboard's text, "" when it holds none.
    std::string Clipboard() const;
    // The visible windows of that process, popup menus and tooltips included.
    std::vector<WindowId> VisibleWindows(pid_t pid) const;
    // Clicks the centre of a template control's rectangle in dialog units.
    void ClickControl(WindowId dialog, Rect const& units) const;
    // A right click on the control, returning once its context menu is open.
    void OpenContextMenu(WindowId dialog, Rect const& units) const;
    // Ctrl+C in the active window, then whether the clipboard comes to hold
    // `expected`; `copied` is what it held last.
    bool CopyHolds(std::string const& expected, std::string& copied) const;

    // What the screen shows of the window's client area.
    QImage Grab(WindowId window) const;

private:
    std::vector<std::string> Environment() const;
    // Runs an input tool; a failure fails the test, since every later step
    // would judge a screen the student never made.
    void Input(std::vector<std::string> const& argv) const;

    WindowManager m_manager;
    std::filesystem::path m_folder;
    std::filesystem::path m_authority;
    std::string m_display;
    ChildProcess m_xvfb;
    ChildProcess m_openbox;
};

// The student's private home: profile, data and runtime folders in one
// temporary folder, removed at the end.
class Student {
public:
    Student();
    Student(Student const&) = delete;
    Student& operator=(Student const&) = delete;
    ~Student();

    std::filesystem::path const& Folder() const { return m_folder; }
    std::filesystem::path ConfigHome() const { return m_folder / "config"; }
    std::filesystem::path DataHome() const { return m_folder / "data"; }
    std::filesystem::path RuntimeDir() const { return m_folder / "runtime"; }
    // Where the lab's recovery files go (XDG_STATE_HOME/drel).
    std::filesystem::path StateHome() const { return m_folder / "state"; }
    std::filesystem::path ProfileFile() const;

    // A document in the student's folder.
    std::filesystem::path WriteDocument(std::string const& name, std::string const& contents) const;
    // The recent-file list as the profile on disk holds it, File1 first.
    QStringList RecentFiles() const;

private:
    std::filesystem::path m_folder;
};

// How a run of the program ended, with everything it wrote to stderr.
struct ExitOutcome {
    std::optional<int> waitStatus;
    std::string stderrText;

    bool ExitedWithZero() const;
    bool HasSanitizerReport() const;
    // "exit status 0", "signal 11 (Segmentation fault)", ... and the end of stderr.
    std::string Describe() const;
};

class Drel {
public:
    // The program runs under the given LANG: the lab machines' C.UTF-8,
    // which speaks Chinese, unless a test is about the user's language.
    Drel(XServer const& server, Student const& student, std::vector<std::string> const& arguments = {},
        std::string const& language = "C.UTF-8");
    Drel(Drel const&) = delete;
    Drel& operator=(Drel const&) = delete;

    pid_t Pid() const { return m_process.Pid(); }
    void Signal(int signal) const { m_process.Signal(signal); }
    ExitOutcome WaitForExit(Duration timeout = kExitTimeout);
    std::string Stderr() const;
    // Whether it still runs, the windows on the screen and its stderr: what a
    // failed wait reports.
    std::string Describe();

    // The main window once it shows that title ("无标题 - drel").
    std::optional<WindowId> WaitForMainWindow(std::string const& title) const;
    // Opens a menu of the menu bar by keyboard: Alt+F for "文件(&F)", then
    // Right steps; returns once the popup is on the screen.
    bool OpenMenu(int rightSteps) const;
    // Runs experiment 1 to 6 from "实验列表" by keyboard and returns its dialog.
    std::optional<WindowId> OpenExperiment(int number) const;
    // From the start: the main window "无标题 - drel" (or "Untitled - drel") active, then the
    // experiment's dialog opened and active; nothing when a step fails.
    std::optional<WindowId> StartInExperiment(int number) const;
    // 文件 → 退出 by keyboard: Alt+F, Up, Enter.
    bool QuitFromFileMenu() const;

private:
    XServer const& m_server;
    std::filesystem::path m_stderrFile;
    ChildProcess m_process;
};

}
