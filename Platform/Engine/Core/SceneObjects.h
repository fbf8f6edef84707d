#pragma once
// Scene-wide look-ups of components by type, root by root, depth first.

#include <vector>

#include "Platform/Engine/Core/GameObject.h"

namespace Engine {

// The roots of the scene (objects kept across loads included), in order.
std::vector<GameObject*> SceneRoots();

// Every component of the type in the scene; those on inactive objects only
// when asked.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false)
{
    std::vector<T*> found;
    for (GameObject* root : SceneRoots()) {
        auto some = root->GetComponentsInChildren<T>(includeInactive);
        found.insert(found.end(), some.begin(), some.end());
    }
    return found;
}

template <class T>
T* FindObjectOfType(bool includeInactive = false)
{
    for (GameObject* root : SceneRoots())
        if (T* one = root->GetComponentInChildren<T>(includeInactive))
            return one;
    return nullptr;
}

}
