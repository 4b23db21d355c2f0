#include "core/number_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <string>

namespace {

constexpr int kSignificantDigits = 15;

std::string FormatNotFinite(double value)
{
    auto const bits = std::bit_cast<std::uint64_t>(value);
    bool const negative = bits >> 63;
    if (std::isinf(value))
        return negative ? "-1.#INF" : "1.#INF";
    // The hardware's answer to an invalid operation is the negative quiet NaN
    // with an otherwise empty fraction; every other NaN is a "quiet NaN".
    constexpr std::uint64_t kFraction = (std::uint64_t { 1 } << 52) - 1;
    constexpr std::uint64_t kQuietBit = std::uint64_t { 1 } << 51;
    if (negative && (bits & kFraction) == kQuietBit)
        return "-1.#IND";
    return negative ? "-1.#QNAN" : "1.#QNAN";
}

bool IsWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

unsigned char Byte(char c) { return static_cast<unsigned char>(c); }

// The first `count` characters of UTF-8 text; a character starts at every
// byte that is not a continuation byte.
std::string_view FirstCharacters(std::string_view text, std::size_t count)
{
    std::size_t starts = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((Byte(text[i]) & 0xC0) != 0x80 && starts++ == count)
            return text.substr(0, i);
    return text;
}

// The text with the full-width forms a Chinese input method gives (U+FF01 to
// U+FF5E: digits, signs, the point, letters) and the ideographic space as
// their ASCII forms, and both micro signs (µ, μ) as "u". Every other byte
// stays as it is.
std::string AsciiForms(std::string_view text)
{
    std::string ascii;
    ascii.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::string_view const rest = text.substr(i);
        if (rest.size() >= 3 && Byte(rest[0]) == 0xEF) {
            unsigned const b1 = Byte(rest[1]), b2 = Byte(rest[2]);
            if ((b1 == 0xBC && b2 >= 0x81 && b2 <= 0xBF) || (b1 == 0xBD && b2 >= 0x80 && b2 <= 0x9E)) {
                unsigned const codePoint = 0xF000 | (b1 & 0x3F) << 6 | (b2 & 0x3F);
                ascii += static_cast<char>(codePoint - 0xFEE0);
                i += 3;
                continue;
            }
        }
        if (rest.starts_with("\u3000")) {
            ascii += ' ';
            i += 3;
        } else if (rest.starts_with("\u00B5") || rest.starts_with("\u03BC")) {
            ascii += 'u';
            i += 2;
        } else {
            ascii += text[i++];
        }
    }
    return ascii;
}

struct Word {
    std::string_view text;
    int power; // of ten, for a prefix
    bool anyCase;
};

// SI prefixes as engineers write them after a value, in ASCII (the micro
// signs are "u" by now) and as the Chinese prefix characters.
constexpr Word kPrefixes[] = {
    { "meg", 6, true }, // "2 Meg", as circuit simulators write mega; before "m"
    { "p", -12, false },
    { "n", -9, false },
    { "u", -6, false },
    { "m", -3, false },
    { "k", 3, false },
    { "K", 3, false }, // as resistors are labelled: "4.7K"
    { "M", 6, false },
    { "G", 9, false },
    { "皮", -12, false },
    { "纳", -9, false },
    { "微", -6, false },
    { "毫", -3, false },
    { "千", 3, false },
    { "兆", 6, false },
    { "吉", 9, false },
};

// The units of the fields, which a prefix may stand before.
constexpr Word kUnits[] = {
    { "ohm", 0, true },
    { "\u03A9", 0, false }, // Ω, Greek capital omega
    { "\u2126", 0, false }, // Ω, the ohm sign
    { "H", 0, false },
    { "F", 0, false },
    { "V", 0, false },
    { "A", 0, false },
    { "S", 0, false },
    { "W", 0, false },
    { "rad", 0, false },
    { "欧", 0, false },
    { "亨", 0, false },
    { "法", 0, false },
    { "伏", 0, false },
    { "安", 0, false },
    { "西", 0, false },
};

bool StartsWith(std::string_view text, Word const& word)
{
    if (text.size() < word.text.size())
        return false;
    for (std::size_t i = 0; i < word.text.size(); ++i) {
        char a = text[i], b = word.text[i];
        if (word.anyCase && IsAsciiLetter(a))
            a = static_cast<char>(a | 0x20);
        if (a != b)
            return false;
    }
    return true;
}

template<std::size_t N>
Word const* WordAt(std::string_view text, Word const (&words)[N])
{
    auto const found = std::ranges::find_if(words, [text](Word const& word) { return StartsWith(text, word); });
    return found == std::end(words) ? nullptr : found;
}

// A letter, digit or any character beyond ASCII goes on with the word.
bool ContinuesWord(char c) { return IsDigit(c) || IsAsciiLetter(c) || Byte(c) >= 0x80; }

// Blanks within a line separate the number from its word; a line break or
// another control character ends what is read.
bool IsBlankOnTheLine(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }
bool EndsWord(char c) { return Byte(c) < 0x20 || c == ' ' || c == 0x7F; }

