#include "screen_reader/accessible_edit.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBoundaryFinder>
#include <QVariant>

#include <algorithm>
#include <vector>

namespace {

// The pieces a text is cut into for one kind of boundary, as the offsets
// (UTF-16 units) where each piece starts; the last piece ends with the text.
// A character is a piece as the student sees it, as Qt's own line edit has
// it: a surrogate pair ("𠀀") or a letter with its accents is one; a word is
// a run of non-blank characters with the blanks after it ("3 Ohm" is "3 "
// and "Ohm", "1e-007" one word), blanks before the first word a piece of
// their own; a one-line field is one sentence, one line and one paragraph.
std::vector<int> PieceStarts(QString const& text, QAccessible::TextBoundaryType boundary)
{
    std::vector<int> starts;
    int const length = int(text.size());
    if (length == 0)
        return starts;
    switch (boundary) {
    case QAccessible::CharBoundary: {
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
        starts.push_back(0);
        for (auto at = characters.toNextBoundary(); at > 0 && at < length; at = characters.toNextBoundary())
            starts.push_back(int(at));
        break;
    }
    case QAccessible::WordBoundary:
        starts.push_back(0);
        for (int i = 1; i < length; ++i)
            if (!text[i].isSpace() && text[i - 1].isSpace())
                starts.push_back(i);
        break;
    case QAccessible::SentenceBoundary:
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary:
    case QAccessible::NoBoundary:
        starts.push_back(0);
        break;
    }
    return starts;
}

struct Piece {
    int start { -1 };
    int end { -1 };
};

class Pieces {
public:
    Pieces(QString const& text, QAccessible::TextBoundaryType boundary)
        : m_starts(PieceStarts(text, boundary))
        , m_length(int(text.size()))
        , m_characters(boundary == QAccessible::CharBoundary)
    {
    }

    int Count() const { return int(m_starts.size()); }
    Piece At(int index) const
    {
        return { m_starts[std::size_t(index)], index + 1 < Count() ? m_starts[std::size_t(index + 1)] : m_length };
    }

    // The piece that holds the offset. Past the last character there is no
    // character, but the last word, line or sentence is the one the caret
    // stands at the end of: that is what a screen reader reads there. -1 when
    // there is none, Count() for the character position at the end.
    int IndexAt(int offset) const
    {
        if (Count() == 0)
            return -1;
        if (offset >= m_length)
            return m_characters ? Count() : Count() - 1;
        auto const after = std::upper_bound(m_starts.begin(), m_starts.end(), offset);
        return int(after - m_starts.begin()) - 1;
    }

    int Length() const { return m_length; }

private:
    std::vector<int> m_starts;
    int m_length;
    bool m_characters;
};

// Offsets beyond the text are refused; -1 stands for its end, as Qt has it.
bool Normalize(int& offset, int length)
{
    if (offset == -1)
        offset = length;
    return offset >= 0 && offset <= length;
}

QString Cut(QString const& text, Piece piece, int* startOffset, int* endOffset)
{
    *startOffset = piece.start;
    *endOffset = piece.end;
    return piece.start < 0 ? QString() : text.mid(piece.start, piece.end - piece.start);
}

// A spin box (the page-setup dialog's margins) as Qt's own interface has it,
// but for its text: Qt reads it through an accessible line edit of its own
// making, which hangs as every one of Qt's does; this one reads it through
// the line edit's interface from the factory below.
class AccessibleSpinBox : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleSpinBox(QAbstractSpinBox* box)
        : QAccessibleWidget(box, QAccessible::SpinBox)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? Box()->text() : QAccessibleWidget::text(t);
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        if (type == QAccessible::TextInterface || type == QAccessible::EditableTextInterface) {
            auto* edit = Box()->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
            auto* accessible = edit ? QAccessible::queryAccessibleInterface(edit) : nullptr;
            return accessible ? accessible->interface_cast(type) : nullptr;
        }
        return QAccessibleWidget::interface_cast(type);
    }

    // QAccessibleValueInterface: QSpinBox and QDoubleSpinBox alike, by property.
    QVariant currentValue() const override { return Box()->property("value"); }
    void setCurrentValue(QVariant const& value) override { Box()->setProperty("value", value); }
    QVariant maximumValue() const override { return Box()->property("maximum"); }
    QVariant minimumValue() const override { return Box()->property("minimum"); }
    QVariant minimumStepSize() const override { return Box()->property("singleStep"); }

