#pragma once
// A table by keyword that the id of a syntax node (a view into the script's
// text) finds without making a string.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

struct StoryKeywordHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view keyword) const noexcept { return std::hash<std::string_view>{}(keyword); }
};

template <class V>
using StoryKeywordMap = std::unordered_map<std::string, V, StoryKeywordHash, std::equal_to<>>;
