#include "Common/Foundation/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/Utf8.h"

namespace {

// ---- numbers as decimal digits -------------------------------------------

// A number as significant digits and a decimal exponent: value = 0.d1d2d3... x 10^m_Exponent.
struct DecimalDigits {
    std::string m_Digits;  // no leading zeros; empty for zero
    int m_Exponent = 0;    // position of the decimal point relative to the first digit
    bool m_Negative = false;
};

DecimalDigits DigitsOfInteger(std::uint64_t magnitude, bool negative)
{
    DecimalDigits d;
    d.m_Negative = negative;
    if (magnitude == 0)
        return d;
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    (void)ec;
    d.m_Digits.assign(buffer, end);
    d.m_Exponent = int(d.m_Digits.size());
    while (!d.m_Digits.empty() && d.m_Digits.back() == '0')
        d.m_Digits.pop_back();
    return d;
}

// The digits of std::to_chars' scientific text ("1.25e+03") of a magnitude.
DecimalDigits DigitsOfScientific(std::string_view text, bool negative)
{
    DecimalDigits d;
    d.m_Negative = negative;
    std::size_t e = text.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.')
            d.m_Digits.push_back(text[i]);
    int exp10 = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exp10);
    d.m_Exponent = exp10 + 1;
    while (!d.m_Digits.empty() && d.m_Digits.back() == '0')
        d.m_Digits.pop_back();
    if (d.m_Digits.empty())
        d.m_Negative = false;
    return d;
}

// The value rounded to `precision` significant digits, as the platform's
// number formatting sees a float (7) or a double (15) before applying a format.
DecimalDigits DigitsOfFloat(double value, int precision)
{
    if (value == 0.0)
        return {};
    char buffer[160];  // up to 99 digits of precision, a sign and an exponent
    auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, precision - 1);
    (void)ec;
    return DigitsOfScientific(std::string_view(buffer, std::size_t(end - buffer)), std::signbit(value));
}

// The fewest digits that read back as the same float or double.
DecimalDigits ShortestDigits(double value, bool isSingle)
{
    if (value == 0.0)
        return {};
    char buffer[64];
    constexpr auto c_Scientific = std::chars_format::scientific;
    auto [end, ec] =
        isSingle ? std::to_chars(buffer, buffer + sizeof buffer, std::fabs(static_cast<float>(value)), c_Scientific)
                 : std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), c_Scientific);
    (void)ec;
    return DigitsOfScientific(std::string_view(buffer, std::size_t(end - buffer)), std::signbit(value));
}

// Rounds half away from zero so that `decimals` digits stay after the point.
void RoundToDecimals(DecimalDigits& d, int decimals)
{
    int keep = d.m_Exponent + decimals;
    if (keep >= int(d.m_Digits.size()))
        return;
    if (keep < 0) {
        d.m_Digits.clear();
        d.m_Negative = false;
        return;
    }
    bool up = d.m_Digits[std::size_t(keep)] >= '5';
    d.m_Digits.resize(std::size_t(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.m_Digits[std::size_t(i)] == '9') {
            d.m_Digits[std::size_t(i)] = '0';
            --i;
        }
        if (i < 0) {
            d.m_Digits.insert(d.m_Digits.begin(), '1');
            ++d.m_Exponent;
        } else {
            ++d.m_Digits[std::size_t(i)];
        }
    }
    while (!d.m_Digits.empty() && d.m_Digits.back() == '0')
        d.m_Digits.pop_back();
    if (d.m_Digits.empty())
        d.m_Negative = false;
}

// Rounds to `significant` digits, half away from zero.
void RoundToSignificant(DecimalDigits& d, int significant)
{
    if (int(d.m_Digits.size()) > significant)
        RoundToDecimals(d, significant - d.m_Exponent);
}

char DigitAt(const DecimalDigits& d, int position)  // position 0 = first digit
{
    return (position >= 0 && position < int(d.m_Digits.size())) ? d.m_Digits[std::size_t(position)] : '0';
}

