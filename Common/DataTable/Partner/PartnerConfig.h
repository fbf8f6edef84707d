#pragma once
// One partner: identity, how it is made from fragments, how much of its
// owner's attack and defence it inherits per addition level, its skills,
// cooldown and AI, icons and stage texts.

#include <string>
#include <vector>

#include "Common/DataTable/IData.h"

class PartnerConfig : public IData {
public:
    // The number of skill-list columns, "SkillList0" to "SkillList3".
    static constexpr int c_SkillListCount = 4;

    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return Id; }

    // The inherited shares of an addition level (the first level is 1): entry
    // level - 1 of the per-level list, 0 for a level the list does not reach.
    float GetInheritAttackAttrPercent(int additionLevel) const;
    float GetInheritDefenceAttrPercent(int additionLevel) const;

    int Id = 0;
    std::string Name;
    std::string Story;
    int LinkId = 0;
    int PartnerFragId = 0;
    int PartnerFragNum = 0;
    std::vector<float> InheritAttackAttrPercentList;
    // Read from the column spelled "InheritDefenseAttrPercent".
    std::vector<float> InheritDefenceAttrPercentList;
    int BornSkill = -1;
    int MaxImproveLevel = 0;
    std::vector<int> AttrAppendList;
    float CoolDown = 0.0f;
    float Duration = 0.0f;
    // Always c_SkillListCount lists once the row is read; an empty cell gives
    // an empty list in its place.
    std::vector<std::vector<int>> SkillList;
    int LevelUpItemId = 0;
    int StageUpItemId = 0;
    int Ailogic = 0;
    int AiParam = 0;
    std::string AtlasPath;
    std::string Icon0;
    std::string Icon1;
    std::string Icon2;
    std::string Icon3;
    std::string StageDescription0;
    std::string StageDescription1;
    std::string StageDescription2;
    std::string StageDescription3;
};
