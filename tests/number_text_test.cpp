// Number text of the fields: the writing and reading rules, with the examples
// students meet (results of 0/0 and 1/0 included).

#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>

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
    testing::Values(ParseCase { "12abc", 12.0 }, ParseCase { "1,5", 1.0 }, ParseCase { ".5", 0.5 },
        ParseCase { "5.", 5.0 }, ParseCase { "1e3", 1000.0 }, ParseCase { "0x10", 0.0 },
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
    EXPECT_EQ(ParseNumber("0,5"), 0.0);
    std::setlocale(LC_ALL, "C");
}

}