void AppendIntegerPart(std::string& out, const DecimalDigits& d, bool grouped)
{
    int intDigits = d.m_Exponent > 0 ? d.m_Exponent : 0;
    if (intDigits == 0) {
        out.push_back('0');
        return;
    }
    for (int i = 0; i < intDigits; ++i) {
        if (grouped && i > 0 && (intDigits - i) % 3 == 0)
            out.push_back(',');
        out.push_back(DigitAt(d, i));
    }
}

void AppendFixed(std::string& out, DecimalDigits d, int decimals, bool grouped)
{
    RoundToDecimals(d, decimals);
    if (d.m_Negative)
        out.push_back('-');
    AppendIntegerPart(out, d, grouped);
    if (decimals > 0) {
        out.push_back('.');
        for (int i = 0; i < decimals; ++i)
            out.push_back(DigitAt(d, d.m_Exponent + i));
    }
}

void AppendExponent(std::string& out, int exponent, char letter, int minDigits, bool plusSign)
{
    out.push_back(letter);
    if (exponent < 0) {
        out.push_back('-');
        exponent = -exponent;
    } else if (plusSign) {
        out.push_back('+');
    }
    std::string digits = std::to_string(exponent);
    for (int i = int(digits.size()); i < minDigits; ++i)
        out.push_back('0');
    out.append(digits);
}

void AppendScientific(std::string& out, DecimalDigits d, int decimals, char letter)
{
    RoundToSignificant(d, decimals + 1);
    if (d.m_Negative)
        out.push_back('-');
    out.push_back(DigitAt(d, 0));
    if (decimals > 0) {
        out.push_back('.');
        for (int i = 1; i <= decimals; ++i)
            out.push_back(DigitAt(d, i));
    }
    AppendExponent(out, d.m_Digits.empty() ? 0 : d.m_Exponent - 1, letter, 3, true);
}

// General form: the shorter of fixed and scientific, no trailing zeros.
void AppendGeneral(std::string& out, DecimalDigits d, int precision, char letter)
{
    RoundToSignificant(d, precision);
    if (d.m_Digits.empty()) {
        out.push_back('0');
        return;
    }
    if (d.m_Negative)
        out.push_back('-');
    int exp10 = d.m_Exponent - 1;
    if (exp10 > -5 && exp10 < precision) {
        AppendIntegerPart(out, d, false);
        int decimals = int(d.m_Digits.size()) - d.m_Exponent;
        if (decimals > 0) {
            out.push_back('.');
            for (int i = 0; i < decimals; ++i)
                out.push_back(DigitAt(d, d.m_Exponent + i));
        }
        return;
    }
    out.push_back(d.m_Digits[0]);
    if (d.m_Digits.size() > 1) {
        out.push_back('.');
        out.append(d.m_Digits, 1);
    }
    AppendExponent(out, exp10, letter, 2, true);
}

// The default text of a float, the general form at `precision` significant
// digits, straight from std::to_chars: it rounds to the same digits and
// switches to an exponent at the same places.  Only the exponent's letter
// differs, and a negative zero, which the game writes as "0".
void AppendDefaultFloat(std::string& out, double value, int precision)
{
    if (value == 0.0) {
        out.push_back('0');
        return;
    }
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
    (void)ec;
    for (char* c = buffer; c != end; ++c)
        if (*c == 'e')
            *c = 'E';
    out.append(buffer, end);
}

// ---- custom patterns ("00", "0.00", "#,##0.#", "0%", "0.00E+00") --------

// An exponent in a custom pattern: 'E' or 'e', an optional sign, then at
// least one '0' (the fewest exponent digits); "E+" writes the sign of a
// positive exponent too.  Anything else is literal text.
struct ExponentMark {
    std::size_t m_Length = 0;  // 0 where section[i] starts no exponent
    int m_MinDigits = 0;
    bool m_PlusSign = false;
};

