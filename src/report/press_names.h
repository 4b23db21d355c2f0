#pragma once

// What a row of the measurement record says was pressed: the button's caption
// after the name of its group or table ("电路(a) 计算结果", "测量表 1 测量"),
// then the circuit chosen where the dialog has radio buttons, and, when the
// press's reading pass stopped at a field that is not a number, which field:
// the press then computed from earlier values, so the row is no measurement
// of what that field showed.

#include <QString>

class CDialog;

QString PressName(CDialog const& dialog, int button);