private:
    QAbstractSpinBox* Box() const { return static_cast<QAbstractSpinBox*>(widget()); }
};

char const* const kImageProperty = "drelReadAsImage";

// Asks before Qt's own factory for every line edit: the dialogs' fields, the
// file prompts' names, the line edits inside spin boxes and the student's
// details; for every spin box, at its own class; and for the labels that
// show a curve or a circuit picture, which are read as images.
QAccessibleInterface* LineEditFactory(QString const& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("QLabel") && object->property(kImageProperty).toBool())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    if (className == QLatin1String("QLineEdit"))
        return new AccessibleLineEdit(static_cast<QLineEdit*>(object));
    if (auto* box = qobject_cast<QAbstractSpinBox*>(object); box && className == QLatin1String(object->metaObject()->className()))
        return new AccessibleSpinBox(box);
    return nullptr;
}

}

namespace {

// The factory installed last is asked first, and Qt's application object
// installs its own for the widgets as it starts: ours goes in again after it.
void PutLineEditFactoryFirst()
{
    QAccessible::removeFactory(LineEditFactory);
    QAccessible::installFactory(LineEditFactory);
}

void PutLineEditFactoryFirstOnceRunning()
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), &PutLineEditFactoryFirst, Qt::QueuedConnection);
}

}

void ReadAsImage(QWidget* label)
{
    label->setProperty(kImageProperty, true);
    // An interface Qt made before, as the widget was made, is dropped: the
    // next query asks the factory again.
    if (auto* made = QAccessible::queryAccessibleInterface(label); made && made->role() != QAccessible::Graphic)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void InstallLineEditAccessibility()
{
    if (QCoreApplication::instance()) {
        PutLineEditFactoryFirst();
        return;
    }
    // Before the application object exists: once it has started.
    static bool const added = (qAddPreRoutine(&PutLineEditFactoryFirstOnceRunning), true);
    (void)added;
}

AccessibleLineEdit::AccessibleLineEdit(QLineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText)
{
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

QLineEdit* AccessibleLineEdit::Edit() const { return static_cast<QLineEdit*>(widget()); }

// What the field shows: a password as stars, as Qt's own interface has it.
QString AccessibleLineEdit::Shown() const
{
    switch (Edit()->echoMode()) {
    case QLineEdit::Normal:
        return Edit()->text();
    case QLineEdit::NoEcho:
        return {};
    case QLineEdit::Password:
    case QLineEdit::PasswordEchoOnEdit:
        break;
    }
    return QString(Edit()->text().size(), u'*');
}

QString AccessibleLineEdit::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return Shown();
    // A value the field shows cut is still read whole, from the field's
    // text: the name does not repeat it, or a screen reader says it twice.
    QString text = QAccessibleWidget::text(t);
    // A field without a description is described by its placeholder text.
    if (t == QAccessible::Description && text.isEmpty())
        text = Edit()->placeholderText();
    return text;
}

void AccessibleLineEdit::setText(QAccessible::Text t, QString const& text)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    if (!Edit()->isReadOnly())
        Edit()->setText(text);
}

QAccessible::State AccessibleLineEdit::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    auto const* field = qobject_cast<TextField const*>(Edit());
    bool const readOnly = Edit()->isReadOnly() || (field && field->ShowsResult());
    state.editable = !readOnly;
    state.readOnly = readOnly;
    state.selectableText = true;
    state.passwordEdit = Edit()->echoMode() != QLineEdit::Normal;
    return state;
}

void* AccessibleLineEdit::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void AccessibleLineEdit::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !Edit()->hasSelectedText())
        return;
    *startOffset = Edit()->selectionStart();
    *endOffset = *startOffset + int(Edit()->selectedText().size());
}

int AccessibleLineEdit::selectionCount() const { return Edit()->hasSelectedText() ? 1 : 0; }

void AccessibleLineEdit::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void AccessibleLineEdit::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        Edit()->deselect();
}

void AccessibleLineEdit::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    int const length = characterCount();
    if (selectionIndex != 0 || !Normalize(startOffset, length) || !Normalize(endOffset, length))
        return;
    Edit()->setSelection(startOffset, endOffset - startOffset);
}

int AccessibleLineEdit::cursorPosition() const { return Edit()->cursorPosition(); }

void AccessibleLineEdit::setCursorPosition(int position) { Edit()->setCursorPosition(position); }

