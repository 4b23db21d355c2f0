// What a real session of the program does beyond single commands: recent
// files chosen from the menu after a restart, windows that end in the right
// order, Save As on an opened document, printing from the command line, and
// messages that belong to the dialog that read the field.

#include "shell_fixture.h"

#include "experiments/kirchhoff/kirchhoff_dialog.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPrinter>

#include <gtest/gtest.h>

#include <memory>

namespace {

using ShellSession = RunningShell;

QAction* VisibleRecentItem(QMenu* menu, int index)
{
    for (QAction* action : menu->actions())
        if (action->isVisible() && action->data().toInt() == ID_FILE_MRU_FILE1 + index)
            return action;
    return nullptr;
}

// Opening the menu runs the same update that the menu bar runs before it shows.
void ShowMenu(QMenu* menu) { emit menu->aboutToShow(); }

TEST_F(ShellSession, RecentFileOpensFromTheMenuAfterARestart)
{
    auto const first = Path(QStringLiteral("lab1.txt"));
    auto const second = Path(QStringLiteral("lab2.txt"));
    WriteFile(first, "");
    WriteFile(second, "");
    Start();
    ASSERT_TRUE(m_app->OpenDocumentFile(first));
    ASSERT_TRUE(m_app->OpenDocumentFile(second));
    Stop();

    auto* frame = Start();
    QMenu* file = frame->Menu(0);
    ShowMenu(file);
    QAction* item = VisibleRecentItem(file, 1);
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_TRUE(item->text().startsWith("&2 ") && item->text().endsWith("lab1.txt")) << item->text().toStdString();
    item->trigger();
    EXPECT_EQ(Title(), "lab1.txt - drel");

    // Choosing it moved it to the top; the same items now show the new order.
    ShowMenu(file);
    EXPECT_TRUE(VisibleRecentItem(file, 0)->text().endsWith("lab1.txt"));
    EXPECT_TRUE(VisibleRecentItem(file, 1)->text().endsWith("lab2.txt"));
    EXPECT_TRUE(VisibleRecentItem(file, 0)->isEnabled());
    EXPECT_EQ(VisibleRecentItem(file, 2), nullptr);
    EXPECT_FALSE(frame->IsCommandEnabled(ID_FILE_MRU_FILE1 + 2));
    EXPECT_TRUE(m_messages.requests.empty());
}

TEST_F(ShellSession, DialogObjectThatOutlivesItsFrameIsFreedOnce)
{
    Start();
    auto dialog = std::make_unique<CMydlg1>();
    dialog->Create();
    ASSERT_TRUE(dialog->IsOpen());
    Stop(); // the main frame ends first
    dialog.reset();
}

TEST_F(ShellSession, SaveAsProposesTheDocumentsOwnPath)
{
    auto const notes = Path(QStringLiteral("实验 记录.txt"));
    WriteFile(notes, "");
    Start();
    ASSERT_TRUE(m_app->OpenDocumentFile(notes));
    std::optional<FilePromptRequest> asked;
    ScopedFilePromptResponder prompt([&](FilePromptRequest const& request) -> std::optional<QString> {
        asked = request;
        return std::nullopt;
    });
    Command(ID_FILE_SAVE_AS);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->initialName, QFileInfo(notes).absoluteFilePath());

    // A new lab is proposed under its title in the folder prompts propose.
    Command(ID_FILE_NEW);
    Command(ID_FILE_SAVE_AS);
    EXPECT_EQ(asked->initialName, QDir(ProposedFolder()).filePath(QStringLiteral("Untitled.drel")));
    EXPECT_TRUE(QFileInfo(ProposedFolder()).isDir());
}

struct PrintCase {
    char const* name;
    char const* output; // relative to the test folder
    int exitStatus;
    std::size_t messages;
};

void PrintTo(PrintCase const& printCase, std::ostream* out) { *out << printCase.name; }

class PrintingFromTheCommandLine : public RunningShell, public testing::WithParamInterface<PrintCase> { };

TEST_P(PrintingFromTheCommandLine, ExitStatusTellsWhetherItPrinted)
{
    auto const document = Path(QStringLiteral("lab.txt"));
    WriteFile(document, "");
    auto const output = Path(QString::fromUtf8(GetParam().output));
    m_app = std::make_unique<CdrelApp>();
    m_app->Printer().setOutputFormat(QPrinter::PdfFormat);
    m_app->Printer().setOutputFileName(output);
    m_app->SetArguments({ QStringLiteral("drel"), QStringLiteral("-p"), document });

    EXPECT_FALSE(m_app->InitInstance()); // printing ends the program
    EXPECT_EQ(m_app->ExitStatusWithoutMessageLoop(), GetParam().exitStatus);
    EXPECT_EQ(m_messages.requests.size(), GetParam().messages);
    EXPECT_EQ(QFileInfo(output).size() > 0, GetParam().exitStatus == 0);
}

INSTANTIATE_TEST_SUITE_P(Printers, PrintingFromTheCommandLine,
    testing::Values(PrintCase { "Printed", "lab.pdf", 0, 0 }, PrintCase { "PrinterCannotStart", "missing/lab.pdf", 1, 1 }),
    [](auto const& info) { return std::string(info.param.name); });

TEST_F(ShellSession, UnreadableFieldMessageBelongsToItsDialog)
{
    Start();
    CMydlg1 dialog;
    Open(dialog);
    TypeInto(dialog, kirchhoff::IDC_R1A, QStringLiteral("abc"));
    dialog.UpdateData(true);
    ASSERT_EQ(m_messages.requests.size(), 1u);
    EXPECT_EQ(m_messages.requests[0].owner, &dialog);
    dialog.EndDialog(IDCANCEL);
}

}
