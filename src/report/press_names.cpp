#include "report/press_names.h"

#include "description/dialog_description.h"
#include "platform/dialog.h"

#include <QCoreApplication>

QString PressName(CDialog const& dialog, DialogDescription const& shown, int button)
{
    auto const* pressed = shown.Button(button);
    QString name = pressed ? pressed->caption : QString();
    QString const context = !pressed ? QString() : pressed->group.isEmpty() ? pressed->part : pressed->group;
    if (!context.isEmpty())
        name = context + QLatin1Char(' ') + name;
    if (!shown.checkedRadio.isEmpty())
        name += QCoreApplication::translate("PressNames", "（%1）").arg(shown.checkedRadio);
    if (auto const failed = dialog.ReadingFailure()) {
        auto const* field = shown.Field(*failed);
        name += QCoreApplication::translate("PressNames", "（“%1”不是数字，未计算）").arg(field ? field->name : QString());
    }
    // A message a handler shows over its dialog refuses the values.
    for (auto const& message : dialog.PressMessages())
        name += QCoreApplication::translate("PressNames", "（未计算：%1）").arg(message.simplified());
    return name;
}

QStringList PressedFieldTexts(DialogDescription const& shown, int button)
{
    auto const* pressed = shown.Button(button);
    QString const part = pressed ? pressed->part : QString();
    QStringList texts;
    for (auto const& field : shown.fields) {
        bool const used = !field.hidden && (field.context.isEmpty() || field.context == part);
        texts << (used ? field.text : QString());
    }
    return texts;
}
