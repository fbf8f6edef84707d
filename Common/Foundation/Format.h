#pragma once
// The system's one composite formatter: "{0}", "{1,5}", "{0,-5}", "{0:F2}",
// "{0:d2}", "{{" and "}}".  An index beyond the arguments, an unbalanced brace
// or a malformed placeholder raise FormatException.
//
// Values are written as the game's texts expect: integers in decimal, floats
// in general form with at most 7 significant digits (doubles 15), bools as
// "True"/"False", an empty value and a null (nullptr, a null text pointer)
// as "".  Numeric format strings: D, X (in the value's own width), F, N, E,
// G, P, R (the shortest text that reads back to the same value) and custom
// patterns such as "00", "0.##" or "0.00E+00".
//
// Own types become formattable by either a free function found by argument-
// dependent lookup:
//     void AppendFormatted(std::string& out, const T& value, std::string_view spec);
// or, for values that travel boxed in a std::any, by FormatRegistry::Register.

#include <any>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "Common/Foundation/ObjectArray.h"

namespace TextFormat {
// bitWidth: the value's own width in bits, which hexadecimal formats show.
void AppendInteger(std::string& out, std::int64_t value, std::string_view spec, int bitWidth);
void AppendUnsigned(std::string& out, std::uint64_t value, std::string_view spec, int bitWidth);
// isSingle: the value is a 32-bit float (7 significant digits by default).
void AppendFloat(std::string& out, double value, std::string_view spec, bool isSingle);
void AppendBool(std::string& out, bool value);
void AppendAny(std::string& out, const std::any& value, std::string_view spec);
}

// Formatters for boxed values of the project's own types.
class FormatRegistry {
public:
    using AnyAppendFn = void (*)(std::string& out, const std::any& value, std::string_view spec);
    template <class T, void (*Fn)(std::string&, const T&, std::string_view)>
    static void Register()
    {
        RegisterRaw(typeid(T), [](std::string& out, const std::any& value, std::string_view spec) {
            Fn(out, *std::any_cast<T>(&value), spec);
        });
    }
    static void RegisterRaw(std::type_index type, AnyAppendFn fn);
    static AnyAppendFn Find(std::type_index type);
};

// One argument of a format call, by reference: the caller keeps it alive.
class FormatArg {
public:
    using AppendFn = void (*)(std::string& out, const void* value, std::string_view spec);
    FormatArg(const void* value, AppendFn append)
        : m_Value(value)
        , m_Append(append)
    { }
    void Append(std::string& out, std::string_view spec) const { m_Append(out, m_Value, spec); }

private:
    const void* m_Value;
    AppendFn m_Append;
};

namespace detail {
template <class T>
concept HasAdlAppend = requires(std::string& out, const T& v, std::string_view s)
{
    AppendFormatted(out, v, s);
};

template <class T>
void AppendValue(std::string& out, const T& value, std::string_view spec)
{
    if constexpr (std::is_same_v<T, bool>) {
        TextFormat::AppendBool(out, value);
    } else if constexpr (std::is_same_v<T, char>) {
        out.push_back(value);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        TextFormat::AppendInteger(out, static_cast<std::int64_t>(value), spec, int(sizeof(T) * 8));
    } else if constexpr (std::is_integral_v<T>) {
        TextFormat::AppendUnsigned(out, static_cast<std::uint64_t>(value), spec, int(sizeof(T) * 8));
    } else if constexpr (std::is_floating_point_v<T>) {
        TextFormat::AppendFloat(out, static_cast<double>(value), spec, sizeof(T) == sizeof(float));
    } else if constexpr (std::is_same_v<T, std::nullptr_t>) {
        // A null argument is empty text.
    } else if constexpr (std::is_pointer_v<T> && std::is_convertible_v<const T&, std::string_view>) {
        if (value != nullptr)
            out.append(std::string_view(value));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        out.append(std::string_view(value));
    } else if constexpr (std::is_same_v<T, std::any>) {
        TextFormat::AppendAny(out, value, spec);
    } else if constexpr (HasAdlAppend<T>) {
        AppendFormatted(out, value, spec);
    } else if constexpr (std::is_enum_v<T>) {
        if (auto fn = FormatRegistry::Find(typeid(T))) {
            fn(out, std::any(value), spec);
        } else {
            AppendValue(out, static_cast<std::underlying_type_t<T>>(value), spec);
        }
    } else {
        static_assert(sizeof(T) == 0, "type is not formattable: add AppendFormatted for it");
    }
}

template <class T>
FormatArg MakeFormatArg(const T& value)
{
    return FormatArg(&value, [](std::string& out, const void* v, std::string_view spec) {
        AppendValue(out, *static_cast<const T*>(v), spec);
    });
}
}

// Appends the formatted text to out.
void AppendStringFormat(std::string& out, std::string_view format, std::span<const FormatArg> args);
void AppendStringFormat(std::string& out, std::string_view format, const ObjectArray& args);

inline std::string StringFormat(std::string_view format, const ObjectArray& args)
{
    std::string out;
    AppendStringFormat(out, format, args);
    return out;
}

template <class... Args>
std::string StringFormat(std::string_view format, const Args&... args)
{
    std::string out;
    out.reserve(format.size() + 16 * sizeof...(Args));
    if constexpr (sizeof...(Args) == 0) {
        AppendStringFormat(out, format, std::span<const FormatArg>());
    } else {
        const FormatArg list[] = {detail::MakeFormatArg(args)...};
        AppendStringFormat(out, format, std::span<const FormatArg>(list));
    }
    return out;
}

// The text of one value, as "{0}" would write it.
template <class T>
std::string ToText(const T& value)
{
    std::string out;
    detail::AppendValue(out, value, {});
    return out;
}
