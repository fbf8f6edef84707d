#pragma once
// Conversions of the list-valued cells of the data tables: numbers or words
// separated by commas, blanks or vertical bars, into lists of numbers,
// strings and vectors.
//
// Numbers are decimal text with a point as decimal separator.  Integers take
// a sign and surrounding white space, nothing else; floats also take an
// exponent.

#include <array>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Foundation/ScriptRuntime/Vector2.h"
#include "Common/Foundation/ScriptRuntime/Vector3.h"

class Converter {
public:
    // The separators of list cells, tried in this order at each position.
    // Empty parts are dropped, so any run of separators counts as one.
    static constexpr std::array<std::string_view, 4> s_ListSplitString{",", " ", ", ", "|"};

    // The non-empty parts of vec, in order; the views point into vec.
    static std::vector<std::string_view> Split(std::string_view vec);

    // All parts converted, or an empty list (and one Debug line) when any
    // part does not convert: a list is converted wholly or not at all.
    template <class T>
    requires(std::same_as<T, int> ||
             std::same_as<T, float>) static std::vector<T> ConvertNumericList(std::string_view vec);

    static std::vector<std::string> ConvertStringList(std::string_view vec);

    // The first three parts as x, y, z.  Fewer than three parts raise
    // ArgumentException, a part that is not a number FormatException.
    static ScriptRuntime::Vector3 ConvertVector3D(std::string_view vec);
    // Parts two (three) at a time.  A count that is not a multiple of two
    // (three) raises ArgumentException, a part that is not a number
    // FormatException.  An empty cell gives an empty list.
    static std::vector<ScriptRuntime::Vector2> ConvertVector2DList(std::string_view vec);
    static std::vector<ScriptRuntime::Vector3> ConvertVector3DList(std::string_view vec);

    // The number rules above; the Parse forms raise FormatException.
    static std::optional<int> TryParseInt(std::string_view text);
    static std::optional<float> TryParseFloat(std::string_view text);
    static int ParseInt(std::string_view text);
    static float ParseFloat(std::string_view text);
    // "true" or "false" in any case, with white space around; nothing else.
    static std::optional<bool> TryParseBool(std::string_view text);
};
