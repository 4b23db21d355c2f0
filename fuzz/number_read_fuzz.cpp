// Reading a number field's text, from any bytes of any length. The reading
// must never fail in any other way than "cannot be read", must read the whole
// text, and must give the value the README's grammar gives: the decimal
// number taken, scaled by its SI prefix, rounded to the nearest double
// (infinity or zero beyond a double's range).
//
// The expected value comes from the grammar as the README writes it, step by
// step, not from the reader's code: the C library decodes the UTF-8 into wide
// characters (a byte it cannot decode stands for itself as U+FFFD), each
// character is mapped to its plain form by the README's first step, regular
// expressions over wide strings match the number and judge the word after it,
// and the C library's strtod turns the number with its prefix's exponent into
// a double under the C locale. glibc's strtod rounds correctly for any number
// of digits; it also accepts forms the field rejects ("inf", "0x10", "nan"),
// which is why it only ever sees the number cut out here. The fields' unit
// check is not fuzzed here: a text is read as for a field without a unit.

#include "core/number_text.h"
#include "fuzz_check.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <locale.h>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The text as wide characters, by the C library's UTF-8 decoder.
std::wstring Decoded(std::string_view text)
{
    static locale_t const utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(0));
    locale_t const previous = uselocale(utf8);
    std::wstring wide;
    std::mbstate_t state {};
    for (std::size_t i = 0; i < text.size();) {
        wchar_t c = 0;
        std::size_t const length = std::mbrtowc(&c, text.data() + i, text.size() - i, &state);
        if (length == std::size_t(-1) || length == std::size_t(-2)) {
            wide += L'\uFFFD';
            state = {};
            ++i;
        } else if (length == 0) {
            wide += L'\0';
            ++i;
        } else {
            wide += c;
            i += length;
        }
    }
    uselocale(previous);
    return wide;
}

bool Between(wchar_t c, unsigned first, unsigned last) { return unsigned(c) >= first && unsigned(c) <= last; }

// The README's blanks.
bool IsBlank(wchar_t c)
{
    return Between(c, 0, 0x20) || Between(c, 0x7F, 0xA0) || c == 0x1680 || Between(c, 0x2000, 0x200F)
        || Between(c, 0x2028, 0x202F) || Between(c, 0x205F, 0x206F) || c == 0x3000 || c == 0xFEFF;
}

// Step 1: every character in its plain form.
std::wstring PlainForms(std::wstring const& text)
{
    static std::vector<std::pair<wchar_t, std::wstring>> const signs {
        { L'\u33C0', L"k\u03A9" }, { L'\u33C1', L"M\u03A9" }, { L'\u3380', L"pA" }, { L'\u3381', L"nA" },
        { L'\u3382', L"uA" }, { L'\u3383', L"mA" }, { L'\u3384', L"kA" }, { L'\u338A', L"pF" }, { L'\u338B', L"nF" },
        { L'\u338C', L"uF" }, { L'\u33B4', L"pV" }, { L'\u33B5', L"nV" }, { L'\u33B6', L"uV" }, { L'\u33B7', L"mV" },
        { L'\u33B8', L"kV" }, { L'\u33B9', L"MV" }, { L'\u33BA', L"pW" }, { L'\u33BB', L"nW" }, { L'\u33BC', L"uW" },
        { L'\u33BD', L"mW" }, { L'\u33BE', L"kW" }, { L'\u33BF', L"MW" }, { L'\u33AD', L"rad" },
        { L'\u33AE', L"rad/s" },
    };
    std::wstring plain;
    for (wchar_t c : text) {
        if (Between(c, 0xFF01, 0xFF5E))
            plain += wchar_t(c - 0xFEE0);
        else if (c == L'\u00B5' || c == L'\u03BC')
            plain += L'u';
        else if (c == L'\u2212' || c == L'\uFE63')
            plain += L'-';
        else if (IsBlank(c))
            plain += L' ';
        else if (auto const sign = std::ranges::find(signs, c, &std::pair<wchar_t, std::wstring>::first);
                 sign != signs.end())
            plain += sign->second;
        else
            plain += c;
    }
    return plain;
}

// Step 6's digits: ASCII, and those the README lists that the reader does not take.
bool IsAnyDigit(wchar_t c)
{
    if (Between(c, '0', '9'))
        return true;
    static std::vector<std::pair<unsigned, unsigned>> const others {
        { 0xB2, 0xB3 }, { 0xB9, 0xB9 }, { 0xBC, 0xBE }, // superscripts, fractions
        { 0x2070, 0x209F }, { 0x2150, 0x218F }, // superscripts and subscripts, number forms
        { 0x2460, 0x24FF }, { 0x2776, 0x2793 }, { 0x3220, 0x3229 }, { 0x3280, 0x3289 }, // circled
        { 0x0660, 0x0669 }, { 0x06F0, 0x06F9 }, { 0x07C0, 0x07C9 }, { 0x0966, 0x096F }, { 0x09E6, 0x09EF },
        { 0x0A66, 0x0A6F }, { 0x0AE6, 0x0AEF }, { 0x0B66, 0x0B6F }, { 0x0BE6, 0x0BEF }, { 0x0C66, 0x0C6F },
        { 0x0CE6, 0x0CEF }, { 0x0D66, 0x0D6F }, { 0x0E50, 0x0E59 }, { 0x0ED0, 0x0ED9 }, { 0x0F20, 0x0F29 },
        { 0x1040, 0x1049 }, { 0x17E0, 0x17E9 }, { 0x1810, 0x1819 }, { 0x1D7CE, 0x1D7FF }, // other scripts
        { 0x3021, 0x3029 }, { 0x3192, 0x3195 }, // Hangzhou numerals, kanbun
    };
    for (auto const& [first, last] : others)
        if (Between(c, first, last))
            return true;
    return std::wstring_view(L"\u3007零一二两三四五六七八九十百万亿").find(c) != std::wstring_view::npos;
}

