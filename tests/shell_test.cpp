// The main window: title, menus, accelerators, the empty document's files, the
// recent-file list across restarts, the command line and the About box.

#include "shell_fixture.h"

#include "shell/command_ids.h"

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Flattens a menu's visible items into comparable strings: a separator becomes "---", and an item
// with a shortcut becomes its text, a tab, then the shortcut in portable form, e.g.
// "新建(&N)\tCtrl+N". Hidden actions are skipped, so unused recent-file slots drop out of the list.
QStringList ItemTexts(QMenu* menu)
{
    QStringList texts;
    for (QAction* action : menu->actions())
        if (action->isVisible())
            texts << (action->isSeparator() ? QStringLiteral("---")
                    : action->shortcut().isEmpty()
                    ? action->text()
                    : action->text() + u'\t' + action->shortcut().toString(QKeySequence::PortableText));
    return texts;
}

// Finds an item by the command id kept in its data, whether or not it is visible. Separators are
// skipped because their empty data converts to 0, which must not match any id.
QAction* ActionFor(QMenu* menu, int id)
{
    for (QAction* action : menu->actions())
        if (!action->isSeparator() && action->data().toInt() == id)
            return action;
    return nullptr;
}

using Shell = RunningShell;

TEST_F(Shell, StartsUntitledWithFourMenus)
{
    auto* frame = Start();
    ASSERT_TRUE(frame);
    EXPECT_EQ(Title(), "Untitled - drel");
    EXPECT_TRUE(frame->Widget()->isVisible());
    // With no recent files, the list shows as the single placeholder "最近的文件" between two
    // separators.
    EXPECT_EQ(ItemTexts(frame->Menu(0)),
        QStringList({ "新建(&N)\tCtrl+N", "打开...(&O)\tCtrl+O", "保存(&S)\tCtrl+S", "另存为(&A)...", "---",
            "打印...(&P)\tCtrl+P", "打印预览(&V)", "打印设置(&R)...", "学生信息(&I)...", "---", "最近的文件", "---", "退出(&X)" }));
    EXPECT_EQ(ItemTexts(frame->Menu(1)),
        QStringList({ "撤消(&U)\tCtrl+Z", "---", "剪切(&T)\tCtrl+X", "复制(&C)\tCtrl+C", "粘贴(&P)\tCtrl+V" }));
    EXPECT_EQ(frame->Menu(0)->title(), "文件(&F)");
    EXPECT_EQ(frame->Menu(1)->title(), "编辑(&E)");
    EXPECT_EQ(frame->Menu(2)->title(), "实验列表(&X)");
    // 帮助 holds the language choice, named in both languages.
    EXPECT_EQ(frame->Menu(3)->title(), "帮助(&H)");
    EXPECT_EQ(ItemTexts(frame->Menu(3)), QStringList({ "语言 / Language(&L)..." }));
    // No fifth menu, so the bar holds exactly four.
    EXPECT_EQ(frame->Menu(4), nullptr);
}

// The profile kept under the generated folder name of earlier versions moves
// to drel's own folder once, with everything in it; a profile in drel's own
// folder is never replaced by an older one.
TEST_F(Shell, AnEarlierProfileMovesOnceToDrelsOwnFolder)
{
    // Writes a value under the older organization name and syncs it, so the old profile file
    // exists on disk before the shell starts.
    QSettings former(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("应用程序向导生成的本地应用程序"),
        QStringLiteral("drel"));
    former.setValue(QStringLiteral("Student/Name"), QStringLiteral("李明"));
    former.sync();
    QString const formerFile = former.fileName();
    ASSERT_TRUE(QFile::exists(formerFile));

    ASSERT_TRUE(Start());
    Stop();
    // Starting once migrated the profile: the old file is gone and its value is read from drel's
    // own profile.
    EXPECT_FALSE(QFile::exists(formerFile));
    EXPECT_EQ(UserProfile().value(QStringLiteral("Student/Name")).toString(), QStringLiteral("李明"));

    // An older profile that turns up again stays where it is.
    QSettings again(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("应用程序向导生成的本地应用程序"),
        QStringLiteral("drel"));
    // The older profile is written again with a different name; because drel's own profile now
    // exists, the next start must leave it untouched.
    again.setValue(QStringLiteral("Student/Name"), QStringLiteral("王芳"));
    again.sync();
    ASSERT_TRUE(Start());
    Stop();
    EXPECT_TRUE(QFile::exists(formerFile));
    EXPECT_EQ(UserProfile().value(QStringLiteral("Student/Name")).toString(), QStringLiteral("李明"));
    // Removes the leftover older profile so it cannot be migrated in a later test.
    QFile::remove(formerFile);
}

