/*
 * Registers the view's runtime class and sends the three print commands to CView's own handlers.
 * Drawing does nothing, so whatever prints is blank.
 */
#include "shell/drel_view.h"

CRuntimeClass const CdrelView::runtimeClass { "CdrelView", []() -> CCmdTarget* { return new CdrelView; }, nullptr };

namespace {

MessageMapEntry const kEntries[] = {
    OnCommand(ID_FILE_PRINT, &CView::OnFilePrint),
    OnCommand(ID_FILE_PRINT_DIRECT, &CView::OnFilePrintDirect),
    OnCommand(ID_FILE_PRINT_PREVIEW, &CView::OnFilePrintPreview),
};

}

MessageMap const CdrelView::messageMap { nullptr, kEntries };

void CdrelView::OnDraw(CDC*) { }

// Leaves preparation to the framework's DoPreparePrinting and passes on its answer.
bool CdrelView::OnPreparePrinting(CPrintInfo* info) { return DoPreparePrinting(info); }
