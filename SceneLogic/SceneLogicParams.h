#pragma once
// The parameter formats of the scene-logic table: number lists separated by
// ",", " ", ", " or "|" (empty entries skipped), read as integers or as
// polygon vertices (x, 0, z) in pairs; single numbers; and points of three
// floats separated by single spaces.  A malformed entry throws.

#include <cstdint>
#include <string>
#include <vector>

#include "Common/Foundation/ScriptRuntime/Vector3.h"

class SceneLogicConfig;

namespace SceneLogicParams {

// The words of a list; an entry that is not a number is an error.
std::vector<std::string> SplitList(const std::string& text);
std::vector<ScriptRuntime::Vector3> ParsePolygon(const std::string& text);
std::vector<int> ParseIntList(const std::string& text);
int ParseInt(const std::string& text);
std::int64_t ParseInt64(const std::string& text);
float ParseFloat(const std::string& text);
ScriptRuntime::Vector3 ParsePoint(const std::string& text);

// Parameter k of the row; a row that has fewer parameters is an error.
const std::string& Param(const SceneLogicConfig& row, std::size_t k);
// Whether the row has parameter k.
bool HasParam(const SceneLogicConfig& row, std::size_t k);

}  // namespace SceneLogicParams
