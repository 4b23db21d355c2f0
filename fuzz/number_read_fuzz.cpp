// Reading a number field's text, from any bytes of any length. The reading
// must never fail in any other way than "cannot be read", must look at no
// more than the first 399 characters, and must give the decimal number taken,
// scaled by its SI prefix, rounded to the nearest double (infinity or zero
// beyond a double's range).
//
// The expected value comes from an independent reading: the text is put in
// ASCII forms by replacing each full-width form, the number is matched by a
// regular expression, the word after it is judged by the rules, and the C
// library's strtod turns the number with its prefix's exponent into a double
// under the C locale. glibc's strtod rounds correctly for any number of
// digits; it also accepts forms the field rejects ("inf", "0x10", "nan"),
// which is why it only ever sees the number cut out here.

#include "core/number_text.h"
#include "fuzz_check.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The first 399 characters: bytes up to the 400th that does not continue a
// UTF-8 sequence.
std::string FirstCharacters(std::string_view text)
{
    std::size_t starts = 0, end = 0;
    for (; end < text.size(); ++end)
        if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80 && ++starts > kMaxNumberTextLength)
            break;
    return std::string(text.substr(0, end));
}

void ReplaceAll(std::string& text, std::string const& from, std::string const& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Every full-width form U+FF01..U+FF5E as its ASCII character, the
// ideographic space as a blank and the micro signs as "u".
std::string AsciiForms(std::string text)
{
    for (char32_t c = 0xFF01; c <= 0xFF5E; ++c) {
        std::string const utf8 { char(0xE0 | (c >> 12)), char(0x80 | ((c >> 6) & 0x3F)), char(0x80 | (c & 0x3F)) };
        ReplaceAll(text, utf8, std::string(1, char(c - 0xFEE0)));
    }
    ReplaceAll(text, "\u3000", " ");
    ReplaceAll(text, "\u00B5", "u");
    ReplaceAll(text, "\u03BC", "u");
    return text;
}

std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return lower;
}

// The prefix the word starts with, as (length, power of ten).
std::optional<std::pair<std::size_t, int>> PrefixOf(std::string_view word)
{
    if (Lower(word.substr(0, 3)) == "meg")
        return std::pair<std::size_t, int> { 3, 6 };
    static std::vector<std::pair<std::string, int>> const prefixes { { "p", -12 }, { "n", -9 }, { "u", -6 },
        { "m", -3 }, { "k", 3 }, { "K", 3 }, { "M", 6 }, { "G", 9 }, { "皮", -12 }, { "纳", -9 }, { "微", -6 },
        { "毫", -3 }, { "千", 3 }, { "兆", 6 }, { "吉", 9 } };
    for (auto const& [prefix, power] : prefixes)
        if (word.starts_with(prefix))
            return std::pair { prefix.size(), power };
    return std::nullopt;
}

bool StartsWithUnit(std::string_view text)
{
    if (Lower(text.substr(0, 3)) == "ohm")
        return true;
    for (char const* unit : { "\u03A9", "\u2126", "H", "F", "V", "A", "S", "W", "rad", "欧", "亨", "法", "伏", "安", "西" })
        if (text.starts_with(unit))
            return true;
    return false;
}

// The number by the reading rules, as text for strtod ("4.7e3" for "4.7k"):
// white space, a sign, digits with an optional point, an exponent (an "e"
// without digits means exponent 0), and the word after it, which may be a
// prefix. Nothing when no digit comes before or after the point, or when the
// word after the number says the text is more than one number.
std::optional<std::string> LeadingNumber(std::string const& text)
{
    static std::regex const number(R"(^[ \t\n\r\v\f]*([+-]?(?:[0-9]+\.?[0-9]*|\.[0-9]+))(?:[eE]([+-]?)([0-9]*))?)");
    std::smatch match;
    if (!std::regex_search(text, match, number))
        return std::nullopt;
    long exponent = 0;
    for (char c : match[3].str())
        exponent = std::min(exponent * 10 + (c - '0'), 100000L);
    if (match[2].str() == "-")
        exponent = -exponent;

    // The word after the number: after blanks on its line, up to a blank or
    // any control character (a line break ends what is read).
    std::string_view tail = std::string_view(text).substr(std::size_t(match.length(0)));
    while (!tail.empty() && (tail.front() == ' ' || tail.front() == '\t' || tail.front() == '\v' || tail.front() == '\f'))
        tail.remove_prefix(1);
    std::size_t wordEnd = 0;
    while (wordEnd < tail.size() && static_cast<unsigned char>(tail[wordEnd]) > ' ' && tail[wordEnd] != '\x7f')
        ++wordEnd;
    auto word = tail.substr(0, wordEnd);
    if (auto const prefix = PrefixOf(word)) {
        word.remove_prefix(prefix->first);
        char const next = word.empty() ? ' ' : word.front();
        bool const wordGoesOn = IsDigit(next) || (next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z')
            || static_cast<unsigned char>(next) >= 0x80;
        if (wordGoesOn && !StartsWithUnit(word))
            return std::nullopt;
        exponent += prefix->second;
    }
    if (std::ranges::any_of(word, IsDigit))
        return std::nullopt;
    return match[1].str() + "e" + std::to_string(exponent);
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
    auto const number = LeadingNumber(AsciiForms(FirstCharacters(text)));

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
