/*
 * Keeps a pool of ready-made objects for each of a fixed set of window kinds and hands them out in
 * rotation. One NewObject overload fills a pool from the kind's template; the other returns the
 * next object in the ring. Nothing is handed back: an object is simply reused when its turn comes
 * round, so the pool size limits how many can be in use at once. A kind outside the set is ignored
 * by every call.
 */
#include "frontend/toolkitui/GameObjectManager.h"

#include <algorithm>
#include <memory>

#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "frontend/toolkitui/PooledFloatingText.h"
#include "frontend/toolkitui/UIManager.h"

GameObjectManager& GameObjectManager::Instance()
{
    static GameObjectManager s_Instance;
    return s_Instance;
}

GameObjectManager::GameObjectManager() { ClearAllObjectList(); }

GameObjectManager::Pool* GameObjectManager::Find(std::string_view kind)
{
    auto it = std::find(c_Kinds.begin(), c_Kinds.end(), kind);
    // m_Pools runs parallel to c_Kinds, so a kind's position in one is its index in the other.
    return it == c_Kinds.end() ? nullptr : &m_Pools[static_cast<std::size_t>(it - c_Kinds.begin())];
}

const GameObjectManager::Pool* GameObjectManager::Find(std::string_view kind) const
{
    return const_cast<GameObjectManager*>(this)->Find(kind);
}

void GameObjectManager::NewObject(std::string_view kind, int number, Engine::GameObject* parent)
{
    Pool* pool = Find(kind);
    // Each call adds to the pool, so filling twice with 5 can give 10 objects.
    if (!pool || number < 1)
        return;
    const auto path = UIManager::Instance().GetPathByName(kind);
    if (!path)
        return;
    // Null when the resource is missing or is not an object template; the pool then stays as it
    // was.
    auto original = std::dynamic_pointer_cast<Engine::ObjectTemplate>(ResourceSystem::GetSharedResource(*path, true));
    if (!original)
        return;
    for (int i = 0; i < number; ++i) {
        Engine::GameObject* copy = Engine::Instantiate(*original, parent ? &parent->GetTransform() : nullptr);
        if (!copy)
            continue;
        copy->GetTransform().SetLocalScale(Engine::Vector3(1.0f, 1.0f, 1.0f));
        if (auto* floating = copy->GetComponent<PooledFloatingText>())
            floating->StopAnimation();
        pool->Objects.emplace_back(copy);
    }
}

int GameObjectManager::PlusOne(int index, std::size_t count)
{
    // Steps round the ring: with 3 objects, -1 gives 0, then 1, 2 and 0 again.
    if (count == 0 || static_cast<std::size_t>(index + 1) >= count)
        return 0;
    return index + 1;
}

Engine::GameObject* GameObjectManager::NewObject(std::string_view kind, float timeRecycle)
{
    Pool* pool = Find(kind);
    if (!pool || pool->Objects.empty())
        return nullptr;
    pool->Index = PlusOne(pool->Index, pool->Objects.size());
    Engine::GameObject* object = pool->Objects[static_cast<std::size_t>(pool->Index)].Get();
    // The index has already moved on, so a destroyed object costs one null result and the next
    // call tries the following slot.
    if (!object)
        return nullptr;
    if (auto* floating = object->GetComponent<PooledFloatingText>()) {
        floating->SetTimeRecycle(timeRecycle);
        // The ring has come round to a text still playing; it is stopped and its scale reset
        // before reuse.
        if (floating->IsActive()) {
            object->GetTransform().SetLocalScale(Engine::Vector3(1.0f, 1.0f, 1.0f));
            floating->StopAnimation();
        }
    }
    return object;
}

void GameObjectManager::ClearObjectList(std::string_view kind)
{
    Pool* pool = Find(kind);
    if (!pool)
        return;
    for (const auto& object : pool->Objects)
        if (Engine::GameObject* live = object.Get())
            Engine::Destroy(live);
    pool->Objects.clear();
    // One before the first slot, so the next PlusOne yields 0.
    pool->Index = -1;
}

void GameObjectManager::ClearAllObjectList()
{
    for (std::string_view kind : c_Kinds)
        ClearObjectList(kind);
}

std::size_t GameObjectManager::Count(std::string_view kind) const
{
    const Pool* pool = Find(kind);
    // Counts slots, including those whose object has since been destroyed.
    return pool ? pool->Objects.size() : 0;
}

int GameObjectManager::Index(std::string_view kind) const
{
    const Pool* pool = Find(kind);
    // -1 stands both for an unknown kind and for a pool that has handed out nothing since it was
    // cleared.
    return pool ? pool->Index : -1;
}
