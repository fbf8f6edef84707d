#pragma once
// The short facade over the string dictionary that windows, the logic and
// the lobby client use.

#include <string>
#include <string_view>
#include <type_traits>

#include "Common/Foundation/ObjectArray.h"

class Dict {
public:
    static std::string Get(int id);

    template <class... Args>
    static std::string Format(int id, Args&&... args)
    {
        if constexpr (sizeof...(Args) == 1 && (std::is_same_v<std::remove_cvref_t<Args>, ObjectArray> && ...))
            return FormatArray(id, args...);
        else
            return FormatArray(id, MakeArgs(std::forward<Args>(args)...));
    }
    static std::string FormatArray(int id, const ObjectArray& args);

    // Expands a server text: pieces between "$" signs are text ids, "$$" is
    // a literal "$". A token that is not a decimal integer raises
    // FormatException.
    static std::string Parse(std::string_view txtFromServer);
};
