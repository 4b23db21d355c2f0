/*
 * Describes the student information dialog as constant data: three labelled edit fields and the
 * buttons 确定 and 取消.
 */
#include "resources/resources.h"

#include "platform/command.h"
#include "report/student_info.h"

// The dialog "学生信息": who hands the lab report in.

namespace {

using enum ControlKind;
using namespace ControlStyle;
using namespace student_info;

// The tab order follows the row order: name, number, class, then 确定, which is the default button
// so Enter accepts, then 取消.
constexpr ControlTemplate kControls[] = {
    { kNoId, Static, QT_TRANSLATE_NOOP("Resources", "这些信息印在每份实验报告的标题下。"), 10, 8, 180, 9 },
    { kNoId, Static, QT_TRANSLATE_NOOP("Resources", "姓名"), 10, 25, 30, 9 },
    { IDC_NAME, Edit, nullptr, 45, 23, 140, 13, TabStop },
    { kNoId, Static, QT_TRANSLATE_NOOP("Resources", "学号"), 10, 43, 30, 9 },
    { IDC_NUMBER, Edit, nullptr, 45, 41, 140, 13, TabStop },
    { kNoId, Static, QT_TRANSLATE_NOOP("Resources", "班级"), 10, 61, 30, 9 },
    { IDC_CLASS, Edit, nullptr, 45, 59, 140, 13, TabStop },
    { IDOK, PushButton, QT_TRANSLATE_NOOP("Resources", "确定"), 80, 82, 50, 15, TabStop | DefaultButton },
    { IDCANCEL, PushButton, QT_TRANSLATE_NOOP("Resources", "取消"), 135, 82, 50, 15, TabStop },
};

}

// Built directly rather than through ExperimentDialog, so it carries no experiment header, and its
// title is marked for translation like its controls' texts.
DialogTemplate const kStudentInfoTemplate { IDD_STUDENT_INFO, QT_TRANSLATE_NOOP("Resources", "学生信息"), 195, 105, false, 9, kControls };
