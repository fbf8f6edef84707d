#pragma once
// Vector, quaternion and Euler values over the logic layer's own vector
// types.  A Vector2 stands for the X and Z of a Vector3.  Each takes exactly
// its number of parameters; any other count never gets a result.

#include <string>

#include "Common/Foundation/ScriptRuntime/Quaternion.h"
#include "Common/Foundation/ScriptRuntime/Vector2.h"
#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "Common/Foundation/ScriptRuntime/Vector4.h"
#include "StorySystem/CommonValues/OperandValue.h"

#define STORY_VECTOR_VALUE(Class, Keyword, P, N, Params)                                                               \
    class Class final : public OperandValue<Class, P, N> {                                                             \
    public:                                                                                                            \
        static constexpr std::string_view c_Keyword = Keyword;                                                         \
        static StoryObject Compute Params;                                                                             \
    }

STORY_VECTOR_VALUE(Vector2Value, "vector2", float, 2, (float x, float y));
STORY_VECTOR_VALUE(Vector3Value, "vector3", float, 3, (float x, float y, float z));
STORY_VECTOR_VALUE(Vector4Value, "vector4", float, 4, (float x, float y, float z, float w));
STORY_VECTOR_VALUE(QuaternionValue, "quaternion", float, 4, (float x, float y, float z, float w));
// Yaw, pitch and roll in radians.
STORY_VECTOR_VALUE(EularValue, "eular", float, 3, (float yaw, float pitch, float roll));
// A text of numbers, two (three) to a vector; a piece that is no number or
// an incomplete last group raises an error.
STORY_VECTOR_VALUE(Vector2ListValue, "vector2list", std::string, 1, (const std::string& text));
STORY_VECTOR_VALUE(Vector3ListValue, "vector3list", std::string, 1, (const std::string& text));
STORY_VECTOR_VALUE(Vector2DistanceValue, "vector2dist", ScriptRuntime::Vector2, 2,
                   (const ScriptRuntime::Vector2& p1, const ScriptRuntime::Vector2& p2));
// The distance on the ground plane: heights do not count.
STORY_VECTOR_VALUE(Vector3DistanceValue, "vector3dist", ScriptRuntime::Vector3, 2,
                   (const ScriptRuntime::Vector3& p1, const ScriptRuntime::Vector3& p2));
STORY_VECTOR_VALUE(Vector2To3Value, "vector2to3", ScriptRuntime::Vector2, 1, (const ScriptRuntime::Vector2& p));
STORY_VECTOR_VALUE(Vector3To2Value, "vector3to2", ScriptRuntime::Vector3, 1, (const ScriptRuntime::Vector3& p));

#undef STORY_VECTOR_VALUE
