// Writing a number into a field and reading it back, for any 64-bit pattern.
// The text must have exactly the form of the writing rules and show the value
// rounded to 15 significant digits; reading it back must give that rounded
// value (the number before "#" for values that are not finite).
//
// The form is checked by a small matcher that takes the text apart again;
// the digits and the exponent are compared with the C library's "%.14e",
// which glibc rounds correctly, and the value read back with strtod of that
// text.

#include "core/number_text.h"
#include "fuzz_check.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <optional>
#include <string>
#include <string_view>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A finite value's text taken apart: the significant digits (no trailing
// zeros) and the decimal exponent of the first one. Zero is digits "0".
struct Shown {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

std::string WithoutTrailingZeros(std::string digits)
{
    auto const last = digits.find_last_not_of('0');
    digits.erase(last == std::string::npos ? 1 : last + 1);
    return digits;
}

// Exponent form: d[.ddd]e+XXX with a nonzero first digit, a nonzero last
// fraction digit and an exponent of at least three digits, zero-padded only
// up to three. Only for exponents below -4 or from 15 up.
std::optional<Shown> MatchExponentForm(std::string_view text, Shown shown)
{
    auto const e = text.find('e');
    if (e == std::string_view::npos)
        return std::nullopt;
    auto const mantissa = text.substr(0, e);
    auto const exponent = text.substr(e + 1);
    if (mantissa.empty() || mantissa[0] < '1' || mantissa[0] > '9')
        return std::nullopt;
    shown.digits = mantissa.substr(0, 1);
    if (mantissa.size() > 1) {
        if (mantissa[1] != '.' || mantissa.size() < 3 || mantissa.back() == '0')
            return std::nullopt;
        for (char c : mantissa.substr(2)) {
            if (!IsDigit(c))
                return std::nullopt;
            shown.digits += c;
        }
    }
    if (exponent.size() < 4 || (exponent[0] != '+' && exponent[0] != '-'))
        return std::nullopt;
    auto const magnitude = exponent.substr(1);
    if (magnitude.size() > 3 && magnitude[0] == '0')
        return std::nullopt;
    int value = 0;
    for (char c : magnitude) {
        if (!IsDigit(c) || value > 1000)
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    shown.exponent = exponent[0] == '-' ? -value : value;
    if (shown.exponent >= -4 && shown.exponent < 15)
        return std::nullopt;
    return shown;
}

// Fixed form: "0", "0.000ddd" (at most three zeros after the point) or
// "ddd[.ddd]" with a nonzero first digit; a point only with a nonzero digit
// last. Only for exponents from -4 to 14.
std::optional<Shown> MatchFixedForm(std::string_view text, Shown shown)
{
    if (text == "0") {
        shown.digits = "0";
        return shown;
    }
    auto const point = text.find('.');
    auto const integral = text.substr(0, point);
    auto const fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (integral.empty() || (point != std::string_view::npos && (fraction.empty() || fraction.back() == '0')))
        return std::nullopt;
    for (char c : integral)
        if (!IsDigit(c))
            return std::nullopt;
    for (char c : fraction)
        if (!IsDigit(c))
            return std::nullopt;
    if (integral == "0") {
        auto const first = fraction.find_first_not_of('0');
        shown.digits = std::string(fraction.substr(first));
        shown.exponent = -int(first) - 1;
    } else {
        if (integral[0] == '0')
            return std::nullopt;
        shown.digits = WithoutTrailingZeros(std::string(integral) + std::string(fraction));
        shown.exponent = int(integral.size()) - 1;
    }
    if (shown.exponent < -4 || shown.exponent >= 15)
        return std::nullopt;
    return shown;
}

std::optional<Shown> MatchFiniteText(std::string_view text)
{
    Shown shown;
    if (!text.empty() && text[0] == '-') {
        shown.negative = true;
        text.remove_prefix(1);
    }
    if (auto exponentForm = MatchExponentForm(text, shown))
        return exponentForm;
    return MatchFixedForm(text, shown);
}

// The value rounded to 15 significant digits, by the C library.
Shown RoundedByPrintf(double value, std::string& printed)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    printed = buffer;
    Shown shown;
    char const* p = buffer;
    if (*p == '-') {
        shown.negative = true;
        ++p;
    }
    std::string digits;
    for (; *p != 'e'; ++p)
        if (*p != '.')
            digits += *p;
    shown.digits = WithoutTrailingZeros(digits);
    shown.exponent = std::atoi(p + 1);
    if (shown.digits == "0")
        shown.exponent = 0;
    return shown;
}

double ReadByStrtod(std::string const& text)
{
    static locale_t const cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return strtod_l(text.c_str(), nullptr, cLocale);
}

bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

void CheckNotFinite(double value, std::uint64_t bits, std::string const& text)
{
    bool const negative = bits >> 63;
    char const* expected = nullptr;
    if (std::isinf(value))
        expected = negative ? "\u2212\u221E" : "\u221E";
    else
        expected = "无定义";
    FUZZ_CHECK(text == expected, "%016llx writes \"%s\", expected \"%s\"", (unsigned long long)bits, text.c_str(),
        expected);
    // What a field shows reads back as the value it shows.
    auto const back = ParseNumber(text);
    FUZZ_CHECK(back && (std::isnan(value) ? std::isnan(*back) : *back == value), "\"%s\" does not read back as shown",
        text.c_str());
}

}

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    // The first eight bytes are the pattern; shorter inputs are padded with zeros.
    std::uint64_t bits = 0;
    if (size > 0)
        std::memcpy(&bits, data, std::min<std::size_t>(size, sizeof bits));
    double const value = std::bit_cast<double>(bits);
    std::string const text = FormatNumber(value);
    if (!std::isfinite(value)) {
        CheckNotFinite(value, bits, text);
        return 0;
    }

    auto const shown = MatchFiniteText(text);
    FUZZ_CHECK(shown, "%016llx (%.17g) writes \"%s\", which has not the form of the writing rules",
        (unsigned long long)bits, value, text.c_str());
    FUZZ_CHECK(shown->negative == std::signbit(value), "\"%s\": wrong sign for %.17g", text.c_str(), value);
    FUZZ_CHECK(shown->digits.size() <= 15, "\"%s\" shows more than 15 significant digits", text.c_str());

    std::string printed;
    auto const rounded = RoundedByPrintf(value, printed);
    FUZZ_CHECK(shown->digits == rounded.digits && shown->exponent == rounded.exponent,
        "%.17g writes \"%s\", but rounded to 15 digits it is %s", value, text.c_str(), printed.c_str());

    auto const back = ParseNumber(text);
    double const expected = ReadByStrtod(printed);
    FUZZ_CHECK(back && SameBits(*back, expected), "\"%s\" reads back as %.17g, expected %.17g", text.c_str(),
        back ? *back : 0.0, expected);
    return 0;
}
