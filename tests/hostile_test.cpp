// Hostile files, settings and field texts. A profile full of garbage, recent
// files that are gone, a settings folder that cannot be written, saving where
// nothing can be written, opening what cannot (or need not) be read, odd file
// names on the command line, and number fields fed with huge, invisible or
// broken text. Each gets at most one clear message naming what failed, and
// nothing the student had is lost.

#include "shell_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace {

// Root bypasses file permission checks, so the cases that rely on read-only files or folders are
// skipped when the effective user id is 0.
bool RunningAsRoot() { return geteuid() == 0; }

// Bytes this process has read through read() and its kin so far.
long long BytesRead()
{
    // Linux's /proc/self/io lists "key: value" lines; rchar counts bytes handed to read-like
    // system calls, whether or not they came from disk, so reads served from the page cache still
    // count.
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    // Each line is read as a key token followed by a number; the first failed extraction ends the
    // loop.
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    // -1 when the file cannot be read or has no rchar line.
    return -1;
}

class HostileShell : public RunningShell {
protected:
    void SetUp() override
    {
        // Kept so a test can write into the profile before Start and read what the program wrote
        // back after Stop.
        m_profileFile = UserProfile().fileName();
        RunningShell::SetUp();
    }

    // Goes through m_app, so it is only usable while the application runs; the list is most recent
    // first, as the tests below check.
    QStringList const& RecentFiles() const { return m_app->RecentFiles().Entries(); }

    // The recent-file menu items, in menu order.
    QList<QAction*> RecentFileActions() const
    {
        // Only visible actions whose command id falls in the recent-file range count, so the
        // result holds one item per listed file and skips the menu's other commands and hidden
        // slots.
        QList<QAction*> actions;
        for (QAction* action : Frame()->Menu(0)->actions())
            if (action->isVisible() && action->data().toInt() >= ID_FILE_MRU_FILE1
                && action->data().toInt() <= ID_FILE_MRU_LAST)
                actions << action;
        return actions;
    }

    QString m_profileFile;
};

// ---- the profile -------------------------------------------------------

struct GarbageProfile {
    char const* name;
    QByteArray contents;
};

// Builds an INI profile whose recent-file group (QSettings writes the spaces of a group name as
// %20) holds a relative path, a 100,001-character path, control and non-UTF-8 bytes, one existing
// absolute file at File4 and a fifth entry; the Settings group adds a non-numeric value, an empty
// key, a line without '=' and an unterminated section header. The test expects only the File4
// entry to survive.
QByteArray GarbageEntries(QString const& usable)
{
    return "[Recent%20File%20List]\n"
           "File1=relative/not a path\n"
           "File2=/"
        + QByteArray(100000, 'x')
        + "\n"
          "File3=\x01\x02\x7f\xff\xfe\n"
          "File4="
        + usable.toUtf8()
        + "\n"
          "File5=/beyond/the/four/entries\n"
          "[Settings]\n"
          "PreviewPages=not a number\n"
          "=no key\n"
          "a line without an equals sign\n"
          "[unterminated section\n";
}

QByteArray Noise(int size)
{
    QByteArray noise(size, '\0');
    unsigned state = 12345;
    for (char& byte : noise) {
        // A linear congruential generator with a fixed seed, so every run feeds the same 64 KiB;
        // unsigned arithmetic wraps, and each byte takes bits 16 to 23 of the state.
        state = state * 1103515245 + 12345;
        byte = char(state >> 16);
    }
    return noise;
}