// The exponent step 7 gives the word's prefix, and the rest of the word;
// nothing when the word begins with no prefix.
std::optional<std::pair<int, std::wstring>> Prefix(std::wstring const& word)
{
    static std::wregex const prefix(LR"(^((?:[Mm][Ee][Gg])|[fpnumkKMGT皮纳微毫千兆吉])(.*)$)");
    std::wsmatch match;
    if (!std::regex_match(word, match, prefix))
        return std::nullopt;
    static std::vector<std::pair<std::wstring, int>> const powers { { L"f", -15 }, { L"p", -12 }, { L"n", -9 },
        { L"u", -6 }, { L"m", -3 }, { L"k", 3 }, { L"K", 3 }, { L"M", 6 }, { L"G", 9 }, { L"T", 12 }, { L"皮", -12 },
        { L"纳", -9 }, { L"微", -6 }, { L"毫", -3 }, { L"千", 3 }, { L"兆", 6 }, { L"吉", 9 } };
    int power = 6; // "Meg"
    for (auto const& [letters, tens] : powers)
        if (match[1].str() == letters)
            power = tens;
    return std::pair { power, match[2].str() };
}

bool BeginsWithUnit(std::wstring const& text)
{
    static std::wregex const unit(LR"(^(?:[Oo][Hh][Mm]|[\u03A9\u2126HFVASW欧亨法伏安西]|rad))");
    return std::regex_search(text, unit);
}

bool ContinuesWord(wchar_t c) { return Between(c, '0', '9') || Between(c, 'a', 'z') || Between(c, 'A', 'Z') || c > 0x7F; }

// Steps 2 to 9 for a field without a unit: the number as text for strtod
// ("4.7e3" for "4.7k"), "inf"/"-inf"/"nan" for the words of step 3, nothing
// when the text is refused.
std::optional<std::string> ByTheGrammar(std::wstring const& plain)
{
    auto const first = plain.find_first_not_of(L' ');
    if (first == std::wstring::npos)
        return std::nullopt;
    std::wstring const text = plain.substr(first, plain.find_last_not_of(L' ') - first + 1);
    if (text == L"\u221E" || text == L"+\u221E")
        return "inf";
    if (text == L"-\u221E")
        return "-inf";
    std::wstring lower = text;
    for (auto& c : lower)
        if (Between(c, 'A', 'Z'))
            c = wchar_t(c + 32);
    if (text == L"无定义" || lower == L"undefined")
        return "nan";

    static std::wregex const number(LR"(^([+-]?(?:[0-9]+\.?[0-9]*|\.[0-9]+))(?:[eE]([+-]?)([0-9]*))?)");
    std::wsmatch match;
    if (!std::regex_search(text, match, number))
        return std::nullopt;
    long exponent = 0;
    for (wchar_t c : match[3].str())
        exponent = std::min(exponent * 10 + (c - '0'), 100000L);
    if (match[2].str() == L"-")
        exponent = -exponent;

    std::wstring tail = text.substr(std::size_t(match.length(0)));
    if (tail.starts_with(L','))
        return std::nullopt;
    auto const wordStart = std::min(tail.find_first_not_of(L' '), tail.size());
    std::wstring word = tail.substr(wordStart);
    word = word.substr(0, std::min(word.find(L' '), word.size()));
    if (wordStart > 0 && !word.empty() && IsAnyDigit(word.front()))
        return std::nullopt;
    static std::wregex const operatorMark(LR"(^[\^/*\u00D7\u00B7\u22C5#])");
    if (std::regex_search(word, operatorMark) || std::ranges::any_of(word, IsAnyDigit))
        return std::nullopt;
    if (auto const prefix = Prefix(word)) {
        auto const& rest = prefix->second;
        if (!rest.empty() && ContinuesWord(rest.front()) && !BeginsWithUnit(rest))
            return std::nullopt;
        exponent += prefix->first;
    }
    std::string ascii;
    for (wchar_t c : match[1].str())
        ascii += char(c);
    return ascii + "e" + std::to_string(exponent);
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
    auto const number = ByTheGrammar(PlainForms(Decoded(text)));

    FUZZ_CHECK(read.has_value() == number.has_value(), "readable: ours %d, by the grammar %d (number \"%s\")",
        int(read.has_value()), int(number.has_value()), number ? number->c_str() : "");
    if (!number)
        return 0;
    if (*number == "nan") {
        FUZZ_CHECK(std::isnan(*read), "a word for not-a-number reads %.17g", *read);
        return 0;
    }
    double const expected = CorrectlyRounded(*number);
    // Bit for bit, so that the sign of a zero counts too.
    FUZZ_CHECK(std::bit_cast<std::uint64_t>(*read) == std::bit_cast<std::uint64_t>(expected),
        "\"%s\" reads %.17g, correctly rounded it is %.17g", number->c_str(), *read, expected);
    return 0;
}
