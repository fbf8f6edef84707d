#pragma once
// The item table, by item id, and the fixed ids of the currencies and
// special items, which answer whether or not the table is loaded.

#include "Common/DataTable/DataProvider.h"
#include "Common/DataTable/Item/ItemConfig.h"
#include "Common/DataTable/Item/ItemRouteConfig.h"

class ItemConfigProvider : public DictionaryProvider<ItemConfig> {
public:
    // The game's one instance; tests make their own.
    static ItemConfigProvider& Instance();

    static constexpr int GetGoldId() { return 101; }
    static constexpr int GetDiamondId() { return 102; }
    static constexpr int GetExpId() { return 103; }
    static constexpr int GetReliveStoneId() { return 104; }
    static constexpr int GetSweepStageItemId() { return 105; }
    static constexpr int GetMonthCardId() { return 106; }
    // There is no 107.
    static constexpr int GetPopularityId() { return 108; }

    const DataDictionaryMgr<ItemConfig>& ItemConfigMgr() const { return m_Mgr; }
    // Nothing loads it: it stays empty.
    const DataDictionaryMgr<ItemRouteConfig>& ItemRouteConfigMgr() const { return m_ItemRouteConfigMgr; }

private:
    DataDictionaryMgr<ItemRouteConfig> m_ItemRouteConfigMgr;
};