TEST_F(HostileShell, GarbageProfileIsIgnoredWhereItCannotBeUsed)
{
    // It exists, so the one sound entry of the garbage profile can be opened and kept.
    auto const usable = Path(QStringLiteral("实验 记录.txt"));
    WriteFile(usable, "");
    // Readable INI with bad entries, random bytes, values in QSettings' @Variant, @Rect and
    // @ByteArray notation plus a comma list, which Qt turns into non-string values, and a number
    // beyond 64 bits.
    GarbageProfile const profiles[] = {
        { "garbage entries", GarbageEntries(usable) },
        { "binary noise", Noise(64 * 1024) },
        { "values that are Qt types", "[Recent%20File%20List]\nFile1=@Variant(\\0\\0\\0\\x7f\\xff\\xff\\xff\\xff)\n"
                                      "File2=@Rect(1 2 3 4)\nFile3=a, b, c\n[Settings]\nPreviewPages=@ByteArray(7)\n" },
        { "numbers out of range", "[Settings]\nPreviewPages=99999999999999999999\n" },
    };
    for (auto const& profile : profiles) {
        SCOPED_TRACE(profile.name);
        // Cleared each round so the profile written back by the previous round's Stop does not mix
        // with the next garbage.
        ClearProfile();
        WriteFile(m_profileFile, profile.contents);

        ASSERT_TRUE(Start());
        EXPECT_EQ(Title(), "Untitled - drel");
        // Garbage in the profile is dropped silently: no message at start.
        EXPECT_TRUE(m_messages.requests.empty());
        for (auto const& entry : RecentFiles())
            EXPECT_TRUE(entry.size() < 4096 && QDir::isAbsolutePath(entry)) << entry.left(80).toStdString();
        // Only the garbage-entries profile holds the usable path, and of its five entries only
        // that one may remain.
        if (profile.contents.contains(usable.toUtf8())) {
            EXPECT_EQ(RecentFiles(), QStringList { usable });
        }
        // The program works: opening a file puts it first in the list.
        ASSERT_TRUE(m_app->OpenDocumentFile(usable));
        EXPECT_EQ(RecentFiles().value(0), usable);
        Stop();

        // Only what could be used is written back.
        auto const written = UserProfile();
        EXPECT_EQ(written.value("Recent File List/File1").toString(), usable);
        EXPECT_FALSE(written.contains("Recent File List/File2"));
    }
}

TEST_F(HostileShell, RecentFileThatIsGoneSaysSoAndLeavesTheListForGood)
{
    Start();
    auto const kept = Path(QStringLiteral("kept.txt"));
    auto const gone = Path(QStringLiteral("gone.txt"));
    // Opened in this order so the list reads kept, then gone.
    WriteFile(gone, "");
    WriteFile(kept, "");
    ASSERT_TRUE(m_app->OpenDocumentFile(gone));
    ASSERT_TRUE(m_app->OpenDocumentFile(kept));
    ASSERT_EQ(RecentFiles(), (QStringList { kept, gone }));
    // Removed only after both are listed, so the program learns of it when the menu item is used.
    QFile::remove(gone);

    auto actions = RecentFileActions();
    ASSERT_EQ(actions.size(), 2);
    // The second menu item is gone.txt, since the menu follows the list order.
    actions[1]->trigger();

    // One message naming the missing path; the open document stays, and the entry leaves both the
    // list and the menu.
    ASSERT_EQ(m_messages.requests.size(), 1u);
    EXPECT_TRUE(m_messages.requests[0].text.contains(gone)) << m_messages.requests[0].text.toStdString();
    EXPECT_EQ(Title(), "kept.txt - drel");
    EXPECT_EQ(RecentFiles(), QStringList { kept });
    ASSERT_EQ(RecentFileActions().size(), 1);
    EXPECT_TRUE(RecentFileActions()[0]->text().endsWith("kept.txt"));

    Stop();
    // Restarting shows the removal reached the profile, not only memory.
    Start();
    EXPECT_EQ(RecentFiles(), QStringList { kept });
}

