#pragma once

#include "platform/dialog.h"

// The About box: the icon, "drel Version 1.0" and "确定".
class CAboutDlg : public CDialog {
public:
    explicit CAboutDlg(CWnd* parent = nullptr);
};
