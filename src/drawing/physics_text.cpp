/*
 * Translates physics texts in the Physics context. A refusal with no whole-sentence translation is
 * split into its names and its ending, and each part is translated and joined again.
 */
#include "drawing/physics_text.h"

#include "core/text_marks.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QString Translated(QString const& source)
{
    return QCoreApplication::translate(kPhysicsContext, source.toUtf8().constData());
}

// "和" joins the last name, "、" the others; each name translated.
QString NamesText(QString const& names)
{
    QString const lastJoin = QStringLiteral("和");
    // Example: "电感L和电容C", the sentence less its ending, splits at its last 和 into 电感L and 电容C,
    // joined again by the translated 和; earlier names split at 、.
    int const last = int(names.lastIndexOf(lastJoin));
    QStringList parts = (last < 0 ? names : names.left(last)).split(QStringLiteral("、"));
    if (last >= 0)
        parts << names.mid(last + lastJoin.size());
    QString text;
    for (int i = 0; i < parts.size(); ++i) {
        if (i > 0)
            text += Translated(i + 1 == parts.size() ? lastJoin : QStringLiteral("、"));
        text += Translated(parts[i]);
    }
    return text;
}

}

QString PhysicsText(std::string_view text) { return Translated(QString::fromUtf8(text.data(), qsizetype(text.size()))); }

QString RefusalText(std::string const& why)
{
    QString const source = QString::fromStdString(why);
    QString const whole = Translated(source);
    if (whole != source)
        return whole;
    for (char const* ending : { QT_TRANSLATE_NOOP("Physics", "必须大于零。"), QT_TRANSLATE_NOOP("Physics", "不能为负。") }) {
        QString const end = QString::fromUtf8(ending);
        // A sentence that is only the ending has no names to join; a refusal that matches no
        // ending comes back untranslated.
        if (!source.endsWith(end) || source.size() == end.size())
            continue;
        QString text = NamesText(source.chopped(end.size())) + Translated(end);
        // A sentence begins with a capital in the languages that have them.
        text[0] = text[0].toUpper();
        return text;
    }
    return source;
}
