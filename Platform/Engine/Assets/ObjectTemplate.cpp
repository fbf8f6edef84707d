/*
 * Owns a detached object tree and replaces or drops it, clearing the root pointer before the
 * objects go.
 */
#include "Platform/Engine/Assets/ObjectTemplate.h"

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/World.h"

namespace Engine {

ObjectTemplate::ObjectTemplate(std::string name)
    : Asset(AssetKind::Template, std::move(name))
{ }

ObjectTemplate::~ObjectTemplate() = default;

void ObjectTemplate::TakeObjects(std::vector<std::unique_ptr<GameObject>> objects)
{
    ReleaseContent();
    m_Objects = std::move(objects);
    m_Root = m_Objects.empty() ? nullptr : m_Objects.front().get();
}

void ObjectTemplate::ReleaseContent()
{
    m_Root = nullptr;
    // Each object is marked while it still exists; clear() then frees them, so the order matters.
    for (auto& object : m_Objects)
        Detail::World::Instance().MarkDetachedDestroyed(*object);
    m_Objects.clear();
}

}
