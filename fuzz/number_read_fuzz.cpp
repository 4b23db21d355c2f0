// Reading a number field's text, from any bytes of any length. The reading
// must never fail in any other way than "cannot be read", must look at no
// more than the first 399 characters, and must give the decimal number taken
// rounded to the nearest double (infinity or zero beyond a double's range).
//
// The expected value comes from an independent reading: the leading number is
// cut out here by the reading rules, and the C library's strtod turns it into
// a double under the C locale. glibc's strtod rounds correctly for any number
// of digits; it also accepts forms the field rejects ("inf", "0x10", "nan"),
// which is why it only ever sees the cut-out number.

#include "fuzz_check.h"
#include "platform/number_text.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string>
#include <string_view>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The leading number of the text by the reading rules: white space, a sign,
// digits with an optional point, and an exponent when it has digits (an "e"
// without digits means exponent 0, so it is left out). Nothing when no digit
// comes before or after the point.
std::optional<std::string> LeadingNumber(std::string_view text)
{
    std::size_t i = 0;
    auto const at = [&](std::size_t k) { return k < text.size() ? text[k] : '\0'; };
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    std::size_t const start = i;
    if (at(i) == '+' || at(i) == '-')
        ++i;
    std::size_t digits = 0;
    for (; IsDigit(at(i)); ++i)
        ++digits;
    if (at(i) == '.')
        for (++i; IsDigit(at(i)); ++i)
            ++digits;
    if (digits == 0)
        return std::nullopt;
    std::string number(text.substr(start, i - start));
    if (at(i) == 'e' || at(i) == 'E') {
        std::size_t j = i + 1;
        if (at(j) == '+' || at(j) == '-')
            ++j;
        std::size_t const exponentDigits = j;
        while (IsDigit(at(j)))
            ++j;
        if (j > exponentDigits)
            number += text.substr(i, j - i);
    }
    return number;
}

double CorrectlyRounded(std::string const& number)
{
    static locale_t const cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return strtod_l(number.c_str(), nullptr, cLocale);
}

}

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    std::string_view const text(reinterpret_cast<char const*>(data), size);
    auto const read = ParseNumber(text);
    // Only the first 399 characters count: the oracle never sees the rest.
    auto const number = LeadingNumber(text.substr(0, std::min(size, kMaxNumberTextLength)));

    FUZZ_CHECK(read.has_value() == number.has_value(), "readable: ours %d, by the rules %d (leading number \"%s\")",
        int(read.has_value()), int(number.has_value()), number ? number->c_str() : "");
    if (!number)
        return 0;
    double const expected = CorrectlyRounded(*number);
    // Bit for bit, so that the sign of a zero counts too.
    FUZZ_CHECK(std::bit_cast<std::uint64_t>(*read) == std::bit_cast<std::uint64_t>(expected),
        "\"%s\" reads %.17g, correctly rounded it is %.17g", number->c_str(), *read, expected);
    return 0;
}
