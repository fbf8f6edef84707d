#pragma once
// Composite formatting of story values through the system's one formatter.

#include <span>
#include <string>
#include <string_view>

#include "StorySystem/StoryObject.h"

// Raises FormatException for a placeholder without an argument or an
// unbalanced brace.
void AppendStoryFormat(std::string& out, std::string_view format, std::span<const StoryObject* const> args);
