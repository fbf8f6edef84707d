#pragma once
// A snapshot of one space object, taken when the object tree is built.

#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "SpatialSystem/ISpaceObject.h"

class KdTreeObject {
public:
    KdTreeObject() = default;
    explicit KdTreeObject(ISpaceObject* obj) { CopyFrom(obj); }

    // Refreshes the snapshot; none clears every field.
    void CopyFrom(ISpaceObject* obj)
    {
        SpaceObject = obj;
        if (obj == nullptr) {
            Position = ScriptRuntime::Vector3();
            Velocity = ScriptRuntime::Vector3();
            Radius = 0.0f;
            IsAvoidable = false;
            MaxX = MinX = MaxZ = MinZ = 0.0f;
            return;
        }
        Position = obj->GetPosition();
        Radius = obj->GetRadius();
        Velocity = obj->GetVelocity();
        IsAvoidable = obj->IsAvoidable();
        MaxX = Position.X + Radius;
        MinX = Position.X - Radius;
        MaxZ = Position.Z + Radius;
        MinZ = Position.Z - Radius;
    }

    ISpaceObject* SpaceObject = nullptr;
    ScriptRuntime::Vector3 Position;
    float Radius = 0.0f;
    ScriptRuntime::Vector3 Velocity;
    bool IsAvoidable = false;
    // The disc's bounding square.
    float MaxX = 0.0f;
    float MinX = 0.0f;
    float MaxZ = 0.0f;
    float MinZ = 0.0f;
};
