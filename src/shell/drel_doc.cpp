#include "shell/drel_doc.h"

CRuntimeClass const CdrelDoc::runtimeClass { "CdrelDoc", []() -> CCmdTarget* { return new CdrelDoc; }, nullptr };

bool CdrelDoc::OnNewDocument() { return CDocument::OnNewDocument(); }

void CdrelDoc::Serialize(CArchive&) { }
