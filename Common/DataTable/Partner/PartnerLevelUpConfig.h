#pragma once
// The cost and success rate of raising a partner from one addition level.

#include <string>

#include "Common/DataTable/IData.h"

class PartnerLevelUpConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return Id; }

    int Id = 0;
    int Level = 0;
    int ItemCost = 0;
    int GoldCost = 0;
    // Success rate.
    float Rate = 0.0f;
    // Whether a failed attempt demotes the partner.
    bool IsFailedDemote = false;
    // Rank text and its colour.
    std::string PartnerRank;
    std::string PartnerRankColor;
};
