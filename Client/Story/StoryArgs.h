#pragma once
// Between the client's boxed event arguments (std::any) and the story
// engine's values: messages from the client reach stories as story values,
// and values that stories publish leave as boxed arguments.

#include <any>

#include "Common/Foundation/ObjectArray.h"
#include "StorySystem/StoryObject.h"

// Numbers, bools, texts and vectors keep their kind; any other boxed
// object travels as a host handle holding the box.
StoryObject ToStoryObject(const std::any& value);
StoryArgsPtr ToStoryArgs(const ObjectArray& args);

// The inverse: scalars and texts unboxed as their kind, a handle as what it
// holds, a list as an ObjectArray of its converted items, null as empty.
std::any ToAny(const StoryObject& value);
ObjectArray ToObjectArray(const ObjectList& values);