TEST_F(HostileShell, UnwritableSettingsFolderIsReportedOnceAndTheProgramWorks)
{
    // A file where the settings folder should be: nothing can be written
    // below it, even by root.
    QString const folder = QFileInfo(m_profileFile).absolutePath();
    // A regular file in place of the settings folder makes every path below it fail as not a
    // directory, which no permission overrides, so this case runs for root too.
    QDir(folder).removeRecursively();
    WriteFile(folder, "not a folder");
    struct RestoreFolder {
        QString folder;
        // Runs at scope end even after a failed ASSERT returns early, putting a folder back so
        // later tests can write their profiles.
        ~RestoreFolder()
        {
            QFile::remove(folder);
            QDir().mkpath(folder);
        }
    } restore { folder };

    ASSERT_TRUE(Start());
    auto const notes = Path(QStringLiteral("notes.txt"));
    WriteFile(notes, "");
    ASSERT_TRUE(m_app->OpenDocumentFile(notes));
    EXPECT_EQ(Title(), "notes.txt - drel");
    auto const saved = Path(QStringLiteral("saved.drel"));
    {
        // A path in the test folder, so saving a document works despite the broken settings
        // folder.
        ScopedFilePromptResponder prompt([&](FilePromptRequest const&) -> std::optional<QString> { return saved; });
        Command(ID_FILE_SAVE_AS);
    }
    EXPECT_TRUE(QFile::exists(saved));
    // Nothing is reported while working; the failure surfaces only when the profile is written at
    // exit.
    EXPECT_TRUE(m_messages.requests.empty());

    // Writing the profile fails here and gives one warning naming the recent-file list and the
    // profile path.
    m_app->ExitInstance();
    ASSERT_EQ(m_messages.requests.size(), 1u);
    auto const& text = m_messages.requests[0].text;
    EXPECT_TRUE(text.contains("recent files")) << text.toStdString();
    EXPECT_TRUE(text.contains(m_profileFile)) << text.toStdString();
    EXPECT_EQ(m_messages.requests[0].icon, MessageIcon::Exclamation);

    // Once per run, however often the profile is written.
    m_app->ExitInstance();
    EXPECT_EQ(m_messages.requests.size(), 1u);
    // The application is destroyed before RestoreFolder's destructor puts the folder back.
    m_app.reset();
}

// ---- saving and opening --------------------------------------------------

struct SaveCase {
    char const* name;
    bool needsPermissions; // root writes through permissions
    // Prepares the target in the folder and returns its path.
    QString (*prepare)(QString const& folder);
    int error; // the system's reason the message gives
};

class SavingWhereNothingCanBeWritten : public HostileShell, public testing::WithParamInterface<SaveCase> { };