ExponentMark ExponentAt(std::string_view section, std::size_t i)
{
    ExponentMark mark;
    if (section[i] != 'E' && section[i] != 'e')
        return mark;
    std::size_t zeros = i + 1;
    bool plusSign = false;
    if (zeros < section.size() && (section[zeros] == '+' || section[zeros] == '-')) {
        plusSign = section[zeros] == '+';
        ++zeros;
    }
    std::size_t end = zeros;
    while (end < section.size() && section[end] == '0')
        ++end;
    if (end == zeros)
        return mark;
    mark.m_Length = end - i;
    mark.m_MinDigits = int(end - zeros);
    mark.m_PlusSign = plusSign;
    return mark;
}

void AppendCustom(std::string& out, DecimalDigits d, std::string_view pattern)
{
    // Sections separated by ';' choose positive / negative / zero forms.
    std::string_view sections[3];
    int count = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= pattern.size() && count < 3; ++i) {
        if (i == pattern.size() || pattern[i] == ';') {
            sections[count++] = pattern.substr(start, i - start);
            start = i + 1;
        }
    }
    std::string_view section = sections[0];
    bool negativeSection = false;
    if (d.m_Negative && count >= 2 && !sections[1].empty()) {
        section = sections[1];
        negativeSection = true;
    } else if (d.m_Digits.empty() && count >= 3 && !sections[2].empty()) {
        section = sections[2];
    }

    int intZeros = 0, intPlaces = 0, fracZeros = 0, fracPlaces = 0;
    bool seenPoint = false, grouping = false, percent = false, scientific = false;
    int scaleCommas = 0;
    for (std::size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        if (c == '\\') {
            ++i;
            continue;
        }
        if (c == '\'' || c == '"') {
            std::size_t close = section.find(c, i + 1);
            i = close == std::string_view::npos ? section.size() : close;
            continue;
        }
        if (ExponentMark mark = ExponentAt(section, i); mark.m_Length > 0) {
            scientific = true;
            i += mark.m_Length - 1;
            continue;
        }
        if (c == '0' || c == '#') {
            if (seenPoint) {
                ++fracPlaces;
                if (c == '0')
                    fracZeros = fracPlaces;
            } else {
                ++intPlaces;
                if (c == '0' || intZeros > 0)
                    ++intZeros;
                if (scaleCommas > 0) {
                    grouping = true;
                    scaleCommas = 0;
                }
            }
        } else if (c == '.') {
            seenPoint = true;
        } else if (c == ',' && !seenPoint) {
            ++scaleCommas;
        } else if (c == '%') {
            percent = true;
        }
    }
    // A section without digit placeholders writes only its literal text.
    const bool placesDigits = intPlaces + fracPlaces > 0;
    scientific = scientific && placesDigits;
    if (percent && !d.m_Digits.empty())
        d.m_Exponent += 2;
    if (!d.m_Digits.empty())
        d.m_Exponent -= 3 * scaleCommas;
    // Scientific: as many significant digits as placeholders, and the
    // integer placeholders filled by moving the point.
    int exponent = 0;
    if (scientific) {
        RoundToSignificant(d, intPlaces + fracPlaces);
        if (!d.m_Digits.empty()) {
            exponent = d.m_Exponent - intPlaces;
            d.m_Exponent = intPlaces;
        }
    } else {
        RoundToDecimals(d, fracPlaces);
    }

    // Digits of the integer part, at least intZeros of them.
    std::string intText;
    int intDigits = d.m_Exponent > 0 ? d.m_Exponent : 0;
    for (int i = 0; i < intDigits; ++i)
        intText.push_back(DigitAt(d, i));
    while (int(intText.size()) < intZeros)
        intText.insert(intText.begin(), '0');
    if (grouping) {
        std::string grouped;
        for (std::size_t i = 0; i < intText.size(); ++i) {
            if (i > 0 && (intText.size() - i) % 3 == 0)
                grouped.push_back(',');
            grouped.push_back(intText[i]);
        }
        intText = grouped;
    }
    std::string fracText;
    for (int i = 0; i < fracPlaces; ++i)
        fracText.push_back(DigitAt(d, d.m_Exponent + i));
    while (int(fracText.size()) > fracZeros && !fracText.empty() && fracText.back() == '0')
        fracText.pop_back();

    if (d.m_Negative && !negativeSection && !d.m_Digits.empty())
        out.push_back('-');
    bool intWritten = !placesDigits, pointWritten = false, exponentWritten = !scientific;
    seenPoint = false;
    for (std::size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        if (c == '\\') {
            if (i + 1 < section.size())
                out.push_back(section[++i]);
            continue;
        }
        if (c == '\'' || c == '"') {
            std::size_t close = section.find(c, i + 1);
            std::size_t end = close == std::string_view::npos ? section.size() : close;
            out.append(section.substr(i + 1, end - i - 1));
            i = end;
            continue;
        }
        if (ExponentMark mark = ExponentAt(section, i); mark.m_Length > 0) {
            if (exponentWritten) {
                out.append(section.substr(i, mark.m_Length));
            } else {
                AppendExponent(out, exponent, c, mark.m_MinDigits, mark.m_PlusSign);
                exponentWritten = true;
            }
            i += mark.m_Length - 1;
            continue;
        }
        if (c == '0' || c == '#') {
            if (!seenPoint) {
                if (!intWritten) {
                    out.append(intText);
                    intWritten = true;
                }
            }
            continue;
        }
        if (c == '.') {
            seenPoint = true;
            if (!intWritten) {
                out.append(intText);
                intWritten = true;
            }
            if (!pointWritten && !fracText.empty()) {
                out.push_back('.');
                out.append(fracText);
            }
            pointWritten = true;
            continue;
        }
        if (c == ',')
            continue;
        out.push_back(c);
    }
    if (!intWritten)
        out.append(intText);
}

