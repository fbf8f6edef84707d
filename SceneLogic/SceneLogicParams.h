#pragma once
// The parameter formats of the scene-logic table: number lists separated by
// ",", " ", ", " or "|" (empty entries skipped), read as integers or as
// polygon vertices (x, 0, z) in pairs.

#include <string>
#include <vector>

#include "Common/Foundation/ScriptRuntime/Vector3.h"

namespace SceneLogicParams {

// The words of a list; an entry that is not a number is an error.
std::vector<std::string> SplitList(const std::string& text);
std::vector<ScriptRuntime::Vector3> ParsePolygon(const std::string& text);
std::vector<int> ParseIntList(const std::string& text);
int ParseInt(const std::string& text);

}  // namespace SceneLogicParams
