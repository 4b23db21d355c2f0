#include "resources/resources.h"

#include "platform/command.h"
#include "report/student_info.h"

// The dialog "学生信息": who hands the lab report in.

namespace {

using enum ControlKind;
using namespace ControlStyle;
using namespace student_info;

constexpr ControlTemplate kControls[] = {
    { kNoId, Static, "这些信息印在每份实验报告的标题下。", 10, 8, 180, 9 },
    { kNoId, Static, "姓名", 10, 25, 30, 9 },
    { IDC_NAME, Edit, nullptr, 45, 23, 140, 13, TabStop },
    { kNoId, Static, "学号", 10, 43, 30, 9 },
    { IDC_NUMBER, Edit, nullptr, 45, 41, 140, 13, TabStop },
    { kNoId, Static, "班级", 10, 61, 30, 9 },
    { IDC_CLASS, Edit, nullptr, 45, 59, 140, 13, TabStop },
    { IDOK, PushButton, "确定", 80, 82, 50, 15, TabStop | DefaultButton },
    { IDCANCEL, PushButton, "取消", 135, 82, 50, 15, TabStop },
};

}

DialogTemplate const kStudentInfoTemplate { IDD_STUDENT_INFO, "学生信息", 195, 105, false, 9, kControls };
