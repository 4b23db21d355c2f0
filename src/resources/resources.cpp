/*
 * Gathers the application's strings, dialog templates, menu, accelerators and picture descriptions
 * into the one table that DrelResources returns. The experiment menu items take their texts from
 * experiment_titles.h, so the 实验列表 menu and each experiment dialog show the same title, while the
 * dialog templates and picture texts are defined in other files and only referenced here.
 */
#include "resources/resources.h"

#include "platform/document.h"
#include "resources/experiment_titles.h"
#include "shell/command_ids.h"

namespace {

// Entries marked with QT_TRANSLATE_NOOP are collected for translators; the plain literals, such as
// the file-dialog titles and the application name, are not.
constexpr StringResource kStrings[] = {
    // The document template: window title, document name, new-file name,
    // filter name, filter extension, file type id, file type name.
    { IDR_MAINFRAME, "drel\n\ndrel\ndrel Lab (*.drel)\n.drel\ndrel.Document\ndrel.Document" },
    { AFX_IDS_APP_TITLE, "drel" },
    { 57345, QT_TRANSLATE_NOOP("Resources", "就绪") },
    { AFX_IDS_OPENFILE, "Open" },
    { AFX_IDS_SAVEFILE, "Save As" },
    { AFX_IDS_ALLFILTER, "All Files (*.*)" },
    { AFX_IDS_UNTITLED, "Untitled" },
    { AFX_IDP_PARSE_REAL, "Please enter a number." },
};

constexpr char const* kPopups[] = { QT_TRANSLATE_NOOP("Resources", "文件(&F)"), QT_TRANSLATE_NOOP("Resources", "编辑(&E)"), QT_TRANSLATE_NOOP("Resources", "实验列表(&X)"), QT_TRANSLATE_NOOP("Resources", "帮助(&H)") };

// The first number is the index into kPopups (0 file, 1 edit, 2 experiments, 3 help); rows with
// neither command nor text sit between groups. The text after a tab only shows a shortcut and
// binds no key: kAccelerators does, so a hint changed here needs its key changed there.
constexpr MenuItemTemplate kMenuItems[] = {
    { 0, ID_FILE_NEW, QT_TRANSLATE_NOOP("Resources", "新建\tCtrl+N(&N)") },
    { 0, ID_FILE_OPEN, QT_TRANSLATE_NOOP("Resources", "打开...\tCtrl+O(&O)") },
    { 0, ID_FILE_SAVE, QT_TRANSLATE_NOOP("Resources", "保存\tCtrl+S(&S)") },
    { 0, ID_FILE_SAVE_AS, QT_TRANSLATE_NOOP("Resources", "另存为(&A)...") },
    { 0, 0, nullptr },
    { 0, ID_FILE_PRINT, QT_TRANSLATE_NOOP("Resources", "打印...\tCtrl+P(&P)") },
    { 0, ID_FILE_PRINT_PREVIEW, QT_TRANSLATE_NOOP("Resources", "打印预览(&V)") },
    { 0, ID_FILE_PRINT_SETUP, QT_TRANSLATE_NOOP("Resources", "打印设置(&R)...") },
    { 0, ID_STUDENT_INFO, QT_TRANSLATE_NOOP("Resources", "学生信息(&I)...") },
    { 0, 0, nullptr },
    { 0, ID_FILE_MRU_FILE1, QT_TRANSLATE_NOOP("Resources", "最近的文件"), true },
    { 0, 0, nullptr },
    { 0, ID_APP_EXIT, QT_TRANSLATE_NOOP("Resources", "退出(&X)") },
    { 1, ID_EDIT_UNDO, QT_TRANSLATE_NOOP("Resources", "撤消\tCtrl+Z(&U)") },
    { 1, 0, nullptr },
    { 1, ID_EDIT_CUT, QT_TRANSLATE_NOOP("Resources", "剪切\tCtrl+X(&T)") },
    { 1, ID_EDIT_COPY, QT_TRANSLATE_NOOP("Resources", "复制\tCtrl+C(&C)") },
    { 1, ID_EDIT_PASTE, QT_TRANSLATE_NOOP("Resources", "粘贴\tCtrl+V(&P)") },
    { 2, ID_EXPERIMENT_KIRCHHOFF, kKirchhoffTitle, false, 1 },
    { 2, ID_EXPERIMENT_THEVENIN, kTheveninTitle, false, 2 },
    { 2, ID_EXPERIMENT_FIRST_ORDER, kFirstOrderTitle, false, 3 },
    { 2, ID_EXPERIMENT_SECOND_ORDER, kSecondOrderTitle, false, 4 },
    { 2, ID_EXPERIMENT_RESONANCE, kResonanceTitle, false, 5 },
    { 2, ID_EXPERIMENT_IMPULSE, kImpulseTitle, false, 6 },
    // Named in both languages, so that it is found in either.
    { 3, ID_LANGUAGE, "语言 / Language(&L)..." },
};

// Besides the keys the menus show, Alt+Backspace, Shift+Del, Ctrl+Ins and Shift+Ins also reach
// undo, cut, copy and paste, and F6 and Shift+F6 move between panes.
constexpr AcceleratorEntry kAccelerators[] = {
    { "Ctrl+N", ID_FILE_NEW },
    { "Ctrl+O", ID_FILE_OPEN },
    { "Ctrl+S", ID_FILE_SAVE },
    { "Ctrl+P", ID_FILE_PRINT },
    { "Ctrl+Z", ID_EDIT_UNDO },
    { "Ctrl+X", ID_EDIT_CUT },
    { "Ctrl+C", ID_EDIT_COPY },
    { "Ctrl+V", ID_EDIT_PASTE },
    { "Alt+Backspace", ID_EDIT_UNDO },
    { "Shift+Del", ID_EDIT_CUT },
    { "Ctrl+Ins", ID_EDIT_COPY },
    { "Shift+Ins", ID_EDIT_PASTE },
    { "F6", ID_NEXT_PANE },
    { "Shift+F6", ID_PREV_PANE },
};

// Holds addresses because the templates are defined in other files: their addresses are constants
// here, their values are not.
constexpr DialogTemplate const* kDialogs[] = {
    &kAboutTemplate,
    &kFirstOrderTemplate,
    &kSecondOrderTemplate,
    &kImpulseTemplate,
    &kTheveninTemplate,
    &kKirchhoffTemplate,
    &kResonanceTemplate,
    &kStudentInfoTemplate,
};

}

ResourceTable const& DrelResources()
{
    // Built on the first call, once even if threads race; every call returns the same object.
    static ResourceTable const table {
        kStrings,
        kDialogs,
        { kPopups, kMenuItems },
        kAccelerators,
        kPictureTexts,
    };
    return table;
}
