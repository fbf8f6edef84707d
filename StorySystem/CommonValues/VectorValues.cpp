/*
 * Implements the Compute() step of the vector keywords: typed operands come in and one StoryObject
 * goes out. No state is kept between calls. The functions that mix Vector2 and Vector3 share one
 * convention, in which the Y of a Vector2 is the Z of a Vector3.
 */
#include "StorySystem/CommonValues/VectorValues.h"

#include <cmath>

#include "Common/Foundation/Converter.h"

using ScriptRuntime::Quaternion;
using ScriptRuntime::Vector2;
using ScriptRuntime::Vector3;
using ScriptRuntime::Vector4;

StoryObject Vector2Value::Compute(float x, float y) { return Vector2(x, y); }
StoryObject Vector3Value::Compute(float x, float y, float z) { return Vector3(x, y, z); }
StoryObject Vector4Value::Compute(float x, float y, float z, float w) { return Vector4(x, y, z, w); }
StoryObject QuaternionValue::Compute(float x, float y, float z, float w) { return Quaternion(x, y, z, w); }
StoryObject EularValue::Compute(float yaw, float pitch, float roll)
{
    return Quaternion::CreateFromYawPitchRoll(yaw, pitch, roll);
}

StoryObject Vector2ListValue::Compute(const std::string& text)
{
    // The list is new on every call, with one element per vector, so a text of four numbers gives
    // two elements.
    auto list = std::make_shared<ObjectList>();
    for (const Vector2& v : Converter::ConvertVector2DList(text))
        list->emplace_back(v);
    return StoryObject(std::move(list));
}

StoryObject Vector3ListValue::Compute(const std::string& text)
{
    auto list = std::make_shared<ObjectList>();
    for (const Vector3& v : Converter::ConvertVector3DList(text))
        list->emplace_back(v);
    return StoryObject(std::move(list));
}

StoryObject Vector2DistanceValue::Compute(const Vector2& p1, const Vector2& p2)
{
    const float dx = p1.X - p2.X;
    const float dy = p1.Y - p2.Y;
    return std::sqrt(dx * dx + dy * dy);
}

StoryObject Vector3DistanceValue::Compute(const Vector3& p1, const Vector3& p2)
{
    // Y is left out: (0, 5, 0) and (3, 9, 4) are 5 apart.
    const float dx = p1.X - p2.X;
    const float dz = p1.Z - p2.Z;
    return std::sqrt(dx * dx + dz * dz);
}

StoryObject Vector2To3Value::Compute(const Vector2& p) { return Vector3(p.X, 0.0f, p.Y); }
// Drops the height, so (3, 5, 7) becomes (3, 7), and Vector2To3Value turns that into (3, 0, 7).
StoryObject Vector3To2Value::Compute(const Vector3& p) { return Vector2(p.X, p.Z); }
