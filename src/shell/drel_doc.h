#pragma once

#include "platform/document.h"

// The document is the lab (src/lab): saving writes every experiment as it
// was left, opening brings it back; a new document is a new lab, where every
// experiment opens with its defaults.
class CdrelDoc : public CDocument {
public:
    static CRuntimeClass const runtimeClass;
    CRuntimeClass const* GetRuntimeClass() const override { return &runtimeClass; }

    bool OnNewDocument() override;
    void Serialize(CArchive& archive) override;
};
