#pragma once
// The logic layer's own three-component float vector (apart from the engine's).

namespace ScriptRuntime {

struct Vector3 {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;

    Vector3() = default;
    Vector3(float x, float y, float z) : X(x), Y(y), Z(z) {}
};

}
