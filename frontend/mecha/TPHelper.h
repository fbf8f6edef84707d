#pragma once
// The orbit camera's data and helpers: a camera state (offsets and distances
// under a name), the list of states a camera chooses from (a JSON text
// asset), the two state operations and the angle and view functions the
// camera family shares.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Math/Vector3.h"

namespace Engine {
class TextAsset;
}

struct TPCameraState {
    explicit TPCameraState(std::string name = {})
        : Name(std::move(name))
    { }

    std::string Name;
    // Weights of the pivot's forward and right axes in the camera direction.
    float forward = -1.0f;
    float right = 0.35f;
    float maxDistance = 1.5f;
    // The distance at which a blocked camera reaches the culling height.
    float minDistance = 0.5f;
    // The pivot's height above the target.
    float Height = 1.5f;
};

struct TPCameraListData {
    std::string Name;
    std::vector<TPCameraState> tpCameraStates{TPCameraState("Default")};

    // The list from a text asset: {"Name": ..., "tpCameraStates": [{"Name":
    // ..., "forward": ..., ...}]}.  Missing fields keep a new state's values;
    // a malformed or empty list is null, with one error line naming the source.
    static std::shared_ptr<const TPCameraListData> FromJson(std::string_view text, std::string_view source);
    static std::shared_ptr<const TPCameraListData> FromAsset(const Engine::TextAsset& asset);
};

struct ExtensionMethods {
    // forward, right, maxDistance and Height blend towards `from` at `time`
    // (clamped to 0..1); minDistance and Name stay.
    static void Slerp(TPCameraState& to, const TPCameraState& from, float time);
    static void CopyState(TPCameraState& to, const TPCameraState& from);
};

struct TPHelper {
    struct ClipPlanePoints {
        Engine::Vector3 UpperLeft;
        Engine::Vector3 UpperRight;
        Engine::Vector3 LowerLeft;
        Engine::Vector3 LowerRight;
    };

    // Brought within one turn of zero (stopping as soon as it is within
    // +-360, so 720 stays 360), then clamped to [min, max].
    static float ClampAngle(float angle, float min, float max);
    // Degrees from a to b about the axis n.
    static float AngleSigned(const Engine::Vector3& a, const Engine::Vector3& b, const Engine::Vector3& n);
    // The near-plane corners of the main camera as if it stood at pos; all
    // zero without a main camera.
    static ClipPlanePoints ClipPlaneAtNear(const Engine::Vector3& pos);
};
