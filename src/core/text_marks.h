#pragma once

// Marks a text written as data (a dialog template, a menu table, a sentence
// the physics returns) for translation without including Qt: the text stays
// the Simplified Chinese source, lupdate collects it under its context, and
// the code that shows it translates it with QCoreApplication::translate and
// the same context. The definition is Qt's own, so the two agree wherever
// both are seen.

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
