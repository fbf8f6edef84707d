#pragma once
// The chapter line of a PvE stage: the stage table's sub-type 0 is the
// common line; other values form further lines.  `UnKnown` also marks "no
// line" where a window records none.

#include <cstdint>

enum class SubSceneType : int { TYPE_COMMON = 0, UnKnown = 1 };
