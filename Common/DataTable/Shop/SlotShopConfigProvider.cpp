/*
 * Finds a slot's price by walking the rows, because they are keyed by m_Id and not by the slot
 * they price.
 */
#include "Common/DataTable/Shop/SlotShopConfigProvider.h"

SlotShopConfigProvider& SlotShopConfigProvider::Instance()
{
    static SlotShopConfigProvider s_Instance;
    return s_Instance;
}

const SlotShopConfig* SlotShopConfigProvider::GetSlotShopConfigBySlotIndex(int slotIndex) const
{
    for (const auto& entry : m_Mgr.GetData())
        if (entry.Value->m_Slot == slotIndex)
            return entry.Value;
    return nullptr;
}