// ---- format strings -------------------------------------------------------

struct NumericSpec {
    char m_Letter = 0;  // upper-case standard format letter, 0 for none
    bool m_Lower = false;
    int m_Precision = -1;  // -1 when not given
    bool m_Custom = false;
};

NumericSpec ParseSpec(std::string_view spec)
{
    NumericSpec s;
    if (spec.empty())
        return s;
    char c = spec[0];
    bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (letter) {
        std::string_view rest = spec.substr(1);
        bool digits = rest.size() <= 9;
        for (char r : rest)
            digits = digits && r >= '0' && r <= '9';
        if (digits) {
            s.m_Lower = c >= 'a';
            s.m_Letter = char(s.m_Lower ? c - 32 : c);
            if (!rest.empty())
                std::from_chars(rest.data(), rest.data() + rest.size(), s.m_Precision);
            if (s.m_Precision > 99)
                throw FormatException("Format specifier precision must be at most 99: \"" + std::string(spec) + "\".");
            return s;
        }
    }
    s.m_Custom = true;
    return s;
}

void AppendNumber(std::string& out, const DecimalDigits& digits, std::string_view spec, bool isInteger,
                  int defaultPrecision)
{
    NumericSpec s = ParseSpec(spec);
    if (s.m_Custom) {
        AppendCustom(out, digits, spec);
        return;
    }
    switch (s.m_Letter) {
    case 0:
    case 'R':
        AppendGeneral(out, digits, isInteger ? 1000 : defaultPrecision, 'E');
        return;
    case 'G': {
        int precision = s.m_Precision > 0 ? s.m_Precision : (isInteger ? 1000 : defaultPrecision);
        AppendGeneral(out, digits, precision, s.m_Lower ? 'e' : 'E');
        return;
    }
    case 'F':
        AppendFixed(out, digits, s.m_Precision >= 0 ? s.m_Precision : 2, false);
        return;
    case 'N':
        AppendFixed(out, digits, s.m_Precision >= 0 ? s.m_Precision : 2, true);
        return;
    case 'E':
        AppendScientific(out, digits, s.m_Precision >= 0 ? s.m_Precision : 6, s.m_Lower ? 'e' : 'E');
        return;
    case 'P': {
        DecimalDigits scaled = digits;
        if (!scaled.m_Digits.empty())
            scaled.m_Exponent += 2;
        AppendFixed(out, scaled, s.m_Precision >= 0 ? s.m_Precision : 2, true);
        out.append(" %");
        return;
    }
    case 'D':
        if (isInteger) {
            if (digits.m_Negative)
                out.push_back('-');
            std::string text;
            AppendIntegerPart(text, digits, false);
            for (int i = int(text.size()); i < s.m_Precision; ++i)
                out.push_back('0');
            out.append(text);
            return;
        }
        break;
    default:
        break;
    }
    throw FormatException("Format specifier was invalid: \"" + std::string(spec) + "\".");
}

