#pragma once
// An ordering of two values, and the natural ordering of a type.

#include <cmath>
#include <compare>
#include <concepts>
#include <memory>
#include <optional>
#include <type_traits>

#include "Common/Foundation/ClientException.h"

// Compare(x, y) is negative when x orders before y, 0 when equal, positive after.
template <class T>
class IComparer {
public:
    virtual ~IComparer() = default;
    virtual int Compare(const T& x, const T& y) const = 0;
};

namespace detail {
template <class T>
struct IsNullableComparand : std::false_type { };
template <class T>
struct IsNullableComparand<T*> : std::true_type { };
template <class T>
struct IsNullableComparand<std::shared_ptr<T>> : std::true_type { };
template <class T, class D>
struct IsNullableComparand<std::unique_ptr<T, D>> : std::true_type { };
template <class T>
struct IsNullableComparand<std::optional<T>> : std::true_type { };

// A CompareTo member: typed (taking T) or untyped (taking std::any), the
// typed one preferred by overload resolution.
template <class T>
concept HasCompareTo = requires(const T& x, const T& y)
{
    {
        x.CompareTo(y)
        } -> std::convertible_to<int>;
};
template <class T>
concept HasLess = requires(const T& x, const T& y)
{
    {
        x < y
        } -> std::convertible_to<bool>;
};
}

// The natural comparison: null (a null pointer or an empty optional) orders
// before every value and equals null; values compare by CompareTo when the
// type has one, else by <=> or <.  NaN orders before every number and equals
// NaN, so floats stay totally ordered.  A type with no comparison fails with
// ArgumentException when two of its values are compared.
template <class T>
int NaturalCompare(const T& x, const T& y)
{
    if constexpr (detail::IsNullableComparand<T>::value) {
        const bool xNull = !x;
        const bool yNull = !y;
        if (xNull || yNull)
            return xNull == yNull ? 0 : (xNull ? -1 : 1);
        using Pointee = std::remove_cvref_t<decltype(*x)>;
        return NaturalCompare<Pointee>(*x, *y);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (x < y)
            return -1;
        if (y < x)
            return 1;
        if (x == y)
            return 0;
        const bool xNan = std::isnan(x);
        const bool yNan = std::isnan(y);
        return xNan == yNan ? 0 : (xNan ? -1 : 1);
    } else if constexpr (detail::HasCompareTo<T>) {
        return static_cast<int>(x.CompareTo(y));
    } else if constexpr (std::three_way_comparable<T>) {
        const auto order = x <=> y;
        return order < 0 ? -1 : (order > 0 ? 1 : 0);
    } else if constexpr (detail::HasLess<T>) {
        return x < y ? -1 : (y < x ? 1 : 0);
    } else {
        throw ArgumentException("does not implement right interface");
    }
}
