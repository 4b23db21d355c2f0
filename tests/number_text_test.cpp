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

INSTANTIATE_TEST_SUITE_P(NotFinite, FormatNumberTest,
    testing::Values(FormatCase { std::numeric_limits<double>::infinity(), "1.#INF" },
        FormatCase { -std::numeric_limits<double>::infinity(), "-1.#INF" },
        FormatCase { Bits(0xFFF8000000000000), "-1.#IND" }, FormatCase { Bits(0x7FF8000000000000), "1.#QNAN" },
        FormatCase { Bits(0x7FF8000000000001), "1.#QNAN" }, FormatCase { Bits(0xFFF8000000000001), "-1.#QNAN" },
        FormatCase { Bits(0x7FF0000000000001), "1.#QNAN" }));

TEST(FormatNumber, InvalidOperationShowsIndefinite)
{
    EXPECT_EQ(FormatNumber(InvalidOperation()), "-1.#IND");
    volatile double zero = 0.0;
    EXPECT_EQ(FormatNumber(1.0 / zero), "1.#INF");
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
        ParseCase { "1.#INF", 1.0 }, ParseCase { "-1.#INF", -1.0 }, ParseCase { "-1.#IND", -1.0 },
        ParseCase { "1.#QNAN", 1.0 }, ParseCase { "0.111111", 0.111111 },
        ParseCase { "0000000000000000000000012.5e1", 125.0 }, ParseCase { "4.9e-324", 5e-324 },
        ParseCase { "1e-310", 1e-310 }, ParseCase { "1.7976931348623157e308", 1.7976931348623157e308 },
        ParseCase { "1.8e308", kInf }, ParseCase { "0e99999999999999999999", 0.0 },
        ParseCase { "1e99999999999999999999", kInf }, ParseCase { "0.0000000000000000000001e22", 1.0 }));

INSTANTIATE_TEST_SUITE_P(Unreadable, ParseNumberTest,
    testing::Values(ParseCase { "", std::nullopt }, ParseCase { "abc", std::nullopt }, ParseCase { ".", std::nullopt },
        ParseCase { "-", std::nullopt }, ParseCase { "+", std::nullopt }, ParseCase { "e5", std::nullopt },
        ParseCase { "inf", std::nullopt }, ParseCase { "nan", std::nullopt }, ParseCase { "   ", std::nullopt },
        ParseCase { "-.e3", std::nullopt }, ParseCase { "欧姆5", std::nullopt }));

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
        ParseCase { "3 欧", 3.0 }, ParseCase { "5 Ω", 5.0 }, ParseCase { "1.#INF", 1.0 },
        ParseCase { "100 ohm (R1)", 100.0 },
        // A line break or control character ends what is read.
        ParseCase { "7\r\n8", 7.0 }, ParseCase { "5\x01" "6", 5.0 }, ParseCase { "2 \n000", 2.0 },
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
        ParseCase { "4.7kΩ2", std::nullopt }, ParseCase { "k5", std::nullopt }, ParseCase { "ｋ", std::nullopt }));

TEST(ParseNumber, KeepsTheSignOfZero)
{
    auto const read = ParseNumber("-0");
    ASSERT_TRUE(read);
    EXPECT_TRUE(std::signbit(*read));
}

TEST(ParseNumber, ReadsOnlyTheFirst399Characters)
{
    EXPECT_EQ(ParseNumber(std::string(398, ' ') + "12"), 1.0);
    EXPECT_EQ(ParseNumber(std::string(399, ' ') + "5"), std::nullopt);
    EXPECT_EQ(ParseNumber(std::string(399, '7')), ParseNumber(std::string(500, '7')));
    // Characters, not bytes: a full-width digit is three bytes of UTF-8.
    std::string fullWidth;
    for (int i = 0; i < 398; ++i)
        fullWidth += "\u3000";
    EXPECT_EQ(ParseNumber(fullWidth + "１２"), 1.0);
}

TEST(ParseNumber, RoundsLongDecimalsCorrectly)
{
    // Just above the halfway point between 1 and the next double: must round up.
    EXPECT_EQ(ParseNumber("1.00000000000000011102230246251565404236316680908203126"), std::nextafter(1.0, 2.0));
    EXPECT_EQ(ParseNumber("1.00000000000000011102230246251565404236316680908203124"), 1.0);
}

TEST(NumberText, ReadingBackGivesTheValueToFifteenDigits)
{
    for (double const value : { 1.0 / 3.0, 2.0e-5, -0.0666666666666667, 1234567890123456.0, 6.02214076e23, 1e-300 }) {
        SCOPED_TRACE(value);
        auto const back = ParseNumber(FormatNumber(value));
        ASSERT_TRUE(back);
        EXPECT_NEAR(*back, value, std::abs(value) * 5e-15);
        EXPECT_EQ(FormatNumber(*back), FormatNumber(value));
    }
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