// The low bitWidth bits, in hexadecimal.
void AppendHex(std::string& out, std::uint64_t bits, int bitWidth, const NumericSpec& s)
{
    if (bitWidth < 64)
        bits &= (std::uint64_t(1) << bitWidth) - 1;
    char buffer[20];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, bits, 16);
    (void)ec;
    std::string_view text(buffer, std::size_t(end - buffer));
    for (int i = int(text.size()); i < s.m_Precision; ++i)
        out.push_back('0');
    for (char c : text)
        out.push_back((!s.m_Lower && c >= 'a') ? char(c - 32) : c);
}

template <class Integer>
void AppendDecimal(std::string& out, Integer value)
{
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)ec;
    out.append(buffer, end);
}

// ---- registry of boxed own types ------------------------------------------

struct Registry {
    std::shared_mutex m_Mutex;
    std::unordered_map<std::type_index, FormatRegistry::AnyAppendFn> m_Functions;
};
Registry& TheRegistry()
{
    static Registry s_Registry;
    return s_Registry;
}

[[noreturn]] void ThrowBadFormat(std::string_view format)
{
    throw FormatException("Input string was not in a correct format: \"" + std::string(format) + "\".");
}

}  // namespace

void FormatRegistry::RegisterRaw(std::type_index type, AnyAppendFn fn)
{
    auto& r = TheRegistry();
    std::unique_lock lock(r.m_Mutex);
    r.m_Functions[type] = fn;
}

FormatRegistry::AnyAppendFn FormatRegistry::Find(std::type_index type)
{
    auto& r = TheRegistry();
    std::shared_lock lock(r.m_Mutex);
    auto it = r.m_Functions.find(type);
    return it == r.m_Functions.end() ? nullptr : it->second;
}

