#pragma once

// Commands of drel's own menu; the framework's standard commands are in
// platform/document.h.

inline constexpr int ID_EDIT_COPY = 57634;
inline constexpr int ID_EDIT_CUT = 57635;
inline constexpr int ID_EDIT_PASTE = 57637;
inline constexpr int ID_EDIT_UNDO = 57643;
inline constexpr int ID_NEXT_PANE = 57680;
inline constexpr int ID_PREV_PANE = 57681;

// The menu "实验列表". The dialog classes are numbered in the order they were
// written, not in menu order.
inline constexpr int ID_EXPERIMENT_KIRCHHOFF = 32771;    // CMydlg1
inline constexpr int ID_EXPERIMENT_THEVENIN = 32772;     // CMyDlg3
inline constexpr int ID_EXPERIMENT_FIRST_ORDER = 32773;  // CMyDlg4
inline constexpr int ID_EXPERIMENT_SECOND_ORDER = 32774; // CMyDlg5
inline constexpr int ID_EXPERIMENT_RESONANCE = 32775;    // CMyDlg2
inline constexpr int ID_EXPERIMENT_IMPULSE = 32776;      // CMyDlg6

// 文件 → 学生信息: who hands the lab report in.
inline constexpr int ID_STUDENT_INFO = 32777;

// 帮助 → 语言 / Language: the interface's language from the next start.
inline constexpr int ID_LANGUAGE = 32778;

inline constexpr int IDD_ABOUTBOX = 100;
