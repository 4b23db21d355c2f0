#include "shell/main_frame.h"

#include "shell/command_ids.h"

CRuntimeClass const CMainFrame::runtimeClass { "CMainFrame", []() -> CCmdTarget* { return new CMainFrame; }, nullptr };

MessageMap const CMainFrame::messageMap { nullptr, {} };
