#pragma once
// A count that moves on whenever a scene object's transform takes another
// parent, and never for a move (main thread), so that what depends only on
// where the scene's objects hang can skip its walk while the count stays.

#include <cstdint>

namespace Engine {

std::uint64_t ParentStamp();

}
