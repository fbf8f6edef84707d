#pragma once
// Enumeration fields of the toolkit's widgets and the UI layer's elements.
// An absent field leaves the value as it is, and so does a bad one, which
// also records an error naming the field and what it got.
//
//   ReadEnumByName    authored as the enumerator's name ("Sliced",
//                     "UpperLeft"), the enumerator being the name's index in
//                     the list; a name not in it records
//                     "<field> has no value <text>".
//   ReadEnumByNumber  authored as the enumerator's number, 0 to count - 1;
//                     another records "<field> should be <choices>, got <n>".

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "Platform/Engine/Core/FieldReader.h"

namespace Ui {

template <class Enum, std::size_t N>
void ReadEnumByName(Engine::FieldReader& fields, std::string_view name, const std::array<std::string_view, N>& names,
                    Enum& out)
{
    std::string text;
    if (!fields.Read(name, text))
        return;
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == text) {
            out = static_cast<Enum>(i);
            return;
        }
    }
    fields.Fail(std::string(name) + " has no value " + text);
}

template <class Enum>
void ReadEnumByNumber(Engine::FieldReader& fields, std::string_view name, int count, std::string_view choices,
                      Enum& out)
{
    int number = static_cast<int>(out);
    if (!fields.Read(name, number))
        return;
    if (number >= 0 && number < count)
        out = static_cast<Enum>(number);
    else
        fields.Fail(std::string(name) + " should be " + std::string(choices) + ", got " + std::to_string(number));
}

}
