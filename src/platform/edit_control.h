#pragma once

// The text field of the dialogs, every edit control of a template (number
// fields, result fields, the student's details): a line edit that shows its
// whole text in a tooltip when the field is too narrow for it, and knows
// whether the dialog only writes it.

#include <QLineEdit>
#include <QString>

class TextField : public QLineEdit {
    Q_OBJECT

public:
    explicit TextField(QWidget* parent);

    // A field whose value the dialog writes but never reads back
    // (ControlStyle::ShowsResult, set by the screen reader's naming): its
    // accessible text interface tells assistive technology it is read-only.
    // The student may still type into it.
    void SetShowsResult(bool result) { m_result = result; }
    bool ShowsResult() const { return m_result; }

    // Whether the text is wider than the field shows: a result in a narrow
    // table cell ("0.13(" of "0.133333333333333"). Such a field shows its
    // whole text in a tooltip and says it in its accessible name.
    bool CutsItsText() const;

protected:
    bool event(QEvent* event) override;

private:
    bool m_result { false };
};

// Writes a field as the dialog writes its fields: the text, the caret at its
// start, nothing selected, nothing to undo. A field whose text is already
// that, with nothing to undo, keeps its text and only has its caret and
// selection put back: writing it again would repaint it and tell a screen
// reader of a change that is none, and a press writes every field.
void WriteFieldText(QLineEdit& edit, QString const& text);
