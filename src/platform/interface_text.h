#pragma once

// The texts written as data (dialog templates, menus, the experiments'
// titles, picture descriptions) are Simplified Chinese sources marked with
// QT_TRANSLATE_NOOP("Resources", ...); they show in the interface's language
// through ResourceText. A measurement record names its columns in the source
// texts whatever the language, so that a record written under one language
// reads under the other: it takes the names while a SourceTexts object lives.

#include <QString>

#include <string>

class QWidget;

inline constexpr char kResourceContext[] = "Resources";

// text in the interface's language; the source itself while a SourceTexts
// lives, or when no translation is installed. Empty for null.
QString ResourceText(char const* text);

// The same as UTF-8, for a field a dialog writes a resource text into (a
// field shows what it is given, untranslated).
std::string ResourceTextUtf8(char const* text);

// The text a number field shows for a value: FormatNumber's, with a
// not-a-number's word in the interface's language ("无定义", "undefined").
QString NumberText(double value);

// While one lives, ResourceText and SourceTextOf give the source texts.
class SourceTexts {
public:
    SourceTexts();
    ~SourceTexts();
    SourceTexts(SourceTexts const&) = delete;
    SourceTexts& operator=(SourceTexts const&) = delete;

private:
    bool m_previous;
};

bool SourceTextsWanted();

// Remembers beside a widget the source text of what it shows (the caller
// shows the translation).
void KeepSourceText(QWidget& widget, QString const& source);
// A field a dialog writes a resource text into (a result word) keeps its
// source beside it for as long as it shows that text.
void KeepFieldSourceText(QWidget& field, QString const& source, QString const& shown);
// The text widget shows, or, while a SourceTexts lives, the source it was
// given (shown when it has none, or when a field shows another text by now).
QString SourceTextOf(QWidget const& widget, QString const& shown);
// The same for a field's text: the source only of what KeepFieldSourceText kept.
QString FieldSourceTextOf(QWidget const& field, QString const& shown);