namespace TextFormat {

void AppendInteger(std::string& out, std::int64_t value, std::string_view spec, int bitWidth)
{
    if (spec.empty()) {
        AppendDecimal(out, value);
        return;
    }
    NumericSpec s = ParseSpec(spec);
    if (s.m_Letter == 'X') {
        // The two's complement in the value's own width: an int of -1 is FFFFFFFF.
        AppendHex(out, static_cast<std::uint64_t>(value), bitWidth, s);
        return;
    }
    std::uint64_t magnitude = value < 0 ? std::uint64_t(0) - std::uint64_t(value) : std::uint64_t(value);
    AppendNumber(out, DigitsOfInteger(magnitude, value < 0), spec, true, 0);
}

void AppendUnsigned(std::string& out, std::uint64_t value, std::string_view spec, int bitWidth)
{
    if (spec.empty()) {
        AppendDecimal(out, value);
        return;
    }
    NumericSpec s = ParseSpec(spec);
    if (s.m_Letter == 'X') {
        AppendHex(out, value, bitWidth, s);
        return;
    }
    AppendNumber(out, DigitsOfInteger(value, false), spec, true, 0);
}

void AppendFloat(std::string& out, double value, std::string_view spec, bool isSingle)
{
    if (std::isnan(value)) {
        out.append("NaN");
        return;
    }
    if (std::isinf(value)) {
        out.append(value < 0 ? "-Infinity" : "Infinity");
        return;
    }
    if (spec.empty()) {
        AppendDefaultFloat(out, value, isSingle ? 7 : 15);
        return;
    }
    NumericSpec s = ParseSpec(spec);
    if (s.m_Letter == 'X' || s.m_Letter == 'D')
        throw FormatException("Format specifier was invalid: \"" + std::string(spec) + "\".");
    int precision = isSingle ? 7 : 15;
    if (s.m_Letter == 'R') {
        // In general form, switching to an exponent where the default text does.
        DecimalDigits shortest = ShortestDigits(value, isSingle);
        AppendGeneral(out, shortest, std::max(int(shortest.m_Digits.size()), precision), s.m_Lower ? 'e' : 'E');
        return;
    }
    if (s.m_Letter == 'G' && s.m_Precision > precision)
        precision = s.m_Precision;
    AppendNumber(out, DigitsOfFloat(value, precision), spec, false, isSingle ? 7 : 15);
}

void AppendBool(std::string& out, bool value) { out.append(value ? "True" : "False"); }

void AppendAny(std::string& out, const std::any& value, std::string_view spec)
{
    if (!value.has_value())
        return;
    const std::type_info& t = value.type();
    // The common types first by the address of their names: a type_info
    // comparison that fails costs a strcmp, and the chain below makes many.
    const char* name = t.name();
    if (name == typeid(int).name())
        return AppendInteger(out, *std::any_cast<int>(&value), spec, 32);
    if (name == typeid(std::string).name())
        return out.append(*std::any_cast<std::string>(&value)), void();
    if (name == typeid(float).name())
        return AppendFloat(out, *std::any_cast<float>(&value), spec, true);
    if (t == typeid(int))
        return AppendInteger(out, std::any_cast<int>(value), spec, 32);
    if (t == typeid(std::string))
        return out.append(std::any_cast<const std::string&>(value)), void();
    if (t == typeid(float))
        return AppendFloat(out, std::any_cast<float>(value), spec, true);
    if (t == typeid(double))
        return AppendFloat(out, std::any_cast<double>(value), spec, false);
    if (t == typeid(bool))
        return AppendBool(out, std::any_cast<bool>(value));
    if (t == typeid(long))
        return AppendInteger(out, std::any_cast<long>(value), spec, int(sizeof(long) * 8));
    if (t == typeid(long long))
        return AppendInteger(out, std::any_cast<long long>(value), spec, 64);
    if (t == typeid(unsigned))
        return AppendUnsigned(out, std::any_cast<unsigned>(value), spec, 32);
    if (t == typeid(unsigned long))
        return AppendUnsigned(out, std::any_cast<unsigned long>(value), spec, int(sizeof(long) * 8));
    if (t == typeid(unsigned long long))
        return AppendUnsigned(out, std::any_cast<unsigned long long>(value), spec, 64);
    if (t == typeid(short))
        return AppendInteger(out, std::any_cast<short>(value), spec, 16);
    if (t == typeid(unsigned short))
        return AppendUnsigned(out, std::any_cast<unsigned short>(value), spec, 16);
    if (t == typeid(signed char))
        return AppendInteger(out, std::any_cast<signed char>(value), spec, 8);
    if (t == typeid(unsigned char))
        return AppendUnsigned(out, std::any_cast<unsigned char>(value), spec, 8);
    if (t == typeid(char))
        return out.push_back(std::any_cast<char>(value));
    if (t == typeid(const char*) || t == typeid(char*)) {
        const char* text = t == typeid(char*) ? std::any_cast<char*>(value) : std::any_cast<const char*>(value);
        if (text != nullptr)
            out.append(text);
        return;
    }
    if (t == typeid(std::nullptr_t))
        return;
    if (t == typeid(std::string_view))
        return out.append(std::any_cast<std::string_view>(value)), void();
    if (auto fn = FormatRegistry::Find(t)) {
        fn(out, value, spec);
        return;
    }
    // As an object without its own text: its type's name.
    out.append(detail::DemangledName(t));
}

}  // namespace TextFormat

