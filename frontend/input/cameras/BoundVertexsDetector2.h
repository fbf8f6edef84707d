#pragma once
// The points the shadow light cameras are fitted around: a perspective view
// camera's volume cut at a shadow distance, or a scene box object.  Each
// query clears its class's shared list, fills it and returns that list, so
// a caller reads or copies the result before the next query of the same
// kind; nothing is allocated once the lists have grown.  Main thread only.
//
// The volume's points are two squares, near then far, each in the corner
// order (-,-), (-,+), (+,-), (+,+) of (sideways, upward).  A square's depth
// argument is halved, so the points lie at half the near and far distances
// in front of the camera; their sideways reach is the vertical angle's and
// their upward reach carries the aspect.  This is the volume the light
// camera fit has always covered, and the shadow maps' resolution is tuned
// to it.

#include <vector>

#include "Platform/Engine/Math/Matrix4x4.h"
#include "Platform/Engine/Math/Vector3.h"

namespace Engine {
class Camera;
class GameObject;
}

class BoundVertexsDetector2 {
public:
    // (t * z, t * z * aspect, z) with t the tangent of half the vertical field of view.
    static Engine::Vector3 GetFrustumSectionSize(const Engine::Camera& camera, float z);
    // Four points of the square at depth zSize / 2, through trans as points.
    static void AddOriginCenteredSquare(std::vector<Engine::Vector3>& list, const Engine::Matrix4x4& trans,
                                        float xSize, float ySize, float zSize);
    // Eight points from the near plane to near + shadowDis (the far plane for -1).
    static const std::vector<Engine::Vector3>& GetPerspectiveCameraFrustumVertexs(const Engine::Camera& camera,
                                                                                  float shadowDis);
    // The eight corners of the object's box collider (its size, through the
    // object's matrix; a box 1 x 1 x 0.5 without one); none without an object.
    static const std::vector<Engine::Vector3>& GetSceneBoundVertexs(const Engine::GameObject* sceneAABB);

private:
    // The shared lists, made on first use.
    static std::vector<Engine::Vector3>& SceneBoundvertexs();
    static std::vector<Engine::Vector3>& CameraBoundvertexs();
};

// The earlier variant: squares at their full depth argument, so the
// volume's points lie at the near and far distances with half the reach,
// inside the view; a collider's box as two world points (its position -/+
// half the size, axis-aligned); the unit cube without a collider.
class BoundVertexsDetector {
public:
    static Engine::Vector3 GetFrustumSectionSize(const Engine::Camera& camera, float z);
    static void AddOriginCenteredSquare(std::vector<Engine::Vector3>& list, const Engine::Matrix4x4& trans,
                                        float xSize, float ySize, float z);
    static void AddWorldSceneBox(std::vector<Engine::Vector3>& list, const Engine::GameObject& box);
    static const std::vector<Engine::Vector3>& GetPerspectiveCameraFrustumVertexs(const Engine::Camera& camera,
                                                                                  float shadowDis);
    static const std::vector<Engine::Vector3>& GetSceneBoundVertexs(const Engine::GameObject* sceneAABB);

private:
    // The shared lists, made on first use.
    static std::vector<Engine::Vector3>& SceneBoundvertexs();
    static std::vector<Engine::Vector3>& CameraBoundvertexs();
};
