#pragma once
// The local rule a corps name must pass before it is checked with the lobby
// or a corps is created under it: well-formed UTF-8, 2 to 14 UTF-16 units, and a single token
// of the script language (no white space, no delimiter or operator
// character, no full stop beside anything but digits).  A refused name
// shows tip 1700, centred.  Main thread.

#include <cstddef>
#include <string_view>

namespace CorpsNameRule {

inline constexpr int c_RefusedTip = 1700;
inline constexpr std::size_t c_MinUnits = 2;
inline constexpr std::size_t c_MaxUnits = 14;

// Whether the name passes; no tip.
bool Passes(std::string_view name);
// Whether the name passes; tip 1700 when it does not.
bool VerifyCorpsName(std::string_view name);

}
