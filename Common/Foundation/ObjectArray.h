#pragma once
// Argument arrays ("object arrays"): boxed values of any type.

#include <any>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

using ObjectArray = std::vector<std::any>;

namespace detail {
// Text literals are boxed as std::string so that handlers taking a string match.
template <class T>
decltype(auto) BoxValue(T&& value)
{
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>)
        return std::string(value);
    else
        return std::forward<T>(value);
}
}

template <class... Args>
ObjectArray MakeArgs(Args&&... args)
{
    ObjectArray result;
    result.reserve(sizeof...(Args));
    (result.emplace_back(detail::BoxValue(std::forward<Args>(args))), ...);
    return result;
}
