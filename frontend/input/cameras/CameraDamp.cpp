/*
 * Advances a value towards its target by one time step and leaves the velocity in the caller's
 * variable for the next call. DampAngle turns the angle into a nearby plain target and hands the
 * rest to Damp.
 */
#include "frontend/input/cameras/CameraDamp.h"

#include <algorithm>

#include "Platform/Engine/Math/Mathf.h"

namespace CameraDamp {

float Damp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime)
{
    smoothTime = std::max(c_MinSmoothTime, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) and stays between 0 and 1 for x of 0 or more, so a long frame cannot
    // make the spring blow up.
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float givenTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = std::clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float t = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * t) * e;
    float result = target + (change + t) * e;
    // Past the given target (seen from where it started): stop on it.
    if ((givenTarget - current > 0.0f) == (result > givenTarget)) {
        result = givenTarget;
        velocity = 0.0f;
    }
    return result;
}

float DampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime)
{
    return Damp(current, current + Engine::Mathf::DeltaAngle(current, target), velocity, smoothTime, maxSpeed,
                deltaTime);
}

}
