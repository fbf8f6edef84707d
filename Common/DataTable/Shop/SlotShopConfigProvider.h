#pragma once
// The prices of extra equipment slots, found by slot index (not by key).

#include "Common/DataTable/DataProvider.h"
#include "Common/DataTable/Shop/SlotShopConfig.h"

class SlotShopConfigProvider : public DictionaryProvider<SlotShopConfig> {
public:
    // The game's one instance; tests make their own.
    static SlotShopConfigProvider& Instance();

    // The first row in file order whose m_Slot is slotIndex; none when no
    // row names that slot.
    const SlotShopConfig* GetSlotShopConfigBySlotIndex(int slotIndex) const;

private:
    using DictionaryProvider::GetDataById;
};
