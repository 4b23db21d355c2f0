/*
 * Converts doubles to and from number-field text without any locale. FormatNumber lets
 * std::to_chars round to 15 significant digits in scientific form, strips the point and trailing
 * zeros, then lays the digits out in fixed or exponent form itself; values that are not finite go
 * to FormatNotFinite. ParseNumber scans a sign, digits, a point and an exponent by hand, rebuilds
 * the number text and leaves the rounding to std::from_chars. ShowSameNumber compares two values
 * by their formatted text.
 */
#include "platform/number_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

constexpr int kSignificantDigits = 15;

std::string FormatNotFinite(double value)
{
    // The sign is read from bit 63 of the raw IEEE 754 pattern, which works for NaNs as well as
    // infinities.
    auto const bits = std::bit_cast<std::uint64_t>(value);
    bool const negative = bits >> 63;
    if (std::isinf(value))
        return negative ? "-1.#INF" : "1.#INF";
    // The hardware's answer to an invalid operation is the negative quiet NaN
    // with an otherwise empty fraction; every other NaN is a "quiet NaN".
    constexpr std::uint64_t kFraction = (std::uint64_t { 1 } << 52) - 1;
    constexpr std::uint64_t kQuietBit = std::uint64_t { 1 } << 51;
    // Only a set sign with exactly the quiet bit in the fraction shows as -1.#IND; a negative NaN
    // with any other fraction shows as -1.#QNAN.
    if (negative && (bits & kFraction) == kQuietBit)
        return "-1.#IND";
    return negative ? "-1.#QNAN" : "1.#QNAN";
}

bool IsWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}

std::string FormatNumber(double value)
{
    if (!std::isfinite(value))
        return FormatNotFinite(value);

    // Let to_chars do the correctly rounded 15-digit conversion, then lay the
    // digits out ourselves: "d.dddddddddddddde+XX".
    char buffer[64];
    // The precision counts digits after the point, so 14 gives 15 significant digits. The absolute
    // value keeps the sign out of the buffer; signbit adds it back below, so -0.0 shows as "-0".
    auto const [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::abs(value),
        std::chars_format::scientific, kSignificantDigits - 1);
    std::string_view const scientific(buffer, end - buffer);
    auto const e = scientific.find('e');
    std::string digits;
    for (char c : scientific.substr(0, e))
        if (c != '.')
            digits += c;
    int exponent = 0;
    // from_chars rejects a leading '+', so it is skipped; a '-' is read as part of the exponent.
    std::from_chars(scientific.data() + e + 1 + (scientific[e + 1] == '+'), end, exponent);

    auto const last = digits.find_last_not_of('0');
    // An all-zero run, which only the value 0 gives, keeps one digit.
    digits.erase(last == std::string::npos ? 1 : last + 1);

    std::string text = std::signbit(value) ? "-" : "";
    // 1e15 gives digits "1" and exponent 15, hence "1e+015"; 2e-5 has exponent -5, hence "2e-005";
    // 0.001 has exponent -3, hence "0." + "00" + "1".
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
        // integral is the count of digits before the point: 1234.5 has exponent 3, so four digits,
        // "1234.5"; 1200 has digits "12", padded with two zeros.
        auto const integral = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= integral) {
            text += digits + std::string(integral - digits.size(), '0');
        } else {
            text += digits.substr(0, integral) + '.' + digits.substr(integral);
        }
    }
    return text;
}

std::optional<double> ParseNumber(std::string_view text)
{
    text = text.substr(0, std::min(text.size(), kMaxNumberTextLength));
    std::size_t i = 0;
    // Past the end at gives '\0', which no test below matches, so every scan stops there.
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
    // Text with no digit, such as "-", "." or only spaces, cannot be read.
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

    double magnitude = 0.0;
    if (nonZero) {
        // For "0.0025e3": integralDigits 1, firstNonZero 3, exponent 3, so 3 + 1 - 1 - 3 = 0, and
        // 2.5 indeed leads at 10^0.
        long const decimalExponent = exponent + integralDigits - 1 - firstNonZero; // exponent of the first digit
        // Far outside the range of a double the result is set here, so from_chars never sees a
        // saturated exponent.
        if (decimalExponent > 400) {
            magnitude = std::numeric_limits<double>::infinity();
        } else if (decimalExponent < -400) {
            magnitude = 0.0;
        } else {
            std::string const number = mantissa + "e" + std::to_string(exponent);
            auto const [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), magnitude);
            // from_chars leaves magnitude unchanged when out of range, so overflow or underflow is
            // chosen here by the leading digit's exponent.
            if (ec == std::errc::result_out_of_range)
                magnitude = decimalExponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        }
    }
    return negative ? -magnitude : magnitude;
}

// The texts decide: 0.0 and -0.0 differ, and two NaNs of the same text count as the same.
bool ShowSameNumber(double a, double b) { return FormatNumber(a) == FormatNumber(b); }
