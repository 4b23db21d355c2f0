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
    // The focused field is written anyway: setting its text also restarts
    // the caret's blinking where the student looks.
    bool const untouched = edit.cursorPosition() == 0 && !edit.hasSelectedText() && !edit.isUndoAvailable()
        && !edit.isRedoAvailable() && !edit.isModified() && !edit.hasFocus();
    if (untouched && edit.text() == text)
        return;
    edit.setText(text);
    edit.setCursorPosition(0);
}
