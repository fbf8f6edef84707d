/*
 * Holds the ribbon's authored settings, its sample and spline buffers, and the counts that tell
 * how much of each buffer is in use. The buffers get their full size in OnCreate, so the counts
 * and not the vector sizes mark the valid part.
 */
#pragma once
// The ribbon behind a moving blade: samples the object's position and
// forward axis each frame, smooths them into a spline and rebuilds a mesh
// over the newest points; fades once emission stops.

#include <memory>
#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Color.h"
#include "Platform/Engine/Math/Vector3.h"

namespace Engine {
class FieldReader;
class GameObject;
class Material;
class Mesh;
class MeshRenderer;
}

class Tail final : public Engine::Component {
public:
    // At one sample a frame, 128 samples last about 2.1 seconds at 60 frames a second.
    static constexpr int kMaxSamples = 128;

    bool emit() const { return Emit; }
    void set_emit(bool value) { Emit = value; }

    void OnCreate() override;
    void OnLateUpdate() override;
    void ReadFields(Engine::FieldReader& fields) override;

    // Authored values.
    std::shared_ptr<Engine::Material> material;
    bool Emit = false;
    float lifetime = 1.0f;
    // Seconds between flips of Emit, the first counted from creation.
    std::vector<float> StartEndTime;
    // Seconds after which the tail destroys its own object and the ribbon.
    float LastTime = 2.0f;
    float UpAdd = 0.0f;
    std::vector<Engine::Color> colors;
    std::vector<float> widths;
    int segmentsPerPoint = 4;
    int uvSegments = 0;

    // Read-only views for the owner's tools and tests.
    Engine::GameObject* TrailObject() const;
    const std::shared_ptr<Engine::Mesh>& TrailMesh() const { return mesh; }
    const std::shared_ptr<Engine::Material>& TrailMaterial() const { return trailMaterial; }
    int SampleCount() const { return savedCnt; }
    int PointCount() const { return pointCnt; }
    int DisplayCount() const { return displayCnt; }
    // Has its full size from creation on; entries from PointCount() onwards are zero or left from
    // an earlier ribbon.
    const std::vector<Engine::Vector3>& Points() const { return points; }
    const std::vector<Engine::Vector3>& SecondEdge() const { return SecondPoints; }

private:
    void Reset();
    void TakeSample();
    void findCoordinatesEx(int index);
    void BuildMesh();
    void Fade();
    Engine::Color ColorAt(float position) const;
    float WidthAt(float position) const;
    void InterpolateInterval(int from, const Engine::Vector3& startTangent, const Engine::Vector3& endTangent,
                             const Engine::Vector3& secondStartTangent, const Engine::Vector3& secondEndTangent);

    float lifeTimeRatio = 1.0f;
    float nextStateChangeTime = 0.0f;
    int _startEndTimeCount = 0;
    float _lastTimer = 0.0f;
    int _maxRenderPoint = 30;
    float fadeOutRatio = 0.0f;
    float tRatio = 0.25f;
    // A separate object, so that points already drawn stay in place when the owner moves.
    Engine::ObjectRef<Engine::GameObject> trail;
    std::shared_ptr<Engine::Mesh> mesh;
    std::shared_ptr<Engine::Material> trailMaterial;
    Engine::Color _startColor;
    std::vector<Engine::Vector3> saved;
    std::vector<Engine::Vector3> savedUp;
    int savedCnt = 0;
    std::vector<Engine::Vector3> points;
    std::vector<Engine::Vector3> SecondPoints;
    int pointCnt = 0;
    int displayCnt = 0;
    // False until the first emitting frame after creation or Reset has taken its extra sample.
    bool initialized = false;
};
