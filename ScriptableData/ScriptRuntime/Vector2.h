#pragma once
// The logic layer's own two-component float vector (apart from the engine's).

namespace ScriptRuntime {

struct Vector2 {
    float X = 0.0f;
    float Y = 0.0f;

    Vector2() = default;
    Vector2(float x, float y) : X(x), Y(y) {}
};

}
