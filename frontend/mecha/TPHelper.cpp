/*
 * Turns a JSON text into the immutable list of camera states, and supplies the arithmetic that
 * blends states, limits angles and measures the view. Loading is all or nothing: FromAsset hands
 * its text to FromJson, where a parse error, a missing key or an empty list ends in one log line
 * and a null result. The remaining functions keep no state between calls.
 */
#include "frontend/mecha/TPHelper.h"

#include <cmath>
#include <exception>

#include <nlohmann/json.hpp>

#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Assets/TextAsset.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Math/Mathf.h"
#include "Platform/Engine/Rendering/Camera.h"

namespace {

// Optional numbers are lenient: a missing key and a value of another type, such as a string, both
// give the fallback instead of an exception.
float FieldOr(const nlohmann::json& object, const char* key, float fallback)
{
    const auto found = object.find(key);
    return found != object.end() && found->is_number() ? found->get<float>() : fallback;
}

}

std::shared_ptr<const TPCameraListData> TPCameraListData::FromJson(std::string_view text, std::string_view source)
{
    try {
        const nlohmann::json document = nlohmann::json::parse(text);
        auto list = std::make_shared<TPCameraListData>();
        list->Name = document.value("Name", std::string());
        // A new list starts with one "Default" state. It has to go, or it would sit at index 0 as
        // the fallback and the empty check below could never succeed.
        list->tpCameraStates.clear();
        for (const nlohmann::json& row : document.at("tpCameraStates")) {
            // The name is the one field a row must have. Without it at() throws, and the whole
            // list is refused, not just the row.
            TPCameraState state(row.at("Name").get<std::string>());
            state.forward = FieldOr(row, "forward", state.forward);
            state.right = FieldOr(row, "right", state.right);
            state.maxDistance = FieldOr(row, "maxDistance", state.maxDistance);
            state.minDistance = FieldOr(row, "minDistance", state.minDistance);
            state.Height = FieldOr(row, "Height", state.Height);
            list->tpCameraStates.push_back(std::move(state));
        }
        // The camera falls back on the first state: a list needs one.
        if (list->tpCameraStates.empty()) {
            LogicSystem::LogicErrorLog("TPCameraListData: \"{0}\" holds no camera state", std::string(source));
            return nullptr;
        }
        return list;
    } catch (const std::exception& e) {
        LogicSystem::LogicErrorLog("TPCameraListData: \"{0}\" is not a camera state list: {1}", std::string(source),
                                   std::string(e.what()));
        return nullptr;
    }
}

std::shared_ptr<const TPCameraListData> TPCameraListData::FromAsset(const Engine::TextAsset& asset)
{
    return FromJson(asset.Text(), asset.Source().empty() ? asset.Name() : asset.Source());
}

void ExtensionMethods::Slerp(TPCameraState& to, const TPCameraState& from, float time)
{
    const float t = Engine::Mathf::Clamp01(time);
    to.forward = Engine::Mathf::Lerp(to.forward, from.forward, t);
    to.right = Engine::Mathf::Lerp(to.right, from.right, t);
    to.maxDistance = Engine::Mathf::Lerp(to.maxDistance, from.maxDistance, t);
    to.Height = Engine::Mathf::Lerp(to.Height, from.Height, t);
}

void ExtensionMethods::CopyState(TPCameraState& to, const TPCameraState& from)
{
    to.forward = from.forward;
    to.right = from.right;
    to.maxDistance = from.maxDistance;
    to.Height = from.Height;
}

float TPHelper::ClampAngle(float angle, float min, float max)
{
    // A NaN or infinite angle (a broken input axis) must not stop the camera
    // loop: it takes the lower limit.
    if (!std::isfinite(angle))
        return min;
    // One whole turn comes off at 360 or beyond (360 and -360 give 0), then
    // more until the angle is within +-360, stopping at the first value
    // inside: 720 gives 360, -720 gives -360.  fmod gives the
    // same result as turn-by-turn subtraction without its run time (or its
    // endless loop where a turn is below the float's resolution).
    if (angle == 360.0f || angle == -360.0f) {
        angle = 0.0f;
    } else if (angle > 360.0f) {
        // 725 leaves 5. An exact multiple leaves 0, which is moved up to 360 to match repeated
        // subtraction.
        angle = std::fmod(angle, 360.0f);
        if (angle <= 0.0f)
            angle += 360.0f;
    } else if (angle < -360.0f) {
        angle = std::fmod(angle, 360.0f);
        if (angle >= 0.0f)
            angle -= 360.0f;
    }
    // The limits apply after the wrap: between -30 and 30, 365 becomes 5, but 350 is not wrapped
    // and becomes 30.
    return Engine::Mathf::Clamp(angle, min, max);
}

float TPHelper::AngleSigned(const Engine::Vector3& a, const Engine::Vector3& b, const Engine::Vector3& n)
{
    // The lengths of a and b cancel out in atan2, but n must be of unit length. From (0,0,1) to
    // (1,0,0) about (0,1,0) the cross product is (0,1,0), which gives +90; swapping a and b gives
    // -90.
    return std::atan2(Engine::Vector3::Dot(n, Engine::Vector3::Cross(a, b)), Engine::Vector3::Dot(a, b)) * 57.29578f;
}

TPHelper::ClipPlanePoints TPHelper::ClipPlaneAtNear(const Engine::Vector3& pos)
{
    ClipPlanePoints points;
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr)
        return points;
    const Engine::Transform& transform = camera->GetGameObject().GetTransform();
    const float near = camera->NearClipPlane();
    // Half the near plane's height, as the field of view is vertical; the aspect then gives half
    // the width. At 60 degrees and near 0.01, h is about 0.0058.
    const float h = std::tan(camera->FieldOfView() * 0.5f * Engine::Mathf::Deg2Rad) * near;
    const float w = h * camera->Aspect();
    const Engine::Vector3 right = transform.Right() * w;
    const Engine::Vector3 up = transform.Up() * h;
    const Engine::Vector3 forward = transform.Forward() * near;
    points.LowerRight = pos + right - up + forward;
    points.LowerLeft = pos - right - up + forward;
    points.UpperRight = pos + right + up + forward;
    points.UpperLeft = pos - right + up + forward;
    return points;
}
