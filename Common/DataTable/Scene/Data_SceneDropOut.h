#pragma once
// One reward package of a scene: gold, experience, pick-ups and item slots.

#include <string>
#include <vector>

#include "Common/DataTable/IData.h"

class Data_SceneDropOut : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_Id; }

    // The item list of hero class 1, 2 or 3; none for any other value.
    const std::vector<int>* GetRewardItemByHeroId(int heroId) const;

    int m_Id = 0;
    int m_GoldSum = 0;
    int m_GoldMin = 0;
    int m_GoldMax = 0;
    int m_Exp = 0;
    int m_Diamond = 0;
    int m_BindDiamond = 0;
    int m_Popularity = 0;
    int m_PartnerId = 0;
    int m_ItemCount = 0;  // number of item slots
    int m_HpCount = 0;
    int m_HpPercent = 0;
    int m_MpCount = 0;
    int m_MpPercent = 0;
    std::string m_GoldModel;
    std::string m_GoldParticle;
    std::string m_HpModel;
    std::string m_HpParticle;
    std::string m_MpModel;
    std::string m_MpParticle;
    // One entry per item slot each; empty for no slots.
    std::vector<int> m_WarriorItemIdList;
    std::vector<int> m_RogueItemIdList;
    std::vector<int> m_MageItemIdList;
    std::vector<int> m_ItemWeightList;
    std::vector<int> m_ItemCountList;
};