void AppendStringFormat(std::string& out, std::string_view format, std::span<const FormatArg> args)
{
    const std::size_t n = format.size();
    std::size_t i = 0;
    std::string field;
    while (i < n) {
        char c = format[i];
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out.push_back('}');
                i += 2;
                continue;
            }
            ThrowBadFormat(format);
        }
        if (c != '{') {
            // A plain loop: find_first_of calls memchr once per character.
            std::size_t next = i + 1;
            while (next < n && format[next] != '{' && format[next] != '}')
                ++next;
            out.append(format.data() + i, next - i);
            i = next;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        // {index[,alignment][:format]}
        ++i;
        std::size_t index = 0;
        bool anyDigit = false;
        while (i < n && format[i] >= '0' && format[i] <= '9') {
            index = index * 10 + std::size_t(format[i] - '0');
            if (index > 1000000)
                ThrowBadFormat(format);
            anyDigit = true;
            ++i;
        }
        if (!anyDigit)
            ThrowBadFormat(format);
        while (i < n && format[i] == ' ')
            ++i;
        int width = 0;
        bool leftAlign = false;
        if (i < n && format[i] == ',') {
            ++i;
            while (i < n && format[i] == ' ')
                ++i;
            if (i < n && format[i] == '-') {
                leftAlign = true;
                ++i;
            }
            bool widthDigit = false;
            while (i < n && format[i] >= '0' && format[i] <= '9') {
                width = width * 10 + (format[i] - '0');
                if (width > 1000000)
                    ThrowBadFormat(format);
                widthDigit = true;
                ++i;
            }
            if (!widthDigit)
                ThrowBadFormat(format);
            while (i < n && format[i] == ' ')
                ++i;
        }
        std::string_view spec;
        if (i < n && format[i] == ':') {
            ++i;
            std::size_t specStart = i;
            while (i < n && format[i] != '}') {
                if (format[i] == '{')
                    ThrowBadFormat(format);
                ++i;
            }
            spec = format.substr(specStart, i - specStart);
        }
        if (i >= n || format[i] != '}')
            ThrowBadFormat(format);
        ++i;
        if (index >= args.size())
            throw FormatException("Index (zero based) must be greater than or equal to zero and less than the size of "
                                  "the argument list: \"" +
                                  std::string(format) + "\".");
        if (width == 0) {
            args[index].Append(out, spec);
            continue;
        }
        field.clear();
        args[index].Append(field, spec);
        // Width counts UTF-16 units, as the game counts text length.
        std::size_t length = Utf8::Utf16Length(field);
        std::size_t pad = std::size_t(width) > length ? std::size_t(width) - length : 0;
        if (!leftAlign)
            out.append(pad, ' ');
        out.append(field);
        if (leftAlign)
            out.append(pad, ' ');
    }
}

void AppendStringFormat(std::string& out, std::string_view format, const ObjectArray& args)
{
    // Room for the usual line at once, as the typed StringFormat makes.
    out.reserve(out.size() + format.size() + 16 * args.size());
    constexpr std::size_t kInline = 16;
    auto appendAny = [](std::string& o, const void* v, std::string_view spec) {
        TextFormat::AppendAny(o, *static_cast<const std::any*>(v), spec);
    };
    if (args.size() <= kInline) {
        FormatArg inlineArgs[kInline] = {
            {nullptr, appendAny}, {nullptr, appendAny}, {nullptr, appendAny}, {nullptr, appendAny},
            {nullptr, appendAny}, {nullptr, appendAny}, {nullptr, appendAny}, {nullptr, appendAny},
            {nullptr, appendAny}, {nullptr, appendAny}, {nullptr, appendAny}, {nullptr, appendAny},
            {nullptr, appendAny}, {nullptr, appendAny}, {nullptr, appendAny}, {nullptr, appendAny}};
        for (std::size_t k = 0; k < args.size(); ++k)
            inlineArgs[k] = FormatArg(&args[k], appendAny);
        AppendStringFormat(out, format, std::span<const FormatArg>(inlineArgs, args.size()));
        return;
    }
    std::vector<FormatArg> list;
    list.reserve(args.size());
    for (const auto& a : args)
        list.emplace_back(&a, appendAny);
    AppendStringFormat(out, format, std::span<const FormatArg>(list));
}