TEST_P(SavingWhereNothingCanBeWritten, SaysSoNamingTheFileAndLeavesItAlone)
{
    if (GetParam().needsPermissions && RunningAsRoot())
        GTEST_SKIP() << "runs as root, for whom file permissions do not stop writing";
    auto const target = GetParam().prepare(m_dir.path());
    QFileInfo const before(target);
    // Contents are kept only for a regular file, to prove afterwards it was neither truncated nor
    // replaced.
    QByteArray const contents = before.isFile() ? ReadFile(target) : QByteArray();

    Start();
    // The document has no file yet, so the test requires both commands to reach the prompt and
    // fail the same way.
    for (int command : { ID_FILE_SAVE, ID_FILE_SAVE_AS }) {
        SCOPED_TRACE(command);
        // Replacing a file that exists is asked first, and wanted.
        MessageLog yes(MessageResult::Yes);
        bool asked = false;
        ScopedFilePromptResponder prompt([&](FilePromptRequest const&) -> std::optional<QString> {
            // std::exchange yields false only on the first call: the first prompt gets the target
            // and any later one is cancelled, so a prompt repeated after the failure ends the
            // command.
            return std::exchange(asked, true) ? std::nullopt : std::optional(target);
        });
        Command(command);
        // With an existing file: the replace question, then the error; otherwise only the error.
        ASSERT_EQ(yes.requests.size(), before.isFile() ? 2u : 1u);
        auto const& said = yes.requests.back().text;
        EXPECT_TRUE(said.contains(QFileInfo(target).fileName())) << said.toStdString();
        // The system's own text for the expected errno, in the local encoding, e.g. the ENOENT
        // text when the folder is missing.
        EXPECT_TRUE(said.contains(QString::fromLocal8Bit(::strerror(GetParam().error)))) << said.toStdString();
        EXPECT_EQ(Title(), "Untitled - drel");
        EXPECT_TRUE(RecentFiles().isEmpty());
    }
    QFileInfo const after(target);
    // The target is as before: nothing created, no folder replaced, and a file's bytes unchanged.
    EXPECT_EQ(after.exists(), before.exists());
    EXPECT_EQ(after.isDir(), before.isDir());
    if (before.isFile()) {
        EXPECT_EQ(ReadFile(target), contents);
    }
    // No temporary file is left beside the target.
    auto const left = QDir(QFileInfo(target).absolutePath()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_LE(left.size(), before.isFile() ? 1 : 0) << left.join(' ').toStdString();
}

// A file in a folder that does not exist (ENOENT), a folder with the document's name (EISDIR), a
// file readable by all but writable by none, and a file in a folder its owner may read and enter
// but not write (both EACCES); the last two skip as root.
INSTANTIATE_TEST_SUITE_P(Targets, SavingWhereNothingCanBeWritten,
    testing::Values(
        SaveCase { "MissingFolder", false,
            [](QString const& folder) { return folder + QStringLiteral("/missing/x.drel"); }, ENOENT },
        SaveCase { "ExistingFolder", false,
            [](QString const& folder) {
                QDir(folder).mkdir(QStringLiteral("实验 一.drel"));
                return folder + QStringLiteral("/实验 一.drel");
            },
            EISDIR },
        SaveCase { "ReadOnlyFile", true,
            [](QString const& folder) {
                auto const path = folder + QStringLiteral("/read-only.drel");
                WriteFile(path, "");
                // Read bits only, for owner, group and others, so only root could still write it.
                QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
                return path;
            },
            EACCES },
        SaveCase { "ReadOnlyFolder", true,
            [](QString const& folder) {
                QDir(folder).mkdir(QStringLiteral("locked"));
                // The owner may list and enter the folder, but creating a file there fails.
                QFile::setPermissions(folder + QStringLiteral("/locked"), QFile::ReadOwner | QFile::ExeOwner);
                return folder + QStringLiteral("/locked/x.drel");
            },
            EACCES }),
    [](auto const& info) { return std::string(info.param.name); });

struct OpenCase {
    char const* name;
    bool needsPermissions;
    QString (*prepare)(QString const& folder);
};

class OpeningWhatCannotBeOpened : public HostileShell, public testing::WithParamInterface<OpenCase> { };

TEST_P(OpeningWhatCannotBeOpened, SaysSoNamingItAndKeepsTheDocument)
{
    if (GetParam().needsPermissions && RunningAsRoot())
        GTEST_SKIP() << "runs as root, for whom file permissions do not stop reading";
    auto const target = GetParam().prepare(m_dir.path());
    Start();
    // Every prompt gets the same target.
    ScopedFilePromptResponder prompt([&](FilePromptRequest const&) -> std::optional<QString> { return target; });
    Command(ID_FILE_OPEN);
    // One message naming the full path, while the untitled document and the empty recent list stay
    // as they were.
    ASSERT_EQ(m_messages.requests.size(), 1u);
    EXPECT_TRUE(m_messages.requests[0].text.contains(target)) << m_messages.requests[0].text.toStdString();
    EXPECT_EQ(Title(), "Untitled - drel");
    EXPECT_TRUE(RecentFiles().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Targets, OpeningWhatCannotBeOpened,
    testing::Values(
        OpenCase { "Folder", false,
            [](QString const& folder) {
                QDir(folder).mkdir(QStringLiteral("实验"));
                return folder + QStringLiteral("/实验");
            } },
        OpenCase { "Missing", false, [](QString const& folder) { return folder + QStringLiteral("/missing.drel"); } },
        // Opening a pipe for reading waits for a writer: without the check the
        // program would freeze here (and this test run out of time).
        OpenCase { "Pipe", false,
            [](QString const& folder) {
                auto const path = folder + QStringLiteral("/实验.fifo");
                // EXPECT rather than ASSERT, as ASSERT cannot be used in a function returning a
                // value; a failure is recorded and the path is still returned.
                EXPECT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
                return path;
            } },
        OpenCase { "Unreadable", true,
            [](QString const& folder) {
                auto const path = folder + QStringLiteral("/unreadable.drel");
                WriteFile(path, "secret");
                // No permission bits at all, so only root could read it.
                QFile::setPermissions(path, {});
                return path;
            } }),
    [](auto const& info) { return std::string(info.param.name); });

// A file far larger than any lab is refused before it is read.
TEST_F(HostileShell, OpeningATenGigabyteFileReadsNothing)
{
    auto const huge = Path(QStringLiteral("huge.drel"));
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // 10 << 30 bytes, 10 GiB, set by extending the file without writing data, which file
        // systems that support sparse files store without allocating the space.
        ASSERT_TRUE(file.resize(10LL << 30));
    }
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(huge).constData(), &info), 0);
    // st_blocks counts 512-byte units; more than 1 MiB allocated means the space was really
    // allocated, so the premise of the test does not hold.
    if (info.st_blocks * 512LL > (1LL << 20))
        GTEST_SKIP() << "the temporary folder's file system does not keep files sparse";

    Start();
    // Under 1 MiB read between the two counts means the size was refused before the content was
    // read, with room left for whatever else the open reads.
    long long const before = BytesRead();
    EXPECT_FALSE(m_app->OpenDocumentFile(huge));
    long long const read = BytesRead() - before;
    EXPECT_LT(read, 1LL << 20) << "bytes read while opening";
    EXPECT_EQ(Title(), "Untitled - drel");
    ASSERT_EQ(m_messages.requests.size(), 1u);
    EXPECT_TRUE(m_messages.requests[0].text.contains("huge.drel")) << m_messages.requests[0].text.toStdString();
}

