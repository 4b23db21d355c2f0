/*
 * Supplies two translators: Qt's own catalogue for the locale, and a built-in one that answers
 * only the framework context from a table of Chinese texts. FrameworkText asks in that context, so
 * it yields Chinese while the object from InstallFrameworkTranslations is alive. Otherwise it
 * yields the source text unchanged.
 */
#include "platform/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <string_view>

namespace {

// FrameworkText and the translator must use this same context, or no text is ever found.
constexpr char const* kContext = "drel framework";

// A string_view makes the search compare contents, not pointers.
struct Translation {
    std::string_view english;
    char const* chinese;
};

// Every framework text with its Chinese, in the words the system's own
// dialogs use on a Chinese desktop.
constexpr Translation kChinese[] = {
    { "Please enter a number.", "请输入一个数字。" },
    { "Open", "打开" },
    { "Save As", "另存为" },
    { "All Files (*.*)", "所有文件 (*.*)" },
    { "Untitled", "无标题" },
    { "Cannot open \"%1\": it is a folder.", "无法打开“%1”：它是一个文件夹。" },
    { "Cannot open \"%1\": it is not a regular file (it is a pipe, a device or a socket).",
        "无法打开“%1”：它不是普通文件（而是管道、设备或套接字）。" },
    { "Cannot open the file \"%1\": %2.", "无法打开文件“%1”：%2。" },
    { "Cannot save the file \"%1\": %2.", "无法保存文件“%1”：%2。" },
    { "Do you want to save the changes to \"%1\"?", "是否保存对“%1”的更改？" },
    { "&Save", "保存(&S)" },
    { "drel Lab (*.drel)", "drel 实验 (*.drel)" },
    { "Do&n't Save", "不保存(&N)" },
    { "Cancel", "取消" },
    { "The printer could not be started.", "无法启动打印机。" },
    { "The document could not be printed: the printer stopped before the end.",
        "无法打印文档：打印机在结束前停止了。" },
    { "The settings cannot be saved in \"%1\", so the list of recent files will not be kept.",
        "无法将设置保存到“%1”，最近的文件列表将不会保留。" },
};

class FrameworkTranslator : public QTranslator {
public:
    // The table is built in, so this translator never counts as empty, unlike a QTranslator with
    // no file loaded.
    bool isEmpty() const override { return false; }

    QString translate(char const* context, char const* sourceText, char const* /*disambiguation*/,
        int /*n*/) const override
    {
        // An empty result tells Qt there is no translation here, so other contexts fall through to
        // other translators or to the source text.
        if (!context || !sourceText || std::string_view(context) != kContext)
            return {};
        // The match is exact, punctuation included; a text missing from the table stays in
        // English.
        auto const it = std::ranges::find(kChinese, std::string_view(sourceText), &Translation::english);
        return it == std::end(kChinese) ? QString() : QString::fromUtf8(it->chinese);
    }
};

}

std::unique_ptr<QTranslator> InstallQtTranslations(QLocale const& locale)
{
    auto translator = std::make_unique<QTranslator>();
    // Tries qtbase_zh_CN.qm, then qtbase_zh.qm, for each of the locale's UI languages.
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    return translator;
}

std::unique_ptr<QTranslator> InstallFrameworkTranslations(QLocale const& locale)
{
    // Only the language is checked, so every Chinese locale, whatever its script or region, gets
    // the Simplified table.
    if (locale.language() != QLocale::Chinese)
        return nullptr;
    auto translator = std::make_unique<FrameworkTranslator>();
    if (!QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    return translator;
}

QString FrameworkText(char const* text) { return QCoreApplication::translate(kContext, text); }
