/*
 * Copies the world's root list without null or destroyed entries, so the list may change during a
 * walk.
 */
#include "Platform/Engine/Core/SceneObjects.h"

#include "Platform/Engine/Core/World.h"

namespace Engine {

std::vector<GameObject*> SceneRoots()
{
    std::vector<GameObject*> roots;
    for (GameObject* root : Detail::World::Instance().Roots())
        if (root && !root->IsDestroyed())
            roots.push_back(root);
    return roots;
}

}