QString AccessibleLineEdit::text(int startOffset, int endOffset) const
{
    QString const shown = Shown();
    int const length = int(shown.size());
    if (!Normalize(startOffset, length) || !Normalize(endOffset, length) || endOffset < startOffset)
        return {};
    return shown.mid(startOffset, endOffset - startOffset);
}

QString AccessibleLineEdit::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
    int* endOffset) const
{
    return PieceNear(offset, boundaryType, 0, startOffset, endOffset);
}

QString AccessibleLineEdit::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
    int* startOffset, int* endOffset) const
{
    return PieceNear(offset, boundaryType, -1, startOffset, endOffset);
}

QString AccessibleLineEdit::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
    int* startOffset, int* endOffset) const
{
    return PieceNear(offset, boundaryType, 1, startOffset, endOffset);
}

// The piece at offset, or the one before (step -1) or after it (step 1).
// Past the text's start an empty piece at its start, past its end (or at an
// offset no piece holds) an empty piece at its end; before an offset no piece
// holds, the start.
QString AccessibleLineEdit::PieceNear(int offset, QAccessible::TextBoundaryType boundaryType, int step,
    int* startOffset, int* endOffset) const
{
    QString const shown = Shown();
    Pieces const pieces(shown, boundaryType);
    if (!Normalize(offset, pieces.Length()))
        return Cut(shown, {}, startOffset, endOffset);
    int const index = pieces.IndexAt(offset);
    int const wanted = index + step;
    if ((index < 0 && step < 0) || (index >= 0 && wanted < 0))
        return Cut(shown, { 0, 0 }, startOffset, endOffset);
    if (index < 0 || wanted >= pieces.Count())
        return Cut(shown, { pieces.Length(), pieces.Length() }, startOffset, endOffset);
    return Cut(shown, pieces.At(wanted), startOffset, endOffset);
}

int AccessibleLineEdit::characterCount() const { return int(Shown().size()); }

// The caret's rectangle is the one place the field tells where its scrolled
// text stands; every other character is measured from there.
QRect AccessibleLineEdit::characterRect(int offset) const
{
    QString const shown = Shown();
    if (offset < 0 || offset >= int(shown.size()))
        return {};
    Pieces const characters(shown, QAccessible::CharBoundary);
    Piece const character = characters.At(characters.IndexAt(offset));
    QRect const caret = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QFontMetrics const metrics(Edit()->font());
    int const caretAt = Edit()->cursorPosition();
    int const x = caret.x() + metrics.horizontalAdvance(shown.left(character.start))
        - metrics.horizontalAdvance(shown.left(caretAt));
    QRect const local(x, caret.y(), metrics.horizontalAdvance(shown.mid(character.start, character.end - character.start)),
        caret.height());
    return QRect(Edit()->mapToGlobal(local.topLeft()), local.size());
}

int AccessibleLineEdit::offsetAtPoint(QPoint const& point) const
{
    QPoint const local = Edit()->mapFromGlobal(point);
    if (!Edit()->rect().contains(local))
        return -1;
    return Edit()->cursorPositionAt(local);
}

void AccessibleLineEdit::scrollToSubstring(int startIndex, int endIndex)
{
    // Moving the caret to each end scrolls both into view, the start last.
    Edit()->setCursorPosition(endIndex);
    Edit()->setCursorPosition(startIndex);
}

QString AccessibleLineEdit::attributes(int offset, int* startOffset, int* endOffset) const
{
    int const length = characterCount();
    *startOffset = *endOffset = -1;
    if (!Normalize(offset, length))
        return {};
    *startOffset = 0;
    *endOffset = length;
    return {};
}

void AccessibleLineEdit::deleteText(int startOffset, int endOffset) { replaceText(startOffset, endOffset, {}); }

void AccessibleLineEdit::insertText(int offset, QString const& text) { replaceText(offset, offset, text); }

void AccessibleLineEdit::replaceText(int startOffset, int endOffset, QString const& text)
{
    int const length = characterCount();
    if (state().readOnly || !Normalize(startOffset, length) || !Normalize(endOffset, length)
        || endOffset < startOffset)
        return;
    // Through the selection, as typing does: the edit's undo history keeps it.
    if (endOffset > startOffset)
        Edit()->setSelection(startOffset, endOffset - startOffset);
    else
        Edit()->setCursorPosition(startOffset);
    Edit()->insert(text);
}
