#pragma once
// The engine's built-in shapes: a scene object with a mesh filter holding
// the shape's mesh, a mesh renderer and a collider of the same shape.  The
// cube is the unit cube around the object's origin with a box collider of
// size 1; all cubes share one mesh.

#include <cstdint>

namespace Engine {

class GameObject;

enum class PrimitiveType : std::uint8_t { Cube };

// A new active object among the scene's roots, named after the shape.
GameObject* CreatePrimitive(PrimitiveType type);

}
