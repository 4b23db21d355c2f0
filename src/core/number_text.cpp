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
#include <utility>

namespace {

constexpr int kSignificantDigits = 15;

constexpr char kInfinity[] = "\u221E";
constexpr char kMinusSign[] = "\u2212";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

unsigned char Byte(char c) { return static_cast<unsigned char>(c); }

// One UTF-8 character: its code point and its length in bytes. A byte that
// does not begin a well-formed sequence stands for itself (as U+FFFD's
// stand-in, so that it never matches anything the reader knows).
struct Character {
    char32_t code;
    std::size_t length;
};

Character CharacterAt(std::string_view text, std::size_t i)
{
    unsigned const b0 = Byte(text[i]);
    auto const continuation = [&](std::size_t k) { return i + k < text.size() && (Byte(text[i + k]) & 0xC0) == 0x80; };
    auto const bits = [&](std::size_t k) { return char32_t(Byte(text[i + k]) & 0x3F); };
    if (b0 < 0x80)
        return { b0, 1 };
    if (b0 >= 0xC2 && b0 < 0xE0 && continuation(1))
        return { char32_t(b0 & 0x1F) << 6 | bits(1), 2 };
    if (b0 >= 0xE0 && b0 < 0xF0 && continuation(1) && continuation(2)) {
        char32_t const code = char32_t(b0 & 0x0F) << 12 | bits(1) << 6 | bits(2);
        if (code >= 0x800 && (code < 0xD800 || code > 0xDFFF))
            return { code, 3 };
    }
    if (b0 >= 0xF0 && b0 < 0xF5 && continuation(1) && continuation(2) && continuation(3)) {
        char32_t const code = char32_t(b0 & 0x07) << 18 | bits(1) << 12 | bits(2) << 6 | bits(3);
        if (code >= 0x10000 && code <= 0x10FFFF)
            return { code, 4 };
    }
    return { 0xFFFD, 1 };
}

// Every character that separates words: ASCII white space and control
// characters, and the Unicode blanks (no-break, narrow, thin, zero-width and
// ideographic spaces, line and paragraph separators, the byte-order mark and
// word joiner a word processor leaves).
bool IsBlank(char32_t c)
{
    return c <= 0x20 || c == 0x7F || (c >= 0x80 && c <= 0xA0) || c == 0x1680 || (c >= 0x2000 && c <= 0x200F)
        || c == 0x2028 || c == 0x2029 || (c >= 0x202A && c <= 0x202F) || (c >= 0x205F && c <= 0x206F)
        || c == 0x3000 || c == 0xFEFF;
}

// Characters that are digits, or numbers, in a way the reader does not take
// ("³", "½", "٢", "①", "一", "万"): a text with one of them after its number
// meant more than the number read.
bool IsOtherDigit(char32_t c)
{
    static constexpr std::pair<char32_t, char32_t> kRanges[] = {
        { 0x00B2, 0x00B3 }, { 0x00B9, 0x00B9 }, { 0x00BC, 0x00BE }, { 0x0660, 0x0669 }, { 0x06F0, 0x06F9 },
        { 0x07C0, 0x07C9 }, { 0x0966, 0x096F }, { 0x09E6, 0x09EF }, { 0x0A66, 0x0A6F }, { 0x0AE6, 0x0AEF },
        { 0x0B66, 0x0B6F }, { 0x0BE6, 0x0BEF }, { 0x0C66, 0x0C6F }, { 0x0CE6, 0x0CEF }, { 0x0D66, 0x0D6F },
        { 0x0E50, 0x0E59 }, { 0x0ED0, 0x0ED9 }, { 0x0F20, 0x0F29 }, { 0x1040, 0x1049 }, { 0x17E0, 0x17E9 },
        { 0x1810, 0x1819 }, { 0x2070, 0x209F }, { 0x2150, 0x218F }, { 0x2460, 0x24FF }, { 0x2776, 0x2793 },
        { 0x3007, 0x3007 }, { 0x3021, 0x3029 }, { 0x3192, 0x3195 }, { 0x3220, 0x3229 }, { 0x3280, 0x3289 },
        { 0xFF10, 0xFF19 }, { 0x1D7CE, 0x1D7FF },
    };
    for (auto const& [first, last] : kRanges)
        if (c >= first && c <= last)
            return true;
    // The Chinese numerals; 千 is the prefix kilo.
    for (char32_t numeral : U"零一二两三四五六七八九十百万亿")
        if (c == numeral && c != 0)
            return true;
    return false;
}

// How a character reads: the full-width forms a Chinese input method gives
// (U+FF01 to U+FF5E) as ASCII, both micro signs as "u", the minus signs as
// "-", every blank as " ", and the one-character unit signs as their letters
// ("㏀" as "kΩ"). Nothing for a character that reads as itself.
std::optional<std::string> ReadAs(char32_t c)
{
    if (c >= 0xFF01 && c <= 0xFF5E)
        return std::string(1, static_cast<char>(c - 0xFEE0));
    if (c == 0x00B5 || c == 0x03BC)
        return "u";
    if (c == 0x2212 || c == 0xFE63)
        return "-";
    if (IsBlank(c))
        return " ";
    static constexpr std::pair<char32_t, char const*> kUnitSigns[] = {
        { 0x3380, "pA" }, { 0x3381, "nA" }, { 0x3382, "uA" }, { 0x3383, "mA" }, { 0x3384, "kA" },
        { 0x338A, "pF" }, { 0x338B, "nF" }, { 0x338C, "uF" }, { 0x33B4, "pV" }, { 0x33B5, "nV" },
        { 0x33B6, "uV" }, { 0x33B7, "mV" }, { 0x33B8, "kV" }, { 0x33B9, "MV" }, { 0x33BA, "pW" },
        { 0x33BB, "nW" }, { 0x33BC, "uW" }, { 0x33BD, "mW" }, { 0x33BE, "kW" }, { 0x33BF, "MW" },
        { 0x33C0, "k\u03A9" }, { 0x33C1, "M\u03A9" }, { 0x33AD, "rad" }, { 0x33AE, "rad/s" },
    };
    for (auto const& [sign, letters] : kUnitSigns)
        if (c == sign)
            return letters;
    return std::nullopt;
}

// The text as the reader sees it, character by character (ReadAs).
std::string ReadingForm(std::string_view text)
{
    std::string form;
    form.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        auto const [code, length] = CharacterAt(text, i);
        if (auto const as = ReadAs(code))
            form += *as;
        else
            form += text.substr(i, length);
        i += length;
    }
    return form;
}

