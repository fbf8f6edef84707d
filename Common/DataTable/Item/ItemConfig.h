#pragma once
// One item the player can own: its names, category, model, stacking and
// quality.  The description keeps line breaks written as "[\n]" in the cell.

#include <string>

#include "Common/DataTable/IData.h"

enum class ItemCategory : int {
    kUnknown = 0,
    kRobot = 1,
    kEquipment = 2,
    kParts = 3,
    kcurrency = 4,
    kBadge = 5,
};

enum class SubItemCategory : int {
    NONE = 0,
};

class ItemConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_ItemId; }

    // The bag slots a stack of count takes: one, whatever the count.
    int GetUseSpaceForBag(int count) const;

    // Every "[\n]" (the four characters) of text replaced by a line break.
    static std::string ReplaceLineBreaks(std::string text);

    int m_ItemId = 0;
    std::string m_ItemName;
    // The icon sprite or picture name.
    std::string m_ItemTrueName;
    // Read as an int; a value outside the enumeration is kept as it stands.
    ItemCategory m_ItemCategory = ItemCategory::kUnknown;
    // The equipment or robot id of an equipment or robot item.
    int m_ExactId = 0;
    SubItemCategory m_SubItemCategory = SubItemCategory::NONE;
    std::string m_Description;
    std::string m_Model;
    // At least 1: read from "MaxStackNum", 0, negative or empty give 1.
    int m_MaxStack = 1;
    // Quality rank.
    int m_PropertyRank = 0;
};
