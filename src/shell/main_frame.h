#pragma once

#include "platform/frame.h"

// The main window. Its menu "实验列表" opens the experiment dialogs, each one
// modal and as it was left in this lab.
class CMainFrame : public CFrameWnd {
public:
    static CRuntimeClass const runtimeClass;
    CRuntimeClass const* GetRuntimeClass() const override { return &runtimeClass; }

    static MessageMap const messageMap;
    MessageMap const* GetMessageMap() const override { return &messageMap; }

    bool PreCreateWindow() override { return CFrameWnd::PreCreateWindow(); }

    void OnExperimentKirchhoff();
    void OnExperimentThevenin();
    void OnExperimentFirstOrder();
    void OnExperimentSecondOrder();
    void OnExperimentResonance();
    void OnExperimentImpulse();
    // 文件 → 学生信息: the name, number and class every report carries.
    void OnStudentInfo();
};
