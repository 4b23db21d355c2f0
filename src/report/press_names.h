#pragma once

// What a row of the measurement record says was pressed: the button's caption
// after the name of the table it fills, of its press group or of the part of
// the dialog it lies in ("测量表 1 测量", "零输入响应 电容电流 GO", "电路(a) 计算结果"),
// then the circuit chosen where the dialog has radio buttons; when the
// press's reading pass stopped at a field that is not a number, which field
// (the press then computed from earlier values, so the row is no measurement
// of what that field showed); and when the press refused the values, the
// reason its message gave.
//
// And what the row holds: the texts of the fields of the circuit the press
// used, one per record column, empty for the others.

#include <QString>
#include <QStringList>

class CDialog;
struct DialogDescription;

struct ShownButton;

// The button's caption after the name of its table, press group or part.
QString PressedButtonName(ShownButton const& button);

// shown is what the dialog shows after the press (DescribeDialog).
QString PressName(CDialog const& dialog, DialogDescription const& shown, int button);

// One text per field: the field's text where the field belongs to what the
// press used (it shows, and lies in the button's part of the dialog or in
// none), else empty.
QStringList PressedFieldTexts(DialogDescription const& shown, int button);
