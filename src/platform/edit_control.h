#pragma once

// The text field of the dialogs: a line edit that shows its whole text in a
// tooltip when the field is too narrow for it, and knows whether the dialog
// only writes it.

#include <QLineEdit>
#include <QString>

class NumberEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit NumberEdit(QWidget* parent);

    // A field whose value the dialog writes but never reads back: assistive
    // technology is told it is read-only. The student may still type into it.
    void SetReportsResult(bool result) { m_result = result; }
    bool ReportsResult() const { return m_result; }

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
// start, nothing selected, nothing to undo. A field that shows exactly that
// already, untouched since, is left as it is: writing it again would change
// nothing but repaint it, and a press writes every field.
void WriteFieldText(QLineEdit& edit, QString const& text);
