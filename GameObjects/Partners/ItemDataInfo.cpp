/*
 * Finds the item's table row by id at each call, so a changed item id takes effect at once, and
 * derives the category and attribute score on demand without storing them.
 */
#include "GameObjects/Partners/ItemDataInfo.h"

#include "Common/DataTable/Character/AttributeScoreConfigProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"

ItemDataInfo::ItemDataInfo(int itemId, std::uint64_t itemGuid, int num)
    : m_ItemGuid(itemGuid)
    , m_ItemId(itemId)
    , m_ItemNum(num)
{ }

const ItemConfig* ItemDataInfo::GetItemConfig() const { return ItemConfigProvider::Instance().GetDataById(m_ItemId); }

int ItemDataInfo::GetCategory() const
{
    const ItemConfig* row = GetItemConfig();
    // Without a row the result is 0, which reads the same as a category numbered 0.
    return row ? static_cast<int>(row->m_ItemCategory) : 0;
}

float ItemDataInfo::GetAddAd(float, int, int) const { return 0; }

float ItemDataInfo::GetAddADp(float, int, int) const { return 0; }

float ItemDataInfo::GetAttributeScore(int type) const
{
    return AttributeScoreConfigProvider::Instance().CalcAttributeScore(GetAddAd(0, 0, type), GetAddADp(0, 0, type));
}
