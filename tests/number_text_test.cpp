// Number text of the fields: the writing and reading rules, with the examples
// students meet (results of 0/0 and 1/0 included).

#include "core/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>

namespace {

double Bits(std::uint64_t bits) { return std::bit_cast<double>(bits); }

double InvalidOperation()
{
    volatile double zero = 0.0;
    return zero / zero;
}

struct FormatCase {
    double value;
    char const* text;
};

class FormatNumberTest : public testing::TestWithParam<FormatCase> { };

TEST_P(FormatNumberTest, WritesFifteenSignificantDigits)
{
    EXPECT_EQ(FormatNumber(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Examples, FormatNumberTest,
    testing::Values(FormatCase { 0.0, "0" }, FormatCase { -0.0, "-0" }, FormatCase { 1.0 / 3.0, "0.333333333333333" },
        FormatCase { 0.1 + 0.2, "0.3" }, FormatCase { 2.0e-5, "2e-005" }, FormatCase { 0.0001, "0.0001" },
        FormatCase { 0.000123, "0.000123" }, FormatCase { 1.0e-7, "1e-007" }, FormatCase { 1.0e15, "1e+015" },
        FormatCase { 123456789012345.0, "123456789012345" },
        FormatCase { 1234567890123456.0, "1.23456789012346e+015" }, FormatCase { -2.5, "-2.5" },
        FormatCase { 0.111111, "0.111111" }, FormatCase { 5.0 / 45.0, "0.111111111111111" },
        FormatCase { -1.0 / 15.0, "-0.0666666666666667" }, FormatCase { 100.0, "100" },
        FormatCase { 1e300, "1e+300" }, FormatCase { -1.5e-300, "-1.5e-300" },
        FormatCase { 5e-324, "4.94065645841247e-324" },
        // Rounding to 15 digits can carry into the next decade and so change the form.
        FormatCase { 99999999999999.95, "100000000000000" }, FormatCase { 999999999999999.9, "1e+015" },
        FormatCase { 0.000099999999999999995, "0.0001" }));

// Words a student understands, whatever the bits of a not-a-number.
INSTANTIATE_TEST_SUITE_P(NotFinite, FormatNumberTest,
    testing::Values(FormatCase { std::numeric_limits<double>::infinity(), "\u221E" },
        FormatCase { -std::numeric_limits<double>::infinity(), "\u2212\u221E" },
        FormatCase { Bits(0xFFF8000000000000), "无定义" }, FormatCase { Bits(0x7FF8000000000000), "无定义" },
        FormatCase { Bits(0xFFF8000000000001), "无定义" }, FormatCase { Bits(0x7FF0000000000001), "无定义" }));

TEST(FormatNumber, InvalidOperationShowsUndefined)
{
    EXPECT_EQ(FormatNumber(InvalidOperation()), "无定义");
    volatile double zero = 0.0;
    EXPECT_EQ(FormatNumber(1.0 / zero), "\u221E");
    EXPECT_EQ(FormatNumber(-1.0 / zero), "\u2212\u221E");
}

struct ParseCase {
    char const* text;
    std::optional<double> value;
};

void PrintTo(ParseCase const& parse, std::ostream* out)
{
    *out << '"' << parse.text << '"';
}

class ParseNumberTest : public testing::TestWithParam<ParseCase> { };

TEST_P(ParseNumberTest, ReadsLeadingDecimalNumber)
{
    auto const read = ParseNumber(GetParam().text);
    ASSERT_EQ(read.has_value(), GetParam().value.has_value()) << '"' << GetParam().text << '"';
    if (read) {
        EXPECT_EQ(*read, *GetParam().value) << '"' << GetParam().text << '"';
    }
}

constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(Examples, ParseNumberTest,
    testing::Values(ParseCase { "12abc", 12.0 }, ParseCase { ".5", 0.5 }, ParseCase { "5.", 5.0 },
        ParseCase { "1e3", 1000.0 },
        ParseCase { "1e999", kInf }, ParseCase { "-1e999", -kInf }, ParseCase { "1e-999", 0.0 },
        ParseCase { "+7", 7.0 }, ParseCase { " \t\r\n 3 Ohm", 3.0 }, ParseCase { "1e", 1.0 },
        ParseCase { "1e+", 1.0 }, ParseCase { "2E-2", 0.02 }, ParseCase { "1e-7", 1.0e-7 },
        ParseCase { "0.111111", 0.111111 },
        ParseCase { "0000000000000000000000012.5e1", 125.0 }, ParseCase { "4.9e-324", 5e-324 },
        ParseCase { "1e-310", 1e-310 }, ParseCase { "1.7976931348623157e308", 1.7976931348623157e308 },
        ParseCase { "1.8e308", kInf }, ParseCase { "0e99999999999999999999", 0.0 },
        ParseCase { "1e99999999999999999999", kInf }, ParseCase { "0.0000000000000000000001e22", 1.0 }));

INSTANTIATE_TEST_SUITE_P(Unreadable, ParseNumberTest,
    testing::Values(ParseCase { "", std::nullopt }, ParseCase { "abc", std::nullopt }, ParseCase { ".", std::nullopt },
        ParseCase { "-", std::nullopt }, ParseCase { "+", std::nullopt }, ParseCase { "e5", std::nullopt },
        ParseCase { "inf", std::nullopt }, ParseCase { "nan", std::nullopt }, ParseCase { "   ", std::nullopt },
        ParseCase { "-.e3", std::nullopt }, ParseCase { "欧姆5", std::nullopt },
        // The old C library's texts are no number drel writes: never read as 1 or -1.
        ParseCase { "1.#INF", std::nullopt }, ParseCase { "-1.#IND", std::nullopt },
        ParseCase { "1.#QNAN", std::nullopt }, ParseCase { "\u221E\u221E", std::nullopt }));

// Values as engineers and students write them: an SI prefix after the number
// (p n u µ μ m k M G, with K and the Chinese prefix characters beside them),
// with or without a blank and a unit; full-width forms from a Chinese input
// method. The values are the decimal numbers meant, correctly rounded, so
// they compare exactly with the literals.
INSTANTIATE_TEST_SUITE_P(WithPrefixes, ParseNumberTest,
    testing::Values(ParseCase { "4.7k", 4700.0 }, ParseCase { "4.7 kΩ", 4700.0 }, ParseCase { "4.7kΩ", 4700.0 }, ParseCase { "4.7 k\u2126", 4700.0 },
        ParseCase { "4.7 k", 4700.0 }, ParseCase { "4.7K", 4700.0 }, ParseCase { "4.7 kohm", 4700.0 },
        ParseCase { "4.7 kOhms", 4700.0 }, ParseCase { "4.7 k欧", 4700.0 }, ParseCase { "4.7千欧", 4700.0 },
        ParseCase { "10u", 1e-5 }, ParseCase { "10 μF", 1e-5 }, ParseCase { "10µF", 1e-5 },
        ParseCase { "10 uF", 1e-5 }, ParseCase { "10微法", 1e-5 }, ParseCase { "2.2M", 2.2e6 },
        ParseCase { "2.2 MΩ", 2.2e6 }, ParseCase { "2.2兆欧", 2.2e6 }, ParseCase { "2 Meg", 2e6 },
        ParseCase { "2MEG", 2e6 }, ParseCase { "2 megohm", 2e6 }, ParseCase { "5 mA", 0.005 },
        ParseCase { "5mH", 0.005 }, ParseCase { "1 m", 0.001 }, ParseCase { "100 nF", 1e-7 },
        ParseCase { "2000pF", 2e-9 }, ParseCase { "3 G", 3e9 }, ParseCase { "-4.7k", -4700.0 },
        ParseCase { "1e3k", 1e6 }, ParseCase { "2.5 krad/s", 2500.0 }, ParseCase { "1.5 kV", 1500.0 },
        ParseCase { "4.7k)", 4700.0 }, ParseCase { "1 k 2", 1000.0 },
        // A prefix beyond a double's range saturates as an exponent does.
        ParseCase { "1e308k", kInf }, ParseCase { "1e-320p", 0.0 },
        // Words that are no prefix are ignored, as before.
        ParseCase { "3 Ohm", 3.0 }, ParseCase { "3Ohm", 3.0 }, ParseCase { "5 V", 5.0 }, ParseCase { "2 H", 2.0 },
        ParseCase { "3 欧", 3.0 }, ParseCase { "5 Ω", 5.0 },
        ParseCase { "100 ohm (R1)", 100.0 },
        // A line break or any Unicode blank separates the number from its
        // prefix as a blank does (a word processor writes "4.7 kΩ" with a
        // no-break space).
        ParseCase { "4.7\u00A0kΩ", 4700.0 }, ParseCase { "4.7\u202Fk", 4700.0 }, ParseCase { "4.7\u2009k", 4700.0 },
        ParseCase { "4.7\u200Bk", 4700.0 }, ParseCase { "4.7\nk", 4700.0 }, ParseCase { "4.7\r\nk", 4700.0 },
        ParseCase { "\uFEFF12\u00A0", 12.0 },
        // Femto and tera, which the readout writes too.
        ParseCase { "1 fF", 1e-15 }, ParseCase { "2 T", 2e12 }, ParseCase { "3f", 3e-15 },
        // One-character unit signs read as their letters.
        ParseCase { "4.7 \u33C0", 4700.0 }, ParseCase { "2 \u338C", 2e-6 }, ParseCase { "3\u338A", 3e-12 },
        ParseCase { "5 \u33B7", 0.005 }, ParseCase { "1\u33C1", 1e6 },
        // The minus signs a report or word processor prints.
        ParseCase { "\u22125", -5.0 }, ParseCase { "\u22124.7k", -4700.0 },
        // The words drel writes for values that are not finite.
        ParseCase { "\u221E", kInf }, ParseCase { "+\u221E", kInf }, ParseCase { "\u2212\u221E", -kInf },
        ParseCase { " -\u221E ", -kInf },
        // Full-width forms.
        ParseCase { "１５００", 1500.0 }, ParseCase { "－１．５ｅ３", -1500.0 }, ParseCase { "＋２", 2.0 },
        ParseCase { "４．７ｋ", 4700.0 }, ParseCase { "\u30001500", 1500.0 }, ParseCase { "１０ ｍＨ", 0.01 }));

// Texts whose leading number would drop digits that were meant, and words
// that begin with a prefix letter without being a prefix: refused, so the
// student is asked again instead of a value being silently misread.
INSTANTIATE_TEST_SUITE_P(Refused, ParseNumberTest,
    testing::Values(ParseCase { "2,000", std::nullopt }, ParseCase { "1,5", std::nullopt },
        ParseCase { "２，０００", std::nullopt }, ParseCase { "0x10", std::nullopt }, ParseCase { "4k7", std::nullopt },
        ParseCase { "2 000", std::nullopt }, ParseCase { "7\t8", std::nullopt }, ParseCase { "1.2.3", std::nullopt }, ParseCase { "1/3", std::nullopt },
        ParseCase { "10^3", std::nullopt }, ParseCase { "1e5e3", std::nullopt }, ParseCase { "1。5", std::nullopt },
        ParseCase { "10 min", std::nullopt }, ParseCase { "2 kilo", std::nullopt }, ParseCase { "1 mm", std::nullopt },
        ParseCase { "100 microfarad", std::nullopt }, ParseCase { "2 mega", std::nullopt },
        ParseCase { "5 mh", std::nullopt }, ParseCase { "5千克", std::nullopt },
        ParseCase { "4.7kΩ2", std::nullopt }, ParseCase { "k5", std::nullopt }, ParseCase { "ｋ", std::nullopt },
        // Digits after a blank or a line break were meant as part of the number.
        ParseCase { "7\r\n8", std::nullopt }, ParseCase { "5\x01" "6", std::nullopt },
        ParseCase { "2 \n000", std::nullopt }, ParseCase { "1\n000", std::nullopt },
        ParseCase { "2\u00A0000", std::nullopt },
        // Digits and exponent marks the reader does not take.
        ParseCase { "10\u00B3", std::nullopt }, ParseCase { "10\u207B\u2076", std::nullopt },
        ParseCase { "1\u00BD", std::nullopt }, ParseCase { "1\u0662\u0663", std::nullopt },
        ParseCase { "1\u4E07", std::nullopt }, ParseCase { "1 \u00D7 10", std::nullopt },
        ParseCase { "2 ^ 3", std::nullopt }, ParseCase { "3\u2460", std::nullopt }));

TEST(ParseNumber, KeepsTheSignOfZero)
{
    auto const read = ParseNumber("-0");
    ASSERT_TRUE(read);
    EXPECT_TRUE(std::signbit(*read));
}

TEST(ParseNumber, ReadsTheWholeText)
{
    // A cut could fall inside the number, or before the word that refuses it.
    EXPECT_EQ(ParseNumber(std::string(395, ' ') + "12345"), 12345.0);
    EXPECT_EQ(ParseNumber(std::string(399, ' ') + "5k"), 5000.0);
    EXPECT_EQ(ParseNumber("1" + std::string(398, '0') + "e-398"), 1.0);
    EXPECT_EQ(ParseNumber("12" + std::string(397, ' ') + "000"), std::nullopt);
}

TEST(ParseNumber, RoundsLongDecimalsCorrectly)
{
    // Just above the halfway point between 1 and the next double: must round up.
    EXPECT_EQ(ParseNumber("1.00000000000000011102230246251565404236316680908203126"), std::nextafter(1.0, 2.0));
    EXPECT_EQ(ParseNumber("1.00000000000000011102230246251565404236316680908203124"), 1.0);
}

TEST(NumberText, ReadingBackGivesTheValueToFifteenDigits)
{
    for (double const value : { 1.0 / 3.0, 2.0e-5, -0.0666666666666667, 1234567890123456.0, 6.02214076e23, 1e-300,
             kInf, -kInf }) {
        SCOPED_TRACE(value);
        auto const back = ParseNumber(FormatNumber(value));
        ASSERT_TRUE(back);
        if (std::isinf(value))
            EXPECT_EQ(*back, value);
        else
            EXPECT_NEAR(*back, value, std::abs(value) * 5e-15);
        EXPECT_EQ(FormatNumber(*back), FormatNumber(value));
    }
}

TEST(NumberText, ReadsBackWhatItWritesForNotANumber)
{
    for (double const value : { InvalidOperation(), Bits(0x7FF8000000000001) }) {
        auto const back = ParseNumber(FormatNumber(value));
        ASSERT_TRUE(back);
        EXPECT_TRUE(std::isnan(*back));
    }
    // The English word reads back too, in any case.
    for (char const* text : { "undefined", "Undefined", " UNDEFINED " }) {
        auto const back = ParseNumber(text);
        ASSERT_TRUE(back) << text;
        EXPECT_TRUE(std::isnan(*back)) << text;
    }
}

// What a field tells the student about a text it cannot read: the class of
// the fault and the part not understood, and a unit checked against the
// field's own.
struct ReadingCase {
    char const* text;
    char const* fieldUnit;
    std::optional<double> value;
    NumberProblem problem;
    char const* part;
};

void PrintTo(ReadingCase const& reading, std::ostream* out)
{
    *out << '"' << reading.text << "\" in a field of \"" << reading.fieldUnit << '"';
}

class ReadNumberTest : public testing::TestWithParam<ReadingCase> { };

TEST_P(ReadNumberTest, ReadsOrSaysWhatItCannotRead)
{
    auto const& param = GetParam();
    auto const reading = ReadNumber(param.text, FieldUnitOf(param.fieldUnit));
    EXPECT_EQ(reading.value, param.value);
    EXPECT_EQ(reading.problem, param.problem);
    EXPECT_EQ(reading.part, param.part);
}

using enum NumberProblem;

INSTANTIATE_TEST_SUITE_P(Classes, ReadNumberTest,
    testing::Values(ReadingCase { "  ", "欧", std::nullopt, Empty, "" },
        ReadingCase { "abc", "欧", std::nullopt, NoNumber, "abc" },
        ReadingCase { "5,6k", "欧", std::nullopt, Comma, "5,6k" },
        ReadingCase { "2 000", "欧", std::nullopt, BlankInNumber, "000" },
        ReadingCase { "1\n000", "欧", std::nullopt, BlankInNumber, "000" },
        ReadingCase { "0x10", "欧", std::nullopt, NotUnderstood, "x10" },
        ReadingCase { "10\u00B3", "欧", std::nullopt, NotUnderstood, "\u00B3" },
        ReadingCase { "10 min", "欧", std::nullopt, NotUnderstood, "min" },
        // A unit of another quantity is refused; the field's own unit, in
        // either language and as a sign, is read.
        ReadingCase { "10 mA", "欧", std::nullopt, WrongUnit, "mA" },
        ReadingCase { "10 mA", "Ω", std::nullopt, WrongUnit, "mA" },
        ReadingCase { "2 \u338C", "亨", std::nullopt, WrongUnit, "uF" },
        ReadingCase { "5 V", "安", std::nullopt, WrongUnit, "V" },
        ReadingCase { "3 Ohm", "欧", 3.0, None, "" }, ReadingCase { "4.7 \u33C0", "欧", 4700.0, None, "" },
        ReadingCase { "10 \u03BCF", "法", 1e-5, None, "" }, ReadingCase { "10 mH", "H", 0.01, None, "" },
        ReadingCase { "12 伏", "伏", 12.0, None, "" }, ReadingCase { "10 mA", "", 0.01, None, "" },
        // A field in milliamperes takes a value in its own unit.
        ReadingCase { "5 mA", "I(mA)", 5.0, None, "" }, ReadingCase { "5 A", "I(mA)", 5000.0, None, "" },
        ReadingCase { "5", "I(mA)", 5.0, None, "" }, ReadingCase { "5 V", "I(mA)", std::nullopt, WrongUnit, "V" },
        ReadingCase { "5 A", "R1（欧）", std::nullopt, WrongUnit, "A" },
        // Words that are no unit, and fields whose unit is not checked.
        ReadingCase { "3 Volt", "欧", 3.0, None, "" }, ReadingCase { "5 rad/s", "HZ", 5.0, None, "" }));

TEST(ReadNumber, SuggestsHowToWriteACommaOrABlank)
{
    auto const decimal = ReadNumber("5,6k");
    EXPECT_EQ(decimal.suggestion, "5.6k");
    EXPECT_EQ(decimal.otherSuggestion, "5600");
    auto const grouped = ReadNumber("2,000");
    EXPECT_EQ(grouped.suggestion, "2.000");
    EXPECT_EQ(grouped.otherSuggestion, "2000");
    EXPECT_EQ(ReadNumber("1\n000").suggestion, "1000");
}

TEST(NumberText, IgnoresTheUserLocale)
{
    // A German locale writes "0,5": the fields must not follow it.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 locale is not installed";
    EXPECT_EQ(FormatNumber(0.5), "0.5");
    EXPECT_EQ(ParseNumber("0.5"), 0.5);
    EXPECT_EQ(ParseNumber("0,5"), std::nullopt);
    std::setlocale(LC_ALL, "C");
}

}
