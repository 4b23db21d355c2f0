/*
 * Builds the About box from the IDD_ABOUTBOX template.
 */
#include "shell/about_dlg.h"

#include "shell/command_ids.h"

CAboutDlg::CAboutDlg(CWnd* parent)
    : CDialog(IDD_ABOUTBOX, parent)
{
}
