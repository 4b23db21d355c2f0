/*
 * Ties the document to the single lab kept by TheLab(). A new document empties the lab. Saving
 * writes the lab's state as JSON. Opening checks the file's size and reads it before anything in
 * the lab changes.
 */
#include "shell/drel_doc.h"

#include "lab/lab_keeper.h"

#include <QIODevice>

CRuntimeClass const CdrelDoc::runtimeClass { "CdrelDoc", []() -> CCmdTarget* { return new CdrelDoc; }, nullptr };

bool CdrelDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return false;
    // Reached only when the base class agreed to start a new document, so a refused new document
    // leaves the lab as it was.
    TheLab().Replace({});
    return true;
}

// A file that is refused leaves the lab that is open as it was.
void CdrelDoc::Serialize(CArchive& archive)
{
    if (archive.IsStoring()) {
        archive.Device().write(LabToJson(TheLab().State()));
        return;
    }
    // A file over the limit is refused from its reported size, before any byte is read.
    if (archive.Device().size() > kMaxLabFileBytes) {
        archive.Fail(TooLargeForALab());
        return;
    }
    // Reads at most one byte past the limit, so the read stays bounded even if the device's size
    // was understated.
    auto reading = ReadLab(archive.Device().read(kMaxLabFileBytes + 1));
    if (reading.outcome != LabReading::Outcome::Read) {
        archive.Fail(reading.reason);
        return;
    }
    TheLab().Replace(std::move(reading.lab));
}