// A screen reader reads a menu item's label as its name and its shortcut as
// its key binding, not "新建\tCtrl+N(N)"; the shortcut still works once.
TEST_F(Shell, MenuItemsAreNamedByTheirLabelWithTheShortcutAsKeyBinding)
{
    auto* frame = Start();
    // The first three children of the File menu's accessible interface are New, Open and Save.
    auto* menu = QAccessible::queryAccessibleInterface(frame->Menu(0));
    ASSERT_TRUE(menu);
    QStringList names, keys;
    for (int i = 0; i < 3; ++i) {
        auto* item = menu->child(i);
        ASSERT_TRUE(item);
        names << item->text(QAccessible::Name);
        keys << item->text(QAccessible::Accelerator);
    }
    // The accessible name keeps the mnemonic letter without its "&" and drops the tab and
    // shortcut, so "新建(&N)\tCtrl+N" is read as "新建(N)".
    EXPECT_EQ(names, QStringList({ "新建(N)", "打开...(O)", "保存(S)" }));
    EXPECT_EQ(keys, QStringList({ "Ctrl+N", "Ctrl+O", "Ctrl+S" }));

    // A new, unnamed document makes Ctrl+S ask for a name, so counting prompts counts how often
    // Save ran.
    Command(ID_FILE_NEW);
    auto const saved = Path(QStringLiteral("once.drel"));
    int prompts = 0;
    {
        ScopedFilePromptResponder prompt([&](FilePromptRequest const&) -> std::optional<QString> {
            ++prompts;
            return saved;
        });
        // Alt alone gives the menu bar the focus; the shortcut works there too.
        QTest::keyClick(frame->Widget(), Qt::Key_Alt, Qt::AltModifier);
        // Ctrl+S goes to whatever holds the focus after Alt; exactly one prompt shows the shortcut
        // fired once, not once from the menu bar and again from the frame.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    }
    EXPECT_EQ(prompts, 1);
    EXPECT_EQ(Title(), "once.drel - drel");
}

TEST_F(Shell, EditCommandsAreDisabledAndTheirKeysDoNothing)
{
    auto* frame = Start();
    // Each edit command must be off both as a menu item and in the frame's command routing.
    for (int id : { ID_EDIT_UNDO, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE }) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(ActionFor(frame->Menu(1), id)->isEnabled());
        EXPECT_FALSE(frame->IsCommandEnabled(id));
    }
    EXPECT_FALSE(frame->IsCommandEnabled(ID_NEXT_PANE));
    for (int id : { ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW,
             ID_FILE_PRINT_SETUP, ID_APP_EXIT, ID_APP_ABOUT })
        EXPECT_TRUE(frame->IsCommandEnabled(id)) << id;
    // The disabled keys must neither raise a message nor change the document.
    QTest::keyClick(frame->Widget(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(frame->Widget(), Qt::Key_F6);
    EXPECT_TRUE(m_messages.requests.empty());
    EXPECT_EQ(Title(), "Untitled - drel");
}

TEST_F(Shell, SaveWritesTheLabAndOpenReadsIt)
{
    Start();
    auto const saved = Path(QStringLiteral("实验 记录.drel"));
    {
        // The responder checks every field of the save request, then answers with the path to
        // write.
        ScopedFilePromptResponder prompt([&](FilePromptRequest const& request) -> std::optional<QString> {
            EXPECT_EQ(request.kind, FilePromptKind::Save);
            EXPECT_EQ(request.title, "Save As");
            EXPECT_EQ(request.filter, "drel Lab (*.drel);;All Files (*.*)");
            EXPECT_TRUE(QDir::isAbsolutePath(request.initialName)) << request.initialName.toStdString();
            EXPECT_TRUE(request.initialName.endsWith("/Untitled.drel")) << request.initialName.toStdString();
            return saved;
        });
        QTest::keyClick(Frame()->Widget(), Qt::Key_S, Qt::ControlModifier);
    }
    // A saved lab carries the "drel lab" format marker in its contents.
    EXPECT_TRUE(ReadFile(saved).contains("\"format\": \"drel lab\"")) << ReadFile(saved).toStdString();
    EXPECT_EQ(Title(), "实验 记录.drel - drel");

    Command(ID_FILE_NEW);
    EXPECT_EQ(Title(), "Untitled - drel");
    {
        // Opening after New must show the saved file's name in the title again.
        ScopedFilePromptResponder prompt([&](FilePromptRequest const& request) -> std::optional<QString> {
            EXPECT_EQ(request.kind, FilePromptKind::Open);
            EXPECT_EQ(request.title, "Open");
            EXPECT_EQ(request.filter, "drel Lab (*.drel);;All Files (*.*)");
            return saved;
        });
        Command(ID_FILE_OPEN);
    }
    EXPECT_EQ(Title(), "实验 记录.drel - drel");
    EXPECT_TRUE(m_messages.requests.empty());
}

// Replacing a file that exists is asked first (default No, which returns to
// the prompt); the file is kept until the student says yes.
TEST_F(Shell, SavingOverAnExistingFileAsksFirstAndKeepsItOnNo)
{
    Start();
    auto const notes = Path(QStringLiteral("notes.drel"));
    WriteFile(notes, "a week of lab notes");
    int prompts = 0;
    // Answers the first prompt with the existing file and cancels the second, so a No to the
    // replace question is seen as a return to the prompt.
    ScopedFilePromptResponder prompt([&](FilePromptRequest const&) -> std::optional<QString> {
        return ++prompts == 1 ? std::optional(notes) : std::nullopt;
    });
    Command(ID_FILE_SAVE_AS); // answered No, then the prompt is cancelled
    ASSERT_EQ(m_messages.requests.size(), 1u);
    EXPECT_EQ(m_messages.requests[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(m_messages.requests[0].defaultButton, MessageResult::No);
    EXPECT_EQ(prompts, 2);
    EXPECT_EQ(ReadFile(notes), "a week of lab notes");

    // A newer log answers Yes and receives the question; with the counter reset, the responder
    // again offers the existing file first, and this time it is overwritten.
    MessageLog yes(MessageResult::Yes);
    prompts = 0;
    Command(ID_FILE_SAVE_AS);
    EXPECT_EQ(yes.requests.size(), 1u);
    EXPECT_TRUE(ReadFile(notes).contains("drel lab"));
    EXPECT_EQ(Title(), "notes.drel - drel");
}

TEST_F(Shell, SaveIntoMissingFolderReportsFailureAndKeepsTitle)
{
    Start();
    // The parent folder does not exist, so writing fails.
    ScopedFilePromptResponder prompt(
        [&](FilePromptRequest const&) -> std::optional<QString> { return Path(QStringLiteral("missing/x.drel")); });
    Command(ID_FILE_SAVE_AS);
    ASSERT_EQ(m_messages.requests.size(), 1u);
    EXPECT_TRUE(m_messages.requests[0].text.contains("x.drel"));
    EXPECT_EQ(Title(), "Untitled - drel");
    // A failed save is reported naming the file and is never added to the recent list.
    EXPECT_TRUE(m_app->RecentFiles().Entries().isEmpty());
}

TEST_F(Shell, RecentFilesAreKeptAcrossRestarts)
{
    auto* frame = Start();
    // With no recent files, the first slot shows only the disabled placeholder.
    auto* placeholder = ActionFor(frame->Menu(0), ID_FILE_MRU_FILE1);
    ASSERT_TRUE(placeholder);
    EXPECT_FALSE(placeholder->isEnabled());

    QStringList files;
    // Five files are opened but the list keeps four, newest first: file5 to file2, with file1
    // dropped.
    for (int i = 1; i <= 5; ++i) {
        files << Path(QStringLiteral("file%1.txt").arg(i));
        WriteFile(files.back(), "");
        ASSERT_TRUE(m_app->OpenDocumentFile(files.back()));
    }
    Stop();

    frame = Start();
    auto const& entries = m_app->RecentFiles().Entries();
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[0], files[4]);
    EXPECT_EQ(entries[3], files[1]);
    auto const texts = ItemTexts(frame->Menu(0));
    EXPECT_FALSE(texts.contains("最近的文件"));
    auto const first = texts.filter(QStringLiteral("&1 "));
    ASSERT_EQ(first.size(), 1);
    EXPECT_TRUE(first[0].endsWith("file5.txt"));
    // The item's text is at most "&1 " plus 30 characters, so a long path is shortened but still
    // ends with the file name.
    EXPECT_LE(first[0].size(), 3 + 30);
}

TEST_F(Shell, RecentFileThatIsGoneIsRemovedFromTheList)
{
    Start();
    auto const gone = Path(QStringLiteral("gone.txt"));
    WriteFile(gone, "");
    ASSERT_TRUE(m_app->OpenDocumentFile(gone));
    QFile::remove(gone);
    // Choosing a recent file that no longer exists shows one message and removes its entry.
    m_app->OnOpenRecentFile(0);
    EXPECT_EQ(m_messages.requests.size(), 1u);
    EXPECT_TRUE(m_app->RecentFiles().Entries().isEmpty());
}

TEST_F(Shell, CommandLineOpensTheNamedFile)
{
    // The name begins with "-" and holds a space and quotes; the preceding "--" makes the command
    // line take it as a file, not an option.
    auto const file = Path(QStringLiteral("-实验 \"1\".txt"));
    WriteFile(file, "");
    ASSERT_TRUE(Start({ QStringLiteral("--"), file }));
    EXPECT_EQ(Title(), "-实验 \"1\".txt - drel");
}

TEST_F(Shell, CommandLineWithUnopenableFileEndsTheProgram)
{
    // A file named on the command line that cannot be opened yields one message and no frame.
    EXPECT_EQ(Start({ Path(QStringLiteral("missing.txt")) }), nullptr);
    EXPECT_EQ(m_messages.requests.size(), 1u);
}

TEST_F(Shell, DdeSwitchStartsAsWithoutArguments)
{
    // The "/dde" switch is accepted and ignored, leaving an untitled document.
    ASSERT_TRUE(Start({ QStringLiteral("/dde") }));
    EXPECT_EQ(Title(), "Untitled - drel");
}

TEST_F(Shell, AboutBoxShowsIconVersionAndOk)
{
    Start();
    QStringList texts;
    bool hasIcon = false;
    bool closedByOk = false;
    // OnCmdMsg blocks in the About box's modal loop, so this zero-delay timer runs inside that
    // loop to inspect the box and close it.
    QTimer::singleShot(0, [&] {
        QWidget* about = QApplication::activeModalWidget();
        ASSERT_TRUE(about);
        texts << about->windowTitle();
        for (auto* label : about->findChildren<QLabel*>()) {
            texts << label->text();
            hasIcon = hasIcon || !label->pixmap().isNull();
        }
        for (auto* button : about->findChildren<QPushButton*>())
            texts << button->text();
        // Enter presses the focused "确定", which closes the box.
        QApplication::setActiveWindow(about);
        auto* focus = QApplication::focusWidget();
        ASSERT_TRUE(qobject_cast<QPushButton*>(focus));
        QTest::keyClick(focus, Qt::Key_Return);
        closedByOk = !about->isVisible();
        // Escape closes the box if Enter did not, so a failing check cannot leave the test stuck
        // in the modal loop.
        if (!closedByOk)
            QTest::keyClick(about, Qt::Key_Escape);
    });
    m_app->OnCmdMsg(Notification::Command, ID_APP_ABOUT);
    EXPECT_TRUE(texts.contains("关于 drel"));
    EXPECT_TRUE(texts.contains("drel Version 1.0"));
    EXPECT_TRUE(texts.contains("确定"));
    EXPECT_TRUE(hasIcon);
    EXPECT_TRUE(closedByOk);
}

}

namespace {

// One experiment command and the UTF-8 title its menu item and dialog must show.
struct ExperimentCase {
    int command;
    char const* title;
};

class ExperimentMenu : public Shell, public testing::WithParamInterface<ExperimentCase> { };

// Each command opens its own dialog modally over the main window, and a second
// opening shows what was typed in the first.
TEST_P(ExperimentMenu, OpensItsDialogAsItWasLeft)
{
    auto* frame = Start();
    auto* action = ActionFor(frame->Menu(2), GetParam().command);
    ASSERT_TRUE(action);
    // Numbered in menu order, so Alt+X then 1 to 6 opens each.
    EXPECT_EQ(action->text(),
        QStringLiteral("&%1 ").arg(frame->Menu(2)->actions().indexOf(action) + 1) + QString::fromUtf8(GetParam().title));
    EXPECT_TRUE(action->isEnabled());

    QStringList firstFields, secondFields;
    bool sawTitle = false;
    // Schedules the inspection, then triggers the item, which blocks while its dialog is modal;
    // the timer records each field and, on the first pass, sets it to "42" before Escape closes
    // the dialog.
    auto const inspect = [&](QStringList& fields, bool typeFirst) {
        QTimer::singleShot(0, [&, typeFirst] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_TRUE(dialog);
            EXPECT_NE(dialog, frame->Widget());
            for (auto* label : dialog->findChildren<QLabel*>())
                sawTitle = sawTitle || label->text() == QString::fromUtf8(GetParam().title);
            EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(GetParam().title));
            for (auto* field : dialog->findChildren<QLineEdit*>()) {
                fields << field->text();
                if (typeFirst)
                    field->setText(QStringLiteral("42"));
            }
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        action->trigger();
    };
    inspect(firstFields, true);
    inspect(secondFields, false);
    EXPECT_TRUE(sawTitle);
    ASSERT_FALSE(firstFields.isEmpty());
    EXPECT_NE(firstFields, secondFields);
    // Even though the first opening was closed with Escape, the second opening shows "42" in every
    // field.
    EXPECT_EQ(secondFields, QStringList(firstFields.size(), QStringLiteral("42")));
    // Both dialogs were closed, so no modal window remains.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// One case for each of the six experiment commands.
INSTANTIATE_TEST_SUITE_P(AllSix, ExperimentMenu,
    testing::Values(ExperimentCase { ID_EXPERIMENT_KIRCHHOFF, "实验一 KL定律的验证" },
        ExperimentCase { ID_EXPERIMENT_THEVENIN, "实验二 戴维南定理的验证" },
        ExperimentCase { ID_EXPERIMENT_FIRST_ORDER, "实验三 一阶电路的响应" },
        ExperimentCase { ID_EXPERIMENT_SECOND_ORDER, "实验四 二阶电路的响应" },
        ExperimentCase { ID_EXPERIMENT_RESONANCE, "实验五 串联谐振电路" },
        ExperimentCase { ID_EXPERIMENT_IMPULSE, "实验六 冲激响应" }));

}
