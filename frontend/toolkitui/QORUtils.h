#pragma once
// Utilities both front-ends share: the restart of the game through the root
// object, the screen tip of a dictionary text, and the walk over an object's
// components in all its children.  Main thread.

#include <cstdint>
#include <vector>

#include "Common/Foundation/ObjectArray.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"

class QORUtils {
public:
    static QORUtils& Instance();

    // Asks the root object ("GfxGameRoot") to restart the logic
    // (GameLogic.RestartLocgic, one restart a frame however many ask).
    // False, with an error line, when the root or its logic is missing.
    bool RestartGame() const;
    // Publishes "ge_screen_tip" with the dictionary text formatted with the
    // values, centred.
    void ShowSceenTips(std::int32_t dictId, const ObjectArray& values) const;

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
