#pragma once

// Number text of the experiment fields: how a double is shown in a number field
// and how a field's text is read back. Both directions are locale-independent,
// and reading is the exact inverse of writing: every text drel writes reads
// back as the value it shows.
//
// Writing shows 15 significant digits in the shortest of fixed or exponent form,
// with three-digit exponents ("2e-005", "1e+015"); values that are not finite
// show in words a student understands: "∞", "−∞" (with the minus sign U+2212)
// and "无定义" for a not-a-number (shown translated: "undefined" in English).
//
// Reading takes the decimal number at the start of the text, as engineers
// write values: an SI prefix right after it, with or without a blank (any
// Unicode blank, a line break too) and with or without a unit after the
// prefix, scales it ("4.7k", "4.7 kΩ", "10 μF", "2.2M", "2 Meg", "10微法"; f p
// n u µ μ m k K M G T, m milli and M mega). Full-width digits, signs, point and
// letters, the minus sign U+2212 and the one-character unit signs ("㏀", "㎌")
// read as their ASCII forms. "∞", "+∞", "−∞", "无定义" and "undefined" read as
// the values drel shows with them. Any other word after the number is ignored
// ("3 Ohm" reads 3). A text is refused, with what was not understood, when it
// has no number, when its number would lose digits or marks that were meant
// ("5,6k", "2 000", "0x10", "4k7", "1/3", "10³", "1½", "1٢٣", "10^3"), when a
// prefix letter begins a word that is neither a unit nor alone ("10 min"), or
// when its unit is not the field's ("10 mA" in a field of ohms). The whole
// text is read, however long.

#include "core/text_marks.h"

#include <optional>
#include <string>
#include <string_view>

// A not-a-number's text before translation (context "NumberText").
inline constexpr char kUndefinedNumberText[] = QT_TRANSLATE_NOOP("NumberText", "无定义");
// The English a not-a-number shows, which reads back in either language.
inline constexpr char kUndefinedNumberTextEnglish[] = "undefined";

std::string FormatNumber(double value);
std::optional<double> ParseNumber(std::string_view text);

// The quantity a field's unit measures; None when the field names no unit the
// reader checks (a frequency label, a field without a unit).
enum class Quantity { None, Resistance, Capacitance, Inductance, Voltage, Current };

// A field's unit: its quantity and the power of ten of its prefix ("mA" is
// Current with -3).
struct FieldUnit {
    Quantity quantity = Quantity::None;
    int power = 0;
};

// The unit of a field from the unit label beside it, in either language
// ("欧", "Ω", "伏", "V", "mA", "(mA)", "（欧）"); Quantity::None for any other.
FieldUnit FieldUnitOf(std::string_view label);

// Why a text could not be read.
enum class NumberProblem {
    None,
    Empty,         // nothing but blanks
    NoNumber,      // no digit where the number should be: "abc", "e5", "."
    Comma,         // a comma in or right after the number: "5,6k", "2,000"
    BlankInNumber, // digits after a blank: "2 000", "1⏎000"
    NotUnderstood, // a word after the number that would drop what was meant
    WrongUnit,     // a unit that is not the field's: "10 mA" in ohms
};

struct NumberReading {
    std::optional<double> value;
    NumberProblem problem = NumberProblem::None;
    // What was not understood ("x10", "³", "min"), or the unit typed for
    // WrongUnit ("mA"); empty otherwise.
    std::string part;
    // Two ways to write what may have been meant, for the message: for a
    // comma the text with a point ("5.6k") and its value as a field writes it
    // ("5600"), or, after a comma that groups three digits, "2.000" and
    // "2000"; for digits after a blank, the text without the blank ("2000").
    std::string suggestion;
    std::string otherSuggestion;
};

// Reads a field's text; `unit` is the field's, against which a typed unit is
// checked and scaled.
NumberReading ReadNumber(std::string_view text, FieldUnit unit = {});

// Whether two values show the same text in a number field: they agree to the
// 15 significant digits a field shows, so a student cannot tell them apart.
bool ShowSameNumber(double a, double b);
