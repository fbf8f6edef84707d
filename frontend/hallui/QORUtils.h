#pragma once
// Static helpers that windows of both front-ends share.  Main thread only.

#include <vector>

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"

class QORUtils {
public:
    // For t and each of its descendants (active or not), the component T on
    // that object when it has one, depth first: an object before its
    // children, children in their order.
    template <class T>
    static std::vector<T*> GetComponentsInAllChildren(Engine::Transform& t)
    {
        std::vector<T*> found;
        Collect(t, found);
        return found;
    }

private:
    template <class T>
    static void Collect(Engine::Transform& node, std::vector<T*>& found)
    {
        if (T* component = node.GetGameObject().template GetComponent<T>())
            found.push_back(component);
        for (int i = 0; i < node.ChildCount(); ++i)
            if (Engine::Transform* child = node.GetChild(i))
                Collect(*child, found);
    }
};
