#pragma once
// An award icon of the stage introduction: a click opens the item pop-up
// ("ItemProperty") for its item, unless the pop-up is showing already.  The
// pop-up is asked by name ("ShowItemProperty" with the item id, at level 1).
// Main thread.

#include "Platform/Engine/Core/Component.h"

class UISceneIntroduceSlot : public Engine::Component {
public:
    UISceneIntroduceSlot() = default;
    UISceneIntroduceSlot(const UISceneIntroduceSlot& other) = default;

    void SetId(int itemId) { m_ItemId = itemId; }
    int ItemId() const { return m_ItemId; }
    // False when the pop-up is missing or showing, or the slot has no item.
    bool OnClick();

    void OnCreate() override;

    int m_ItemId = -1;
};
