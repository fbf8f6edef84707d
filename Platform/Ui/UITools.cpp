/*
 * Creates, clears and relayers objects under a parent, and converts points between screen, world
 * and local space. The AddChild forms differ only in how the object is made; Adopt then gives them
 * the same parent, pose and layer. The conversions pick their camera by layer through
 * FindCameraForLayer.
 */
#include "Platform/Ui/UITools.h"

#include <vector>

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/UICamera.h"
#include "Platform/Ui/UIWidget.h"

namespace Ui {

Engine::GameObject* UITools::Adopt(Engine::GameObject& parent, Engine::GameObject* child)
{
    if (!child)
        return nullptr;
    Engine::Transform& transform = child->GetTransform();
    // Copies are already made under the parent, so only a new empty object needs this move.
    if (transform.Parent() != &parent.GetTransform())
        transform.SetParent(&parent.GetTransform(), false);
    // Overrides whatever pose the template or source object had.
    transform.SetLocalPosition(Engine::Vector3{});
    transform.SetLocalRotation(Engine::Quaternion::Identity());
    transform.SetLocalScale(Engine::Vector3::One());
    SetLayerRecursively(*child, parent.Layer());
    // Comes after the parent is set, since the widgets look for their panel from their new place.
    MarkParentAsChanged(*child);
    return child;
}

Engine::GameObject* UITools::AddChild(Engine::GameObject& parent, std::string name)
{
    return Adopt(parent, Engine::CreateGameObject(std::move(name)));
}

Engine::GameObject* UITools::AddChild(Engine::GameObject& parent, const Engine::ObjectTemplate& source)
{
    return Adopt(parent, Engine::Instantiate(source, &parent.GetTransform(), false));
}

Engine::GameObject* UITools::AddChild(Engine::GameObject& parent, const Engine::GameObject& source)
{
    return Adopt(parent, Engine::Instantiate(source, &parent.GetTransform(), false));
}

void UITools::DestroyChildren(Engine::Transform& parent)
{
    // A copy: each destruction takes a child off the parent's list.
    const std::vector<Engine::Transform*> children(parent.Children().begin(), parent.Children().end());
    for (Engine::Transform* child : children)
        Engine::DestroyNow(&child->GetGameObject());
}

void UITools::SetLayerRecursively(Engine::GameObject& object, int layer)
{
    // Overwrites the layer of every descendant, including one that had been given a different
    // layer.
    object.SetLayer(layer);
    for (Engine::Transform* child : object.GetTransform().Children())
        SetLayerRecursively(child->GetGameObject(), layer);
}

void UITools::MarkParentAsChanged(Engine::GameObject& object)
{
    for (UIWidget* widget : object.GetComponentsInChildren<UIWidget>())
        widget->ParentHasChanged();
}

Engine::Camera* UITools::FindCameraForLayer(int layer)
{
    // A layer outside 0 to 31, such as the default -1, skips the search and gets the event camera.
    // Among several matching cameras the first in the list is used.
    if (layer >= 0 && layer < 32)
        for (UICamera* camera : UICamera::List())
            if (camera->EventReceiverMask().Contains(layer))
                return camera->GetComponent<Engine::Camera>();
    return UICamera::MainCamera();
}

Engine::Vector3 UITools::ScreenToWorld(const Engine::Vector3& screen, float depth, int layer)
{
    Engine::Camera* camera = FindCameraForLayer(layer);
    if (!camera)
        return screen;
    // The z of the screen point is dropped and depth takes its place: (100, 50, 7) with depth 2
    // becomes (100, 50, 2).
    return camera->ScreenToWorldPoint({screen.x, screen.y, depth});
}

Engine::Vector3 UITools::WorldToScreen(const Engine::Vector3& world, int layer)
{
    Engine::Camera* camera = FindCameraForLayer(layer);
    return camera ? camera->WorldToScreenPoint(world) : world;
}

Engine::Vector3 UITools::WorldToLocal(const Engine::Transform& space, const Engine::Vector3& world)
{
    return space.InverseTransformPoint(world);
}

}
