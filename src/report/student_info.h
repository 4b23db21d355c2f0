#pragma once

// Who hands the report in: the student's name, student number and class,
// entered through 文件 → 学生信息 and kept in the profile (section Student).
// Every report prints them under its title and puts the name in the PDF's
// author field.

#include "platform/dialog.h"

#include <QString>

#include <functional>
#include <optional>

class Profile;

inline constexpr int IDD_STUDENT_INFO = 136;

namespace student_info {
enum : int {
    IDC_NAME = 1001,
    IDC_NUMBER = 1002,
    IDC_CLASS = 1003,
};
}

// What each of the three fields takes at most (UTF-16 units): room for any
// name, number or class, and a line or two under the report's title.
inline constexpr int kStudentInfoLength = 64;

struct StudentInfo {
    QString name;
    QString number;
    QString className;

    bool IsEmpty() const { return name.isEmpty() && number.isEmpty() && className.isEmpty(); }
};

// The application's user profile, where the student's name and the report
// settings are kept; nullptr without an application.
Profile* RunningProfile();

// From the profile of the running program, each field cut to
// kStudentInfoLength; empty without one.
StudentInfo LoadStudentInfo();
void SaveStudentInfo(StudentInfo const& info);

// The dialog "学生信息": three text fields; 确定 (or Enter) keeps what they
// say in the profile, 取消 and Esc keep what was there.
class CStudentInfoDlg : public CDialog {
public:
    explicit CStudentInfoDlg(CWnd* parent = nullptr);

    StudentInfo m_info;

    void OnOK() override;

protected:
    bool OnInitDialog() override;
};

// Runs the dialog over parent and keeps what the student entered; true on 确定.
bool EditStudentInfo(CWnd* parent);

// Before a report is exported: when nothing is filled in, asks once per run
// (the student may skip with 取消, and is not asked again).
void AskForStudentInfoOnce(CWnd* parent);
// Forgets that it asked (tests, as a new start of the program would).
void ForgetStudentInfoAsked();

// Answers the dialog without showing it while it lives (tests): the function
// gets the info shown and returns what the student enters, or nothing for 取消.
class ScopedStudentInfoResponder {
public:
    using Responder = std::function<std::optional<StudentInfo>(StudentInfo const&)>;
    explicit ScopedStudentInfoResponder(Responder responder);
    ~ScopedStudentInfoResponder();
    ScopedStudentInfoResponder(ScopedStudentInfoResponder const&) = delete;
    ScopedStudentInfoResponder& operator=(ScopedStudentInfoResponder const&) = delete;

private:
    Responder m_previous;
};
