#pragma once
// The corner points of a perspective camera's view volume, for the shadow
// light cameras that must cover it.  Main thread only: the list is shared
// and refilled on each call.

#include <vector>

#include "Platform/Engine/Math/Vector3.h"

namespace Engine {
class Camera;
}

class BoundVertexsDetector2 {
public:
    // The eight world corners between the near plane and the near plane +
    // shadowDis (the far plane for -1): the near four, then the far four,
    // each bottom-left, top-left, top-right, bottom-right.
    static const std::vector<Engine::Vector3>& GetPerspectiveCameraFrustumVertexs(const Engine::Camera& camera,
                                                                                  float shadowDis);
};
