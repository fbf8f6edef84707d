#include "StorySystem/CommonValues/VectorValues.h"

#include <cmath>

#include "Common/Foundation/Converter.h"

using ScriptRuntime::Quaternion;
using ScriptRuntime::Vector2;
using ScriptRuntime::Vector3;
using ScriptRuntime::Vector4;

StoryObject Vector2Value::Compute(const std::array<float, 2>& p) { return Vector2(p[0], p[1]); }
StoryObject Vector3Value::Compute(const std::array<float, 3>& p) { return Vector3(p[0], p[1], p[2]); }
StoryObject Vector4Value::Compute(const std::array<float, 4>& p) { return Vector4(p[0], p[1], p[2], p[3]); }
StoryObject QuaternionValue::Compute(const std::array<float, 4>& p) { return Quaternion(p[0], p[1], p[2], p[3]); }
StoryObject EularValue::Compute(const std::array<float, 3>& p) { return Quaternion::CreateFromYawPitchRoll(p[0], p[1], p[2]); }

StoryObject Vector2ListValue::Compute(const std::array<std::string, 1>& p)
{
    auto list = std::make_shared<ObjectList>();
    for (const Vector2& v : Converter::ConvertVector2DList(p[0]))
        list->emplace_back(v);
    return StoryObject(std::move(list));
}

StoryObject Vector3ListValue::Compute(const std::array<std::string, 1>& p)
{
    auto list = std::make_shared<ObjectList>();
    for (const Vector3& v : Converter::ConvertVector3DList(p[0]))
        list->emplace_back(v);
    return StoryObject(std::move(list));
}

StoryObject Vector2DistanceValue::Compute(const std::array<Vector2, 2>& p)
{
    const float dx = p[0].X - p[1].X;
    const float dy = p[0].Y - p[1].Y;
    return std::sqrt(dx * dx + dy * dy);
}

StoryObject Vector3DistanceValue::Compute(const std::array<Vector3, 2>& p)
{
    const float dx = p[0].X - p[1].X;
    const float dz = p[0].Z - p[1].Z;
    return std::sqrt(dx * dx + dz * dz);
}

StoryObject Vector2To3Value::Compute(const std::array<Vector2, 1>& p) { return Vector3(p[0].X, 0.0f, p[0].Y); }
StoryObject Vector3To2Value::Compute(const std::array<Vector3, 1>& p) { return Vector2(p[0].X, p[0].Z); }