// ---- the command line ------------------------------------------------------

struct CommandLineCase {
    char const* name;
    QString fileName;
    QStringList before; // arguments before the file name
};

class CommandLineFileNames : public HostileShell, public testing::WithParamInterface<CommandLineCase> { };

TEST_P(CommandLineFileNames, OpenTheNamedFile)
{
    auto const& fileName = GetParam().fileName;
    // Made in the test folder under the exact name that is passed.
    WriteFile(Path(fileName), "");
    // Relative to the current folder, so that a leading dash stays first.
    auto const previous = QDir::currentPath();
    // Inside the test folder the argument can be the bare name, so a leading dash is its first
    // character rather than a folder prefix.
    ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    auto* frame = Start(GetParam().before + QStringList { fileName });
    // Restored before any ASSERT, so a failed start cannot leave the process in the test folder.
    QDir::setCurrent(previous);

    ASSERT_TRUE(frame);
    // The title shows the name as given, the list stores its absolute path, and nothing is
    // reported.
    EXPECT_EQ(Title(), fileName + " - drel");
    EXPECT_EQ(RecentFiles(), QStringList { QFileInfo(Path(fileName)).absoluteFilePath() });
    EXPECT_TRUE(m_messages.requests.empty());
}

// A single leading dash before a name with a space opens as a file without help; "--notes.txt" and
// "-p" follow "--", which ends the options.
INSTANTIATE_TEST_SUITE_P(Names, CommandLineFileNames,
    testing::Values(CommandLineCase { "Chinese", QStringLiteral("实验记录.txt"), {} },
        CommandLineCase { "Spaces", QStringLiteral("lab notes  week 3.txt"), {} },
        CommandLineCase { "Quotes", QStringLiteral("\"R1\" and 'R2'.txt"), {} },
        CommandLineCase { "LeadingDash", QStringLiteral("-实验 一.txt"), {} },
        CommandLineCase { "LeadingDashes", QStringLiteral("--notes.txt"), { QStringLiteral("--") } },
        CommandLineCase { "NamedLikeASwitch", QStringLiteral("-p"), { QStringLiteral("--") } }),
    [](auto const& info) { return std::string(info.param.name); });

TEST_F(HostileShell, CommandLineWithAnUnopenableNameSaysSoAndEnds)
{
    // A dash-led name of no file: Start returns null, so the program ends after its one message
    // naming that text.
    EXPECT_EQ(Start({ QStringLiteral("-no such file") }), nullptr);
    ASSERT_EQ(m_messages.requests.size(), 1u);
    EXPECT_TRUE(m_messages.requests[0].text.contains("-no such file")) << m_messages.requests[0].text.toStdString();
}

// ---- number fields under abuse ----------------------------------------------

