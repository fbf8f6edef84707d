/*
 * Turns the loaded goods rows into one list per shop level. AfterLoad finds the highest usable
 * level, gives each level from 1 up to it an empty list, and then appends each usable row to its
 * own level and those above. The lists hold pointers to the rows in m_Mgr, so they are cleared and
 * rebuilt after a load.
 */
#include "Common/DataTable/Corps/CorpsShopItemConfigProvider.h"

#include <algorithm>
#include <exception>

#include "Common/Foundation/LogSystem.h"

namespace {

bool IsIndexable(const CorpsShopItemConfig& row)
{
    return row.m_ShopLevel >= CorpsShopItemConfigProvider::c_MinIndexedShopLevel &&
           row.m_ShopLevel <= CorpsShopItemConfigProvider::c_MaxIndexedShopLevel;
}

}  // namespace

CorpsShopItemConfigProvider& CorpsShopItemConfigProvider::Instance()
{
    static CorpsShopItemConfigProvider s_Instance;
    return s_Instance;
}

void CorpsShopItemConfigProvider::AfterLoad()
{
    m_ShopListLevelDic.Clear();
    int maxLevel = 0;
    for (const CorpsShopItemConfig* row : m_Mgr.GetData().Values())
        if (IsIndexable(*row))
            maxLevel = std::max(maxLevel, row->m_ShopLevel);
    for (int level = 1; level <= maxLevel; ++level)
        m_ShopListLevelDic.Add(level, {});

    for (const CorpsShopItemConfig* row : m_Mgr.GetData().Values()) {
        if (!IsIndexable(*row)) {
            LogSystem::Error("CorpsShopItemConfig ERROR: goods {0} has shop level {1}, outside {2} to {3}; it is left "
                             "out of the shop index",
                             row->m_ID, row->m_ShopLevel, c_MinIndexedShopLevel, c_MaxIndexedShopLevel);
            continue;
        }
        try {
            // With a highest level of 4, goods of level 2 go under 2, 3 and 4; goods of level -1
            // start lists -1 and 0 through the else branch.
            for (int level = row->m_ShopLevel; level <= maxLevel; ++level) {
                if (ShopItemList* list = m_ShopListLevelDic.Find(level))
                    list->push_back(row);
                else
                    m_ShopListLevelDic.Add(level, ShopItemList{row});
            }
        } catch (const std::exception&) {
            LogSystem::Error("CorpsShopItemConfig ERROR");
        }
    }
}