// What follows the number, read as its prefix's power of ten (0 without one).
// Only the word right after the number counts, attached or after blanks on
// its line; the rest of the text is ignored ("3 Ohm"). Nothing when that word
// holds digits the student meant as part of the number ("2,000", "0x10",
// "4k7", "2 000", "1/3"), or begins with a prefix letter that is neither alone
// nor before a unit ("10 min", "2 kilo"): reading these would drop what was
// meant.
std::optional<int> PowerOfWordAfter(std::string_view tail)
{
    auto const start = std::ranges::find_if_not(tail, IsBlankOnTheLine) - tail.begin();
    auto word = tail.substr(std::size_t(start));
    word = word.substr(0, std::size_t(std::ranges::find_if(word, EndsWord) - word.begin()));
    int power = 0;
    if (auto const* prefix = WordAt(word, kPrefixes)) {
        auto const after = word.substr(prefix->text.size());
        if (!after.empty() && ContinuesWord(after.front()) && !WordAt(after, kUnits))
            return std::nullopt;
        power = prefix->power;
        word = after;
    }
    if (std::ranges::any_of(word, IsDigit))
        return std::nullopt;
    return power;
}

}

std::string FormatNumber(double value)
{
    if (!std::isfinite(value))
        return FormatNotFinite(value);

    // Let to_chars do the correctly rounded 15-digit conversion, then lay the
    // digits out ourselves: "d.dddddddddddddde+XX".
    char buffer[64];
    auto const [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::abs(value),
        std::chars_format::scientific, kSignificantDigits - 1);
    std::string_view const scientific(buffer, end - buffer);
    auto const e = scientific.find('e');
    std::string digits;
    for (char c : scientific.substr(0, e))
        if (c != '.')
            digits += c;
    int exponent = 0;
    std::from_chars(scientific.data() + e + 1 + (scientific[e + 1] == '+'), end, exponent);

    auto const last = digits.find_last_not_of('0');
    digits.erase(last == std::string::npos ? 1 : last + 1);

    std::string text = std::signbit(value) ? "-" : "";
    if (exponent < -4 || exponent >= kSignificantDigits) {
        text += digits[0];
        if (digits.size() > 1)
            text += '.' + digits.substr(1);
        text += exponent < 0 ? "e-" : "e+";
        auto const magnitude = std::to_string(std::abs(exponent));
        text += std::string(magnitude.size() < 3 ? 3 - magnitude.size() : 0, '0') + magnitude;
    } else if (exponent < 0) {
        text += "0." + std::string(-exponent - 1, '0') + digits;
    } else {
        auto const integral = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= integral) {
            text += digits + std::string(integral - digits.size(), '0');
        } else {
            text += digits.substr(0, integral) + '.' + digits.substr(integral);
        }
    }
    return text;
}

std::optional<double> ParseNumber(std::string_view typed)
{
    std::string const ascii = AsciiForms(FirstCharacters(typed, kMaxNumberTextLength));
    std::string_view const text = ascii;
    std::size_t i = 0;
    auto const at = [&](std::size_t k) { return k < text.size() ? text[k] : '\0'; };

    while (i < text.size() && IsWhiteSpace(text[i]))
        ++i;
    bool negative = false;
    if (at(i) == '+' || at(i) == '-')
        negative = text[i++] == '-';

    // The mantissa is kept as written ("12.50"); from_chars rounds it correctly.
    std::string mantissa;
    int digitCount = 0;
    int integralDigits = 0;
    int firstNonZero = -1; // index of the first nonzero digit among all mantissa digits
    auto const takeDigits = [&] {
        while (IsDigit(at(i))) {
            if (text[i] != '0' && firstNonZero < 0)
                firstNonZero = digitCount;
            mantissa += text[i++];
            ++digitCount;
        }
    };
    takeDigits();
    integralDigits = digitCount;
    if (at(i) == '.') {
        mantissa += text[i++];
        takeDigits();
    }
    bool const anyDigit = digitCount > 0;
    bool const nonZero = firstNonZero >= 0;
    if (!anyDigit)
        return std::nullopt;

    // The exponent saturates far beyond any double, so that a long run of
    // exponent digits cannot overflow an int.
    constexpr long kExponentLimit = 100000;
    long exponent = 0;
    if (at(i) == 'e' || at(i) == 'E') {
        ++i;
        bool negativeExponent = false;
        if (at(i) == '+' || at(i) == '-')
            negativeExponent = text[i++] == '-';
        while (IsDigit(at(i))) {
            exponent = std::min(exponent * 10 + (text[i++] - '0'), kExponentLimit);
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    auto const prefixPower = PowerOfWordAfter(text.substr(std::min(i, text.size())));
    if (!prefixPower)
        return std::nullopt;
    exponent += *prefixPower;

    double magnitude = 0.0;
    if (nonZero) {
        long const decimalExponent = exponent + integralDigits - 1 - firstNonZero; // exponent of the first digit
        if (decimalExponent > 400) {
            magnitude = std::numeric_limits<double>::infinity();
        } else if (decimalExponent < -400) {
            magnitude = 0.0;
        } else {
            std::string const number = mantissa + "e" + std::to_string(exponent);
            auto const [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), magnitude);
            if (ec == std::errc::result_out_of_range)
                magnitude = decimalExponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        }
    }
    return negative ? -magnitude : magnitude;
}

bool ShowSameNumber(double a, double b) { return FormatNumber(a) == FormatNumber(b); }
