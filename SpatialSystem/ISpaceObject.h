#pragma once
// The contract of every object in a scene's spatial world.  Characters meet
// it through a small adapter object that each character owns.
//
// Lifetime: the spatial system and its object tree hold plain pointers.  An
// object handed to RemoveObj must stay alive until the next Tick has run,
// since that tick still reads it and queries until then still find it.

#include <any>
#include <cstdint>
#include <vector>

#include "Common/Foundation/ScriptRuntime/Vector3.h"

enum class SpatialObjType : std::int32_t {
    kTypeBegin = 0,
    kUser = 1,
    kNPC = 2,
    kTypeEnd = 3,
};

class ISpaceObject {
public:
    virtual ~ISpaceObject() = default;

    // Unique within its type and below 2^24.
    virtual std::uint32_t GetID() const = 0;
    virtual SpatialObjType GetObjType() const = 0;
    // Only x and z count.
    virtual ScriptRuntime::Vector3 GetPosition() const = 0;
    virtual float GetRadius() const = 0;
    virtual ScriptRuntime::Vector3 GetVelocity() const = 0;
    // Whether others steer around it.
    virtual bool IsAvoidable() const = 0;
    // The objects this one is in contact with; the spatial system empties
    // the list when the object leaves the world.
    virtual std::vector<ISpaceObject*>& GetCollideObjects() = 0;
    // obj has left the world: drop it from the contact list.
    virtual void OnDepartObject(ISpaceObject* obj) = 0;
    // The game object behind this one.
    virtual std::any RealObject() const = 0;
};

// (object type << 24) | id.
inline std::uint32_t SpaceObjectKey(const ISpaceObject& obj)
{
    return (std::uint32_t(obj.GetObjType()) << 24) | obj.GetID();
}
