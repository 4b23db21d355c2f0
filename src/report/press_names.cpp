#include "report/press_names.h"

#include "platform/dialog.h"
#include "platform/interface_text.h"
#include "platform/resources.h"
#include "report/dialog_contents.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The name of the group or table a button belongs to, from the template.
QString ContextOf(DialogTemplate const& dialogTemplate, int button)
{
    for (auto const& table : dialogTemplate.tables)
        if (table.button == button)
            return ResourceText(table.name);
    for (auto const& group : dialogTemplate.groups)
        if (std::ranges::find(group.controls, button) != group.controls.end())
            return ResourceText(group.name);
    return {};
}

}

QString PressName(CDialog const& dialog, int button)
{
    QString name = ButtonCaption(dialog, button);
    if (auto const* dialogTemplate = FindDialogTemplate(dialog.TemplateId())) {
        QString const context = ContextOf(*dialogTemplate, button);
        if (!context.isEmpty())
            name = context + QLatin1Char(' ') + name;
    }
    QString const circuit = CheckedRadioCaption(dialog);
    if (!circuit.isEmpty())
        name += QCoreApplication::translate("PressNames", "（%1）").arg(circuit);
    if (auto const failed = dialog.ReadingFailure()) {
        QString field;
        for (auto const& shown : ShownFields(dialog))
            if (shown.id == *failed)
                field = shown.name;
        name += QCoreApplication::translate("PressNames", "（“%1”不是数字，按此前的值计算）").arg(field);
    }
    // A message a handler shows over its dialog refuses the values.
    for (auto const& message : dialog.PressMessages())
        name += QCoreApplication::translate("PressNames", "（未计算：%1）").arg(message.simplified());
    return name;
}

QStringList PressedFieldTexts(CDialog const& dialog, int button, std::vector<ShownField> const& fields)
{
    QString const part = PartOfControl(dialog, button);
    QStringList texts;
    for (auto const& field : fields) {
        bool const used = !field.hidden && (field.context.isEmpty() || field.context == part);
        texts << (used ? field.text : QString());
    }
    return texts;
}
