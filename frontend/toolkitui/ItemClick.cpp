/*
 * Keeps the shared list UIManager::CheckItemForDelete in step with the cell's own toggle, which
 * OnStart hooks up when there is one.
 */
#include "frontend/toolkitui/ItemClick.h"

#include <algorithm>

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIToggle.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

Ui::UIToggle* CheckBoxOf(const Engine::Component& cell)
{
    Engine::Transform* box = cell.GetGameObject().GetTransform().Find("CheckBox");
    return box ? box->GetGameObject().GetComponent<Ui::UIToggle>() : nullptr;
}

}

void ItemClick::OnStart()
{
    Ui::UIToggle* box = CheckBoxOf(*this);
    if (!box)
        return;
    // The toggle's callback holds a reference rather than `this`, so a change that arrives after
    // the cell is gone does nothing.
    Engine::ObjectRef<ItemClick> self(this);
    box->onChange.Add([self] {
        if (ItemClick* live = self.Get())
            live->CheckBoxValueChange();
    });
}

void ItemClick::CheckBoxValueChange()
{
    const Ui::UIToggle* box = CheckBoxOf(*this);
    if (!box)
        return;
    auto& ticked = UIManager::CheckItemForDelete;
    Engine::GameObject* cell = &GetGameObject();
    // Removing first keeps the cell in the list at most once, even if the toggle reports "on"
    // twice.
    std::erase_if(ticked, [cell](const Engine::ObjectRef<Engine::GameObject>& entry) { return entry.Get() == cell; });
    if (box->Value())
        ticked.emplace_back(cell);
}
