/*
 * Registers OnClick by name and passes a tap to the pop-up, with property 0 when the cell has no
 * ItemClick; without a table row nothing opens.
 */
#include "frontend/bag/KnapsackItemManager.h"

#include "frontend/bag/BagItemActions.h"
#include "frontend/bag/ItemPropertyManager.h"
#include "frontend/toolkitui/ItemClick.h"

void KnapsackItemManager::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("OnClick", &KnapsackItemManager::OnClick);
}

void KnapsackItemManager::OnClick()
{
    if (!item)
        return;
    const auto* click = GetComponent<ItemClick>();
    ItemPropertyManager::OpenFor(item->m_ItemId, click ? click->PropertyId : 0, itemNum);
}
