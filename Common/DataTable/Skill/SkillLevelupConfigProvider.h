/*
 * Adds a shared instance to what DictionaryProvider supplies for SkillLevelupConfig rows, whose id
 * is the level.
 */
#pragma once
// The skill level-up costs.

#include "Common/DataTable/DataProvider.h"
#include "Common/DataTable/Skill/SkillLevelupConfig.h"

class SkillLevelupConfigProvider : public DictionaryProvider<SkillLevelupConfig> {
public:
    static SkillLevelupConfigProvider& Instance();
};
