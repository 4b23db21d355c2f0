#pragma once

// A fixture for the lab-report tests: a private data folder for the
// measurement records, the report's observer installed, and file prompts
// answered with names the test chooses.

#include "platform/dialog.h"
#include "platform/dialog_observer.h"
#include "platform/message_box.h"
#include "platform/resources.h"
#include "report/csv.h"
#include "report/measurement_record.h"
#include "report/report_commands.h"
#include "report/student_info.h"
#include "test_support.h"

#include <QTemporaryDir>

#include <memory>

#include <gtest/gtest.h>

// Every row of a CSV text as the program's reader reads it (a leading
// byte-order mark skipped; a last line without its line break counts):
// what a spreadsheet would see of a file this program wrote.
inline QList<QStringList> ParseCsv(QByteArray const& bytes)
{
    QString const text = QString::fromUtf8(bytes.startsWith(kUtf8ByteOrderMark) ? bytes.mid(3) : bytes);
    QList<QStringList> rows;
    for (qsizetype at = 0; at < text.size();)
        rows << ReadCsvRow(text, at).cells;
    return rows;
}

class ReportFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_data.isValid());
        m_previousDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", m_data.path().toLocal8Bit());
        ForgetLoadedRecords();
        InstallLabReport();
        // The first export of a run asks who hands the report in: skipped
        // unless a test answers itself.
        ForgetStudentInfoAsked();
        m_studentInfo = std::make_unique<ScopedStudentInfoResponder>([this](StudentInfo const&) {
            ++studentInfoQuestions;
            return std::optional<StudentInfo> {};
        });
    }

    void TearDown() override
    {
        UninstallLabReport();
        ForgetLoadedRecords();
        qputenv("XDG_DATA_HOME", m_previousDataHome);
    }

    QString DataPath(QString const& name) const { return m_data.filePath(name); }

    // Presses every push button of the dialog once, in template order.
    static void PressEveryButton(CDialog& dialog)
    {
        for (auto const& control : FindDialogTemplate(dialog.TemplateId())->controls)
            if (control.kind == ControlKind::PushButton && control.id != kNoId)
                Click(dialog, control.id);
    }

    QTemporaryDir m_data;
    int studentInfoQuestions { 0 };

private:
    // A message no test answers is answered No (or OK) instead of waiting
    // for a person.
    MessageLog m_unanswered { MessageResult::No };
    QByteArray m_previousDataHome;
    std::unique_ptr<ScopedStudentInfoResponder> m_studentInfo;
};

// Answers every file prompt with one name (and the kind of file chosen, by
// its filter entry; empty: the first) and keeps what was asked. A prompt that
// comes back with that name kept (after No to replacing a file, or a write
// that failed) is cancelled, as a student who gives up would.
class FileAnswer {
public:
    explicit FileAnswer(QString name, QString filter = {})
        : m_guard([this, name, filter](FilePromptRequest const& request) -> std::optional<FilePromptAnswer> {
            requests.push_back(request);
            if (!name.isEmpty() && request.initialName.startsWith(name))
                return std::nullopt;
            return FilePromptAnswer { name, filter };
        })
    {
    }
    std::vector<FilePromptRequest> requests;

private:
    ScopedFilePromptResponder m_guard;
};
