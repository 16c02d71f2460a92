#include "core/Convert.h"

#include "core/Error.h"
#include "core/NumberFormat.h"
#include "core/Text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace core {

namespace {

// The parts of a number as written, before it becomes a double.
struct WrittenNumber {
    bool negative = false;
    std::string integerDigits;
    std::string fractionDigits;
    bool exponentNegative = false;
    std::string exponentDigits;
    size_t end = 0;

    bool HasDigits() const { return !integerDigits.empty() || !fractionDigits.empty(); }
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool StartsWithAt(std::string_view text, size_t at, std::string_view part) {
    // The offset must not exceed the text's size, as substr throws beyond it. An empty part never
    // matches, which is how LeadingNumber switches thousands separators off.
    return !part.empty() && text.substr(at).starts_with(part);
}

// Reads digits, taking thousands separators only between two digits of the integer part.
size_t ReadIntegerDigits(std::string_view text, size_t at, std::string_view thousands, std::string& digits) {
    while (at < text.size()) {
        if (IsDigit(text[at])) {
            digits += text[at++];
            continue;
        }
        // Group sizes are not checked: "1,2,34" reads as 1234. In "1,,2" no digit follows the
        // first comma, so reading stops after the 1.
        const bool separatorBetweenDigits = !digits.empty() && StartsWithAt(text, at, thousands) &&
                                            at + thousands.size() < text.size() &&
                                            IsDigit(text[at + thousands.size()]);
        if (!separatorBetweenDigits) {
            break;
        }
        at += thousands.size();
    }
    return at;
}

size_t ReadDigits(std::string_view text, size_t at, std::string& digits) {
    while (at < text.size() && IsDigit(text[at])) {
        digits += text[at++];
    }
    return at;
}

// The exponent counts only when a digit follows the letter and its optional sign.
size_t ReadExponent(std::string_view text, size_t at, WrittenNumber& number) {
    if (at >= text.size() || (text[at] != 'e' && text[at] != 'E')) {
        return at;
    }
    size_t digitsAt = at + 1;
    bool negative = false;
    if (digitsAt < text.size() && (text[digitsAt] == '+' || text[digitsAt] == '-')) {
        negative = text[digitsAt] == '-';
        ++digitsAt;
    }
    // Returning the old offset leaves the letter unread: "12e+" ends at offset 2, so LeadingNumber
    // gives 12 while TextToNumber raises a type mismatch.
    if (digitsAt >= text.size() || !IsDigit(text[digitsAt])) {
        return at;
    }
    number.exponentNegative = negative;
    return ReadDigits(text, digitsAt, number.exponentDigits);
}

WrittenNumber ReadNumber(std::string_view text, size_t at, std::string_view decimal,
                         std::string_view thousands) {
    WrittenNumber number;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        number.negative = text[at] == '-';
        ++at;
    }
    at = ReadIntegerDigits(text, at, thousands, number.integerDigits);
    // Digits may be absent on one side of the decimal separator: "5." and ".5" are numbers, but
    // "." alone is not.
    if (StartsWithAt(text, at, decimal)) {
        at = ReadDigits(text, at + decimal.size(), number.fractionDigits);
    }
    number.end = number.HasDigits() ? ReadExponent(text, at, number) : at;
    return number;
}

// Whether a number that the parser found out of range is too large (rather than too small) for a double.
bool IsTooLarge(const WrittenNumber& number) {
    const size_t firstSignificant = number.integerDigits.find_first_not_of('0');
    const size_t fractionSignificant = number.fractionDigits.find_first_not_of('0');
    if (firstSignificant == std::string::npos && fractionSignificant == std::string::npos) {
        return false;
    }
    // The decimal position of the first significant digit: "123" gives 3 and ".001" gives -2. With
    // the exponent added, "1e400" comes to 401 and is too large, while ".001e-400" comes to -402
    // and is too small.
    const int64_t magnitude = firstSignificant != std::string::npos
                                  ? static_cast<int64_t>(number.integerDigits.size() - firstSignificant)
                                  : -static_cast<int64_t>(fractionSignificant);
    // Leaves std::stoll at most six digits, which cannot overflow.
    const bool hugeExponent = number.exponentDigits.size() > 6;
    if (hugeExponent) {
        return !number.exponentNegative;
    }
    const int64_t exponent = number.exponentDigits.empty() ? 0 : std::stoll(number.exponentDigits);
    return magnitude + (number.exponentNegative ? -exponent : exponent) > 0;
}

double ToDouble(const WrittenNumber& number) {
    if (!number.HasDigits()) {
        return 0.0;
    }
    // std::from_chars expects "." in any locale and takes no leading plus sign, so the number is
    // written out anew without its sign. With "." for thousands and "," for decimals, "+1.234,5"
    // becomes "1234.5".
    std::string plain = (number.integerDigits.empty() ? "0" : number.integerDigits) + "." +
                        (number.fractionDigits.empty() ? "0" : number.fractionDigits);
    if (!number.exponentDigits.empty()) {
        plain += (number.exponentNegative ? "e-" : "e") + number.exponentDigits;
    }
    double value = 0.0;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        if (IsTooLarge(number)) {
            throw Error::Standard(ErrorNumber::kOverflow);
        }
        // A number too small for a double counts as zero, not as an error.
        value = 0.0;
    }
    return number.negative ? -value : value;
}

