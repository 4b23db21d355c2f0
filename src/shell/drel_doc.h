#pragma once

#include "platform/document.h"

// The document holds no data: saving writes an empty file, opening reads nothing.
class CdrelDoc : public CDocument {
public:
    static CRuntimeClass const runtimeClass;
    CRuntimeClass const* GetRuntimeClass() const override { return &runtimeClass; }

    bool OnNewDocument() override;
    void Serialize(CArchive& archive) override;
};
