#pragma once
// Text helpers of the script language.

#include <string_view>

namespace ScriptableData {

class Utility {
public:
    // Whether the text needs quotes to stand as one token of the language:
    // it is empty, holds white space, a delimiter, an operator character
    // other than "-", "#" or a backslash, or holds both a "." and a
    // character that is neither "." nor a decimal digit.
    static bool needQuote(std::string_view str);
};

}
