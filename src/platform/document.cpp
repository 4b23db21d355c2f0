/*
 * Implements opening and saving a document, painting and printing its view, and the
 * single-document template that creates the document, frame and view. Opening reads the file
 * through a loading CArchive into Serialize and reports any failure text the archive records.
 * Saving writes through a storing archive into a QSaveFile, and DoSave asks for a path when none
 * is given. The modified flag feeds the main window's title, and SaveModified asks before unsaved
 * changes are dropped. Printing runs OnPreparePrinting and then PrintPages, which the preview
 * dialog also calls each time it renders.
 */
#include "platform/document.h"

#include "platform/app_services.h"
#include "platform/file_errors.h"
#include "platform/frame.h"
#include "platform/message_box.h"
#include "platform/printing.h"
#include "platform/resources.h"
#include "platform/startup_trace.h"
#include "platform/translations.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QTimer>
#include <QApplication>

#include <utility>

// ---- CDocument ----------------------------------------------------------

namespace {

// The document handles only the two save commands; the frame's command route reaches it after the
// view.
MessageMapEntry const kDocumentEntries[] = {
    OnCommand(ID_FILE_SAVE, &CDocument::OnFileSave),
    OnCommand(ID_FILE_SAVE_AS, &CDocument::OnFileSaveAs),
};

// The document's own kind of file ("drel 实验 (*.drel)") first, then all files.
QString DocumentFilter()
{
    QString const own = AfxGetDocString(3);
    QString const all = LoadString(AFX_IDS_ALLFILTER);
    // Qt separates filters with ";;"; an empty own-kind string leaves only the all-files filter,
    // with no empty first entry.
    return own.isEmpty() ? all : FrameworkText(own.toUtf8().constData()) + QStringLiteral(";;") + all;
}

QString DocumentEnding()
{
    // Appended to the title when DoSave proposes a name for a new document.
    return AfxGetDocString(4);
}

void UpdateMainTitle()
{
    // Without a main frame the title is not updated here; OpenDocumentFile sets the frame's title
    // itself.
    if (auto* frame = AfxGetMainFrame())
        frame->UpdateTitle();
}

}

MessageMap const CDocument::messageMap { nullptr, kDocumentEntries };

bool CDocument::OnNewDocument()
{
    // With no path, the next Save goes through DoSave's prompt, as Save As does.
    m_path.clear();
    m_modified = false;
    SetTitle(LoadString(AFX_IDS_UNTITLED));
    return true;
}

