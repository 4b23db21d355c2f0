/*
 * Keeps the student's name, number and class in the running program's profile, and lets the
 * student edit them in a modal dialog or, in tests, through an installed responder function.
 * LoadStudentInfo and SaveStudentInfo read and write the Student section. The dialog loads the
 * info when constructed, fills and limits its fields in OnInitDialog, and saves the trimmed text
 * in OnOK. EditStudentInfo uses the responder when one is installed, and AskForStudentInfoOnce
 * uses a per-run flag so the student is asked at most once while every field is empty.
 */
#include "report/student_info.h"

#include "platform/app.h"

#include <utility>

namespace {

QString const kSection = QStringLiteral("Student");
QString const kName = QStringLiteral("Name");
QString const kNumber = QStringLiteral("Number");
QString const kClass = QStringLiteral("Class");

// A function-local static, so it exists before its first use; an empty std::function here means
// EditStudentInfo runs the real dialog.
ScopedStudentInfoResponder::Responder& InstalledResponder()
{
    static ScopedStudentInfoResponder::Responder responder;
    return responder;
}

// Set by EditStudentInfo on either path and cleared only by ForgetStudentInfoAsked, so it lasts
// for the rest of the run.
bool& Asked()
{
    static bool asked = false;
    return asked;
}

// A control that does not exist reads as an empty string rather than failing.
QString FieldText(CDialog const& dialog, int id)
{
    auto* item = dialog.GetDlgItem(id);
    return item ? QString::fromStdString(item->GetWindowText()).trimmed() : QString();
}

void SetFieldText(CDialog& dialog, int id, QString const& text)
{
    if (auto* item = dialog.GetDlgItem(id))
        item->SetWindowText(text.toStdString());
}

// A profile edited by hand can hold any length; the field would take no more.
QString Limited(QString text)
{
    // Example: a 70-unit text is cut to units 0..63; when unit 63 starts a surrogate pair, the cut
    // moves to 63 units.
    if (text.size() > kStudentInfoLength) {
        qsizetype length = kStudentInfoLength;
        if (text[length - 1].isHighSurrogate())
            --length; // never half a character
        text.truncate(length);
    }
    return text;
}

}

Profile* RunningProfile() { return AfxGetApp() ? &AfxGetApp()->UserProfile() : nullptr; }

StudentInfo LoadStudentInfo()
{
    auto* profile = RunningProfile();
    // With no application or an unset profile, all three fields come back empty.
    if (!profile || !profile->IsSet())
        return {};
    return { Limited(profile->GetString(kSection, kName)), Limited(profile->GetString(kSection, kNumber)),
        Limited(profile->GetString(kSection, kClass)) };
}

// Writes the values as given; they are cut to kStudentInfoLength only when loaded. Without a set
// profile it does nothing.
void SaveStudentInfo(StudentInfo const& info)
{
    auto* profile = RunningProfile();
    if (!profile || !profile->IsSet())
        return;
    profile->WriteString(kSection, kName, info.name);
    profile->WriteString(kSection, kNumber, info.number);
    profile->WriteString(kSection, kClass, info.className);
}

CStudentInfoDlg::CStudentInfoDlg(CWnd* parent)
    : CDialog(IDD_STUDENT_INFO, parent)
    , m_info(LoadStudentInfo())
{
}

bool CStudentInfoDlg::OnInitDialog()
{
    using namespace student_info;
    // The typing limit matches the cut that LoadStudentInfo applies to text from the profile.
    for (int id : { IDC_NAME, IDC_NUMBER, IDC_CLASS })
        if (auto* item = GetDlgItem(id))
            item->LimitText(kStudentInfoLength);
    SetFieldText(*this, IDC_NAME, m_info.name);
    SetFieldText(*this, IDC_NUMBER, m_info.number);
    SetFieldText(*this, IDC_CLASS, m_info.className);
    return true;
}

void CStudentInfoDlg::OnOK()
{
    using namespace student_info;
    // FieldText trims each field, so leading and trailing spaces are never saved.
    m_info = { FieldText(*this, IDC_NAME), FieldText(*this, IDC_NUMBER), FieldText(*this, IDC_CLASS) };
    SaveStudentInfo(m_info);
    EndDialog(IDOK);
}

// std::exchange installs the new responder and keeps the one it replaces, so nested responders are
// restored in reverse order as they are destroyed.
ScopedStudentInfoResponder::ScopedStudentInfoResponder(Responder responder)
    : m_previous(std::exchange(InstalledResponder(), std::move(responder)))
{
}

ScopedStudentInfoResponder::~ScopedStudentInfoResponder() { InstalledResponder() = std::move(m_previous); }

bool EditStudentInfo(CWnd* parent)
{
    // Marked before either path runs, so a cancel also counts as having asked.
    Asked() = true;
    if (auto const& respond = InstalledResponder()) {
        auto const entered = respond(LoadStudentInfo());
        if (entered)
            SaveStudentInfo(*entered);
        // True only when the responder returned a value; nothing is saved otherwise.
        return entered.has_value();
    }
    CStudentInfoDlg dialog(parent);
    // The dialog saves in its own OnOK, so only the result code is checked here.
    return dialog.DoModal() == IDOK;
}

void AskForStudentInfoOnce(CWnd* parent)
{
    // Without a profile (no running program) nothing entered could be kept.
    auto* profile = RunningProfile();
    // Skipped when already asked this run, when there is no profile to keep the answer, or when
    // any field already holds text.
    if (Asked() || !profile || !profile->IsSet() || !LoadStudentInfo().IsEmpty())
        return;
    EditStudentInfo(parent);
}

void ForgetStudentInfoAsked() { Asked() = false; }
