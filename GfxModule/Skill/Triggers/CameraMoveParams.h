#pragma once
// Reading the parameters of a movement or camera trigger's call: decimal
// text with a point, 64-bit times, 32-bit counts and floats, and the words
// true and false.  A text that does not parse raises FormatException, which
// ends the loading of the skill file.

#include <cstdint>
#include <string>
#include <string_view>

namespace ScriptableData {
class CallData;
}

namespace CameraMoveParams {

std::int64_t Int64(const ScriptableData::CallData& call, int index);
int Int(const ScriptableData::CallData& call, int index);
float Float(const ScriptableData::CallData& call, int index);
// "true" or "false", in any case.
bool Bool(const ScriptableData::CallData& call, int index);
// True exactly when the text is "true"; anything else is false.
bool IsTrueText(const ScriptableData::CallData& call, int index);
std::string Text(const ScriptableData::CallData& call, int index);

}
