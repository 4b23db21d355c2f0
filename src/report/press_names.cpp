/*
 * Builds what a row of the measurement record shows for a press: PressName starts from
 * PressedButtonName and appends one bracketed form for the checked radio, one for a field that
 * failed to read, and one per press message. PressedFieldTexts gives one text per entry of
 * shown.fields, in that order.
 */
#include "report/press_names.h"

#include "description/dialog_description.h"
#include "platform/dialog.h"

#include "platform/interface_text.h"

#include <QCoreApplication>

namespace {

// A form PressName adds, in the source texts while a SourceTexts lives (the
// record keeps those).
QString Form(char const* form)
{
    // QT_TRANSLATE_NOOP at each call site only marks the text for extraction; the lookup happens
    // here, under the same "PressNames" context.
    return SourceTextsWanted() ? QString::fromUtf8(form) : QCoreApplication::translate("PressNames", form);
}

}

QString PressedButtonName(ShownButton const& button)
{
    // A group name wins over the part name, and with neither the caption stands alone.
    QString const& context = button.group.isEmpty() ? button.part : button.group;
    return context.isEmpty() ? button.caption : context + QLatin1Char(' ') + button.caption;
}

QString PressName(CDialog const& dialog, DialogDescription const& shown, int button)
{
    // An unknown button index leaves the name empty, but the suffixes below are still appended.
    auto const* pressed = shown.Button(button);
    QString name = pressed ? PressedButtonName(*pressed) : QString();
    if (!shown.checkedRadio.isEmpty())
        name += Form(QT_TRANSLATE_NOOP("PressNames", "（%1）")).arg(shown.checkedRadio);
    if (auto const failed = dialog.ReadingFailure()) {
        auto const* field = shown.Field(*failed);
        name += Form(QT_TRANSLATE_NOOP("PressNames", "（“%1”不是数字，未计算）")).arg(field ? field->name : QString());
    }
    // A message a handler shows over its dialog refuses the values.
    for (auto const& message : dialog.PressMessages())
        name += Form(QT_TRANSLATE_NOOP("PressNames", "（未计算：%1）")).arg(message.simplified());
    return name;
}

QStringList PressedFieldTexts(DialogDescription const& shown, int button)
{
    auto const* pressed = shown.Button(button);
    QString const part = pressed ? pressed->part : QString();
    QStringList texts;
    for (auto const& field : shown.fields) {
        // With no button found, part is empty, so only fields with no context count as used.
        bool const used = !field.hidden && (field.context.isEmpty() || field.context == part);
        // An empty text for an unused field keeps each text in its field's record column.
        texts << (used ? field.text : QString());
    }
    return texts;
}
