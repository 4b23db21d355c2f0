/*
 * Gives texts in the interface's language or, while a SourceTexts object lives, in their Chinese
 * source. It does this through one file-wide flag that SourceTexts sets and, when destroyed,
 * restores to its earlier value, so nested ones unwind in order. Widgets keep their source text in
 * dynamic properties. SourceTextOf returns that source only under the flag, and for a field only
 * while the shown text it remembered still matches what the field shows now.
 */
#include "platform/interface_text.h"

#include "core/number_text.h"

#include <cmath>

#include <QCoreApplication>
#include <QVariant>
#include <QWidget>

namespace {

bool g_sourceTexts = false;

constexpr char kSourceProperty[] = "drelSourceText";
constexpr char kShownProperty[] = "drelShownText";

}

QString ResourceText(char const* text)
{
    if (!text)
        return {};
    // Under the flag no lookup is made, so the source comes back even when a translation is
    // installed.
    if (g_sourceTexts)
        return QString::fromUtf8(text);
    return QCoreApplication::translate(kResourceContext, text);
}

std::string ResourceTextUtf8(char const* text) { return ResourceText(text).toStdString(); }

SourceTexts::SourceTexts()
    : m_previous(g_sourceTexts)
{
    g_sourceTexts = true;
}

SourceTexts::~SourceTexts() { g_sourceTexts = m_previous; }

bool SourceTextsWanted() { return g_sourceTexts; }

void KeepSourceText(QWidget& widget, QString const& source) { widget.setProperty(kSourceProperty, source); }

void KeepFieldSourceText(QWidget& field, QString const& source, QString const& shown)
{
    field.setProperty(kSourceProperty, source);
    field.setProperty(kShownProperty, shown);
}

QString SourceTextOf(QWidget const& widget, QString const& shown)
{
    if (!g_sourceTexts)
        return shown;
    auto const source = widget.property(kSourceProperty);
    if (!source.isValid())
        return shown;
    // A field the student or the dialog wrote into since shows its own text.
    auto const kept = widget.property(kShownProperty);
    // A field whose text has changed since it was kept gives what it shows now, not the stale
    // source.
    if (kept.isValid() && kept.toString() != shown)
        return shown;
    return source.toString();
}

QString FieldSourceTextOf(QWidget const& field, QString const& shown)
{
    // A widget kept only by KeepSourceText has no shown property, so here it gives its shown text.
    return field.property(kShownProperty).isValid() ? SourceTextOf(field, shown) : shown;
}

QString NumberText(double value)
{
    if (std::isnan(value))
        return QCoreApplication::translate("NumberText", kUndefinedNumberText);
    return QString::fromStdString(FormatNumber(value));
}