std::string_view Trimmed(std::string_view text)
{
    auto const first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

struct Word {
    std::string_view text;
    int power; // of ten, for a prefix
    bool anyCase;
    Quantity quantity = Quantity::None; // for a unit
};

// SI prefixes as engineers write them after a value, in ASCII (the micro
// signs are "u" by now) and as the Chinese prefix characters.
constexpr Word kPrefixes[] = {
    { "meg", 6, true }, // "2 Meg", as circuit simulators write mega; before "m"
    { "f", -15, false },
    { "p", -12, false },
    { "n", -9, false },
    { "u", -6, false },
    { "m", -3, false },
    { "k", 3, false },
    { "K", 3, false }, // as resistors are labelled: "4.7K"
    { "M", 6, false },
    { "G", 9, false },
    { "T", 12, false },
    { "皮", -12, false },
    { "纳", -9, false },
    { "微", -6, false },
    { "毫", -3, false },
    { "千", 3, false },
    { "兆", 6, false },
    { "吉", 9, false },
};

// The units of the fields, which a prefix may stand before, with what they
// measure.
constexpr Word kUnits[] = {
    { "ohm", 0, true, Quantity::Resistance },
    { "\u03A9", 0, false, Quantity::Resistance }, // Ω, Greek capital omega
    { "\u2126", 0, false, Quantity::Resistance }, // Ω, the ohm sign
    { "H", 0, false, Quantity::Inductance },
    { "F", 0, false, Quantity::Capacitance },
    { "V", 0, false, Quantity::Voltage },
    { "A", 0, false, Quantity::Current },
    { "S", 0, false },
    { "W", 0, false },
    { "rad", 0, false },
    { "欧", 0, false, Quantity::Resistance },
    { "亨", 0, false, Quantity::Inductance },
    { "法", 0, false, Quantity::Capacitance },
    { "伏", 0, false, Quantity::Voltage },
    { "安", 0, false, Quantity::Current },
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

// The unit a word is, when it is one and nothing but letters of another word
// follow it ("Ω", "V", "rad/s"; not "Volt" nor "Fish").
Word const* UnitOfWord(std::string_view word)
{
    auto const* unit = WordAt(word, kUnits);
    if (!unit)
        return nullptr;
    auto const after = word.substr(unit->text.size());
    if (!after.empty() && IsAsciiLetter(after.front()))
        return nullptr;
    return unit;
}

// A letter, digit or any character beyond ASCII goes on with the word.
bool ContinuesWord(char c) { return IsDigit(c) || IsAsciiLetter(c) || Byte(c) >= 0x80; }

// Marks that write a power or a fraction, which the reader does not take:
// "10^3", "1×10³", "1/3", "1*10".
bool IsOperatorMark(std::string_view word)
{
    for (std::string_view mark : { "^", "/", "*", "\u00D7", "\u00B7", "\u22C5", "#" })
        if (word.starts_with(mark))
            return true;
    return false;
}

bool HasDigit(std::string_view word)
{
    for (std::size_t i = 0; i < word.size();) {
        auto const [code, length] = CharacterAt(word, i);
        if ((code < 0x80 && IsDigit(char(code))) || IsOtherDigit(code))
            return true;
        i += length;
    }
    return false;
}

struct WordReading {
    int power = 0; // of ten, the prefix's less the field's
    NumberProblem problem = NumberProblem::None;
    std::string part;
};

// What follows the number, read as a power of ten (0 without a prefix).
// Only the word right after the number counts, attached or after blanks; the
// rest of the text is ignored ("3 Ohm"). Refused when the word holds digits
// or marks the student meant as part of the number ("0x10", "4k7", "10³",
// "1/3"), when digits follow a blank ("2 000"), when it begins with a prefix
// letter that is neither alone nor before a unit ("10 min", "2 kilo"), or
// when its unit is not the field's.
WordReading ReadWordAfter(std::string_view tail, FieldUnit fieldUnit)
{
    auto const start = tail.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return {};
    auto word = tail.substr(start);
    word = word.substr(0, std::min(word.find(' '), word.size()));
    std::string const whole(word);
    if (start > 0 && HasDigit(word.substr(0, CharacterAt(word, 0).length)))
        return { 0, NumberProblem::BlankInNumber, whole };
    if (IsOperatorMark(word))
        return { 0, NumberProblem::NotUnderstood, whole };
    int power = 0;
    std::string_view prefixText;
    if (auto const* prefix = WordAt(word, kPrefixes)) {
        auto const after = word.substr(prefix->text.size());
        if (after.empty() || !ContinuesWord(after.front()) || WordAt(after, kUnits)) {
            power = prefix->power;
            prefixText = word.substr(0, prefix->text.size());
            word = after;
        } else {
            return { 0, NumberProblem::NotUnderstood, whole };
        }
    }
    if (HasDigit(word))
        return { 0, NumberProblem::NotUnderstood, whole };
    // After a prefix, a word that begins with a unit is that unit ("kOhms");
    // without one, only a unit on its own is ("3 Volt" is a word ignored).
    auto const* unit = prefixText.empty() ? UnitOfWord(word) : WordAt(word, kUnits);
    if (unit && fieldUnit.quantity != Quantity::None) {
        if (unit->quantity != fieldUnit.quantity)
            return { 0, NumberProblem::WrongUnit, std::string(prefixText) + std::string(unit->text) };
        power -= fieldUnit.power;
    }
    return { power, NumberProblem::None, {} };
}

// Reads the number at the start of `text` (in reading form), as far as it
// goes: its sign, mantissa and exponent, and where it ends.
struct LeadingNumber {
    bool negative = false;
    std::string mantissa; // as written, "12.50"
    int integralDigits = 0;
    int firstNonZero = -1; // index of the first nonzero digit among all mantissa digits
    long exponent = 0;
    std::size_t end = 0;
};

std::optional<LeadingNumber> TakeNumber(std::string_view text)
{
    LeadingNumber number;
    std::size_t i = 0;
    auto const at = [&](std::size_t k) { return k < text.size() ? text[k] : '\0'; };
    while (at(i) == ' ')
        ++i;
    if (at(i) == '+' || at(i) == '-')
        number.negative = text[i++] == '-';
    int digitCount = 0;
    auto const takeDigits = [&] {
        while (IsDigit(at(i))) {
            if (text[i] != '0' && number.firstNonZero < 0)
                number.firstNonZero = digitCount;
            number.mantissa += text[i++];
            ++digitCount;
        }
    };
    takeDigits();
    number.integralDigits = digitCount;
    if (at(i) == '.') {
        number.mantissa += text[i++];
        takeDigits();
    }
    if (digitCount == 0)
        return std::nullopt;
    // The exponent saturates far beyond any double, so that a long run of
    // exponent digits cannot overflow a long.
    constexpr long kExponentLimit = 100000;
    if (at(i) == 'e' || at(i) == 'E') {
        ++i;
        bool negativeExponent = false;
        if (at(i) == '+' || at(i) == '-')
            negativeExponent = text[i++] == '-';
        while (IsDigit(at(i)))
            number.exponent = std::min(number.exponent * 10 + (text[i++] - '0'), kExponentLimit);
        if (negativeExponent)
            number.exponent = -number.exponent;
    }
    number.end = i;
    return number;
}

double ValueOf(LeadingNumber const& number, long exponent)
{
    double magnitude = 0.0;
    if (number.firstNonZero >= 0) {
        // The exponent of the first nonzero digit.
        long const decimalExponent = exponent + number.integralDigits - 1 - number.firstNonZero;
        if (decimalExponent > 400) {
            magnitude = std::numeric_limits<double>::infinity();
        } else if (decimalExponent < -400) {
            magnitude = 0.0;
        } else {
            std::string const text = number.mantissa + "e" + std::to_string(exponent);
            auto const [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
            if (ec == std::errc::result_out_of_range)
                magnitude = decimalExponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        }
    }
    return number.negative ? -magnitude : magnitude;
}

// The words that show a value that is not finite, as drel writes them.
std::optional<double> NotFiniteWord(std::string_view text)
{
    if (text == kInfinity || text == "+" + std::string(kInfinity))
        return std::numeric_limits<double>::infinity();
    if (text == "-" + std::string(kInfinity))
        return -std::numeric_limits<double>::infinity();
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c | 0x20);
    if (text == kUndefinedNumberText || lower == kUndefinedNumberTextEnglish)
        return std::numeric_limits<double>::quiet_NaN();
    return std::nullopt;
}

}

FieldUnit FieldUnitOf(std::string_view label)
{
    std::string form = ReadingForm(label);
    std::string_view text = Trimmed(form);
    // "(mA)", "（欧）": the unit inside brackets (full-width ones read as ASCII).
    if (auto const open = text.find('('); open != std::string_view::npos) {
        auto const close = text.find(')', open);
        text = Trimmed(text.substr(open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1));
    }
    int power = 0;
    if (auto const* prefix = WordAt(text, kPrefixes); prefix && text.size() > prefix->text.size()) {
        if (auto const* unit = UnitOfWord(text.substr(prefix->text.size())); unit && unit->text.size() == text.size() - prefix->text.size()) {
            power = prefix->power;
            text.remove_prefix(prefix->text.size());
        }
    }
    auto const* unit = WordAt(text, kUnits);
    if (!unit || unit->text.size() != text.size()) {
        // A label written in lower case ("U(v)") names its unit all the same.
        if (text == "v")
            return { Quantity::Voltage, power };
        return {};
    }
    return { unit->quantity, power };
}

NumberReading ReadNumber(std::string_view typed, FieldUnit unit)
{
    std::string const form = ReadingForm(typed);
    std::string_view const text = Trimmed(form);
    NumberReading reading;
    if (text.empty()) {
        reading.problem = NumberProblem::Empty;
        return reading;
    }
    if (auto const notFinite = NotFiniteWord(text)) {
        reading.value = notFinite;
        return reading;
    }
    auto const number = TakeNumber(text);
    if (!number) {
        reading.problem = NumberProblem::NoNumber;
        reading.part = std::string(text);
        return reading;
    }
    std::string_view const tail = text.substr(number->end);
    if (tail.starts_with(',')) {
        reading.problem = NumberProblem::Comma;
        reading.part = std::string(text);
        std::string asPoint(text);
        asPoint[number->end] = '.';
        auto const groupEnd = std::min(tail.find_first_not_of("0123456789", 1), tail.size());
        if (groupEnd == 4) {
            // "2,000": a comma that groups thousands, or a decimal comma.
            reading.suggestion = asPoint;
            reading.otherSuggestion = std::string(text.substr(0, number->end)) + std::string(tail.substr(1));
        } else if (auto const again = ReadNumber(asPoint, unit); again.value) {
            reading.suggestion = asPoint;
            reading.otherSuggestion = FormatNumber(*again.value);
        }
        return reading;
    }
    auto const word = ReadWordAfter(tail, unit);
    if (word.problem != NumberProblem::None) {
        reading.problem = word.problem;
        reading.part = word.part;
        if (word.problem == NumberProblem::BlankInNumber)
            reading.suggestion = std::string(text.substr(0, number->end)) + word.part;
        return reading;
    }
    reading.value = ValueOf(*number, number->exponent + word.power);
    return reading;
}

std::string FormatNumber(double value)
{
    if (std::isnan(value))
        return kUndefinedNumberText;
    if (std::isinf(value))
        return value < 0 ? std::string(kMinusSign) + kInfinity : kInfinity;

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

std::optional<double> ParseNumber(std::string_view text) { return ReadNumber(text).value; }

bool ShowSameNumber(double a, double b) { return FormatNumber(a) == FormatNumber(b); }
