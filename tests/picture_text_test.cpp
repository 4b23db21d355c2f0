// What a screen reader says of each circuit picture against what the picture
// shows: every value printed in the drawing (10mA, 4μF, 0.5H, ...) is in its
// description, in Chinese and in English, and a description says the picture
// has no values, or no capacitor, only where the drawing has none.

#include "platform/interface_language.h"
#include "platform/resources.h"
#include "resources/resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Drawing {
    QStringList values; // the labels that are a number with a unit, as printed
    QStringList labels; // every text of the drawing
};

Drawing ReadDrawing(int id)
{
    QFile file(QStringLiteral(":/pictures/%1.svg").arg(id));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "no picture " << id;
    static QRegularExpression const value(QStringLiteral(R"(^\d+(\.\d+)?[pnμumkM]?(Ω|V|A|S|F|H)$)"));
    Drawing drawing;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"text")
            continue;
        auto const text = xml.readElementText().trimmed();
        drawing.labels << text;
        if (value.match(text).hasMatch())
            drawing.values << text;
    }
    EXPECT_FALSE(xml.hasError()) << id << ": " << xml.errorString().toStdString();
    return drawing;
}

// What a description may claim the picture lacks, in each language, and
// the label the drawing would show for it.
struct Absence {
    char const* chinese;
    char const* english;
    char const* label;
};

constexpr Absence kAbsences[] = {
    { "图中没有电容", "no capacitor", "C" },
    { "图中没有开关", "no switch", "S" },
    { "图中没有电感", "no inductor", "L" },
    { "图中没有电阻", "no resistor", "R" },
};

class PictureText : public ::testing::TestWithParam<char const*> {
protected:
    // Chinese as written; English through the program's translation.
    QString Described(char const* text) const
    {
        if (QString(GetParam()) == "zh")
            return QString::fromUtf8(text);
        return QCoreApplication::translate("Resources", text);
    }

    void SetUp() override
    {
        if (QString(GetParam()) == "en") {
            m_english = InstallProgramTranslations(QLocale(QLocale::English));
            ASSERT_NE(m_english, nullptr);
        }
    }

    std::unique_ptr<QTranslator> m_english;
};

TEST_P(PictureText, SaysWhatThePictureShows)
{
    bool const chinese = QString(GetParam()) == "zh";
    auto const texts = kPictureTexts;
    ASSERT_FALSE(texts.empty());
    for (auto const& picture : texts) {
        SCOPED_TRACE(picture.id);
        auto const drawing = ReadDrawing(picture.id);
        auto const description = Described(picture.description);
        for (auto const& value : drawing.values)
            EXPECT_TRUE(description.contains(value)) << value.toStdString() << " is drawn but not said in: "
                                                     << description.toStdString();
        bool const saysNoValues = chinese ? description.contains(QStringLiteral("未标数值"))
                                          : description.contains(QStringLiteral("no values"));
        EXPECT_FALSE(saysNoValues && !drawing.values.isEmpty())
            << description.toStdString() << "\ndrawn values: " << drawing.values.join(' ').toStdString();
        for (auto const& absence : kAbsences) {
            if (description.contains(QString::fromUtf8(chinese ? absence.chinese : absence.english))) {
                EXPECT_FALSE(drawing.labels.contains(QString::fromUtf8(absence.label)))
                    << description.toStdString() << "\nbut the picture labels " << absence.label;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, PictureText, ::testing::Values("zh", "en"));

TEST(PictureTexts, EveryPictureIsDescribedOnce)
{
    QStringList files = QDir(QStringLiteral(":/pictures")).entryList({ QStringLiteral("*.svg") });
    ASSERT_FALSE(files.isEmpty());
    QStringList described;
    for (auto const& picture : kPictureTexts)
        described << QStringLiteral("%1.svg").arg(picture.id);
    files.sort();
    described.sort();
    EXPECT_EQ(described, files);
}

}
