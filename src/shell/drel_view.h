#pragma once

#include "platform/document.h"

// The main window's client area: white and empty; it prints one blank page.
class CdrelView : public CView {
public:
    static CRuntimeClass const runtimeClass;
    CRuntimeClass const* GetRuntimeClass() const override { return &runtimeClass; }

    static MessageMap const messageMap;
    MessageMap const* GetMessageMap() const override { return &messageMap; }

    void OnDraw(CDC* dc) override;
    bool OnPreparePrinting(CPrintInfo* info) override;
};