enum : int { IDD_ABUSE = 9301, IDC_A = 1001, IDC_B = 1002, IDC_C = 1003, IDC_COMPUTE = 1010 };

// Three edit fields with tab stops and a push button whose id the message map below sends to
// OnCompute.
constexpr ControlTemplate kAbuseControls[] = {
    { IDC_A, ControlKind::Edit, nullptr, 7, 7, 60, 13, ControlStyle::TabStop },
    { IDC_B, ControlKind::Edit, nullptr, 7, 24, 60, 13, ControlStyle::TabStop },
    { IDC_C, ControlKind::Edit, nullptr, 7, 41, 60, 13, ControlStyle::TabStop },
    { IDC_COMPUTE, ControlKind::PushButton, "计算结果", 80, 7, 64, 15, ControlStyle::TabStop },
};
// Found by IDD_ABUSE, the id ThreeFields passes to CDialog; the fixture's ScopedTestTemplates
// makes it available.
DialogTemplate const kAbuseTemplate { IDD_ABUSE, "Dialog", 160, 60, true, 8, kAbuseControls };

// Three fields and a button whose handler reads them all and writes them back.
class ThreeFields : public CDialog {
public:
    ThreeFields()
        : CDialog(IDD_ABUSE)
    {
    }
    static MessageMap const messageMap;
    MessageMap const* GetMessageMap() const override { return &messageMap; }
    // UpdateData(true) reads all three fields into the members through DoDataExchange; only if
    // that succeeds does UpdateData(false) write them back, showing how each was read.
    void OnCompute()
    {
        if (UpdateData(true))
            UpdateData(false);
    }

    // Distinct starting values let the test see whether a failed pass changed any member.
    double m_A { 1 };
    double m_B { 2 };
    double m_C { 0.5 };

protected:
    void DoDataExchange(CDataExchange& dx) override
    {
        // A is read before B and C after it, so B's failure sits between a read field and an
        // unread one.
        DDX_Text(dx, IDC_A, m_A);
        DDX_Text(dx, IDC_B, m_B);
        DDX_Text(dx, IDC_C, m_C);
    }
};

MessageMapEntry const kAbuseEntries[] = { OnClicked(IDC_COMPUTE, &ThreeFields::OnCompute) };
// The map's first member is null; its only entry sends a click on IDC_COMPUTE to OnCompute.
MessageMap const ThreeFields::messageMap { nullptr, kAbuseEntries };

// Expected for digit runs too large for a double: 32,767 ones are about 1.1e32766, far beyond the
// largest double near 1.8e308.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct PastedText {
    char const* name;
    QByteArray clipboard;          // as it comes from another program, UTF-8 or not
    std::optional<double> reads;   // nothing: the field cannot be read
};

QByteArray Repeat(char c, int count) { return QByteArray(count, c); }

class PastedIntoANumberField : public testing::TestWithParam<PastedText> {
protected:
    // Each test registers the dialog template and logs every message request in m_messages.
    ScopedTestTemplates m_templates { &kAbuseTemplate };
    MessageLog m_messages;
};

