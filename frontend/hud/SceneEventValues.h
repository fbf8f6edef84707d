#pragma once
// The values of the scene events that arrive by name, from scene stories or
// from the room's publish-event message: a number may come as a 32-bit or
// 64-bit int or as text that is one whole decimal int; a name is non-empty
// text.  Anything else has no value, and the handler refuses the event.

#include <any>
#include <cstdint>
#include <optional>
#include <string>

// The 32-bit int a value carries, if any.
std::optional<std::int32_t> SceneEventInt(const std::any& value);
// The non-empty text a value carries, if any.
std::optional<std::string> SceneEventName(const std::any& value);
// A bool, or an int (0 is false): how stories write a flag.
std::optional<bool> SceneEventFlag(const std::any& value);
