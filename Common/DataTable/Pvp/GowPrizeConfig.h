#pragma once
// The prize of a range of PvP ladder ranks.

#include <vector>

#include "Common/DataTable/IData.h"

// One item prize.
struct GowPrizeItem {
    int ItemId = 0;
    int ItemNum = 0;

    bool operator==(const GowPrizeItem&) const = default;
};

class GowPrizeConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return FitBegin; }

    // Whether rank lies in [FitBegin, FitEnd).
    bool Fits(int rank) const { return FitBegin <= rank && rank < FitEnd; }

    int FitBegin = 0;
    // Exclusive.
    int FitEnd = 0;
    int Money = 0;
    // Shown to the player as diamonds.
    int Gold = 0;
    int BindDiamond = 0;
    // The number of item columns "Item_1" to "Item_" + ItemCount.
    int ItemCount = 0;
    // One entry per item cell of the form "<item id>|<count>"; a cell that is
    // empty, lacks "|" or does not hold two integers adds none, so the list
    // can be shorter than ItemCount.
    std::vector<GowPrizeItem> Items;
};
