#include "platform/edit_control.h"

#include <QHelpEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

TextField::TextField(QWidget* parent)
    : QLineEdit(parent)
{
}

bool TextField::CutsItsText() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    auto const contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    auto const margins = textMargins();
    // The line edit keeps two pixels on each side of its text.
    int const room = contents.width() - margins.left() - margins.right() - 4;
    return fontMetrics().horizontalAdvance(text()) > room;
}

bool TextField::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        auto const* help = static_cast<QHelpEvent*>(event);
        if (CutsItsText())
            QToolTip::showText(help->globalPos(), text(), this, rect());
        else
            QToolTip::hideText();
        return true;
    }
    return QLineEdit::event(event);
}

void WriteFieldText(QLineEdit& edit, QString const& text)
{
    if (edit.text() != text || edit.isUndoAvailable() || edit.isRedoAvailable()) {
        edit.setText(text);
        edit.setCursorPosition(0);
        return;
    }
    // The same text is not written again: a screen reader hears each write
    // as a deletion and an insertion, and a press writes every field of its
    // dialog. Only where the student left the caret and the selection is
    // undone.
    if (edit.hasSelectedText())
        edit.deselect();
    if (edit.cursorPosition() != 0)
        edit.setCursorPosition(0);
    edit.setModified(false);
}