// Rounds to the nearest whole number, halves to the even neighbour.
double RoundHalfToEven(double value) {
    // Flooring keeps the rest between 0 and 1 for negative values too: -2.5 gives -3 and 0.5, and
    // as -3 is odd the result is -2.
    const double below = std::floor(value);
    const double rest = value - below;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(below, 2.0) != 0.0)) {
        return below + 1.0;
    }
    return below;
}

template <class Integer> Integer ToInteger(double value) {
    const double rounded = RoundHalfToEven(value);
    // Checked after rounding, so 32767.4 fits an int16_t while 32767.5 rounds to 32768 and
    // overflows. NaN fails both comparisons and is reported as an overflow as well; casting it
    // would be undefined behaviour.
    const bool inRange = rounded >= static_cast<double>(std::numeric_limits<Integer>::min()) &&
                         rounded <= static_cast<double>(std::numeric_limits<Integer>::max());
    if (!inRange) {
        throw Error::Standard(ErrorNumber::kOverflow);
    }
    return static_cast<Integer>(rounded);
}

} // namespace

int16_t ToInteger16(double value) {
    return ToInteger<int16_t>(value);
}

int32_t ToInteger32(double value) {
    return ToInteger<int32_t>(value);
}

double LeadingNumber(std::string_view text) {
    size_t at = 0;
    while (at < text.size() && IsBlank(text[at])) {
        ++at;
    }
    return ToDouble(ReadNumber(text, at, ".", ""));
}

namespace {

// Up to 15 plain digits, as course lists and progress files write their numbers: read at once, with the value
// the general reading gives them (a double holds every such number exactly).
std::optional<double> PlainDigitsValue(std::string_view text) {
    if (text.empty() || text.size() > 15) {
        return std::nullopt;
    }
    uint64_t value = 0;
    for (const char c : text) {
        if (!IsDigit(c)) {
            return std::nullopt;
        }
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    return static_cast<double>(value);
}

} // namespace

double TextToNumber(std::string_view text) {
    if (const std::optional<double> plain = PlainDigitsValue(text)) {
        return *plain;
    }
    const std::string trimmed = TrimSpaces(text);
    const NumberFormat& format = NumberFormat::Host();
    const WrittenNumber number =
        ReadNumber(trimmed, 0, format.DecimalSeparator(), format.ThousandsSeparator());
    if (!number.HasDigits() || number.end != trimmed.size()) {
        throw Error::Standard(ErrorNumber::kTypeMismatch);
    }
    return ToDouble(number);
}

bool ToBoolean(std::string_view text) {
    const std::string trimmed = TrimSpaces(text);
    if (EqualsNoCase(trimmed, "True")) {
        return true;
    }
    if (EqualsNoCase(trimmed, "False")) {
        return false;
    }
    return TextToNumber(trimmed) != 0.0;
}

int16_t TextToInteger16(std::string_view text) {
    return ToInteger16(TextToNumber(text));
}

int32_t TextToInteger32(std::string_view text) {
    return ToInteger32(TextToNumber(text));
}

} // namespace core
