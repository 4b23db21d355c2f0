#pragma once

// Document, view and the single-document template.

#include "platform/dc.h"
#include "platform/wnd.h"

#include <QString>

#include <utility>

class QIODevice;
class QPrinter;
class CFrameWnd;

inline constexpr int ID_FILE_NEW = 57600;
inline constexpr int ID_FILE_OPEN = 57601;
inline constexpr int ID_FILE_SAVE = 57603;
inline constexpr int ID_FILE_SAVE_AS = 57604;
inline constexpr int ID_FILE_PRINT_SETUP = 57606;
inline constexpr int ID_FILE_PRINT = 57607;
inline constexpr int ID_FILE_PRINT_DIRECT = 57608;
inline constexpr int ID_FILE_PRINT_PREVIEW = 57609;
inline constexpr int ID_FILE_MRU_FILE1 = 57616;
inline constexpr int ID_FILE_MRU_LAST = 57619;
inline constexpr int ID_APP_ABOUT = 57664;
inline constexpr int ID_APP_EXIT = 57665;

class CArchive {
public:
    enum class Mode { Load, Store };
    CArchive(QIODevice& device, Mode mode)
        : m_device(device)
        , m_mode(mode)
    {
    }
    bool IsStoring() const { return m_mode == Mode::Store; }
    QIODevice& Device() const { return m_device; }
    // A document that cannot read what it loads says why (a phrase that
    // ends the framework's sentence, without a full stop); nothing is opened.
    void Fail(QString reason) { m_failure = std::move(reason); }
    bool Failed() const { return !m_failure.isNull(); }
    QString const& Failure() const { return m_failure; }

private:
    QIODevice& m_device;
    Mode m_mode;
    QString m_failure;
};

class CDocument : public CCmdTarget {
public:
    virtual bool OnNewDocument();
    virtual bool OnOpenDocument(QString const& path);
    virtual bool OnSaveDocument(QString const& path);
    virtual void Serialize(CArchive&) { }

    QString const& GetTitle() const { return m_title; }
    void SetTitle(QString const& title);
    QString const& GetPathName() const { return m_path; }
    void SetPathName(QString const& path, bool addToRecentFiles = true);
    bool IsModified() const { return m_modified; }
    // The main window's title marks a document with unsaved changes.
    void SetModifiedFlag(bool modified = true);
    // Before unsaved changes would be lost (a new or another document, the
    // end of the program) the student is asked to save them, not to save
    // them or to cancel. True when the caller may go on: saved, or not
    // wanted; false to stay. Changes not wanted still count as unsaved
    // until the document is replaced, since a file that cannot be opened
    // leaves it as it is.
    bool SaveModified();

    static MessageMap const messageMap;
    MessageMap const* GetMessageMap() const override { return &messageMap; }

    void OnFileSave();
    void OnFileSaveAs();

private:
    bool DoSave(QString path);

    QString m_title;
    QString m_path;
    bool m_modified { false };
};

struct CPrintInfo {
    QPrinter* printer { nullptr };
    bool preview { false };
    bool direct { false }; // print without asking (from the command line)
    int pages { 1 };
};

class CView : public CWnd {
public:
    CView();
    ~CView() override;

    virtual void OnDraw(CDC* dc) = 0;
    virtual bool OnPreparePrinting(CPrintInfo* info) { return DoPreparePrinting(info); }
    virtual void OnBeginPrinting(CDC*, CPrintInfo*) { }
    virtual void OnEndPrinting(CDC*, CPrintInfo*) { }

    bool DoPreparePrinting(CPrintInfo* info);
    CDocument* GetDocument() const { return m_document; }
    void SetDocument(CDocument* document) { m_document = document; }

    void OnFilePrint();
    void OnFilePrintDirect();
    void OnFilePrintPreview();
    // Prints without asking; false (after a message) when it did not work.
    bool PrintDirect();

private:
    bool PrintPages(QPrinter& printer, CPrintInfo* info);

    CDocument* m_document { nullptr };
};

class CSingleDocTemplate {
public:
    CSingleDocTemplate(int resourceId, CRuntimeClass const* documentClass, CRuntimeClass const* frameClass,
        CRuntimeClass const* viewClass);
    ~CSingleDocTemplate();

    // An empty path makes a new untitled document. Creates the frame and view
    // the first time. Returns the document, or null when the file cannot be opened.
    CDocument* OpenDocumentFile(QString const& path);

    // The template string's fields, separated by line feeds.
    QString GetDocString(int index) const;
    CFrameWnd* Frame() const { return m_frame.get(); }
    CDocument* Document() const { return m_document.get(); }

private:
    bool CreateFrame();

    int m_resourceId;
    CRuntimeClass const* m_documentClass;
    CRuntimeClass const* m_frameClass;
    CRuntimeClass const* m_viewClass;
    std::unique_ptr<CDocument> m_document;
    std::unique_ptr<CFrameWnd> m_frame;
};
