#pragma once

// Number text of the experiment fields: how a double is shown in a number field
// and how a field's text is read back. Both directions are locale-independent.
//
// Writing shows 15 significant digits in the shortest of fixed or exponent form,
// with three-digit exponents ("2e-005", "1e+015"); values that are not finite
// show as "1.#INF", "-1.#INF", "-1.#IND" (the not-a-number of an invalid
// operation such as 0/0) or "1.#QNAN".
//
// Reading takes the leading decimal number of the text, as engineers write
// values: an SI prefix right after it, with or without a blank and with or
// without a unit after the prefix, scales it ("4.7k", "4.7 kΩ", "10 μF",
// "2.2M", "2 Meg", "10微法"; p n u µ μ m k K M G, m milli and M mega). Full-width
// digits, signs, point and letters read as their ASCII forms. Any other word
// after the number is ignored, so "3 Ohm" reads 3 and "1.#INF" reads 1.
// Text cannot be read without a leading number, nor when the word after the
// number on its line holds digits meant as part of it ("2,000", "0x10", "4k7",
// "2 000"),
// nor when a prefix letter begins a word that is neither a unit nor alone
// ("10 min", "2 kilo"): reading its first part would drop what was meant.

#include <optional>
#include <string>
#include <string_view>

// Only the first 399 characters of a field's text are read.
inline constexpr std::size_t kMaxNumberTextLength = 399;

std::string FormatNumber(double value);
std::optional<double> ParseNumber(std::string_view text);

// Whether two values show the same text in a number field: they agree to the
// 15 significant digits a field shows, so a student cannot tell them apart.
bool ShowSameNumber(double a, double b);
