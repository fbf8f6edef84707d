// The follow camera's damped spring against a plain computation of its
// formula, in double precision, at several frame times; the angle form
// across the 0/360 and the 180-degree wraps.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "frontend/input/cameras/CameraDamp.h"

namespace {

struct Reference {
    double Value;
    double Velocity;
};

// smoothTime at least 0.0001; w = 2 / smoothTime; x = w dt;
// e = 1 / (1 + x + 0.48x^2 + 0.235x^3); the change current - target limited
// to +-maxSpeed smoothTime; t = (v + w change) dt; v' = (v - w t) e;
// result = (current - change) + (change + t) e, cut at the given target.
Reference Spring(double current, double target, double velocity, double smoothTime, double maxSpeed, double dt)
{
    smoothTime = std::max(0.0001, smoothTime);
    const double w = 2.0 / smoothTime;
    const double x = w * dt;
    const double e = 1.0 / (1.0 + x + 0.48 * x * x + 0.235 * x * x * x);
    const double limit = maxSpeed * smoothTime;
    const double change = std::clamp(current - target, -limit, limit);
    const double t = (velocity + w * change) * dt;
    Reference r{(current - change) + (change + t) * e, (velocity - w * t) * e};
    const bool rising = target - current > 0.0;
    if (rising ? r.Value > target : r.Value <= target)
        r = {target, 0.0};
    return r;
}

double ShortestTarget(double current, double target)
{
    double delta = std::fmod(target - current, 360.0);
    if (delta < 0.0)
        delta += 360.0;
    if (delta > 180.0)
        delta -= 360.0;
    return current + delta;
}

constexpr float c_Inf = std::numeric_limits<float>::infinity();

struct Case {
    const char* Name;
    float Current, Target, Velocity, SmoothTime, MaxSpeed;
};

const Case c_Cases[] = {
    {"height towards a higher target", 2.0f, 8.0f, 0.0f, 0.3f, c_Inf},
    {"distance towards a nearer target", 10.0f, 7.0f, -1.5f, 3.0f, c_Inf},
    {"a moving start overshoots and is cut", 0.0f, 1.0f, 40.0f, 0.3f, c_Inf},
    {"a cut's tiny smooth time", 3.0f, 9.0f, 0.0f, 0.001f, c_Inf},
    {"below the minimum smooth time", 3.0f, 9.0f, 0.0f, 0.0f, c_Inf},
    {"a speed limit", 0.0f, 100.0f, 0.0f, 0.2f, 50.0f},
    {"at the target", 5.0f, 5.0f, 0.0f, 0.3f, c_Inf},
};

const float c_FrameTimes[] = {1.0f / 60.0f, 0.02f, 1.0f / 30.0f, 0.1f, 0.5f};

void ExpectMatches(float value, float velocity, const Reference& r)
{
    EXPECT_NEAR(value, r.Value, 1e-4 * std::max(1.0, std::fabs(r.Value)));
    EXPECT_NEAR(velocity, r.Velocity, 1e-3 * std::max(1.0, std::fabs(r.Velocity)));
}

}

TEST(CameraDampTest, OneStepMatchesTheFormulaAtEveryFrameTime)
{
    for (const Case& c : c_Cases)
        for (float dt : c_FrameTimes) {
            SCOPED_TRACE(std::string(c.Name) + " dt " + std::to_string(dt));
            float velocity = c.Velocity;
            const float value = CameraDamp::Damp(c.Current, c.Target, velocity, c.SmoothTime, c.MaxSpeed, dt);
            ExpectMatches(value, velocity, Spring(c.Current, c.Target, c.Velocity, c.SmoothTime, c.MaxSpeed, dt));
        }
}

TEST(CameraDampTest, ARunOfFramesKeepsItsVelocityAndNeverPassesTheTarget)
{
    for (float dt : c_FrameTimes) {
        SCOPED_TRACE(dt);
        float value = 2.0f;
        float velocity = 0.0f;
        Reference r{2.0, 0.0};
        for (int frame = 0; frame < 60; ++frame) {
            value = CameraDamp::Damp(value, 8.0f, velocity, 0.3f, c_Inf, dt);
            r = Spring(r.Value, 8.0, r.Velocity, 0.3, c_Inf, dt);
            ExpectMatches(value, velocity, r);
            EXPECT_LE(value, 8.0f);
        }
    }
}

TEST(CameraDampTest, TheAngleFormTakesTheShortWayRound)
{
    struct AngleCase {
        float Current, Target;
        // The sign of the first step.
        float Direction;
    };
    const AngleCase cases[] = {
        {350.0f, 10.0f, 1.0f},                            // up across 360
        {10.0f, 350.0f, -1.0f},                           // down across 0
        {179.0f, -179.0f, 1.0f},                          // across the 180-degree wrap: 2 degrees up
        {-179.0f, 179.0f, -1.0f}, {90.0f, 450.0f, 0.0f},  // the same angle: no turn
    };
    for (const AngleCase& c : cases)
        for (float dt : c_FrameTimes) {
            SCOPED_TRACE(std::to_string(c.Current) + " to " + std::to_string(c.Target) + " dt " + std::to_string(dt));
            float velocity = 0.0f;
            const float value = CameraDamp::DampAngle(c.Current, c.Target, velocity, 0.3f, 6.5535e8f, dt);
            const Reference r = Spring(c.Current, ShortestTarget(c.Current, c.Target), 0.0, 0.3, 6.5535e8, dt);
            ExpectMatches(value, velocity, r);
            const float step = value - c.Current;
            if (c.Direction == 0.0f)
                EXPECT_NEAR(step, 0.0f, 1e-4f);
            else
                EXPECT_GT(step * c.Direction, 0.0f);
            EXPECT_LE(std::fabs(step), 20.0f);
        }
}
