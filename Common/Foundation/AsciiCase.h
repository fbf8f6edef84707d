#pragma once
// The game's one case-insensitive comparison (AsciiCase::Equals, ToLower).
// It lives below the engine stand-in, which needs it too; the game's code
// includes it from here.

#include "Platform/Text/AsciiCase.h"
