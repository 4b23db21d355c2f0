#pragma once

// What a screen reader reads of a line edit.
//
// Qt's own accessible text of a line edit (6.4) cannot serve a screen reader:
// asked for the word at the end of the text it loops for good, and it cuts
// the last character off the line it reports. Every line edit of the program
// (the dialogs' number fields, the file prompts, the print and page-setup
// dialogs, spin boxes, the student's details) gets an accessible interface of
// its own, made by a factory that Qt asks before its own: every text query is
// answered from the text as shown, at every offset and boundary, in one pass.
// Role, states, name, value, actions and editing stay what Qt gives a line
// edit; a number field also says when the dialog only writes it, and its
// whole value when the field is too narrow for it.

#include "platform/edit_control.h"

#include <QAccessibleWidget>

class AccessibleLineEdit : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface {
public:
    explicit AccessibleLineEdit(QLineEdit* edit);

    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, QString const& text) override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
        int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
        int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
        int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(QPoint const& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, QString const& text) override;
    void replaceText(int startOffset, int endOffset, QString const& text) override;

private:
    QLineEdit* Edit() const;
    QString Shown() const;
    QString PieceNear(int offset, QAccessible::TextBoundaryType boundaryType, int step, int* startOffset,
        int* endOffset) const;
};

// A label that shows a curve panel's plot or a circuit picture is read as an
// image, so that a screen reader says its name and description as it takes
// the focus, not as a line of text.
void ReadAsImage(QWidget* label);

// Installs the factory so that Qt asks it before its own, also when called
// before the application object exists.
void InstallLineEditAccessibility();