bool CDocument::OnOpenDocument(QString const& path)
{
    // The message says why, since the file name alone does not tell a
    // folder, a file that is gone and one without permission apart.
    QFileInfo const info(path);
    if (info.isDir()) {
        AfxMessageBox(FrameworkText("Cannot open \"%1\": it is a folder.").arg(path), MessageIcon::Exclamation);
        return false;
    }
    // Opening a pipe would wait for a writer for ever, and a device or socket
    // holds no document: only regular files are read.
    if (info.exists() && !info.isFile()) {
        AfxMessageBox(FrameworkText("Cannot open \"%1\": it is not a regular file (it is a pipe, a device or a socket).")
                          .arg(path),
            MessageIcon::Exclamation);
        return false;
    }
    // A path that does not exist passes both checks above and fails here, and the error string
    // says why.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        AfxMessageBox(FrameworkText("Cannot open the file \"%1\": %2.").arg(path, file.errorString()),
            MessageIcon::Exclamation);
        return false;
    }
    CArchive archive(file, CArchive::Mode::Load);
    Serialize(archive);
    // Serialize reports a bad file only through the archive; the path and flag are then left as
    // they were, and OpenDocumentFile resets a newly made document.
    if (archive.Failed()) {
        AfxMessageBox(FrameworkText("Cannot open the file \"%1\": %2.").arg(path, archive.Failure()),
            MessageIcon::Exclamation);
        return false;
    }
    // The content now matches the file, so the title loses its star.
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnSaveDocument(QString const& path)
{
    // Written to a temporary file and renamed over the old one on success, so a
    // failed save never leaves half a file behind.
    QSaveFile file(path);
    // opened is kept apart from ok so the message can tell a file that could not be made from a
    // write that failed.
    bool const opened = file.open(QIODevice::WriteOnly);
    bool ok = opened;
    if (ok) {
        CArchive archive(file, CArchive::Mode::Store);
        Serialize(archive);
        // commit renames the temporary file into place and fails if any write through the archive
        // failed, so Serialize need not report write errors.
        ok = file.commit();
    }
    if (!ok) {
        // QSaveFile gives no reason for a file it cannot make: the system's.
        QString const reason = opened ? file.errorString() : WhyNotWritable(path, file.errorString());
        AfxMessageBox(FrameworkText("Cannot save the file \"%1\": %2.").arg(path, reason),
            MessageIcon::Exclamation);
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

void CDocument::SetModifiedFlag(bool modified)
{
    // std::exchange returns the old value, so setting true on every edit redraws the title only on
    // the first one.
    if (std::exchange(m_modified, modified) != modified)
        UpdateMainTitle();
}

bool CDocument::SaveModified()
{
    if (!m_modified)
        return true;
    auto const answer = AfxMessageBox(FrameworkText("Do you want to save the changes to \"%1\"?").arg(m_title),
        MessageIcon::Question, MessageButtons::SaveDiscardCancel, MessageResult::Save);
    switch (answer) {
    case MessageResult::Save:
        // With no path, DoSave prompts; cancelling that prompt returns false, so the caller stays.
        return DoSave(m_path);
    case MessageResult::Discard:
        return true;
    default:
        // Cancel, or closing the box, keeps the caller from going on.
        return false;
    }
}

void CDocument::SetTitle(QString const& title)
{
    m_title = title;
    UpdateMainTitle();
}

void CDocument::SetPathName(QString const& path, bool addToRecentFiles)
{
    // Kept absolute, so the recent-file list and later saves hold the full path.
    m_path = QFileInfo(path).absoluteFilePath();
    if (addToRecentFiles)
        AfxAddToRecentFileList(m_path);
    // The title is the bare file name: "dir/a.drel" gives "a.drel".
    SetTitle(QFileInfo(path).fileName());
}

// An empty m_path makes Save behave as Save As.
void CDocument::OnFileSave() { DoSave(m_path); }

void CDocument::OnFileSaveAs() { DoSave({}); }

bool CDocument::DoSave(QString path)
{
    if (path.isEmpty()) {
        // An opened document is proposed under its own name in its own
        // folder, a new one under its title in the folder prompts propose.
        // Replacing a file that exists is asked first.
        QString const initial
            = m_path.isEmpty() ? QDir(ProposedFolder()).filePath(m_title + DocumentEnding()) : m_path;
        auto const chosen
            = AskForFileToWrite({ FilePromptKind::Save, LoadString(AFX_IDS_SAVEFILE), DocumentFilter(), initial });
        // No file chosen: nothing is written and the document keeps its name.
        if (!chosen)
            return false;
        path = chosen->path;
    }
    if (!OnSaveDocument(path))
        return false;
    // The name changes only after a successful write, so a failed Save As keeps the old path; the
    // new one also enters the recent files.
    SetPathName(path);
    return true;
}

// ---- CView --------------------------------------------------------------

namespace {

// The widget under each CView: a sunken white panel that draws through the view's OnDraw.
class ViewWidget : public QFrame {
public:
    explicit ViewWidget(CView& view)
        : m_view(view)
    {
        setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, Qt::white);
        setPalette(palette);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QFrame::paintEvent(event);
        QPainter painter(this);
        CDC dc(&painter);
        m_view.OnDraw(&dc);
        // std::exchange makes the start-up mark happen only on the first paint.
        if (!std::exchange(m_painted, true))
            MarkStartupStep("shown, first paint");
        // Start-up benchmarks time the program up to its first painted window.
        if (qEnvironmentVariableIsSet("DREL_EXIT_AFTER_FIRST_PAINT"))
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }

private:
    CView& m_view;
    bool m_painted { false };
};

}

CView::CView() { Attach(new ViewWidget(*this)); }

CView::~CView() = default; // the frame window owns the widget

bool CView::DoPreparePrinting(CPrintInfo* info)
{
    // Preview and direct printing skip the print dialog.
    if (info->preview || info->direct)
        return true;
    QWidget* parent = AfxGetMainWnd() ? AfxGetMainWnd()->Widget() : nullptr;
    QPrintDialog dialog(info->printer, parent);
    // The dialog edits info->printer in place; rejecting it cancels printing.
    return dialog.exec() == QDialog::Accepted;
}

bool CView::PrintPages(QPrinter& printer, CPrintInfo* info)
{
    QPainter painter;
    if (!painter.begin(&printer)) {
        SayPrintOutcome(PrintOutcome::NotStarted);
        return false;
    }
    bool printed = true;
    {
        CDC dc(&painter);
        dc.SetPrinting(true);
        OnBeginPrinting(&dc, info);
        // With pages 3, page 0 is drawn first and a newPage comes before each of pages 1 and 2;
        // the first failed newPage stops the loop.
        for (int page = 0; page < info->pages && printed; ++page) {
            if (page > 0)
                printed = printer.newPage();
            if (printed)
                OnDraw(&dc);
        }
        // end() sends the job; a printer that fails here has printed nothing.
        printed = painter.end() && printed;
        // Runs even after a failure, pairing every OnBeginPrinting with an end.
        OnEndPrinting(&dc, info);
    }
    if (!printed)
        SayPrintOutcome(PrintOutcome::StoppedEarly);
    return printed;
}

void CView::OnFilePrint()
{
    CPrintInfo info;
    info.printer = AfxGetPrinter();
    if (OnPreparePrinting(&info))
        PrintPages(*info.printer, &info);
}

void CView::OnFilePrintDirect() { PrintDirect(); }

bool CView::PrintDirect()
{
    CPrintInfo info;
    info.printer = AfxGetPrinter();
    info.direct = true;
    // Short-circuit: nothing prints when preparation fails.
    return OnPreparePrinting(&info) && PrintPages(*info.printer, &info);
}

void CView::OnFilePrintPreview()
{
    CPrintInfo info;
    info.printer = AfxGetPrinter();
    info.preview = true;
    if (!OnPreparePrinting(&info))
        return;
    QWidget* parent = AfxGetMainWnd() ? AfxGetMainWnd()->Widget() : nullptr;
    QPrintPreviewDialog preview(info.printer, parent);
    // info is captured by reference, which holds because exec blocks until the dialog closes;
    // paintRequested fires on each render.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
        [this, &info](QPrinter* printer) { PrintPages(*printer, &info); });
    preview.exec();
}

