#pragma once
// Helpers the windows use around the toolkit.
//
//   AddChild       a new object (empty, or a copy of a template or object)
//                  under a parent, at the parent's origin, unturned, at unit
//                  scale, on the parent's layer (children included), its
//                  widgets finding their panel at once;
//   DestroyChildren  every child of a transform destroyed at once (not at
//                  the end of the frame), so a list refilled in the same
//                  frame counts only its new rows;
//   ScreenToWorld / WorldToScreen  through the toolkit camera that sees the
//                  layer (the event camera when none does); the world point
//                  lies on the plane at `depth` in front of the camera;
//   WorldToLocal   a world point in a panel's (or any transform's) local
//                  space;
//   MarkParentAsChanged  every widget under the object looks for its panel
//                  again (after a move under another parent);
//   SetLayerRecursively.

#include <string>

#include "Platform/Engine/Math/Vector3.h"

namespace Engine {
class Camera;
class GameObject;
class ObjectTemplate;
class Transform;
}

namespace Ui {

class UITools {
public:
    static Engine::GameObject* AddChild(Engine::GameObject& parent, std::string name = "GameObject");
    static Engine::GameObject* AddChild(Engine::GameObject& parent, const Engine::ObjectTemplate& source);
    static Engine::GameObject* AddChild(Engine::GameObject& parent, const Engine::GameObject& source);
    static void DestroyChildren(Engine::Transform& parent);
    static void SetLayerRecursively(Engine::GameObject& object, int layer);
    static void MarkParentAsChanged(Engine::GameObject& object);

    // The enabled toolkit camera whose event mask holds the layer, else the
    // event camera; null without any.
    static Engine::Camera* FindCameraForLayer(int layer);
    // Screen pixels (origin bottom left) to the world, `depth` in front of
    // the camera; the point itself without a camera.
    static Engine::Vector3 ScreenToWorld(const Engine::Vector3& screen, float depth = 0.0f, int layer = -1);
    static Engine::Vector3 WorldToScreen(const Engine::Vector3& world, int layer = -1);
    static Engine::Vector3 WorldToLocal(const Engine::Transform& space, const Engine::Vector3& world);

private:
    static Engine::GameObject* Adopt(Engine::GameObject& parent, Engine::GameObject* child);
};

}