// The student pastes into field B (between A and C, all three typed first)
// and presses the button: the reading pass reads what the rules say from the
// whole text, or stops at B with one message and changes nothing.
TEST_P(PastedIntoANumberField, ReadsByTheRulesOrStopsThere)
{
    ThreeFields dialog;
    Open(dialog);
    TypeInto(dialog, IDC_A, "10");
    TypeInto(dialog, IDC_C, "30");
    // The clipboard takes ownership of the QMimeData, so it is not deleted here.
    auto* mime = new QMimeData;
    // The bytes are labelled UTF-8 even when they are not, as another program might send them.
    mime->setData(QStringLiteral("text/plain;charset=utf-8"), GetParam().clipboard);
    QGuiApplication::clipboard()->setMimeData(mime);
    Field(dialog, IDC_B)->setFocus();
    // Selecting all first makes the paste replace B's whole text instead of adding to it.
    Field(dialog, IDC_B)->selectAll();
    Field(dialog, IDC_B)->paste();
    // The paste must have put something into B, or the case would test an empty field.
    ASSERT_FALSE(FieldText(dialog, IDC_B).isEmpty());

    Click(dialog, IDC_COMPUTE);
    if (auto const expected = GetParam().reads) {
        EXPECT_TRUE(m_messages.requests.empty());
        EXPECT_EQ(dialog.m_A, 10);
        EXPECT_EQ(dialog.m_B, *expected);
        // == treats -0.0 and 0.0 as equal, so the sign is compared on its own.
        EXPECT_EQ(std::signbit(dialog.m_B), std::signbit(*expected));
        EXPECT_EQ(dialog.m_C, 30);
    } else {
        ASSERT_EQ(m_messages.requests.size(), 1u);
        EXPECT_FALSE(m_messages.requests[0].text.isEmpty());
        // A failed pass leaves all three members as they were, A included though it is read before
        // B, and focus goes to B.
        EXPECT_EQ(dialog.m_A, 1);
        EXPECT_EQ(dialog.m_B, 2);
        EXPECT_EQ(dialog.m_C, 0.5);
        EXPECT_EQ(QApplication::focusWidget(), Field(dialog, IDC_B));
    }
    dialog.EndDialog(IDCANCEL);
}

// 398 sevens are about 7.8e397, beyond any double, so the emoji after them does not matter and the
// result is infinity; 100,000 blanks before 5 are cut at 32,767 characters, leaving only blanks.
// "4.7\nk" takes the k as a prefix, 4.7 × 1000 = 4700. The NUL cases pass explicit lengths, and
// the split literals keep "\0" from joining the next digit as an octal escape; a NUL before a
// digit fails like a line break.
INSTANTIATE_TEST_SUITE_P(Texts, PastedIntoANumberField,
    testing::Values(
        // A field keeps at most 32,767 characters, and all of them are read.
        PastedText { "HundredThousandDigits", Repeat('1', 100000), kInfinity },
        PastedText { "UnitThenHundredThousandLetters", "3 Ohm" + Repeat('x', 100000), 3.0 },
        PastedText { "NumberAfter399Blanks", Repeat(' ', 399) + "5", 5.0 },
        PastedText { "NumberAfterTheFieldsLength", Repeat(' ', 100000) + "5", std::nullopt },
        PastedText { "NumberAcross399", Repeat(' ', 398) + "12" + Repeat('x', 100000), 12.0 },
        PastedText { "EmojiSplitAt399", Repeat('7', 398) + "\xf0\x9f\x98\x80", kInfinity },
        // Control characters and direction marks are blanks.
        PastedText { "ControlCharactersFirst", "\x01\x02 5", 5.0 },
        PastedText { "ControlCharacterAfter", "5\x01", 5.0 },
        // Digits after a line break were meant as part of the number ("1⏎000").
        PastedText { "LineBreaksAndTabs", "\t\n 7\r\n8", std::nullopt },
        PastedText { "LineBreakBeforePrefix", "4.7\nk", 4700.0 },
        PastedText { "NulFirst", QByteArray("\0" "5", 2), 5.0 },
        PastedText { "NulAfter", QByteArray("-5\0" "6", 4), std::nullopt },
        PastedText { "NulBeforeUnit", QByteArray("-5\0" "V", 4), -5.0 },
        PastedText { "RightToLeftMarkFirst", "\xe2\x80\x8f" "5", 5.0 },
        PastedText { "RightToLeftMarkAfter", "5\xe2\x80\x8f", 5.0 },
        // Shown as "1243": reading 12 would drop the digits after the mark.
        PastedText { "RightToLeftOverrideInside", "12\xe2\x80\xae" "34", std::nullopt },
        PastedText { "InvalidUtf8First", "\xff\xfe" "12", std::nullopt },
        PastedText { "InvalidUtf8After", "12\xc3\x28", 12.0 },
        PastedText { "FullWidthDigits", "\xef\xbc\x91\xef\xbc\x92", 12.0 },
        PastedText { "ArabicIndicDigit", "\xd9\xa3", std::nullopt },
        PastedText { "NegativeZero", "-0", -0.0 }),
    [](auto const& info) { return std::string(info.param.name); });

}
