/*
 * Keeps the values that differ from one item to the next, and goes to the item table through the
 * item id for what all items of that id share. The guid is fixed at construction, while id, count
 * and random attributes can change.
 */
#pragma once
// One item of the player's bag as the windows and the player model see it.

#include <cstdint>
#include <vector>

#include "GameObjects/Partners/RandomAttr.h"

class ItemConfig;

class ItemDataInfo {
public:
    ItemDataInfo(int itemId, std::uint64_t itemGuid, int num);
    // Virtual, so a derived item can be deleted through a pointer to this class.
    virtual ~ItemDataInfo() = default;

    // Plain items have level 0; a derived item with levels overrides this.
    virtual int GetLevel() const { return 0; }

    std::uint64_t ItemGuid() const { return m_ItemGuid; }
    int ItemId() const { return m_ItemId; }
    void SetItemId(int id) { m_ItemId = id; }
    int ItemNum() const { return m_ItemNum; }
    void SetItemNum(int n) { m_ItemNum = n; }
    int RandomProperty() const { return m_RandomProperty; }
    void SetRandomProperty(int property) { m_RandomProperty = property; }
    bool IsUnlock() const { return m_IsUnlock; }
    // Hands out the item's own list, so edits through the reference change the item.
    std::vector<RandomAttr>& RandomAttrs() { return m_RandomAttrs; }
    const std::vector<RandomAttr>& RandomAttrs() const { return m_RandomAttrs; }

    // The item table row, or null.
    const ItemConfig* GetItemConfig() const;
    int GetCategory() const;
    float GetAddAd(float refVal, int refLevel, int type) const;
    float GetAddADp(float refVal, int refLevel, int type) const;
    float GetAttributeScore(int type) const;

private:
    std::uint64_t m_ItemGuid;
    int m_ItemId;
    int m_ItemNum;
    int m_RandomProperty = 0;
    bool m_IsUnlock = true;
    std::vector<RandomAttr> m_RandomAttrs;
};
