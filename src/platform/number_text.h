#pragma once

// Number text of the experiment fields: how a double is shown in a number field
// and how a field's text is read back. Both directions are locale-independent.
//
// Writing shows 15 significant digits in the shortest of fixed or exponent form,
// with three-digit exponents ("2e-005", "1e+015"); values that are not finite
// show as "1.#INF", "-1.#INF", "-1.#IND" (the not-a-number of an invalid
// operation such as 0/0) or "1.#QNAN".
//
// Reading takes the leading decimal number of the text and ignores the rest, so
// "3 Ohm" reads 3 and "1.#INF" reads 1. Text without a leading number cannot be
// read.

#include <optional>
#include <string>
#include <string_view>

inline constexpr std::size_t kMaxNumberTextLength = 399;

std::string FormatNumber(double value);
std::optional<double> ParseNumber(std::string_view text);

// Whether two values show the same text in a number field: they agree to the
// 15 significant digits a field shows, so a student cannot tell them apart.
bool ShowSameNumber(double a, double b);