// ---- CSingleDocTemplate -------------------------------------------------

CSingleDocTemplate::CSingleDocTemplate(int resourceId, CRuntimeClass const* documentClass,
    CRuntimeClass const* frameClass, CRuntimeClass const* viewClass)
    : m_resourceId(resourceId)
    , m_documentClass(documentClass)
    , m_frameClass(frameClass)
    , m_viewClass(viewClass)
{
}

CSingleDocTemplate::~CSingleDocTemplate()
{
    // The frame (and with it the view) goes before the document it shows.
    m_frame.reset();
    // The view and the frame hold plain pointers to the document, so it goes last.
    m_document.reset();
}

QString CSingleDocTemplate::GetDocString(int index) const
{
    // A missing field gives an empty string: splitting "a\nb" and asking for index 4 yields "".
    return LoadString(m_resourceId).split('\n').value(index);
}

bool CSingleDocTemplate::CreateFrame()
{
    m_document.reset(static_cast<CDocument*>(m_documentClass->create()));
    m_frame.reset(static_cast<CFrameWnd*>(m_frameClass->create()));
    auto* view = static_cast<CView*>(m_viewClass->create());
    // The view is linked to the document before LoadFrame takes ownership of it.
    view->SetDocument(m_document.get());
    return m_frame->PreCreateWindow() && m_frame->LoadFrame(m_resourceId, view, m_document.get());
}

CDocument* CSingleDocTemplate::OpenDocumentFile(QString const& path)
{
    // Only the first call builds the frame; later calls reuse the same document object.
    bool const created = !m_frame;
    if (created && !CreateFrame())
        return nullptr;
    if (path.isEmpty()) {
        if (!m_document->OnNewDocument())
            return nullptr;
    } else {
        if (!m_document->OnOpenDocument(path)) {
            if (created)
                m_document->OnNewDocument();
            return nullptr;
        }
        m_document->SetPathName(path);
    }
    // Set directly, since the main-frame lookup may not find this frame yet.
    m_frame->UpdateTitle();
    return m_document.get();
}
