#pragma once
// The follow camera's smoothing: a critically damped spring that eases a
// value towards its target over a smooth time, keeping its velocity between
// frames.  The angle form takes the short way round (degrees).

#include <limits>

namespace CameraDamp {

inline constexpr float c_NoSpeedLimit = std::numeric_limits<float>::infinity();
// Smooth times below this count as this.
inline constexpr float c_MinSmoothTime = 0.0001f;

// One step of `deltaTime` seconds.  The change is limited to
// maxSpeed * smoothTime; a result that passes the target stops on it with
// the velocity 0.
float Damp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

// As Damp, with the target first moved to current + the signed shortest
// difference in (-180, 180].
float DampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

}
